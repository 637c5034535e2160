/*
 * Turns widgets into pictures for the printer or a PNG file, and copies pixels between QImage and
 * PrintedImage. Printing resizes the live screen, grabs it and restores it before the picture
 * leaves through ui; saving grabs the chart as it stands once a file name has been chosen. The
 * copies work row by row on 32-bit pixels.
 */
#include "desktop/screen_image_qt.hpp"

#include <QBuffer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "storage/atomic_file.hpp"

namespace zephora {

PrintedImage ToPrintedImage(const QImage& source) {
  // One 32-bit value per pixel is what the row copies below rely on. Rows follow each other
  // without gaps: in a picture 100 wide, pixel 2 of row 3 lands at index 302.
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  PrintedImage printed;
  printed.width = image.width();
  printed.height = image.height();
  printed.pixels.resize(static_cast<std::size_t>(printed.width) * printed.height);
  for (int y = 0; y < image.height(); ++y) {
    std::memcpy(&printed.pixels[static_cast<std::size_t>(y) * printed.width], image.constScanLine(y),
                static_cast<std::size_t>(printed.width) * sizeof(std::uint32_t));
  }
  return printed;
}

// The pixels must hold at least width * height values, as ToPrintedImage leaves them; the result
// owns its own copy.
QImage ToQImage(const PrintedImage& printed) {
  QImage image(printed.width, printed.height, QImage::Format_ARGB32);
  for (int y = 0; y < printed.height; ++y) {
    std::memcpy(image.scanLine(y), &printed.pixels[static_cast<std::size_t>(y) * printed.width],
                static_cast<std::size_t>(printed.width) * sizeof(std::uint32_t));
  }
  return image;
}

void PrintScreenImage(QWidget& screen, double heightFactor, UiServices& ui) {
  QImage picture;
  {
    BusyPointer busy(ui);
    const QSize normalMinimum = screen.minimumSize();
    const QSize normalMaximum = screen.maximumSize();
    const QSize normalSize = screen.size();
    const QScreen* display = screen.screen() != nullptr ? screen.screen() : QGuiApplication::primaryScreen();
    const int tallHeight = static_cast<int>(heightFactor * display->geometry().height());
    // The limits are lifted first, or they would clamp the resize. A factor of 1.5 on a display
    // 1080 high asks for 1620.
    screen.setMinimumSize(0, 0);
    screen.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    screen.resize(normalSize.width(), tallHeight);
    picture = screen.grab().toImage();
    screen.setMinimumSize(normalMinimum);
    screen.setMaximumSize(normalMaximum);
    screen.resize(normalSize);
  }
  // The print dialog comes after the screen has its normal size again and the
  // pointer is back to normal: nothing waits on the user with a busy pointer.
  ui.PrintImage(ToPrintedImage(picture));
}

bool SaveChartImageAs(QWidget& chart, const std::string& suggestedName, UiServices& ui) {
  const auto chosen = ui.ChooseFile(FileJob::Save, suggestedName + ".png", "PNG Images", "*.png");
  if (!chosen) {
    return false;
  }
  std::filesystem::path path(*chosen);
  if (!path.has_extension()) {
    path += ".png";
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Encoded in memory first, so a failure here leaves the chosen file untouched.
  if (!chart.grab().save(&buffer, "PNG")) {
    ui.ShowMessage("The chart could not be saved as " + path.string() + ".", "Save Chart", MessageIcon::Exclamation);
    return false;
  }
  const SaveResult saved =
      SaveFileAtomically(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
  if (!saved) {
    ui.ShowMessage("The chart could not be saved as " + path.string() + ". " + SaveFailureText(saved), "Save Chart",
                   MessageIcon::Exclamation);
    return false;
  }
  return true;
}

}  // namespace zephora
