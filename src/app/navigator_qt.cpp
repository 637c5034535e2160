#include "app/navigator_qt.hpp"

#include <QApplication>

#include "app/main_menu_screen.hpp"
#include "app/screen_factory_qt.hpp"
#include "app/settings_screen.hpp"
#include "widgets/colours_qt.hpp"

namespace zephora {

Backdrop::Backdrop() {
  setObjectName("bakgnd");
  setWindowTitle("Zephora Win95");
  // Kept out of the task bar and below the program's screens.
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnBottomHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setGeometry(FullScreenGeometry());
  setAutoFillBackground(true);
  Paint(*this, QPalette::Window, kBlue);
}

Navigator::Navigator(SessionState& state, UiServices& ui, std::function<void()> endProgram)
    : state_(state), ui_(ui), endProgram_(std::move(endProgram)) {
  if (!endProgram_) {
    endProgram_ = [] { QApplication::exit(0); };
  }
  backdrop_ = std::make_unique<Backdrop>();
  menu_ = std::make_unique<MainMenuScreen>(state_, ui_, *this);
}

Navigator::~Navigator() {
  // Screens go before the menu and the backdrop they stand in front of.
  current_.reset();
  calculator_.reset();
  menu_.reset();
  backdrop_.reset();
}

void Navigator::Start() {
  backdrop_->show();
  Present(*menu_);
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
  Dispose(std::move(calculator_));
  Dispose(std::move(current_));
  current_ = CreateScreen(id, state_, ui_, *this);
  menu_->hide();
  if (current_) {
    Present(*current_);
  } else {
    Present(*menu_);
  }
}

void Navigator::ShowSettings() {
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

void Navigator::ExitToMenu() {
  Present(*menu_);
  Dispose(std::move(current_));
  Dispose(std::move(calculator_));
}

void Navigator::OpenChart() {
  if (!current_) {
    return;
  }
  calculator_ = std::move(current_);
  current_ = CreateScreen(ScreenId::GraphsAll, state_, ui_, *this);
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
  Present(*current_);
}

void Navigator::ShowTrendScreen(ScreenId id) {
  // Until the trend menu hands over to the other trend screens, each comes
  // in place of the screen that asked.
  ShowScreen(id);
}

}  // namespace zephora
