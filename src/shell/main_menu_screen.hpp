// The main menu MenuMain: the program's first and only permanent screen.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "shell/forms_qt.hpp"
#include "shell/session_state.hpp"
#include "shell/ui_services.hpp"

namespace zephora {

class Navigator;

// The product and version line of the About box.
inline constexpr const char* kProductVersion = "Zephora Win95 v4.17";

class MainMenuScreen : public FullScreenForm {
 public:
  MainMenuScreen(SessionState& state, UiServices& ui, Navigator& navigator);

  // MyName shows OwnerName, and is hidden while there is no name.
  void ShowOwnerName();

  QPushButton* Button(const char* name) const;
  QLabel* MyName() const { return myName_; }

 private:
  void AddButtons();
  void ButtonClicked(const QString& name);

  SessionState& state_;
  UiServices& ui_;
  Navigator& navigator_;
  QLabel* myName_ = nullptr;
};

}  // namespace zephora
