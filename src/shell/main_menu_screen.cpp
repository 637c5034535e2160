/*
 * Builds the main menu and turns each button press into a screen, a help page, a message or the
 * end of the program. Two tables give the buttons; AddButtons creates them and ties each to
 * ButtonClicked, which picks the action by the button's name. Screens that serve two purposes are
 * told which one through the shared SessionState, set before the navigator is called. The owner's
 * name at the bottom comes from the same state and is laid out afresh by ShowOwnerName.
 */
#include "shell/main_menu_screen.hpp"

#include <QFrame>

#include <algorithm>
#include <array>

#include "shell/colours_qt.hpp"
#include "shell/navigator_qt.hpp"
#include "shell/ui_qt.hpp"

namespace zephora {
namespace {

// The name becomes the button's object name and the key ButtonClicked compares, so it must be
// changed in both places. The caption is only shown; its "&" marks the shortcut letter.
struct MenuButton {
  const char* name;
  const char* caption;
};

// Two columns of seven, top to bottom.
constexpr std::array<MenuButton, 7> kLeftColumn = {{
    {"Savings", "Planning your &Investment"},
    {"Plan401", "Planning your &401(k)"},
    {"Retirement", "Planning your &Retirement"},
    {"SavComp", "Investment &Comparisons"},
    {"CapReq", "Amount of Capital R&equired"},
    {"LoanPmt", "&Payment on a Loan"},
    {"Canadian", "&Mortgage"},
}};
// The shortcut letters must differ across both columns, since all the buttons share one window: Qt
// does not click a button whose shortcut is ambiguous.
constexpr std::array<MenuButton, 7> kRightColumn = {{
    {"Ratios", "&Zephora Menu"},
    {"CompCompare", "&Find Annual Compound Growth"},
    {"HowGetRich", "&How to Get Rich and Stay Rich"},
    {"HowtoUse", "How to Use the &Program"},
    {"About", "&About..."},
    {"PtrFnt", "Personalize &Settings"},
    {"Exit", "E&xit Program"},
}};

// Layout of the menu, in twips.
constexpr int kPanelLeft = 360;
constexpr int kPanelWidth = 8760;
constexpr int kButtonWidth = 3900;
constexpr int kButtonHeight = 480;
constexpr int kButtonPitch = 570;
constexpr int kButtonMargin = 300;
constexpr int kPanelTop = 1320;
// A margin of 240 above and below, six steps from button to button and the last button's own
// height: 480 + 3420 + 480 = 4380. Another row needs one more step here.
constexpr int kPanelHeight = 2 * 240 + 6 * kButtonPitch + kButtonHeight;

}  // namespace

MainMenuScreen::MainMenuScreen(SessionState& state, UiServices& ui, Navigator& navigator)
    : state_(state), ui_(ui), navigator_(navigator) {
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
  // Placed relative to the frame, 120 twips in from each edge, so that the grey shows around the
  // black.
  title->setGeometry(TwipsRect(120, 120, kPanelWidth - 240, 960 - 240));

  AddButtons();

  myName_ = new QLabel(this);
  myName_->setObjectName("MyName");
  myName_->setAlignment(Qt::AlignCenter);
  myName_->setAutoFillBackground(true);
  myName_->setFrameShape(QFrame::Box);
  myName_->setFont(QFont("DejaVu Sans", 9, QFont::Bold));
  Paint(*myName_, QPalette::Window, kCyan);
  Paint(*myName_, QPalette::WindowText, Qt::black);
  // Comes last because it needs the label to exist and takes its size from the font set above.
  ShowOwnerName();
}

void MainMenuScreen::AddButtons() {
  auto* panel = new QFrame(this);
  panel->setObjectName("ButtonPanel");
  panel->setAutoFillBackground(true);
  Paint(*panel, QPalette::Window, kCyan);
  panel->setGeometry(TwipsRect(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight));

  QFont buttonFont("DejaVu Sans", 10, QFont::Bold);
  // Button tops run 240, 810, 1380 and so on to 3660, inside the panel. The panel owns the
  // buttons, so Qt deletes them with it.
  const auto addColumn = [&](const auto& column, int left) {
    int top = 240;
    for (const MenuButton& entry : column) {
      auto* button = new QPushButton(entry.caption, panel);
      button->setObjectName(entry.name);
      button->setFont(buttonFont);
      button->setAutoDefault(true);  // Enter presses the button that has the focus
      button->setGeometry(TwipsRect(left, top, kButtonWidth, kButtonHeight));
      const QString name = entry.name;
      // The lambda holds its own copy of the name, because it runs long after this loop has ended.
      connect(button, &QPushButton::clicked, this, [this, name] { ButtonClicked(name); });
      top += kButtonPitch;
    }
  };
  addColumn(kLeftColumn, kButtonMargin);
  // The right column starts at 8760 - 300 - 3900 = 4560. The left one ends at 4200, which leaves
  // 360 twips between them.
  addColumn(kRightColumn, kPanelWidth - kButtonMargin - kButtonWidth);
}

// Can be called again whenever OwnerName changes. The place is worked out from the screen's size
// at the time of the call.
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
  // Wrapping is turned off first so that this measures the name on a single line; an earlier call
  // may have left it on.
  myName_->adjustSize();
  const int widest = Twips(kPanelWidth);
  int width = myName_->width() + 12;
  int height = myName_->height() + 4;
  if (width > widest) {
    width = widest;
    myName_->setWordWrap(true);
    // Wrapping must already be on here, as a label without it gives no height for a width.
    height = myName_->heightForWidth(width) + 4;
  }
  myName_->setGeometry((this->width() - width) / 2, this->height() - height - Twips(120), width, height);
  myName_->show();
}

// Finds a button by the name in the tables, or returns null when there is none.
QPushButton* MainMenuScreen::Button(const char* name) const { return findChild<QPushButton*>(name); }

void MainMenuScreen::ButtonClicked(const QString& name) {
  if (name == "Savings") {
    // Set before ShowScreen, since the navigator creates the screen on show. Planning and
    // comparisons share one screen and differ only in this mode.
    state_.ScreenMode = 1;
    navigator_.ShowScreen(ScreenId::SavingsCalc);
  } else if (name == "SavComp") {
    state_.ScreenMode = 2;
    navigator_.ShowScreen(ScreenId::SavingsCalc);
  } else if (name == "Plan401") {
    navigator_.ShowScreen(ScreenId::Plan401KCalc);
  } else if (name == "Retirement") {
    navigator_.ShowScreen(ScreenId::RetireCalc);
  } else if (name == "CapReq") {
    navigator_.ShowScreen(ScreenId::CapitalReqdCalc);
  } else if (name == "LoanPmt") {
    // Loans and mortgages also share a screen: 2 is the loan, 1 the mortgage.
    state_.LoanKind = 2;
    navigator_.ShowScreen(ScreenId::MortgageCalc);
  } else if (name == "Canadian") {
    state_.LoanKind = 1;
    navigator_.ShowScreen(ScreenId::MortgageCalc);
  } else if (name == "Ratios") {
    navigator_.ShowScreen(ScreenId::Trendmenu);
  } else if (name == "CompCompare") {
    navigator_.ShowScreen(ScreenId::FindCompoundCalc);
  } else if (name == "PtrFnt") {
    navigator_.ShowSettings();
  } else if (name == "HowtoUse") {
    ui_.ShowHelp(kHowToUseHelpPage);
  } else if (name == "HowGetRich") {
    ui_.ShowHelp(kHowToGetRichHelpPage);
  } else if (name == "About") {
    ui_.ShowMessage(std::string(kProductVersion) +
                        "\n\nPersonal financial planning: investments, 401(k), retirement income, "
                        "capital required, compound growth, loans and mortgages, and a value-trend database.",
                    "Zephora Win95", MessageIcon::Information);
  } else if (name == "Exit") {
    // A name that matches no branch does nothing.
    navigator_.EndProgram();
  }
}

}  // namespace zephora
