// The yardstick for the program's start-up: an empty Qt window of the same
// size, timed to its first paint the same way (ZEPHORA_STARTUP_PROBE output).
#include <QApplication>

#include "first_paint_probe.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaintWindow window;
  window.setWindowTitle("Empty");
  window.setGeometry(4, 23, 632, 424);
  window.show();
  return QApplication::exec();
}
