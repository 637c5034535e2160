// How long a person waits for each window of the program, and for each
// calculator's largest table: the CPU time from the key that asks for it to
// its first painted frame. Every window of the window walker's list
// (support/window_walk.hpp) opens in a fresh program as a person opens it and
// closes again; each calculator is filled for its largest table and Calculate
// is pressed. The median of several runs is printed, a line each
// ("name<TAB>median ms CPU"), then how many are over one frame (16 ms) and the
// median of them all. A benchmark: it always ends with 0.
//
// ZEPHORA_WALK_ONLY=<name> times only the windows or Calculates whose name
// begins with it (to look at one under valgrind); ZEPHORA_BENCH_RUNS sets the
// number of runs (7).
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/graphics_qt.hpp"
#include "support/window_walk.hpp"
#include "widgets/grid_widget.hpp"
#include "widgets/program_windows_qt.hpp"

namespace {

using namespace zephora;
using walk::WalkedWindow;
using walk::WalkProgram;
using walk::WindowKind;

constexpr double kOneFrameMs = 16.0;

double CpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// When each widget, and each window, first finished painting since Start: the
// frame is done when the event loop comes back after its first paint event
// (the window's children and the flush to the screen come in the same turn).
class FirstFrames : public QObject {
 public:
  FirstFrames() { qApp->installEventFilter(this); }
  ~FirstFrames() override { qApp->removeEventFilter(this); }
  FirstFrames(const FirstFrames&) = delete;
  FirstFrames& operator=(const FirstFrames&) = delete;

  void Start() {
    ++generation_;
    started_.clear();
    done_.clear();
  }
  std::optional<double> Of(const QWidget* widget) const {
    const auto found = done_.find(widget);
    return found != done_.end() ? std::optional<double>(found->second) : std::nullopt;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      const auto* widget = static_cast<const QWidget*>(watched);
      for (const QWidget* painted : {widget, static_cast<const QWidget*>(widget->window())}) {
        if (started_.insert(painted).second) {
          QMetaObject::invokeMethod(
              this,
              [this, painted, generation = generation_] {
                if (generation == generation_) {
                  done_.try_emplace(painted, CpuMs());
                }
              },
              Qt::QueuedConnection);
        }
      }
    }
    return false;
  }

 private:
  int generation_ = 0;  // a frame of an earlier Start is not recorded
  std::set<const QWidget*> started_;
  std::map<const QWidget*, double> done_;
};

// Closes any message box that opens while a calculation is timed, saying so:
// a message would stop the run, and the table it stands for would not be the
// largest.
class MessageWatch {
 public:
  explicit MessageWatch(std::string name) : name_(std::move(name)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
          box != nullptr && box->isVisible()) {
        std::fprintf(stderr, "%s: a message \"%s\" opened and was closed\n", name_.c_str(),
                     box->text().toStdString().c_str());
        box->reject();
      }
    });
    timer_.start(20);
  }

 private:
  std::string name_;
  QTimer timer_;
};

// Closes a window as the walker does: a full-size screen by its Exit, any
// other by Escape, else by force.
void CloseWindow(const WalkedWindow& entry, WalkProgram& program, QWidget& window) {
  if (entry.kind == WindowKind::Screen) {
    if (&window != &program.Menu()) {
      walk::LeaveScreen(window);
    }
    return;
  }
  QWidget* target = entry.kind == WindowKind::Popup ? &window : QApplication::focusWidget();
  QTest::keyClick(target != nullptr ? target : &window, Qt::Key_Escape);
  if (!QTest::qWaitFor([&] { return !window.isVisible(); }, 1000)) {
    // A dialog closed only through its own Exit.
    if (QAbstractButton* exit = walk::ButtonOf(window, "Exit")) {
      walk::Press(*exit);
      if (QTest::qWaitFor([&] { return !window.isVisible(); }, 1000)) {
        return;
      }
    }
    if (auto* dialog = qobject_cast<QDialog*>(&window)) {
      dialog->reject();
    } else {
      window.hide();
    }
  }
}

// One opening of `entry` in a fresh program: the CPU milliseconds from the
// request to the window's first frame, or nothing when it did not open.
std::optional<double> TimeWindow(const WalkedWindow& entry, FirstFrames& frames) {
  frames.Start();
  const double programStart = CpuMs();
  WalkProgram program;
  QWidget* opener = entry.prepare(program);
  if (opener == nullptr) {
    return std::nullopt;
  }
  // The main menu opens as the program starts: its time is the start's.
  if (opener == &program.Menu()) {
    (void)QTest::qWaitFor([&] { return frames.Of(opener).has_value(); }, 2000);
    const std::optional<double> painted = frames.Of(opener);
    return painted ? std::optional<double>(*painted - programStart) : std::nullopt;
  }
  std::optional<double> took;
  bool done = false;
  double request = 0;
  // A window left open (one that did not open as listed, or a message after
  // it) would hold the run in its own event loop: it is closed.
  QTimer rescue;
  QElapsedTimer since;
  since.start();
  QObject::connect(&rescue, &QTimer::timeout, [&] {
    if (!done && since.elapsed() < 8000) {
      return;
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QDialog*>(top); dialog != nullptr && dialog->isVisible()) {
        std::fprintf(stderr, "%s: closing %s left open\n", entry.name, top->metaObject()->className());
        if (QAbstractButton* exit = walk::ButtonOf(*dialog, "Exit")) {
          exit->click();
        } else {
          dialog->reject();
        }
      } else if (auto* menu = qobject_cast<QMenu*>(top); menu != nullptr && menu->isVisible()) {
        menu->close();
      }
    }
  });
  rescue.start(100);
  frames.Start();
  request = CpuMs();
  walk::OpenAndFind(
      entry, program, *opener,
      [&](QWidget& window) {
        if (QTest::qWaitFor([&] { return frames.Of(&window).has_value(); }, 2000)) {
          took = *frames.Of(&window) - request;
        }
        CloseWindow(entry, program, window);
        done = true;
      },
      [&](const std::string&) { done = true; });
  return took;
}

// A calculator filled for its largest table.
struct CalculatorRun {
  const char* name;
  const char* menuButton;
  std::vector<std::pair<const char*, const char*>> typed;  // field, keys
  const char* option = nullptr;                            // an option pressed before
  int calculatesBefore = 0;                                // rows a comparison adds first
};

const std::vector<CalculatorRun>& CalculatorRuns() {
  static const std::vector<CalculatorRun> runs = {
      {"Calculate: Planning your Investment, 50 years", "Savings", {{"InTerm", "50"}}},
      {"Calculate: Investment Comparisons, the 22nd row of 50 years", "SavComp", {{"InTerm", "50"}}, nullptr, 21},
      {"Calculate: Planning your 401(k), 50 years", "Plan401", {{"InNumYears", "50"}}},
      {"Calculate: Planning your Retirement, 50 years", "Retirement", {{"InTerm", "50"}}},
      {"Calculate: Amount of Capital Required, 50 years", "CapReq", {{"InTerm", "50"}}},
      {"Calculate: Find Annual Compound Growth, 50 years", "CompCompare", {{"InTerm", "50"}}},
      {"Calculate: Payment on a Loan, 480 months monthly, every payment", "LoanPmt", {{"InTerm", "480"}}, "Option1"},
      {"Calculate: Mortgage, 40 years monthly, every payment", "Canadian", {{"InTerm", "40"}}, "Option1"},
  };
  return runs;
}

// One Calculate in a fresh program: the CPU milliseconds from the press to
// the grid's first frame after it.
std::optional<double> TimeCalculate(const CalculatorRun& run, FirstFrames& frames, bool tell) {
  WalkProgram program;
  QWidget& screen = walk::MenuScreen(program, run.menuButton);
  auto* grid = screen.findChild<ResultGridWidget*>();
  QAbstractButton* calculate = walk::ButtonOf(screen, "Calculate");
  if (grid == nullptr || calculate == nullptr) {
    return std::nullopt;
  }
  const MessageWatch messages(run.name);
  for (const auto& [name, keys] : run.typed) {
    auto* field = screen.findChild<QWidget*>(name);
    if (field == nullptr) {
      std::fprintf(stderr, "%s: no field %s\n", run.name, name);
      return std::nullopt;
    }
    field->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), keys);
  }
  if (run.option != nullptr) {
    if (auto* option = screen.findChild<QAbstractButton*>(run.option)) {
      walk::Press(*option);
    }
  }
  for (int i = 0; i < run.calculatesBefore; ++i) {
    walk::Press(*calculate);
    QApplication::processEvents();
  }
  // Leaving the last field is not part of the time.
  calculate->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QTest::qWait(20);
  frames.Start();
  const double request = CpuMs();
  QTest::keyClick(calculate, Qt::Key_Space);
  const QWidget* painted = grid->viewport();
  if (!QTest::qWaitFor([&] { return frames.Of(painted).has_value(); }, 3000)) {
    return std::nullopt;
  }
  const double took = *frames.Of(painted) - request;
  if (tell) {
    std::fprintf(stderr, "%s: %d rows in the grid\n", run.name, grid->model()->rowCount());
  }
  return took;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool Chosen(const std::string& name) {
  const char* only = std::getenv("ZEPHORA_WALK_ONLY");
  return only == nullptr || name.rfind(only, 0) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  zephora::UseLinkedGraphics(zephora_graphics_services());
  // Every window goes through the one place that zooms, places and hands the
  // keyboard to it, as in the program.
  const zephora::ProgramWindows windows;
  const int runs =
      std::max(1, std::getenv("ZEPHORA_BENCH_RUNS") != nullptr ? std::atoi(std::getenv("ZEPHORA_BENCH_RUNS")) : 7);
  FirstFrames frames;
  std::vector<double> medians;
  const auto report = [&](const std::string& name, const std::vector<double>& times) {
    if (times.empty()) {
      std::printf("%s\tdid not open\n", name.c_str());
    } else {
      medians.push_back(Median(times));
      std::printf("%s\t%.2f\n", name.c_str(), medians.back());
    }
    std::fflush(stdout);
  };
  for (const WalkedWindow& entry : walk::ProgramWindowList()) {
    if (!Chosen(entry.name)) {
      continue;
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
      if (const std::optional<double> took = TimeWindow(entry, frames)) {
        times.push_back(*took);
      }
    }
    report(entry.name, times);
  }
  for (const CalculatorRun& run : CalculatorRuns()) {
    if (!Chosen(run.name)) {
      continue;
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
      if (const std::optional<double> took = TimeCalculate(run, frames, i == 0)) {
        times.push_back(*took);
      }
    }
    report(run.name, times);
  }
  const auto over = std::count_if(medians.begin(), medians.end(), [](double ms) { return ms > kOneFrameMs; });
  std::printf("over 16 ms\t%ld of %zu\n", static_cast<long>(over), medians.size());
  std::printf("median of all\t%.2f\n", medians.empty() ? 0.0 : Median(medians));
  return 0;
}
