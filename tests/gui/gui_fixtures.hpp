// Helpers shared by the screen tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "support/scripted_ui.hpp"

namespace zephora::testing {

// A navigator that only counts what a screen asked of it.
class RecordingHost : public ScreenHost {
 public:
  void ExitToMenu() override { ++exits; }
  void OpenChart() override { ++charts; }
  void CloseChart() override { ++chartsClosed; }
  void ShowTrendScreen(ScreenId id) override { trendScreens.push_back(id); }
  std::vector<ScreenId> trendScreens;
  int exits = 0;
  int charts = 0;
  int chartsClosed = 0;
};

// Runs the deferred deletions that a screen's Exit asked for.
inline void ProcessDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Acts on the modal dialog of type T once it shows; `act` must close it. A
// dialog still open two seconds later fails the test and is closed, so that
// a fault never leaves the test waiting.
template <typename T>
void WhenModalShows(std::function<void(T&)> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
    if (auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(*dialog);
      QTimer::singleShot(2000, [open = QPointer<QDialog>(dialog)] {
        if (open && open->isVisible()) {
          ADD_FAILURE() << "the dialog stayed open";
          open->done(QDialog::Rejected);
        }
      });
    } else if (++*tries > 500) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "the dialog never showed";
    }
  });
  timer->start(10);
}

// The same, once the dialog also has the keyboard, as a user's keys find it.
template <typename T>
void WhenModalHasKeyboard(std::function<void(T&)> act) {
  WhenModalShows<T>([act](T& dialog) {
    // The keyboard is in the dialog, not only the dialog active: keys sent
    // to the control that opened it would open it again and never return.
    const auto inDialog = [&dialog] {
      const QWidget* focused = QApplication::focusWidget();
      return QApplication::activeWindow() == &dialog && focused != nullptr && focused->window() == &dialog;
    };
    dialog.activateWindow();
    if (!QTest::qWaitFor(inDialog, 2000)) {
      ADD_FAILURE() << "the dialog never had the keyboard";
      dialog.done(QDialog::Rejected);
      return;
    }
    act(dialog);
  });
}

// A fresh, empty program directory as the current directory for one test.
class InTemporaryDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path().toStdString());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  static std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  QTemporaryDir folder_;
  std::filesystem::path previous_;
};

// What a calculator screen's test does with its form: open it, type, leave,
// click, read. A field is typed into by its control's name, a combo box or a
// line edit alike.
template <typename Screen>
class CalculatorScreenTest : public ::testing::Test {
 public:  // the cases of a table act on the fixture
  void Open(const char* symbol = "$") {
    state.CurrencySymbol = symbol;
    screen = std::make_unique<Screen>(state, ui, host);
    screen->show();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
  }
  QComboBox& Combo(const char* name) { return *screen->template findChild<QComboBox*>(name); }
  QLineEdit& Box(const char* name) { return *screen->template findChild<QLineEdit*>(name); }
  QLineEdit& Editor(const char* name) { return *Combo(name).lineEdit(); }
  QPushButton& Button(const char* name) { return *screen->template findChild<QPushButton*>(name); }
  QRadioButton& Option(const char* name) { return *screen->template findChild<QRadioButton*>(name); }
  void Focus(const char* name) {
    screen->template findChild<QWidget*>(name)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  void Type(const char* name, const char* keys) {
    Focus(name);
    QTest::keyClicks(QApplication::focusWidget(), keys);
  }
  void Enter() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
  }
  std::string Focused() { return QApplication::focusWidget()->objectName().toStdString(); }
  // Leaving a field: the focus goes to the Calculate button.
  void Leave(const char* calc) {
    Button(calc).setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  void Click(const char* name) { QTest::mouseClick(&Button(name), Qt::LeftButton); }
  QString Cell(int row, int column) { return screen->Grid().Text(row, column); }
  bool GridHasData() {
    for (int r = 1; r < screen->Grid().Rows(); ++r) {
      for (int c = 0; c < screen->Grid().Columns(); ++c) {
        if (!Cell(r, c).isEmpty()) {
          return true;
        }
      }
    }
    return false;
  }
  std::vector<std::string> ListOf(const char* name) {
    std::vector<std::string> items;
    for (int i = 0; i < Combo(name).count(); ++i) {
      items.push_back(Combo(name).itemText(i).toStdString());
    }
    return items;
  }

  SessionState state;
  ScriptedUi ui;
  RecordingHost host;
  std::unique_ptr<Screen> screen;
};

}  // namespace zephora::testing
