// The main menu MenuMain: the program's first and only permanent screen.
#pragma once

#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <string>
#include <vector>

#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "widgets/forms_qt.hpp"

namespace zephora {

// What the menu's buttons ask of the program; the navigator answers.
class MenuHost {
 public:
  virtual ~MenuHost() = default;
  // Hides the menu and shows the screen (its load runs).
  virtual void ShowScreen(ScreenId id) = 0;
  // The settings screen, modal; the menu is shown again when it closes.
  virtual void ShowSettings() = 0;
  // Exit Program: every screen closes at once, nothing is saved or asked.
  virtual void EndProgram() = 0;
  // "Open a Plan…" and the recent plans: the plan's calculator opens, filled and calculated.
  virtual void OpenPlan(const std::string& file) = 0;
};

// The product and version line of the About box.
inline constexpr const char* kProductVersion = "Zephora Win95 v4.17";

class MainMenuScreen : public FullScreenForm {
 public:
  // One button of the menu and what it does.
  struct Entry;

  MainMenuScreen(SessionState& state, UiServices& ui, MenuHost& host);

  // MyName shows OwnerName, and is hidden while there is no name.
  void ShowOwnerName();

 protected:
  // The owner's name is sized to its type again when the zoom changes the type.
  void changeEvent(QEvent* event) override;

 public:
  QPushButton* Button(const char* name) const;
  // The "Recent plans" list, newest first.
  void ShowRecentPlans(const std::vector<std::string>& plans);
  QMenu* RecentPlansList() const { return recentPlans_; }
  QLabel* MyName() const { return myName_; }

 private:
  void AddButtons();
  void Run(const Entry& entry);
  void OpenPlanFile();

  SessionState& state_;
  UiServices& ui_;
  MenuHost& host_;
  QLabel* myName_ = nullptr;
  QMenu* recentPlans_ = nullptr;
};

}  // namespace zephora
