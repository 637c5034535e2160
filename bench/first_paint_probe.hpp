// The start-up yardsticks' window: once it has painted for the first time it
// prints what the program's ZEPHORA_STARTUP_PROBE prints (first-paint-ns,
// cpu-us, peak-memory-kb) and ends, so that bench/startup.sh can set the
// program beside it.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

class FirstPaintWindow : public QWidget {
 protected:
  bool event(QEvent* event) override {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QTimer::singleShot(0, this, [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak-memory-kb %ld\ncpu-us %ld\n", usage.ru_maxrss,
                    (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L + usage.ru_utime.tv_usec +
                        usage.ru_stime.tv_usec);
        std::printf("first-paint-ns %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        QApplication::exit(0);
      });
    }
    return handled;
  }

 private:
  bool painted_ = false;
};
