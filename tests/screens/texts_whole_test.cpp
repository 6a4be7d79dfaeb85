// What a user sees: the texts of the supplied member file and the column titles
// show whole in the widths the windows were designed with, in the faces that
// stand for the design faces. A grid cell shows a text whole when the text fits
// the column less its grid line and the cell's padding on the side it is
// aligned to (the text runs out on the other side).
#include <QFontMetricsF>

#include "entryform/PrintFrm.h"
#include "platform/forms/Units.h"
#include "support/ListWindowFixture.h"

namespace {

constexpr int kGridLinePx = 1;
constexpr int kCellPaddingPx = 2;

// The texts of `grid`'s rows 0 to `lastRow` that do not show whole, each with
// its width and its column's room in pixels.
QStringList cutTexts(const flexgrid::FlexGrid& grid, int lastRow, int lastCol) {
  const QFontMetricsF metrics(grid.font());
  QStringList cut;
  for (int c = 0; c <= lastCol; ++c) {
    const int room = forms::twipsToPixels(grid.colWidth(c)) - kGridLinePx - kCellPaddingPx;
    for (int r = 0; r <= lastRow; ++r) {
      const QString text = grid.textMatrix(r, c);
      const double width = metrics.horizontalAdvance(text);
      if (width > room) cut << QString("%1 (%2 px in %3)").arg(text).arg(width, 0, 'f', 1).arg(room);
    }
  }
  return cut;
}

using SuppliedMemberFile = ListWindowTest;

// Every value of the supplied member file and every column title of the list.
TEST_F(SuppliedMemberFile, EveryValueAndTitleShowsWholeInItsColumn) {
  const QString sample = path("BackUpDB/Sample1.csv");
  QFile::remove(sample);
  ASSERT_TRUE(QFile::copy(TAVIMO_SOURCE_DIR "/data/BackUpDB/Sample1.csv", sample));
  ShowListFrm& w = open(sample);
  ASSERT_EQ(cell(5, 1), QString::fromUtf16(u"ワタナベ　ジュン"));  // the sample is loaded
  ASSERT_EQ(cell(2, 7), QStringLiteral("hanako@example.jp"));
  const QStringList cut = cutTexts(*w.MemberGrid, 5, 23);
  EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join("; "));
}

class PrintSetUp : public ::testing::Test {
 protected:
  void TearDown() override { forms::unloadWindow<PrintFrm>(); }
};

TEST_F(PrintSetUp, EveryItemTitleShowsWholeInItsColumn) {
  PrintFrm& p = forms::window<PrintFrm>();
  ASSERT_EQ(p.DataGrid->textMatrix(0, 7), QString::fromUtf16(u"メールアドレス"));
  const QStringList cut = cutTexts(*p.DataGrid, 0, 19);
  EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join("; "));
}

}  // namespace
