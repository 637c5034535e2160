// The settings screen ChangeFnt: currency symbol, printer font and the
// owner's name, written to the settings file when the user leaves it.
#pragma once

#include <array>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "widgets/forms_qt.hpp"

namespace zephora {

class SettingsScreen : public ProgramDialog {
 public:
  SettingsScreen(SessionState& state, UiServices& ui, QWidget* parent = nullptr);

  QRadioButton* FontButton(int index) const { return fontButtons_.at(static_cast<std::size_t>(index)); }
  QLineEdit* CurrencyField() const { return inCurrency_; }
  QLineEdit* NameField() const { return inMyName_; }
  QPushButton* ExitButton() const { return exitFonts_; }

  // Escape and the window manager do not close it: only "E&xit to Menu" does.
  void reject() override {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool CurrencyKeyPress(QKeyEvent& key);
  bool NameKeyPress(QKeyEvent& key);
  void ExitClicked();
  // Writes the settings file, asking first when another program changed it
  // since start-up; a failed save shows its cause.
  void SaveSettings();

  SessionState& state_;
  UiServices& ui_;
  std::array<QRadioButton*, 4> fontButtons_{};
  QLineEdit* inCurrency_ = nullptr;
  QLineEdit* inMyName_ = nullptr;
  QPushButton* exitFonts_ = nullptr;
};

}  // namespace zephora
