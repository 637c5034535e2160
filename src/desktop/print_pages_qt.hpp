// Printing on paper and into PDF files: a recorded text job, or the picture
// of a screen, shown in a print preview whose Print button opens the print
// dialog (the system's printers and "Print to File (PDF)").
#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include "desktop/screen_image_qt.hpp"
#include "printing/text_pages.hpp"

class QPainter;
class QPaintDevice;
class QPrinter;
class QWidget;

namespace zephora {

// The screen font of a printer font: Courier New bold at its size (Liberation
// Mono where Courier New is missing), and for the standard font a pinned
// monospace family, so that columns stay character cells whatever fonts the
// system adds.
QFont PrinterQFont(const PrinterFont& font);

// How one recorded page is fitted on a sheet: the font at the chosen size, or
// smaller when the page's lines or its longest line would not fit.
struct PageLayout {
  QFont font;
  double lineHeight = 0;  // device units
  double cellWidth = 0;   // width of one character column
  double ascent = 0;
};
PageLayout LayOutPage(const PrintedPage& page, const QRectF& area, QPaintDevice* device);
// Paints one page into `area`: column n starts at (n - 1) cell widths.
void PaintPage(QPainter& painter, const PrintedPage& page, const QRectF& area);

// Paints the whole job on the printer, one recorded page per sheet.
void PaintTextPages(QPrinter& printer, const TextPages& job);
// Paints a picture fitted on one sheet, centred at the top.
void PaintImage(QPrinter& printer, const QImage& image);

// Writes the job or the picture into a PDF file without any dialog.
bool WriteTextPagesToPdf(const TextPages& job, const QString& path);
bool WriteImageToPdf(const QImage& image, const QString& path);

// The print preview, then the print dialog, for a job or a picture. Returns
// when the user has printed or closed the preview.
void PrintTextPagesWithPreview(const TextPages& job, QWidget* parent);
void PrintImageWithPreview(const QImage& image, QWidget* parent);

}  // namespace zephora
