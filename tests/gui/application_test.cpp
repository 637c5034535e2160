#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

TEST(Application, RunsOnTheOffscreenPlatform) {
  QWidget window;
  window.show();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(QApplication::platformName(), "offscreen");
}
