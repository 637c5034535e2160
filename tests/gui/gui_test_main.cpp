// Screen tests run with a QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "desktop/graphics_qt.hpp"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  // Qt takes the locale from the environment; numbers in the core are read
  // and written with the C conventions whatever it is.
  std::setlocale(LC_NUMERIC, "C");
  // The chart screens and the printing are linked into the tests, not loaded.
  zephora::UseLinkedGraphics(zephora_graphics_services());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
