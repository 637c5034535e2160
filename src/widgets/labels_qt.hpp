// The program's caption boxes: black text on cyan inside a thin border, the
// look of every label beside an entry field and of the panels behind them.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QString>

#include "widgets/colours_qt.hpp"

namespace zephora {

// A bordered cyan label at `place` (pixels); `name` is its objectName, if any.
inline QLabel* CyanLabel(QWidget* parent, const QString& caption, const QRect& place, const char* name = nullptr) {
  auto* label = new QLabel(caption, parent);
  if (name != nullptr) {
    label->setObjectName(name);
  }
  label->setGeometry(place);
  label->setFrameShape(QFrame::Box);
  label->setAutoFillBackground(true);
  Paint(*label, QPalette::Window, kCyan);
  Paint(*label, QPalette::WindowText, Qt::black);
  return label;
}

}  // namespace zephora
