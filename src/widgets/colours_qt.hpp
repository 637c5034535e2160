// The program's colours: blue screens, cyan labels and panels, yellow entry
// fields, grey forms, a green result box.
#pragma once

#include <QColor>
#include <QPalette>
#include <QPushButton>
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

// Gives the buttons in `panel` one palette between them, the panel's colours
// taken whole. Left to inherit, each button makes a copy of its own, and the
// style draws and keeps a picture of a button face for every copy: a menu of
// fourteen buttons drew fourteen identical faces before its first paint. The
// buttons no longer follow a later change of the panel's colours; this is
// for panels whose colours stay as they are.
inline void ShareButtonColours(QWidget& panel) {
  QPalette shared = panel.palette();
  // Every role set in every group: a palette that sets them all is taken as
  // it is, without a copy resolved against the button's parent.
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto colourRole = static_cast<QPalette::ColorRole>(role);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      shared.setBrush(group, colourRole, shared.brush(group, colourRole));
    }
  }
  for (QPushButton* button : panel.findChildren<QPushButton*>()) {
    button->setPalette(shared);
  }
}

}  // namespace zephora
