/*
 * Draws recorded text pages and pictures on a QPrinter, whether it feeds a PDF file or a preview.
 * The margins are set first; PaintTextPages or PaintImage then opens its own painter and ends it
 * on return. Each text page is measured on the target device and its font shrunk to fit, so pages
 * of one job can differ in type size.
 */
#include "desktop/print_pages_qt.hpp"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "base/number_text.hpp"

namespace zephora {

namespace {

// The standard printer font: a monospace family that fonts-dejavu-core
// installs, at the size a standard printer font usually has.
const char* const kStandardFamily = "DejaVu Sans Mono";
constexpr double kStandardPointSize = 10.0;
// Where "Courier New" itself is missing, its metric-compatible substitute.
const char* const kCourierSubstitute = "Liberation Mono";
constexpr double kMarginMillimetres = 12.7;

void SetUpPage(QPrinter& printer) {
  printer.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                         QPageLayout::Millimeter);
}

QRectF PaintArea(QPrinter& printer) {
  // The painter's origin already sits inside the margins, so only the size of the page rectangle
  // is kept; its offset would apply the margins twice.
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  return QRectF(0, 0, page.width(), page.height());
}

int LongestLine(const PrintedPage& page) {
  // Starts at 1 so that a page of empty lines still has a width to divide by in LayOutPage.
  int longest = 1;
  for (const auto& line : page.lines) {
    longest = std::max(longest, CharacterCount(line));
  }
  return longest;
}

PageLayout MeasuredLayout(const QFont& font, QPaintDevice* device) {
  // Measured against the device, whose resolution can differ from the screen's. The font is asked
  // to be fixed pitch, so one digit's advance serves as the column width.
  const QFontMetricsF metrics(font, device);
  return PageLayout{font, metrics.lineSpacing(), metrics.horizontalAdvance(QLatin1Char('0')), metrics.ascent()};
}

}  // namespace

QFont PrinterQFont(const PrinterFont& font) {
  QFont qfont;
  if (font.IsStandard()) {
    qfont.setFamilies({kStandardFamily});
    qfont.setPointSizeF(kStandardPointSize);
    qfont.setBold(false);
  } else {
    qfont.setFamilies({QString::fromStdString(font.family), kCourierSubstitute});
    qfont.setPointSizeF(font.pointSize);
    qfont.setBold(font.bold);
  }
  qfont.setStyleHint(QFont::Monospace);
  qfont.setFixedPitch(true);
  qfont.setKerning(false);
  return qfont;
}

PageLayout LayOutPage(const PrintedPage& page, const QRectF& area, QPaintDevice* device) {
  QFont font = PrinterQFont(page.font);
  PageLayout layout = MeasuredLayout(font, device);
  const double lines = std::max<double>(1.0, static_cast<double>(page.lines.size()));
  const double columns = LongestLine(page);
  // The font shrinks until the page's lines fit the sheet's height and its
  // longest line the width; font metrics do not scale exactly, so a few
  // rounds may be needed.
  for (int round = 0; round < 20; ++round) {
    const double tall = lines * layout.lineHeight;
    const double wide = columns * layout.cellWidth;
    if (tall <= area.height() && wide <= area.width()) {
      break;
    }
    // At least one ratio is below 1 here, so the font can only shrink. With 120 lines of 10 units
    // on a height of 1000, and the width fitting, tall is 1200 and a 10 point font becomes 8.33.
    // If that still measures 1010, the next round multiplies by 1000 / 1010 * 0.98, about 0.97, to
    // get clear of rounding.
    const double scale = std::min(area.height() / tall, area.width() / wide) * (round == 0 ? 1.0 : 0.98);
    font.setPointSizeF(font.pointSizeF() * scale);
    layout = MeasuredLayout(font, device);
  }
  return layout;
}

void PaintPage(QPainter& painter, const PrintedPage& page, const QRectF& area) {
  const PageLayout layout = LayOutPage(page, area, painter.device());
  painter.setFont(layout.font);
  painter.setPen(Qt::black);
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    // drawText takes the baseline, not the top: with a line height of 20 and an ascent of 15,
    // index 2 sits 55 below the area's top.
    const double baseline = area.top() + static_cast<double>(i) * layout.lineHeight + layout.ascent;
    // Each run of characters is placed on its own column, so that the columns
    // stay exact even where a glyph's advance differs slightly from a cell.
    const QString line = QString::fromStdString(page.lines[i]);
    int column = 0;
    while (column < line.size()) {
      if (line[column] == QLatin1Char(' ')) {
        ++column;
        continue;
      }
      // In "AB  CD" the runs start at columns 0 and 4, and the second is drawn 4 cells from the
      // left whatever width "AB" took.
      int end = column;
      while (end < line.size() && line[end] != QLatin1Char(' ')) {
        ++end;
      }
      painter.drawText(QPointF(area.left() + column * layout.cellWidth, baseline), line.mid(column, end - column));
      column = end;
    }
  }
}

void PaintTextPages(QPrinter& printer, const TextPages& job) {
  QPainter painter(&printer);
  const QRectF area = PaintArea(printer);
  bool first = true;
  for (const auto& page : job.Pages()) {
    // The printer starts on its first sheet, so a break goes before each later page and no blank
    // sheet trails the job.
    if (!first) {
      printer.newPage();
    }
    first = false;
    PaintPage(painter, page, area);
  }
}

void PaintImage(QPrinter& printer, const QImage& image) {
  QPainter painter(&printer);
  const QRectF area = PaintArea(printer);
  if (image.isNull()) {
    return;
  }
  // Scales up as well as down. On an area of 1000 by 1400, a picture of 400 by 800 becomes 700 by
  // 1400 and starts 150 from the left.
  const QSizeF size = QSizeF(image.size()).scaled(area.size(), Qt::KeepAspectRatio);
  const QRectF target(area.left() + (area.width() - size.width()) / 2, area.top(), size.width(), size.height());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
}

bool WriteTextPagesToPdf(const TextPages& job, const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  SetUpPage(printer);
  PaintTextPages(printer, job);
  // Read after painting, because ending the painter is what finishes the file.
  return printer.printerState() != QPrinter::Error;
}

bool WriteImageToPdf(const QImage& image, const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  SetUpPage(printer);
  PaintImage(printer, image);
  return printer.printerState() != QPrinter::Error;
}

void PrintTextPagesWithPreview(const TextPages& job, QWidget* parent) {
  if (job.Empty()) {
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  SetUpPage(printer);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle("Print Preview");
  // The preview can ask for the pages again, for instance when the paper changes, so painting must
  // leave the job as it is. The reference stays valid because exec() blocks until the dialog
  // closes.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&job](QPrinter* target) { PaintTextPages(*target, job); });
  preview.exec();
}

void PrintImageWithPreview(const QImage& image, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPage(printer);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle("Print Preview");
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&image](QPrinter* target) { PaintImage(*target, image); });
  preview.exec();
}

}  // namespace zephora
