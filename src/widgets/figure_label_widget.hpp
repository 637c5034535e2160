// A label that shows a figure whole: its type shrinks until the figure fits
// the label, as an entry field's does, so that no leading digit is ever lost
// from sight. The label keeps its text, so a screen reader reads the figure
// as it is.
#pragma once

#include <QFont>
#include <QLabel>

namespace zephora {

class FigureLabel : public QLabel {
 public:
  using QLabel::QLabel;

  // The type the figure is drawn in: the label's own, or smaller until the
  // figure fits.
  QFont FittedFont() const;
  // The width the figure has inside the frame and margins.
  int TextRoom() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zephora
