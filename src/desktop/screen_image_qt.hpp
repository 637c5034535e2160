// The picture of a screen for the printer, and its conversion to and from
// the program's own picture type. Printing itself (print_pages_qt) lives in
// the graphics library, loaded on first use; this part stays in the program.
#pragma once

#include <QImage>

#include "base/printed_image.hpp"
#include "base/ui_services.hpp"

class QWidget;

namespace zephora {

PrintedImage ToPrintedImage(const QImage& image);
QImage ToQImage(const PrintedImage& image);

// The screen-image printout: with the busy pointer, the screen is made
// `heightFactor` times the display's height, its picture taken, and its
// height put back; the picture then goes to the printer through `ui`.
void PrintScreenImage(QWidget& screen, double heightFactor, UiServices& ui);

}  // namespace zephora
