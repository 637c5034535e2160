// The navigation of one run: the backdrop behind every screen, the main menu
// that lives for the whole run, and the one full-size screen in front of it.
// A screen is created when it is shown (its constructor is its load) and
// destroyed by its own Exit; the chart screen returns to the calculator that
// opened it. The trend menu stays (hidden) while the entry form, the averages
// screen or the trend graph is in front; the averages screen, once shown,
// stays hidden between visits until the trend menu is left.
#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "app/main_menu_screen.hpp"
#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "widgets/forms_qt.hpp"

namespace zephora {

// The plain blue window that stands behind every screen, so the desktop never
// shows through while one screen is hidden and the next is shown.
class Backdrop : public FullScreenForm {
 public:
  // `giveAwayActivation` hands the keyboard to the screen in front when the
  // window system makes the backdrop the active window (a click on it, or a
  // platform that activates every window it shows).
  explicit Backdrop(std::function<void()> giveAwayActivation = {});

 protected:
  bool event(QEvent* event) override;

 private:
  std::function<void()> giveAwayActivation_;
};

class Navigator : public ScreenHost, public MenuHost {
 public:
  // endProgram ends the run; by default QApplication::exit(0).
  Navigator(SessionState& state, UiServices& ui, std::function<void()> endProgram = {});
  ~Navigator() override;
  Navigator(const Navigator&) = delete;
  Navigator& operator=(const Navigator&) = delete;

  // Shows the main menu, and the backdrop behind it once the menu has been
  // painted (or at once when a screen is opened before that).
  void Start();

  // Main menu buttons: hide the menu, create the screen and show it.
  void ShowScreen(ScreenId id) override;
  // The settings screen, modal; the main menu is shown again when it closes.
  void ShowSettings() override;
  // Exit Program: every screen closes at once, nothing is saved or asked.
  void EndProgram() override;

  void ExitToMenu() override;
  void OpenChart() override;
  void CloseChart() override;
  void ShowTrendScreen(ScreenId id) override;
  // A plan file: a message when it cannot be opened, and nothing changes
  // but that a plan no longer there leaves the recent plans; otherwise its
  // calculator opens afresh in its mode, filled and calculated.
  void OpenPlan(const std::string& file) override;
  // Heads the recent plans, in the menu and in the display preferences' file.
  void RememberPlan(const std::string& file) override;

  Backdrop& BackdropScreen() { return *backdrop_; }
  MainMenuScreen& Menu() { return *menu_; }
  // The full-size screen in front of the menu, if any.
  QWidget* CurrentScreen() const { return front_; }
  // The trend menu, kept while any trend screen is in front; null outside the trend database.
  QWidget* TrendMenu() const { return trendMenu_.get(); }
  // The averages screen, kept hidden between visits; null until first shown.
  QWidget* AveragesScreen() const { return averages_.get(); }
  // The calculator hidden behind the chart screen, if any.
  QWidget* WaitingCalculator() const { return calculator_.get(); }

 private:
  void Present(QWidget& screen);
  void ShowBackdrop();
  static void Dispose(std::unique_ptr<QWidget> screen);
  // Leaves the trend database: every trend screen goes.
  void DisposeTrendScreens();
  // Takes a plan that is no longer there out of the recent plans, in the
  // menu and in the display preferences' file.
  void ForgetPlan(const std::string& file);

  SessionState& state_;
  UiServices& ui_;
  std::function<void()> endProgram_;
  std::unique_ptr<Backdrop> backdrop_;
  std::unique_ptr<MainMenuScreen> menu_;
  // A calculator, the chart screen, the entry form or the trend graph in front.
  std::unique_ptr<QWidget> current_;
  std::unique_ptr<QWidget> calculator_;
  std::unique_ptr<QWidget> trendMenu_;
  std::unique_ptr<QWidget> averages_;
  QWidget* front_ = nullptr;
};

}  // namespace zephora
