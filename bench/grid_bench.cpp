// The result grid filled with a long table and painted, as after a Calculate:
// 2,100 rows of 8 columns in the planner's grid size. Beside it in the same
// run, the yardsticks: a plain QTableWidget of the same size filled with the
// same texts, and an empty widget of that size painted.
//
// Run on the offscreen platform: QT_QPA_PLATFORM=offscreen build/bench/grid_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <memory>
#include <string>

#include "base/format.hpp"
#include "widgets/forms_qt.hpp"
#include "widgets/grid_widget.hpp"

namespace {

constexpr int kRows = 2100;
constexpr int kColumns = 8;
constexpr int kWidthTwips = 7170;
constexpr int kHeightTwips = 5835;

QApplication& Application() {
  static int argc = 1;
  static char name[] = "grid_bench";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

// The texts of one calculation; `run` changes every figure, so that no run
// finds the texts of the one before.
zephora::GridRows Table(int run) {
  zephora::GridRows rows(kRows + 1, kColumns);
  rows[0] = {"  Year",
             "   Start of     Year",
             "    Yearly      Amount",
             "   Interest     Earned",
             "  Withdrawn   Amount",
             "    End of      Year",
             "  Total of    Interest",
             "  Total of    Amounts"};
  for (int r = 1; r <= kRows; ++r) {
    rows[r][0] = std::to_string(r);
    for (int c = 1; c < kColumns; ++c) {
      const double value = 1000.0 * r * c + run * 0.37 + c * 0.01;
      rows[r][c] = "$" + zephora::Format(value, "####,,###.00");
    }
  }
  return rows;
}

QImage& Canvas(QWidget& widget) {
  static QImage canvas;
  if (canvas.size() != widget.size()) {
    canvas = QImage(widget.size(), QImage::Format_ARGB32_Premultiplied);
  }
  return canvas;
}

// Paints the widget and its children as a window system would.
void Paint(QWidget& widget) {
  QImage& canvas = Canvas(widget);
  QPainter painter(&canvas);
  widget.render(&painter);
}

// `standardDelegate` paints the cells with Qt's own item delegate, which
// lays out each text anew at every paint: the grid's cache against it.
void FillAndPaint(benchmark::State& state, bool standardDelegate) {
  Application();
  zephora::ResultGridWidget grid;
  if (standardDelegate) {
    grid.setItemDelegate(new QStyledItemDelegate(&grid));
  }
  grid.resize(zephora::Twips(kWidthTwips), zephora::Twips(kHeightTwips));
  grid.SetAll(Table(0));
  grid.SetRowHeightTwips(0, 450);
  for (int c = 0; c < kColumns; ++c) {
    grid.SetColumnWidthTwips(c, 900);
  }
  grid.show();
  Paint(grid);
  int run = 1;
  for (auto _ : state) {
    // Texts no paint has seen before: the first paint after a Calculate.
    state.PauseTiming();
    const zephora::GridRows table = Table(run++);
    state.ResumeTiming();
    grid.SetAll(table);
    Paint(grid);
  }
}

void BM_ResultGridFillAndPaint(benchmark::State& state) { FillAndPaint(state, false); }
BENCHMARK(BM_ResultGridFillAndPaint)->Unit(benchmark::kMillisecond);

void BM_ResultGridWithQtsDelegateFillAndPaint(benchmark::State& state) { FillAndPaint(state, true); }
BENCHMARK(BM_ResultGridWithQtsDelegateFillAndPaint)->Unit(benchmark::kMillisecond);

// The two halves apart: the texts into the model, and a paint of the grid
// after its texts changed.
void BM_ResultGridFillOnly(benchmark::State& state) {
  Application();
  zephora::ResultGridWidget grid;
  grid.resize(zephora::Twips(kWidthTwips), zephora::Twips(kHeightTwips));
  grid.show();
  std::vector<zephora::GridRows> tables;
  for (int i = 0; i < 8; ++i) tables.push_back(Table(i + 1));
  int run = 0;
  for (auto _ : state) {
    grid.SetAll(tables[static_cast<std::size_t>(run++ % 8)]);
  }
}
BENCHMARK(BM_ResultGridFillOnly)->Unit(benchmark::kMillisecond);

void BM_PlainTableWidgetFillAndPaint(benchmark::State& state) {
  Application();
  QTableWidget table(kRows, kColumns - 1);
  table.resize(zephora::Twips(kWidthTwips), zephora::Twips(kHeightTwips));
  table.show();
  std::vector<zephora::GridRows> tables;
  for (int i = 0; i < 8; ++i) tables.push_back(Table(i + 1));
  int run = 0;
  for (auto _ : state) {
    const auto& rows = tables[static_cast<std::size_t>(run++ % 8)];
    table.setUpdatesEnabled(false);
    for (int c = 1; c < kColumns; ++c) {
      table.setHorizontalHeaderItem(c - 1, new QTableWidgetItem(QString::fromStdString(rows[0][c])));
    }
    for (int r = 1; r <= kRows; ++r) {
      table.setVerticalHeaderItem(r - 1, new QTableWidgetItem(QString::fromStdString(rows[r][0])));
      for (int c = 1; c < kColumns; ++c) {
        table.setItem(r - 1, c - 1, new QTableWidgetItem(QString::fromStdString(rows[r][c])));
      }
    }
    table.setUpdatesEnabled(true);
    Paint(table);
  }
}
BENCHMARK(BM_PlainTableWidgetFillAndPaint)->Unit(benchmark::kMillisecond);

void BM_EmptyWidgetPaint(benchmark::State& state) {
  Application();
  QWidget empty;
  empty.resize(zephora::Twips(kWidthTwips), zephora::Twips(kHeightTwips));
  empty.show();
  for (auto _ : state) {
    Paint(empty);
  }
}
BENCHMARK(BM_EmptyWidgetPaint)->Unit(benchmark::kMillisecond);

}  // namespace
