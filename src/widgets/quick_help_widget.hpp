// The Quick Help panel of a calculator: a read-only cyan text lying exactly
// over the result grid, shown in its place by the "Quick &Help" button. While
// it shows, the button reads "Close &Help", the printer and graph buttons are
// disabled, Enter moves to the first entry field and every other typed key is
// dropped with a beep (the page keys and the scroll bar still scroll it).
#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "base/session_state.hpp"
#include "base/ui_services.hpp"

class QPushButton;

namespace zephora {

class QuickHelpPanel : public QPlainTextEdit {
 public:
  struct Parts {
    QPushButton* helpButton;                  // "Quick &Help" / "Close &Help"
    QWidget* grid;                            // what the panel lies over
    std::vector<QWidget*> disabledWhileOpen;  // "To &Printer", "&Show Graph"
    QWidget* firstField;                      // where Enter goes
    // The length in lines of each worked example of a text that holds
    // several; 0 for a text paged by whole panels.
    int exampleLines = 0;
  };
  using TextBuilder = std::function<std::string()>;
  using ResetProcedure = std::function<void()>;

  QuickHelpPanel(QWidget* parent, SessionState& state, UiServices& ui);

  // The controls the panel works with, the text it shows when it opens and
  // the screen's reset procedure, which closes it.
  void Attach(Parts parts, TextBuilder buildText, ResetProcedure resetResults);

  // The help button's Click.
  void Toggle();
  // True while the panel stands in the grid's place.
  bool IsOpen() const;
  // What the screens' reset procedure does with the panel: close it and show
  // the grid again (the text is emptied separately).
  void CloseToGrid();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Page Down and Page Up move by whole worked examples, so that each value
  // stays level with its entry field; where the text has no examples to page
  // through, by whole panels.
  void Page(int direction);

  SessionState& state_;
  UiServices& ui_;
  Parts parts_{};
  TextBuilder buildText_;
  ResetProcedure resetResults_;
};

// The reset procedure most calculators share. `clearGrid` empties the result
// grid below its heading row (a screen may keep rows, as the comparisons do).
void StandardResetResults(SessionState& state, QuickHelpPanel& help, const std::function<void()>& clearGrid);

}  // namespace zephora
