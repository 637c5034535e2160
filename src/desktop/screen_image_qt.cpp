#include "desktop/screen_image_qt.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdint>
#include <cstring>

namespace zephora {

PrintedImage ToPrintedImage(const QImage& source) {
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

}  // namespace zephora
