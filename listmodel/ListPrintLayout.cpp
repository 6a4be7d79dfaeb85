/*
 * Turns the print settings in TavimoBas into page geometry: printable and pageCount size the job,
 * columnScale and columns place the chosen columns, and pageHeader builds a page's frame and
 * titles after storing its scale in the caller's variable.
 */
#include "listmodel/ListPrintLayout.h"

#include <algorithm>

namespace listprint {

bool printable(const Range& range) {
  const double n = range.end - range.start;
  return n >= 0 && n < kMaxSpan;
}

int pageCount(const Range& range, int members) {
  if (!printable(range)) return 0;
  // Example: 61 members give (61 + 29) / 30 = 3 pages; 0 members still give 1 ruled page.
  return std::max(1, (members + kRowsPerPage - 1) / kRowsPerPage);
}

float columnScale(float previous) {
  double total = 0;
  for (int c = 0; c <= kLastItem; ++c)
    if (TavimoBas.PrintItemOn[c] == 1) total += TavimoBas.PrintItemWidth[c];
  if (total <= 0) return previous;
  return static_cast<float>(kFrameWidth / total);
}

QList<Column> columns(float scale) {
  QList<Column> cols;
  double acc = 0;
  for (int c = 0; c <= kLastItem; ++c) {
    if (TavimoBas.PrintItemOn[c] != 1) continue;
    const double width = TavimoBas.PrintItemWidth[c];
    acc += width;
    // Each right edge comes from the running sum, so columns meet without gaps; widths 2 and 3 at
    // scale 264 give edges 50–578 and 578–1370.
    const double right = kFrameLeft + acc * scale;
    cols.append({c, right - width * scale, right});
  }
  return cols;
}

Page pageHeader(float& scale) {
  Page page;
  page.lines.append({kFrameLeft, kFrameTop, kFrameRight, kFrameTop, 2});
  page.lines.append({kFrameRight, kFrameTop, kFrameRight, kFrameBottom, 2});
  page.lines.append({kFrameRight, kFrameBottom, kFrameLeft, kFrameBottom, 2});
  page.lines.append({kFrameLeft, kFrameBottom, kFrameLeft, kFrameTop, 2});
  page.lines.append({kFrameLeft, kFrameTop + kBandHeight, kFrameRight, kFrameTop + kBandHeight, 2});
  for (int i = 2; i <= kRowsPerPage; ++i)
    page.lines.append({kFrameLeft, kFrameTop + i * kBandHeight, kFrameRight, kFrameTop + i * kBandHeight, 1});
  scale = columnScale(scale);
  for (const Column& c : columns(scale)) {
    page.lines.append({c.right, kFrameTop, c.right, kFrameBottom, 1});
    page.texts.append({c.left + 20, kFrameTop + 5, TavimoBas.PrintItemName[c.item]});
  }
  return page;
}

}  // namespace listprint
