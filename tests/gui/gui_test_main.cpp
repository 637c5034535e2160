// Screen tests run with a QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "desktop/graphics_qt.hpp"
#include "widgets/program_windows_qt.hpp"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  // Qt takes the locale from the environment; numbers in the core are read
  // and written with the C conventions whatever it is.
  std::setlocale(LC_NUMERIC, "C");
  // The chart screens and the printing are linked into the tests, not loaded.
  zephora::UseLinkedGraphics(zephora_graphics_services());
  // Every window goes through the one place that zooms, places and hands the
  // keyboard to it, as in the program.
  const zephora::ProgramWindows windows;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
