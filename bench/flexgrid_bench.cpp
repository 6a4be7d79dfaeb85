// The grid at the list window's size: 10,000 rows by 25 columns.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRandomGenerator>

#include "platform/flexgrid/FlexGrid.h"

namespace {

constexpr int kRows = 10000, kCols = 25;

void ensureApplication() {
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "flexgrid_bench";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
}

// A shown grid of the list window's shape (title row, number column).
std::unique_ptr<flexgrid::FlexGrid> listGrid() {
  ensureApplication();
  auto g = std::make_unique<flexgrid::FlexGrid>();
  g->setRows(kRows);
  g->setCols(kCols);
  g->setFontSize(11.25);
  g->setWidth(15000);
  g->setHeight(9000);
  g->show();
  QApplication::processEvents();
  return g;
}

void fillAll(flexgrid::FlexGrid& g, int salt) {
  const QString reading = QString::fromUtf16(u"ﾔﾏﾀﾞ ﾀﾛｳ"), name = QString::fromUtf16(u"山田　太郎");
  for (int r = 1; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      g.setTextMatrix(r, c, c == 1 ? reading + QString::number((r * 7919 + salt) % kRows) : name);
}

// Every cell written through TextMatrix, then the one repaint that follows.
void BM_FillEveryCell(benchmark::State& state) {
  auto g = listGrid();
  int salt = 0;
  for (auto _ : state) {
    fillAll(*g, ++salt);
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * int64_t(kRows) * kCols);
}
BENCHMARK(BM_FillEveryCell)->Unit(benchmark::kMillisecond);

// Every cell's back colour set cell by cell through the current cell, with the
// grid hidden for the pass and shown again.
void BM_PaintEveryCellThroughTheCurrentCell(benchmark::State& state) {
  auto g = listGrid();
  int64_t colour = 0xC0FFFF;
  for (auto _ : state) {
    g->setVisible(false);
    for (int r = 1; r < kRows; ++r) {
      g->setRow(r);
      for (int c = 1; c < kCols; ++c) {
        g->setCol(c);
        g->setCellBackColor(colour);
      }
    }
    g->setVisible(true);
    QApplication::processEvents();
    colour ^= 0x3F0000;
  }
  state.SetItemsProcessed(state.iterations() * int64_t(kRows) * (kCols - 1));
}
BENCHMARK(BM_PaintEveryCellThroughTheCurrentCell)->Unit(benchmark::kMillisecond);

// All member rows sorted on the reading column (text, letter case ignored).
void BM_SortAllRowsOnTextColumn(benchmark::State& state) {
  auto g = listGrid();
  int salt = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fillAll(*g, ++salt);
    state.ResumeTiming();
    g->setVisible(false);
    g->setCol(1);
    g->setRow(1);
    g->setRowSel(kRows - 1);
    g->sort(flexgrid::SortStringNoCaseAscending);
    g->setVisible(true);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SortAllRowsOnTextColumn)->Unit(benchmark::kMillisecond);

// Jumping to TopRow 9,950 and drawing the view there (and back to the top).
void BM_ScrollToTopRow9950(benchmark::State& state) {
  auto g = listGrid();
  fillAll(*g, 1);
  QApplication::processEvents();
  bool down = true;
  for (auto _ : state) {
    g->setTopRow(down ? 9950 : 1);
    g->viewport()->repaint();
    down = !down;
  }
}
BENCHMARK(BM_ScrollToTopRow9950)->Unit(benchmark::kMillisecond);

// Growing the grid from 10,000 rows, as the list window does while it loads.
void BM_GrowRowsOneByOne(benchmark::State& state) {
  auto g = listGrid();
  for (auto _ : state) {
    g->setRows(2);
    for (int n = 3; n <= kRows; ++n) g->setRows(n);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_GrowRowsOneByOne)->Unit(benchmark::kMillisecond);

}  // namespace
