/*
 * Builds the main menu from two tables of button entries and turns clicks into requests to the
 * menu's host or the user interface services. The constructor lays out the title, the buttons and
 * the owner's name; a click then goes through Run, which sets any mode in the shared session state
 * before it asks the host for a screen. Plans chosen by button, by Ctrl+O or from the recent list
 * all end in the host's OpenPlan. The recent list starts with a placeholder and is refilled
 * whenever ShowRecentPlans is called.
 */
#include "app/main_menu_screen.hpp"

#include <QAction>
#include <QFrame>
#include <QMenu>

#include <algorithm>

#include "calculator/plan_file.hpp"
#include "desktop/ui_qt.hpp"
#include "widgets/colours_qt.hpp"
#include "widgets/labels_qt.hpp"

namespace zephora {
namespace {

// What a menu button does.
enum class MenuAction { Screen, Settings, HowToUse, HowToGetRich, About, Exit, OpenPlan, RecentPlans };

}  // namespace

// The tables fill this by position, so the field order matters; trailing fields left out keep
// their defaults. A zero screenMode or loanKind tells Run to leave the session's value as it is.
struct MainMenuScreen::Entry {
  const char* name;
  const char* caption;
  MenuAction action;
  ScreenId screen = ScreenId::SavingsCalc;  // for MenuAction::Screen
  Int16 screenMode = 0;                     // ScreenMode set first, where the screen has modes
  Int16 loanKind = 0;                       // LoanKind set first, for the mortgage screen
};

namespace {

using Entry = MainMenuScreen::Entry;
using enum MenuAction;

// Two columns of seven, top to bottom.
// clang-format off
const Entry kLeftColumn[] = {
    {"Savings",    "Planning your &Investment",   Screen, ScreenId::SavingsCalc,     1},
    {"Plan401",    "Planning your &401(k)",       Screen, ScreenId::Plan401KCalc},
    {"Retirement", "Planning your &Retirement",   Screen, ScreenId::RetireCalc},
    {"SavComp",    "Investment &Comparisons",     Screen, ScreenId::SavingsCalc,     2},
    {"CapReq",     "Amount of Capital R&equired", Screen, ScreenId::CapitalReqdCalc},
    {"LoanPmt",    "&Payment on a Loan",          Screen, ScreenId::MortgageCalc,    0, 2},
    {"Canadian",   "&Mortgage",                   Screen, ScreenId::MortgageCalc,    0, 1},
    {"OpenPlan",   "&Open a Plan\u2026",         OpenPlan},
};
const Entry kRightColumn[] = {
    {"Ratios",      "&Zephora Menu",                  Screen, ScreenId::Trendmenu},
    {"CompCompare", "&Find Annual Compound Growth",   Screen, ScreenId::FindCompoundCalc},
    {"HowGetRich",  "&How to Get Rich and Stay Rich", HowToGetRich},
    {"HowtoUse",    "How to Use the &Program",        HowToUse},
    {"About",       "&About...",                      About},
    {"PtrFnt",      "Personalize &Settings",          Settings},
    {"Exit",        "E&xit Program",                  Exit},
    {"RecentPlans", "Recen&t Plans",                  RecentPlans},
};
// clang-format on

// Layout of the menu, in twips.
constexpr int kPanelLeft = 360;
constexpr int kPanelWidth = 8760;
constexpr int kButtonWidth = 3900;
constexpr int kButtonHeight = 480;
// Leaves 60 twips between buttons: 540 less the button height of 480.
constexpr int kButtonPitch = 540;
constexpr int kButtonMargin = 300;
constexpr int kPanelTop = 1320;
constexpr int kPanelMargin = 160;
// Fits eight rows: the last starts at 160 + 7 * 540 = 3940 and ends at 4420, and the bottom margin
// brings the panel to 4580. A longer column needs a larger factor here.
constexpr int kPanelHeight = 2 * kPanelMargin + 7 * kButtonPitch + kButtonHeight;

}  // namespace

MainMenuScreen::MainMenuScreen(SessionState& state, UiServices& ui, MenuHost& host)
    : state_(state), ui_(ui), host_(host) {
  setObjectName("MenuMain");
  setWindowTitle("Zephora Win95");
  setAutoFillBackground(true);
  Paint(*this, QPalette::Window, kBlue);

  // The title panel across the top: red on black in a grey frame.
  auto* titleFrame = new QFrame(this);
  titleFrame->setObjectName("TitlePanel");
  titleFrame->setAutoFillBackground(true);
  Paint(*titleFrame, QPalette::Window, kGrey);
  titleFrame->setGeometry(TwipsRect(kPanelLeft, 180, kPanelWidth, 960));
  auto* title = new QLabel("Zephora Win95", titleFrame);
  title->setObjectName("Title");
  title->setAlignment(Qt::AlignCenter);
  title->setAutoFillBackground(true);
  Paint(*title, QPalette::Window, Qt::black);
  Paint(*title, QPalette::WindowText, QColor(255, 0, 0));
  QFont titleFont("DejaVu Serif", 24, QFont::Bold);
  titleFont.setStyleHint(QFont::Serif);
  title->setFont(titleFont);
  // Inset by 120 twips on every side, which leaves the grey frame visible around the black label.
  title->setGeometry(TwipsRect(120, 120, kPanelWidth - 240, 960 - 240));

  AddButtons();
  // Ctrl+O here too, as on the calculators.
  auto* open = new QAction(this);
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(open, &QAction::triggered, this, [this] { OpenPlanFile(); });
  // The shortcut works only once the action belongs to a widget.
  addAction(open);

  // Placed and sized when the owner's name is shown.
  myName_ = CyanLabel(this, QString(), QRect(), "MyName");
  myName_->setAlignment(Qt::AlignCenter);
  myName_->setFont(QFont("DejaVu Sans", 9, QFont::Bold));
  ShowOwnerName();
}

void MainMenuScreen::AddButtons() {
  auto* panel = new QFrame(this);
  panel->setObjectName("ButtonPanel");
  panel->setAutoFillBackground(true);
  Paint(*panel, QPalette::Window, kCyan);
  panel->setGeometry(TwipsRect(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight));

  QFont buttonFont("DejaVu Sans", 10, QFont::Bold);
  const auto addColumn = [&](const auto& column, int left) {
    int top = kPanelMargin;
    for (const Entry& entry : column) {
      auto* button = new QPushButton(QString::fromUtf8(entry.caption), panel);
      button->setObjectName(entry.name);
      button->setFont(buttonFont);
      button->setAutoDefault(true);  // Enter presses the button that has the focus
      button->setGeometry(TwipsRect(left, top, kButtonWidth, kButtonHeight));
      if (entry.action == RecentPlans) {
        // Must be set before ShowRecentPlans, which uses the pointer without testing it.
        recentPlans_ = new QMenu(button);  // the button opens the list
        button->setMenu(recentPlans_);
        ShowRecentPlans({});
      }
      // The entry is captured by reference, which holds because the tables are static and outlive
      // every button.
      connect(button, &QPushButton::clicked, this, [this, &entry] { Run(entry); });
      top += kButtonPitch;
    }
  };
  addColumn(kLeftColumn, kButtonMargin);
  // The right column starts at 8760 - 300 - 3900 = 4560, 360 twips past the end of the left one at
  // 4200.
  addColumn(kRightColumn, kPanelWidth - kButtonMargin - kButtonWidth);
  ShareButtonColours(*panel);
}

void MainMenuScreen::ShowOwnerName() {
  if (state_.OwnerName.empty()) {
    myName_->clear();
    myName_->hide();
    return;
  }
  myName_->setText(QString::fromStdString(state_.OwnerName));
  // Sized to its text, centred at the bottom of the menu; a name wider than
  // the button panel wraps onto a second line.
  myName_->setWordWrap(false);
  // Measured with wrapping off, so a wrap left from an earlier, longer name cannot distort the
  // one-line width.
  myName_->adjustSize();
  const int widest = Twips(kPanelWidth);
  int width = myName_->width() + 12;
  int height = myName_->height() + 4;
  if (width > widest) {
    width = widest;
    myName_->setWordWrap(true);
    // The height for a given width counts extra lines only while wrapping is on, so wrapping is
    // switched on first.
    height = myName_->heightForWidth(width) + 4;
  }
  // Centred on the menu's current width: a label of 200 pixels in a menu of 1000 starts at 400.
  myName_->setGeometry((this->width() - width) / 2, this->height() - height - Twips(120), width, height);
  myName_->show();
}

void MainMenuScreen::changeEvent(QEvent* event) {
  FullScreenForm::changeEvent(event);
  // The label is still null until the constructor has created it, and a font change may come
  // before that.
  if (event->type() == QEvent::FontChange && myName_ != nullptr) {
    ShowOwnerName();
  }
}

// Finds a button by the name in its table entry; null when no button has that name.
QPushButton* MainMenuScreen::Button(const char* name) const { return findChild<QPushButton*>(name); }

void MainMenuScreen::Run(const Entry& entry) {
  switch (entry.action) {
    case Screen:
      // Set before ShowScreen, because the host creates the screen with this same state. Savings
      // and SavComp open one screen and differ only in the mode, 1 or 2.
      if (entry.screenMode != 0) {
        state_.ScreenMode = entry.screenMode;
      }
      // Likewise LoanPmt and Canadian share the mortgage screen, with kinds 2 and 1.
      if (entry.loanKind != 0) {
        state_.LoanKind = entry.loanKind;
      }
      host_.ShowScreen(entry.screen);
      break;
    case Settings:
      host_.ShowSettings();
      break;
    case HowToUse:
      ui_.ShowHelp(kHowToUseHelpPage);
      break;
    case HowToGetRich:
      ui_.ShowHelp(kHowToGetRichHelpPage);
      break;
    case About:
      ui_.ShowMessage(std::string(kProductVersion) +
                          "\n\nPersonal financial planning: investments, 401(k), retirement income, "
                          "capital required, compound growth, loans and mortgages, and a value-trend database.",
                      "Zephora Win95", MessageIcon::Information);
      break;
    case Exit:
      host_.EndProgram();
      break;
    case OpenPlan:
      OpenPlanFile();
      break;
    case RecentPlans:
      break;  // the button's list opens by itself
  }
}

void MainMenuScreen::OpenPlanFile() {
  const auto chosen = ui_.ChooseFile(FileJob::Open, "", kPlanFilterText, kPlanFilterPattern);
  // Without a chosen file the menu stays as it was.
  if (chosen) {
    host_.OpenPlan(*chosen);
  }
}

void MainMenuScreen::ShowRecentPlans(const std::vector<std::string>& plans) {
  // A plan opened from this list renews it while its entry is still being
  // triggered: the old entries go once that is over.
  for (QAction* old : recentPlans_->actions()) {
    // Taken out at once, so the old entries never show beside the new ones although they are
    // deleted later.
    recentPlans_->removeAction(old);
    old->deleteLater();
  }
  int number = 0;
  for (const std::string& plan : plans) {
    // The number is filled in first, so a percent sign in a plan's name is not taken for a place
    // marker. The ampersand makes the first digit the access key.
    const QString caption = QString("&%1 %2").arg(++number).arg(QString::fromStdString(PlanDisplayName(plan)));
    // The path is captured by value, since the caller's list may be gone when the entry is chosen.
    QAction* item = recentPlans_->addAction(caption, this, [this, plan] { host_.OpenPlan(plan); });
    item->setToolTip(QString::fromStdString(plan));
    item->setStatusTip(QString::fromStdString(plan));
  }
  if (plans.empty()) {
    // A disabled line keeps the list from opening empty; the next call removes it like any other
    // entry.
    recentPlans_->addAction("No plans opened yet")->setEnabled(false);
  }
}

}  // namespace zephora
