#include "widgets/quick_help_widget.hpp"

#include <algorithm>

#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

#include "widgets/colours_qt.hpp"

namespace zephora {
namespace {
const QString kOpenCaption = QStringLiteral("Quick &Help");
const QString kCloseCaption = QStringLiteral("Close &Help");

}  // namespace

QuickHelpPanel::QuickHelpPanel(QWidget* parent, SessionState& state, UiServices& ui)
    : QPlainTextEdit(parent), state_(state), ui_(ui) {
  setObjectName("STextBox");
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setContextMenuPolicy(Qt::NoContextMenu);
  setTabChangesFocus(true);
  // The text's margin above its first line stays put while it scrolls, so a
  // line scrolled to the top stands where the first line stood.
  const int margin = static_cast<int>(document()->documentMargin());
  document()->setDocumentMargin(0);
  setViewportMargins(margin, margin, margin, margin);
  Paint(*this, QPalette::Base, kCyan);
  Paint(*this, QPalette::Text, Qt::black);
  hide();
}

void QuickHelpPanel::Attach(Parts parts, TextBuilder buildText, ResetProcedure resetResults) {
  parts_ = std::move(parts);
  buildText_ = std::move(buildText);
  resetResults_ = std::move(resetResults);
  setGeometry(parts_.grid->geometry());
}

bool QuickHelpPanel::IsOpen() const {
  return parts_.helpButton != nullptr && parts_.helpButton->text() == kCloseCaption;
}

void QuickHelpPanel::Toggle() {
  state_.HelpShown = state_.HelpShown == 1 ? 0 : 1;
  if (IsOpen()) {
    resetResults_();
    return;
  }
  parts_.helpButton->setText(kCloseCaption);
  for (QWidget* button : parts_.disabledWhileOpen) {
    button->setEnabled(false);
  }
  parts_.grid->hide();
  setGeometry(parts_.grid->geometry());
  show();
  raise();
  setFocus(Qt::OtherFocusReason);
  setPlainText(QString::fromStdString(buildText_()));
  moveCursor(QTextCursor::Start);
}

void QuickHelpPanel::CloseToGrid() {
  parts_.helpButton->setText(kOpenCaption);
  for (QWidget* button : parts_.disabledWhileOpen) {
    button->setEnabled(true);
  }
  hide();
  parts_.grid->show();
}

void QuickHelpPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (parts_.firstField != nullptr) {
      parts_.firstField->setFocus(Qt::TabFocusReason);
    }
    return;
  }
  if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) {
    Page(event->key() == Qt::Key_PageDown ? 1 : -1);
    return;
  }
  if (!event->text().isEmpty() && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
    ui_.Beep();  // the panel is not edited
    return;
  }
  QPlainTextEdit::keyPressEvent(event);  // page keys and arrows scroll
}

void QuickHelpPanel::Page(int direction) {
  QScrollBar& bar = *verticalScrollBar();
  const int period = parts_.exampleLines;
  if (period <= 0) {
    // A whole panel down, also where less than a panel of text is left: the
    // text ends in empty lines rather than stopping short, which would move
    // each line of help beside the field above its own.
    for (int line = 0; direction > 0 && bar.maximum() < bar.value() + bar.pageStep() && line < bar.pageStep(); ++line) {
      appendPlainText(QString());
    }
    bar.triggerAction(direction > 0 ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
    return;
  }
  // The first example stands level with the fields with the text at its
  // top; the others do with the text moved up by whole examples.
  const int top = firstVisibleBlock().blockNumber();
  const int target =
      direction > 0 ? (top / period + 1) * period : std::max(0, ((top + period - 1) / period - 1) * period);
  const QTextBlock block = document()->findBlockByNumber(target);
  if (!block.isValid()) {
    bar.setValue(bar.maximum());
    return;
  }
  bar.setValue(std::min(block.firstLineNumber(), bar.maximum()));
  setTextCursor(cursorForPosition(QPoint(0, 0)));
}

void StandardResetResults(SessionState& state, QuickHelpPanel& help, const std::function<void()>& clearGrid) {
  state.EditFlag = 1;
  if (state.HelpShown == 1) {
    return;  // typing while the help shows changes nothing else
  }
  help.clear();
  clearGrid();
  if (help.IsOpen()) {
    help.CloseToGrid();
    state.EditFlag = 0;
  }
  state.HelpShown = 0;
  state.ResultRowCount = 0;
}

}  // namespace zephora
