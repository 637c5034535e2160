// Helpers shared by the screen tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "base/screen_host.hpp"

namespace zephora::testing {

// A navigator that only counts what a screen asked of it.
class RecordingHost : public ScreenHost {
 public:
  void ExitToMenu() override { ++exits; }
  void OpenChart() override { ++charts; }
  void CloseChart() override { ++chartsClosed; }
  int exits = 0;
  int charts = 0;
  int chartsClosed = 0;
};

// Runs the deferred deletions that a screen's Exit asked for.
inline void ProcessDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Acts on the modal dialog of type T once it shows; `act` must close it. A
// dialog still open two seconds later fails the test and is closed, so that
// a fault never leaves the test waiting.
template <typename T>
void WhenModalShows(std::function<void(T&)> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
    if (auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(*dialog);
      QTimer::singleShot(2000, [open = QPointer<QDialog>(dialog)] {
        if (open && open->isVisible()) {
          ADD_FAILURE() << "the dialog stayed open";
          open->done(QDialog::Rejected);
        }
      });
    } else if (++*tries > 500) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "the dialog never showed";
    }
  });
  timer->start(10);
}

// A fresh, empty program directory as the current directory for one test.
class InTemporaryDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path().toStdString());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  static std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  QTemporaryDir folder_;
  std::filesystem::path previous_;
};

}  // namespace zephora::testing
