#include "app/navigator_qt.hpp"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <functional>

#include "app/main_menu_screen.hpp"
#include "app/screen_factory_qt.hpp"
#include "app/settings_screen.hpp"
#include "calculator/plan_screen.hpp"
#include "storage/display_preferences.hpp"
#include "storage/recent_plans.hpp"
#include "widgets/calculator_form_widget.hpp"
#include "widgets/colours_qt.hpp"

namespace zephora {

Backdrop::Backdrop(std::function<void()> giveAwayActivation) : giveAwayActivation_(std::move(giveAwayActivation)) {
  setObjectName("bakgnd");
  setWindowTitle("Zephora Win95");
  // Kept out of the task bar and below the program's screens.
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnBottomHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setGeometry(FullScreenGeometry());
  // It never takes the keyboard from the screen in front.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  Paint(*this, QPalette::Window, kBlue);
}

bool Backdrop::event(QEvent* event) {
  const bool handled = FullScreenForm::event(event);
  if (event->type() == QEvent::WindowActivate && giveAwayActivation_) {
    // Later, so the window system has finished activating this window first.
    QTimer::singleShot(0, this, [this] {
      if (isActiveWindow()) {
        giveAwayActivation_();
      }
    });
  }
  return handled;
}

Navigator::Navigator(SessionState& state, UiServices& ui, std::function<void()> endProgram)
    : state_(state), ui_(ui), endProgram_(std::move(endProgram)) {
  if (!endProgram_) {
    endProgram_ = [] { QApplication::exit(0); };
  }
  backdrop_ = std::make_unique<Backdrop>([this] {
    QWidget* inFront = front_ != nullptr ? front_ : menu_.get();
    if (inFront != nullptr && inFront->isVisible()) {
      inFront->activateWindow();
    }
  });
  menu_ = std::make_unique<MainMenuScreen>(state_, ui_, *this);
  menu_->ShowRecentPlans(ReadRecentPlans(kDisplayPreferencesFileName));
}

Navigator::~Navigator() {
  // Screens go before the menu and the backdrop they stand in front of.
  front_ = nullptr;
  current_.reset();
  calculator_.reset();
  averages_.reset();
  trendMenu_.reset();
  menu_.reset();
  backdrop_.reset();
}

void Navigator::Start() {
  // The menu is painted first: the backdrop is a second full-size window, and
  // painting it first would double the time to the first useful picture.
  Present(*menu_);
  new AfterFirstPaint(*menu_, [this] { ShowBackdrop(); });
}

void Navigator::ShowBackdrop() {
  if (backdrop_->isVisible()) {
    return;
  }
  backdrop_->show();
  backdrop_->lower();
}

void Navigator::Present(QWidget& screen) {
  screen.show();
  screen.raise();
  screen.activateWindow();
}

void Navigator::Dispose(std::unique_ptr<QWidget> screen) {
  if (screen) {
    QWidget* leaving = screen.release();
    leaving->hide();
    // The screen's own Exit handler is still running: it goes when that returns.
    leaving->deleteLater();
  }
}

void Navigator::ShowScreen(ScreenId id) {
  ShowBackdrop();
  Dispose(std::move(calculator_));
  Dispose(std::move(current_));
  DisposeTrendScreens();
  front_ = nullptr;
  auto screen = CreateScreen(id, state_, ui_, *this);
  menu_->hide();
  if (!screen) {
    Present(*menu_);
    return;
  }
  if (id == ScreenId::Trendmenu) {
    trendMenu_ = std::move(screen);
    front_ = trendMenu_.get();
  } else {
    current_ = std::move(screen);
    front_ = current_.get();
  }
  Present(*front_);
}

void Navigator::ShowSettings() {
  ShowBackdrop();
  menu_->hide();
  {
    SettingsScreen settings(state_, ui_, backdrop_.get());
    settings.exec();
  }
  menu_->ShowOwnerName();
  Present(*menu_);
}

void Navigator::EndProgram() {
  // Screens refuse to be closed from their title bars; on the way out they may.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* form = dynamic_cast<FullScreenForm*>(top)) {
      form->AllowClose();
    }
  }
  endProgram_();
}

void Navigator::DisposeTrendScreens() {
  Dispose(std::move(averages_));
  Dispose(std::move(trendMenu_));
}

void Navigator::ExitToMenu() {
  if (trendMenu_ && front_ != nullptr && front_ != trendMenu_.get()) {
    // A trend screen that only knows the way back to a menu (a stand-in for
    // one not built yet) returns to the trend menu, or a graph to the screen
    // that opened it; only the trend menu's own Exit leaves the database.
    const bool graph = front_ == current_.get() && front_->objectName() == "TrendGraph";
    const ScreenId back = graph && state_.GraphReturn == 1 ? ScreenId::Averatios : ScreenId::Trendmenu;
    if (graph) {
      state_.GraphReturn = 0;
    }
    ShowTrendScreen(back);
    return;
  }
  front_ = nullptr;
  Present(*menu_);
  Dispose(std::move(current_));
  Dispose(std::move(calculator_));
  DisposeTrendScreens();
}

void Navigator::OpenChart() {
  if (!current_) {
    return;
  }
  calculator_ = std::move(current_);
  current_ = CreateScreen(ScreenId::GraphsAll, state_, ui_, *this);
  front_ = current_.get();
  calculator_->hide();
  if (current_) {
    Present(*current_);
  } else {
    CloseChart();
  }
}

void Navigator::CloseChart() {
  if (!calculator_) {
    ExitToMenu();
    return;
  }
  Dispose(std::move(current_));
  current_ = std::move(calculator_);
  front_ = current_.get();
  Present(*current_);
}

void Navigator::ShowTrendScreen(ScreenId id) {
  if (!trendMenu_) {
    return;  // the trend screens exist only while the trend menu does
  }
  // The entry form and the graph go whenever they are left; the menu and the
  // averages screen are only hidden.
  Dispose(std::move(current_));
  QWidget* showing = nullptr;
  switch (id) {
    case ScreenId::Trendmenu:
      showing = trendMenu_.get();
      break;
    case ScreenId::Averatios:
      if (!averages_) {
        averages_ = CreateScreen(ScreenId::Averatios, state_, ui_, *this);
      }
      showing = averages_.get();
      break;
    default:
      current_ = CreateScreen(id, state_, ui_, *this);
      showing = current_.get();
      break;
  }
  if (showing == nullptr) {
    showing = trendMenu_.get();
  }
  front_ = showing;
  // The screen in front is shown before the others leave view, so the
  // backdrop never shows between them.
  Present(*showing);
  if (trendMenu_.get() != showing) {
    trendMenu_->hide();
  }
  if (averages_ && averages_.get() != showing) {
    averages_->hide();
  }
}

void Navigator::OpenPlan(const std::string& file) {
  const PlanReading reading = ReadPlanFile(file);
  std::string problem = reading.problem;
  if (reading.plan) {
    SessionState scratch;  // the options are checked before anything changes
    problem = PrepareOpening(*reading.plan, scratch).problem;
  }
  if (!problem.empty()) {
    if (reading.gone) {
      ForgetPlan(file);
    }
    ui_.ShowMessage(PlanOpenFailedText(file, problem), "Open Plan", MessageIcon::Exclamation);
    return;
  }
  // The calculator in front is left as its Exit leaves it; it asked about its changes before.
  if (auto* form = dynamic_cast<CalculatorForm*>(front_)) {
    form->ReleaseCalculator();
  }
  const PlanOpening opening = PrepareOpening(*reading.plan, state_);
  ShowScreen(*opening.screen);
  if (auto* form = dynamic_cast<CalculatorForm*>(front_)) {
    form->FillFromPlan(*reading.plan, file);
  }
  RememberPlan(file);
}

void Navigator::RememberPlan(const std::string& file) {
  const std::vector<std::string> plans = WithRecentPlan(ReadRecentPlans(kDisplayPreferencesFileName), file);
  WriteRecentPlans(plans, kDisplayPreferencesFileName);  // a list that cannot be kept is only this run's
  menu_->ShowRecentPlans(plans);
}

void Navigator::ForgetPlan(const std::string& file) {
  const std::vector<std::string> listed = ReadRecentPlans(kDisplayPreferencesFileName);
  const std::vector<std::string> plans = WithoutRecentPlan(listed, file);
  if (plans != listed) {
    WriteRecentPlans(plans, kDisplayPreferencesFileName);
  }
  menu_->ShowRecentPlans(plans);
}

}  // namespace zephora
