// The picture of a screen for the printer, and its conversion to and from
// the program's own picture type. Printing itself (print_pages_qt) lives in
// the graphics library, loaded on first use; this part stays in the program.
#pragma once

#include <QImage>
#include <string>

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

// "Save Chart as Image…": a picture of `chart` saved as a PNG file the user
// picks, `suggestedName` (without ".png") offered in the chooser; a name
// typed without an extension gets ".png". False when nothing was saved: the
// chooser was cancelled, or the save failed, which a message box "Save
// Chart" says with its cause.
bool SaveChartImageAs(QWidget& chart, const std::string& suggestedName, UiServices& ui);

}  // namespace zephora
