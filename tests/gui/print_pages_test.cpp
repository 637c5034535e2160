/*
 * Checks how recorded text pages and screen images turn into printed output. The layout tests ask
 * LayOutPage for a font and cell size and hold them against a real sheet's printable area, or
 * against the pixels PaintPage leaves in an image. The PDF test records a job, writes it and
 * counts the sheets in the file, and the image tests compare sizes and pixels after a conversion
 * or a screen print.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "desktop/print_pages_qt.hpp"
#include "support/scripted_ui.hpp"
#include "widgets/forms_qt.hpp"

namespace zephora {
namespace {

PrintedPage PageOf(int lineCount, int columns, const PrinterFont& font) {
  PrintedPage page;
  page.font = font;
  for (int i = 0; i < lineCount; ++i) {
    page.lines.push_back(std::string(static_cast<std::size_t>(columns), 'W'));
  }
  return page;
}

TEST(PrinterQFont, AsksForPinnedMonospaceFamilies) {
  // QFontInfo reports the font the system really resolved, while QFont only holds the request, so
  // this fails where the pinned family is not installed.
  const QFontInfo standard(PrinterQFont(PrinterFont{}));
  EXPECT_EQ(standard.family(), "DejaVu Sans Mono");
  EXPECT_TRUE(standard.fixedPitch());
  const QFont courier = PrinterQFont(PrinterFont{"Courier New", 11, true});
  const QFontInfo courierInfo(courier);
  EXPECT_TRUE(courierInfo.family() == "Courier New" || courierInfo.family() == "Liberation Mono")
      << courierInfo.family().toStdString();
  EXPECT_TRUE(courierInfo.bold());
  EXPECT_DOUBLE_EQ(courier.pointSizeF(), 11.0);
}

// A sheet of A4 at 1200 dpi with half-inch margins, as the printer has it.
class SheetTest : public ::testing::Test {
 protected:
  // The margins of 12.7 mm are 600 pixels at 1200 dpi. The area starts at 0,0 because a painter on
  // the writer has its origin at the corner inside the margins.
  SheetTest() : writer(dir.filePath("sheet.pdf")) {
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
    area = QRectF(QPointF(0, 0), writer.pageLayout().paintRectPixels(1200).size());
  }
  // Must stay declared before writer: members are built in this order, and writer takes its path
  // from dir.
  QTemporaryDir dir;
  QPdfWriter writer;
  QRectF area;
};

TEST_F(SheetTest, EveryRecordedPageFitsOnOneSheet) {
  const PrinterFont fonts[] = {{}, {"Courier New", 10, true}, {"Courier New", 11, true}, {"Courier New", 12, true}};
  for (const auto& font : fonts) {
    // At 120 lines the shrinking has to work: 10 points are about 167 pixels at 1200 dpi, so 120
    // lines need some 20,000, and the area is under 13,000 high.
    for (int lines : {10, 53, 57, 63, 67, 120}) {
      const PageLayout layout = LayOutPage(PageOf(lines, 80, font), area, &writer);
      EXPECT_LE(lines * layout.lineHeight, area.height()) << font.pointSize << " " << lines;
      EXPECT_LE(80 * layout.cellWidth, area.width()) << font.pointSize << " " << lines;
    }
  }
}

TEST_F(SheetTest, AShortPageKeepsTheChosenSizeAndALongOneShrinks) {
  const PrinterFont courier12{"Courier New", 12, true};
  EXPECT_DOUBLE_EQ(LayOutPage(PageOf(20, 60, courier12), area, &writer).font.pointSizeF(), 12.0);
  EXPECT_LT(LayOutPage(PageOf(90, 60, courier12), area, &writer).font.pointSizeF(), 12.0);
}

// Leftmost dark pixel at or after x = from on row y.
int FirstInk(const QImage& image, int from) {
  // Each column is searched over its full height before the next, so ink on any row counts; -1
  // means there was none.
  for (int x = from; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (qGray(image.pixel(x, y)) < 128) {
        return x;
      }
    }
  }
  return -1;
}

TEST(PaintPage, PlacesColumnNAtNMinusOneCellWidths) {
  QImage image(1200, 80, QImage::Format_RGB32);
  image.fill(Qt::white);
  PrintedPage page;
  page.font = PrinterFont{"Courier New", 10, true};
  // The bars stand in columns 1, 41 and 71: 1 + 39 blanks + 1 = 41, then 41 + 29 + 1 = 71.
  page.lines = {"|" + std::string(39, ' ') + "|" + std::string(29, ' ') + "|"};
  QPainter painter(&image);
  const QRectF area(10, 10, 1180, 60);
  const PageLayout layout = LayOutPage(page, area, &image);
  PaintPage(painter, page, area);
  painter.end();
  const int first = FirstInk(image, 0);
  // Starting two pixels on keeps the bar just found from being found again.
  const int at41 = FirstInk(image, first + 2);
  const int at71 = FirstInk(image, at41 + 2);
  EXPECT_NEAR(at41 - first, 40 * layout.cellWidth, 1.0);
  EXPECT_NEAR(at71 - first, 70 * layout.cellWidth, 1.0);
}

int PdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return -1;
  }
  const QString text = QString::fromLatin1(file.readAll());
  // The [^s] keeps the /Pages tree node out of the count, leaving one match for each page object.
  return static_cast<int>(text.count(QRegularExpression("/Type\\s*/Page[^s]")));
}

TEST(WriteTextPagesToPdf, WritesOneSheetPerRecordedPage) {
  QTemporaryDir dir;
  TextPages job;
  job.PrintAt(2, "first page");
  job.NewPage();
  job.SetFont(PrinterFont{"Courier New", 10, true});
  job.PrintAt(40, "Page 2");
  // This NewPage is followed by no text, and the job must still give two sheets, not three.
  job.NewPage();
  job.EndDoc();
  const QString path = dir.filePath("job.pdf");
  ASSERT_TRUE(WriteTextPagesToPdf(job, path));
  EXPECT_EQ(PdfPageCount(path), 2);
}

TEST(PrintedImage, RoundTripsThroughQImage) {
  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(QColor(10, 20, 30));
  image.setPixel(2, 1, qRgb(200, 0, 0));
  const PrintedImage printed = ToPrintedImage(image);
  EXPECT_EQ(printed.width, 3);
  // 200 is 0xC8, and qRgb sets the alpha to 0xFF.
  EXPECT_EQ(printed.Pixel(2, 1), 0xFFC80000u);
  EXPECT_EQ(ToQImage(printed), image);
}

TEST(PrintScreenImage, PrintsTheScreenAtTheFactorOfTheDisplayHeightAndPutsItBack) {
  FullScreenForm screen;
  auto* layout = new QVBoxLayout(&screen);
  auto* fill = new QWidget(&screen);
  fill->setAutoFillBackground(true);
  QPalette palette = fill->palette();
  palette.setColor(QPalette::Window, QColor(0, 128, 0));
  fill->setPalette(palette);
  layout->addWidget(fill);
  screen.show();
  const QSize normal = screen.size();
  ScriptedUi ui;

  PrintScreenImage(screen, 0.88, ui);

  ASSERT_EQ(ui.printedImages().size(), 1u);
  const PrintedImage& printed = ui.printedImages()[0];
  const int displayHeight = screen.screen()->geometry().height();
  // The cast cuts the fraction off: a display 1080 high gives 950.4, so 950.
  EXPECT_EQ(printed.height, static_cast<int>(0.88 * displayHeight));
  EXPECT_EQ(printed.width, normal.width());
  // The stretched screen is painted all the way down.
  EXPECT_EQ(printed.Pixel(printed.width / 2, printed.height - 20), 0xFF008000u);
  EXPECT_EQ(screen.size(), normal);
  EXPECT_FALSE(ui.busy());
  EXPECT_EQ(ui.busyCount(), 1);
}

}  // namespace
}  // namespace zephora
