// The program's colours: blue screens, cyan labels and panels, yellow entry
// fields, grey forms, a green result box.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace zephora {

inline const QColor kBlue(0, 0, 255);
inline const QColor kCyan(0, 255, 255);
inline const QColor kYellow(255, 255, 0);
inline const QColor kGrey(192, 192, 192);
inline const QColor kGreen(0, 255, 0);

// Sets one colour role of a widget's palette.
inline void Paint(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette colours = widget.palette();
  colours.setColor(role, colour);
  widget.setPalette(colours);
}

}  // namespace zephora
