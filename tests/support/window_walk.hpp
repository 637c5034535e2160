// Every window of the program, and the way a person opens it: from the main
// menu, keyboard first, with the program as it runs (the real message boxes,
// file dialogs and help). The window walker opens each of them at every zoom
// and holds it to the rules every window keeps; bench/windows times each
// opening. A new window is walked and timed by adding it here.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/navigator_qt.hpp"
#include "base/dates.hpp"
#include "base/session_state.hpp"
#include "desktop/ui_qt.hpp"
#include "trend/trend_model.hpp"
#include "widgets/forms_qt.hpp"
#include "widgets/zoom_qt.hpp"

namespace zephora::walk {

// What kind of window it is decides the rules it keeps: a full-size screen
// stays in its place and is left by its own Exit; every other window opens
// centred on the program, and a dialog, message or help window closes with
// Escape; a pop-up menu closes with Escape too.
enum class WindowKind { Screen, Dialog, Message, Help, Popup };

// A program as it runs, in a fresh folder of its own: the navigator with its
// backdrop and main menu, the real dialogs.
class WalkProgram {
 public:
  WalkProgram() {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path().toStdString());
    SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'});
    state.TodayText = ShortDateText(Today());
    state.CurrencySymbol = "$";
    state.ProgramFolder = std::filesystem::current_path().string();
    navigator = std::make_unique<Navigator>(state, ui, [] {});
    navigator->Start();
    Menu().activateWindow();
    (void)QTest::qWaitForWindowActive(&Menu(), 2000);
  }
  ~WalkProgram() {
    // Whatever is still open goes with the program.
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QDialog*>(top); dialog != nullptr && dialog->isVisible()) {
        dialog->done(QDialog::Rejected);
      }
    }
    navigator.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::filesystem::current_path(previous_);
  }
  WalkProgram(const WalkProgram&) = delete;
  WalkProgram& operator=(const WalkProgram&) = delete;

  QWidget& Menu() { return navigator->Menu(); }
  // The full-size screen in front: a screen opened from the menu, a screen a
  // calculator opened (the history test), else the main menu.
  QWidget& Front() {
    QWidget* front = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible() && top->property(kFullScreenProperty).toBool() && top->focusWidget() != nullptr &&
          (front == nullptr || top == QApplication::activeWindow())) {
        front = top;
      }
    }
    return front != nullptr ? *front : Menu();
  }
  std::string Folder() const { return folder_.path().toStdString(); }
  void WriteFile(const std::string& name, const std::string& text) const {
    std::ofstream(folder_.path().toStdString() + "/" + name, std::ios::binary) << text;
  }

  SessionState state;
  QtUi ui;
  std::unique_ptr<Navigator> navigator;

 private:
  QTemporaryDir folder_;
  std::filesystem::path previous_;
};

inline QString Plain(QString caption) { return caption.remove('&'); }

// The visible button of `window` whose caption, without its access key's
// mark, begins with `caption`.
inline QAbstractButton* ButtonOf(QWidget& window, const QString& caption) {
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->isVisible() && Plain(button->text()).startsWith(caption)) {
      return button;
    }
  }
  return nullptr;
}

// A person's press of a button: the keyboard goes to it and Space presses it.
inline void Press(QWidget& control) {
  control.setFocus(Qt::TabFocusReason);
  QTest::keyClick(&control, Qt::Key_Space);
}

// Presses a button and waits for the screen in front to change.
inline QWidget& PressForScreen(WalkProgram& program, QWidget& window, const QString& caption) {
  QWidget* before = &program.Front();
  if (QAbstractButton* button = ButtonOf(window, caption)) {
    Press(*button);
  }
  (void)QTest::qWaitFor([&] { return &program.Front() != before; }, 2000);
  QWidget& front = program.Front();
  front.activateWindow();
  (void)QTest::qWaitForWindowActive(&front, 2000);
  return front;
}

// A screen of the main menu, opened by its button.
inline QWidget& MenuScreen(WalkProgram& program, const char* button) {
  return PressForScreen(program, program.Menu(), Plain(program.navigator->Menu().Button(button)->text()));
}

// A calculator opened from the menu and calculated with its own figures.
inline QWidget& CalculatedScreen(WalkProgram& program, const char* button) {
  QWidget& screen = MenuScreen(program, button);
  if (QAbstractButton* calculate = ButtonOf(screen, "Calculate")) {
    Press(*calculate);
  }
  return screen;
}

inline const char* const kPrices =
    "Date,Close/Last\n2024-01-05,101.25\n2024-01-12,102.50\n2024-01-19,99.75\n2024-01-26,103.00\n";
// A trend file of two and a half years of weekly prices, enough for every average.
inline std::string TrendFileText() {
  constexpr int kWeeks = 130;
  std::string text = std::to_string(kWeeks) + ",2,\"Walk\",10\r\n1997,2.35\r\n1996,2.1\r\n";
  const Date last = ParseDate("1998-12-25").value();
  for (int week = 0; week < kWeeks; ++week) {
    const CivilDate day = CivilFromDate(AddDays(last, -7 * week));
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.year, day.month, day.day);
    text +=
        std::to_string(week + 1) + ",#" + std::string(date) + "#," + std::to_string(100 + (week * 37) % 23) + ".5\r\n";
  }
  return text;
}

// The trend menu with a database of two records loaded.
inline QWidget& TrendMenuWithRecords(WalkProgram& program) {
  program.WriteFile("Walk.zph", TrendFileText());
  QWidget& menu = MenuScreen(program, "Ratios");  // which starts an empty database
  (void)LoadTrendDatabase(program.state, program.Folder() + "/Walk.zph");
  return menu;
}

// One window of the program: how the program is brought to where a person
// opens it (which returns the control that opens it), and how they open it.
struct WalkedWindow {
  const char* name;
  WindowKind kind;
  std::function<QWidget*(WalkProgram&)> prepare;
  // Opens the window from `opener`; when empty, a press of it.
  std::function<void(WalkProgram&, QWidget& opener)> open = {};
  // Tells the window walked from windows on the way to it (a question that
  // comes first, a file to choose), which `answer` deals with.
  std::function<bool(const QWidget&)> is = {};
  std::function<void(QWidget&)> answer = {};
  // The control that has the keyboard as the window opens, where the opening
  // moves it on from the opener (a Tab that leaves a field): it has it back.
  const char* keyboardWasOn = nullptr;
};

// A person opens the window.
inline void OpenWindow(const WalkedWindow& entry, WalkProgram& program, QWidget& opener) {
  if (entry.open) {
    entry.open(program, opener);
  } else {
    Press(opener);
  }
}

// The way out of a full-size screen: its own Exit.
inline void LeaveScreen(QWidget& screen) {
  for (QAbstractButton* button : screen.findChildren<QAbstractButton*>()) {
    if (button->isVisible() && Plain(button->text()).startsWith("Exit")) {
      Press(*button);
      return;
    }
  }
}

// A file dialog on the way to a window: the file is typed and taken.
inline std::function<void(QWidget&)> ChooseFile(std::string name) {
  return [name](QWidget& window) {
    if (auto* dialog = qobject_cast<QFileDialog*>(&window)) {
      dialog->selectFile(QString::fromStdString(name));
      QMetaObject::invokeMethod(dialog, "accept");
    } else if (auto* box = qobject_cast<QMessageBox*>(&window)) {
      box->defaultButton() != nullptr ? box->defaultButton()->click() : box->accept();
    }
  };
}

template <typename T>
bool IsA(const QWidget& window) {
  return qobject_cast<const T*>(&window) != nullptr;
}
inline std::function<bool(const QWidget&)> Named(const char* objectName) {
  return [objectName](const QWidget& window) { return window.objectName() == objectName; };
}
inline std::function<bool(const QWidget&)> MessageSaying(const char* text) {
  return [text](const QWidget& window) {
    const auto* box = qobject_cast<const QMessageBox*>(&window);
    return box != nullptr && box->text().contains(QString::fromUtf8(text));
  };
}

// Every window a person can open, in the order the menu offers them.
inline std::vector<WalkedWindow> ProgramWindowList() {
  const auto menuButton = [](const char* name) {
    return [name](WalkProgram& program) -> QWidget* { return program.navigator->Menu().Button(name); };
  };
  const auto onScreen = [](const char* menu, const char* caption) {
    return [menu, caption](WalkProgram& program) -> QWidget* { return ButtonOf(MenuScreen(program, menu), caption); };
  };
  const auto onCalculated = [](const char* menu, const char* caption) {
    return [menu, caption](WalkProgram& program) -> QWidget* {
      return ButtonOf(CalculatedScreen(program, menu), caption);
    };
  };
  const auto onTrendMenu = [](const char* caption) {
    return [caption](WalkProgram& program) -> QWidget* { return ButtonOf(TrendMenuWithRecords(program), caption); };
  };
  const auto onEntryForm = [](const char* caption) {
    return [caption](WalkProgram& program) -> QWidget* {
      QWidget& form = PressForScreen(program, TrendMenuWithRecords(program), "Add and Edit Database");
      return ButtonOf(form, caption);
    };
  };
  const auto onHistory = [](const char* caption) {
    return [caption](WalkProgram& program) -> QWidget* {
      QWidget& history = PressForScreen(program, MenuScreen(program, "Retirement"), "Test against History");
      return caption == nullptr ? history.focusWidget() : ButtonOf(history, caption);
    };
  };
  const auto messageBox = [](const QWidget& window) { return IsA<QMessageBox>(window); };
  const auto fileDialog = [](const QWidget& window) { return IsA<QFileDialog>(window); };

  using K = WindowKind;
  return {
      // The main menu and what it opens.
      {"Main menu", K::Screen, [](WalkProgram& program) -> QWidget* { return &program.Menu(); },
       [](WalkProgram& program, QWidget&) { program.Menu().show(); }},
      {"Planning your Investment", K::Screen, menuButton("Savings")},
      {"Investment Comparisons", K::Screen, menuButton("SavComp")},
      {"Planning your 401(k)", K::Screen, menuButton("Plan401")},
      {"Planning your Retirement", K::Screen, menuButton("Retirement")},
      {"Amount of Capital Required", K::Screen, menuButton("CapReq")},
      {"Payment on a Loan", K::Screen, menuButton("LoanPmt")},
      {"Mortgage", K::Screen, menuButton("Canadian")},
      {"Find Annual Compound Growth", K::Screen, menuButton("CompCompare")},
      {"Trend menu", K::Screen, menuButton("Ratios")},
      {"Personalize Settings", K::Screen, menuButton("PtrFnt"), {}, Named("ChangeFnt")},
      {"How to Get Rich", K::Help, menuButton("HowGetRich")},
      {"How to Use the Program", K::Help, menuButton("HowtoUse")},
      {"About", K::Message, menuButton("About")},
      {"Open a Plan", K::Dialog, menuButton("OpenPlan"), {}, fileDialog},
      {"Recent Plans", K::Popup, menuButton("RecentPlans")},
      // A calculator's windows.
      {"Chart screen", K::Screen, onCalculated("Canadian", "Show Graph")},
      {"Printer question", K::Message, onCalculated("Canadian", "To Printer")},
      {"Report header",
       K::Dialog,
       onCalculated("Canadian", "To Printer"),
       {},
       Named("PrinterHeaderInput"),
       ChooseFile("")},
      {"Additional payments", K::Dialog, onScreen("Canadian", "Additional payment")},
      {"Payment dates", K::Dialog, onScreen("Canadian", "View payment date")},
      {"Days in year", K::Dialog, onScreen("Canadian", "Days in year")},
      {"Investments made during each year", K::Dialog, onScreen("Savings", "Year")},
      {"A limit's message",
       K::Message,
       [](WalkProgram& program) -> QWidget* { return MenuScreen(program, "Savings").findChild<QWidget*>("InTerm"); },
       [](WalkProgram&, QWidget& term) {
         term.setFocus();
         QTest::keyClicks(QApplication::focusWidget(), "99");
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
       },
       {},
       {},
       "SCalc"},
      // Testing a retirement against history.
      {"History test", K::Screen, onScreen("Retirement", "Test against History")},
      {"History help", K::Help, onHistory(nullptr),
       [](WalkProgram&, QWidget& field) { QTest::keyClick(&field, Qt::Key_F1); }},
      {"Returns file", K::Dialog, onHistory("Returns File"), {}, fileDialog},
      {"Monte Carlo progress",
       K::Dialog,
       [](WalkProgram& program) -> QWidget* {
         QWidget& history = PressForScreen(program, MenuScreen(program, "Retirement"), "Test against History");
         QWidget* paths = history.findChild<QWidget*>("InPaths");
         paths->setFocus(Qt::TabFocusReason);
         QTest::keyClicks(QApplication::focusWidget(), "100000");
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         return ButtonOf(history, "Calculate");
       },
       {},
       Named("HProgress")},
      // The value-trend database.
      {"Entry form", K::Screen, onTrendMenu("Add and Edit Database")},
      {"Averages and ratios", K::Screen, onTrendMenu("View Averages and Ratios")},
      {"Trend graph", K::Screen, onTrendMenu("Show Trend Graph")},
      {"Extract between two dates", K::Dialog, onTrendMenu("Extract between two Dates")},
      {"Record number", K::Dialog, onEntryForm("Correct Record")},
      {"Open a trend file", K::Dialog, onTrendMenu("Open a File from Disk"), {}, fileDialog},
      {"Save a trend file", K::Dialog, onTrendMenu("Save a File to Disk"), {}, fileDialog},
      {"Import prices", K::Dialog, onTrendMenu("Import Prices"), {}, fileDialog},
      {"Import preview",
       K::Dialog,
       [](WalkProgram& program) -> QWidget* {
         program.WriteFile("prices.csv", kPrices);
         return ButtonOf(TrendMenuWithRecords(program), "Import Prices");
       },
       {},
       Named("PriceImport"),
       ChooseFile("prices.csv")},
      {"Export to CSV", K::Dialog, onTrendMenu("Export to CSV"), {}, fileDialog},
      {"No records to save", K::Message, onScreen("Ratios", "Save a File to Disk"), {}, messageBox},
      {"Loading error",
       K::Message,
       [](WalkProgram& program) -> QWidget* {
         program.WriteFile("Damaged.zph", "2,2,\"Dam");
         return ButtonOf(MenuScreen(program, "Ratios"), "Open a File from Disk");
       },
       {},
       messageBox,
       ChooseFile("Damaged.zph")},
  };
}

}  // namespace zephora::walk

// Telling the window an entry opened from the windows around it, which the
// window walker and bench/windows share.
#include "app/main_menu_screen.hpp"
#include "widgets/window_place_qt.hpp"

namespace zephora::walk {

// Whether `top`, visible now, is the window `entry` opened from `opener`;
// `before` holds the windows that were open already (and those answered on
// the way). The main menu is its own opener.
inline bool IsOpenedWindow(const WalkedWindow& entry, QWidget& top, const std::set<QWidget*>& before,
                           const QWidget* opener) {
  if (entry.is) {
    return entry.is(top);
  }
  switch (entry.kind) {
    case WindowKind::Screen:
      return (top.property(kFullScreenProperty).toBool() && before.count(&top) == 0 && top.focusWidget() != nullptr) ||
             (dynamic_cast<MainMenuScreen*>(&top) != nullptr && &top == opener);
    case WindowKind::Popup:
      return qobject_cast<QMenu*>(&top) != nullptr;
    default:
      return before.count(&top) == 0 && IsSecondaryWindow(top);
  }
}

// Opens `entry`'s window from `opener` as a person would and hands it to
// `found` as soon as it shows (inside its own event loop where it is modal,
// so `found` must close it); windows on the way get the entry's answer.
// After about four seconds without it, whatever opened instead is closed
// and named to `missing`. Returns once the window was dealt with.
inline void OpenAndFind(const WalkedWindow& entry, WalkProgram& program, QWidget& opener,
                        const std::function<void(QWidget&)>& found,
                        const std::function<void(const std::string& instead)>& missing) {
  std::set<QWidget*> before;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible()) {
      before.insert(top);
    }
  }
  bool done = false;
  auto* poll = new QTimer;
  int tries = 0;
  QObject::connect(poll, &QTimer::timeout, [&, poll] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible() || top->inherits("QTipLabel")) {
        continue;
      }
      if (IsOpenedWindow(entry, *top, before, &opener)) {
        poll->stop();
        poll->deleteLater();
        found(*top);
        done = true;
        return;
      }
      if (before.count(top) == 0 && IsSecondaryWindow(*top) && entry.answer) {
        before.insert(top);
        entry.answer(*top);
        return;
      }
    }
    if (++tries > 400) {
      poll->stop();
      poll->deleteLater();
      std::string instead;
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(top); dialog != nullptr && dialog->isVisible()) {
          const auto* box = qobject_cast<QMessageBox*>(dialog);
          instead += std::string(" (") + dialog->metaObject()->className() +
                     (box != nullptr ? " saying \"" + box->text().toStdString() + "\"" : std::string()) + " opened)";
          dialog->done(QDialog::Rejected);
        }
      }
      missing(instead);
      done = true;
    }
  });
  poll->start(10);
  QApplication::setActiveWindow(opener.window());
  OpenWindow(entry, program, opener);
  (void)QTest::qWaitFor([&] { return done; }, 6000);
}

}  // namespace zephora::walk
