/*
 * Checks FlexGrid::sort. fill builds a three-column grid with a letter naming each row in column 0
 * and its key in column 1, below an optional title row, and column reads one column back as a
 * list. Each test makes column 1 current as the key, sets the rows to sort with Row and RowSel,
 * and calls sort with a setting. It then compares the key column with the expected order and
 * checks that each letter still sits beside the key it was written with, so whole rows moved. The
 * cases cover case folding, descending order, generic number-first order and code page order. They
 * also cover ties, partial ranges, colours and heights, and settings that sort nothing.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/flexgrid/FlexGrid.h"

using flexgrid::FlexGrid;

namespace {

// Column 0 holds the row's name, column 1 the key; the rest of the row must
// travel with its key.
void fill(FlexGrid& g, const QStringList& keys, int fixedRows) {
  // The order of these steps is needed. setRows below the fixed row count and setFixedRows above
  // the row count are both ignored, so fixed rows are cleared first, the grid is sized, and only
  // then are the fixed rows set.
  g.setFixedRows(0);
  g.setFixedCols(0);
  g.setCols(3);
  g.setRows(int(keys.size()) + fixedRows);
  g.setFixedRows(fixedRows);
  if (fixedRows) g.setTextMatrix(0, 1, "title");
  for (int i = 0; i < keys.size(); ++i) {
    int r = i + fixedRows;
    // The letter holds the key's index ('a' + i), so the check further down can find which key
    // belongs beside it.
    g.setTextMatrix(r, 0, QString(QChar('a' + i)));
    g.setTextMatrix(r, 1, keys[i]);
  }
}

QStringList column(const FlexGrid& g, int c, int from = 0) {
  QStringList out;
  for (int r = from; r < g.rows(); ++r) out << g.textMatrix(r, c);
  return out;
}

QString u(const char16_t* s) { return QString::fromUtf16(s); }

TEST(FlexGridSort, OrdersWholeRowsByTheKeyColumn) {
  struct Case {
    const char* name;
    QStringList keys;
    int setting;
    QStringList wantKeys;
  } cases[] = {
      {"text ignores case", {"b", "A", "c", "a"}, flexgrid::SortStringNoCaseAscending, {"A", "a", "b", "c"}},
      {"text descending", {"b", "A", "C"}, flexgrid::SortStringNoCaseDescending, {"C", "b", "A"}},
      {"full-width letters fold too",
       {u(u"ｂ"), u(u"Ａ")},
       flexgrid::SortStringNoCaseAscending,
       {u(u"Ａ"), u(u"ｂ")}},
      {"kana in reading order",
       {u(u"ﾔﾏﾀﾞ"), u(u"ｱｵｷ"), u(u"ｶﾄｳ"), ""},
       flexgrid::SortStringNoCaseAscending,
       {"", u(u"ｱｵｷ"), u(u"ｶﾄｳ"), u(u"ﾔﾏﾀﾞ")}},
      {"text sort compares digits as text",
       {"10", "9", "100"},
       flexgrid::SortStringNoCaseAscending,
       {"10", "100", "9"}},
      {"generic compares numbers as numbers",
       {"10", "9", "100", "2.5"},
       flexgrid::SortGenericAscending,
       {"2.5", "9", "10", "100"}},
      {"generic puts numbers before texts",
       {"b", "3", "a", "1"},
       flexgrid::SortGenericAscending,
       {"1", "3", "a", "b"}},
      // Texts compare as their code page 932 bytes: kana before kanji, the kanji of
      // JIS level 1 (by reading) before those of level 2 (by radical) and the
      // extension kanji, half-width katakana where their single byte falls (after
      // level 1), characters the code page lacks last by code point.
      {"hiragana, katakana, kanji",
       {u(u"高"), u(u"ア"), u(u"あ")},
       flexgrid::SortStringNoCaseAscending,
       {u(u"あ"), u(u"ア"), u(u"高")}},
      {"level 1 by reading, then level 2, then the extension kanji",
       {u(u"髙"), u(u"鱸"), u(u"鈴"), u(u"弌"), u(u"高"), u(u"腕"), u(u"亜")},
       flexgrid::SortStringNoCaseAscending,
       {u(u"亜"), u(u"高"), u(u"鈴"), u(u"腕"), u(u"弌"), u(u"鱸"), u(u"髙")}},
      {"names of one reading",
       {u(u"鈴木"), u(u"須々木"), u(u"高木"), u(u"寿々木"), u(u"鱸"), u(u"すずき")},
       flexgrid::SortStringNoCaseAscending,
       {u(u"すずき"), u(u"高木"), u(u"寿々木"), u(u"須々木"), u(u"鈴木"), u(u"鱸")}},
      {"widths: ASCII, full-width kana, level-1 kanji, half-width kana, level-2 kanji",
       {u(u"鱸"), u(u"ｱ"), u(u"亜"), u(u"ア"), u(u"Ａ"), u(u"A")},
       flexgrid::SortStringNoCaseAscending,
       {u(u"A"), u(u"Ａ"), u(u"ア"), u(u"亜"), u(u"ｱ"), u(u"鱸")}},
      {"case ignored in both widths",
       {u(u"ｂ"), u(u"B"), u(u"Ａ"), u(u"a"), u(u"b"), u(u"ａ")},
       flexgrid::SortStringNoCaseAscending,
       {u(u"a"), u(u"B"), u(u"b"), u(u"Ａ"), u(u"ａ"), u(u"ｂ")}},
      {"a text before the longer ones it begins",
       {u(u"高橋"), u(u"高"), u(u"高田")},
       flexgrid::SortStringNoCaseAscending,
       {u(u"高"), u(u"高橋"), u(u"高田")}},
      {"characters outside the code page last, by code point",
       {u(u"𠮷"), u(u"丂"), u(u"鱸"), u(u"\u9FA5")},
       flexgrid::SortStringNoCaseAscending,
       {u(u"鱸"), u(u"丂"), u(u"\u9FA5"), u(u"𠮷")}},
      {"descending is the reverse",
       {u(u"あ"), u(u"鱸"), u(u"高"), u(u"A")},
       flexgrid::SortStringNoCaseDescending,
       {u(u"鱸"), u(u"高"), u(u"あ"), u(u"A")}},
      {"generic: numbers first, then texts in code page order with case",
       {u(u"高"), u(u"a"), u(u"ア"), u(u"A"), "2", u(u"亜")},
       flexgrid::SortGenericAscending,
       {"2", u(u"A"), u(u"a"), u(u"ア"), u(u"亜"), u(u"高")}},
  };
  for (const Case& k : cases) {
    FlexGrid g;
    fill(g, k.keys, 1);
    g.setCol(1);
    // Rows 1 through the last cover every key row and leave the title row out.
    g.setRow(1);
    g.setRowSel(g.rows() - 1);
    g.sort(k.setting);
    EXPECT_EQ(column(g, 1, 1), k.wantKeys) << k.name;
    EXPECT_EQ(g.textMatrix(0, 1), "title") << k.name;
    for (int r = 1; r < g.rows(); ++r) {  // every name still beside its own key
      // A letter gives back its key's index: 'c' − 'a' = 2, so that row must hold keys[2].
      int i = int(g.textMatrix(r, 0).at(0).unicode() - 'a');
      EXPECT_EQ(g.textMatrix(r, 1), k.keys[i]) << k.name << " row " << r;
    }
  }
}

// Ties keep their written order. Ascending x(a), X(b), a(c), x(d) gives a(c) first, then x(a),
// X(b), x(d). Descending keeps a, b, d in that order and puts c last.
TEST(FlexGridSort, EqualKeysKeepTheirOrder) {
  FlexGrid g;
  fill(g, {"x", "X", "a", "x"}, 0);
  g.setCol(1);
  g.sort(flexgrid::SortStringNoCaseAscending);
  EXPECT_EQ(column(g, 0), (QStringList{"c", "a", "b", "d"}));
  g.sort(flexgrid::SortStringNoCaseDescending);
  EXPECT_EQ(column(g, 0), (QStringList{"a", "b", "d", "c"}));
}

TEST(FlexGridSort, OnlyTheSelectedRowsMove) {
  FlexGrid g;
  fill(g, {"d", "c", "b", "a", "0"}, 1);
  g.setCol(1);
  // Row 3 with RowSel 2 selects keys "c" and "b", which become "b", "c". Rows 1, 4 and 5 stay
  // where they were.
  g.setRow(3);  // rows 2..3 from the bottom up
  g.setRowSel(2);
  g.sort(flexgrid::SortStringNoCaseAscending);
  EXPECT_EQ(column(g, 1), (QStringList{"title", "d", "b", "c", "a", "0"}));
}

TEST(FlexGridSort, ASingleRowSelectionSortsEveryScrollableRow) {
  FlexGrid fixedTitle;
  fill(fixedTitle, {"c", "a", "b"}, 1);
  fixedTitle.setCol(1);
  // setRow also moves RowSel to 2, which gives a one-row selection. That sorts every scrollable
  // row, not just row 2.
  fixedTitle.setRow(2);
  fixedTitle.sort(flexgrid::SortStringNoCaseAscending);
  EXPECT_EQ(column(fixedTitle, 1), (QStringList{"title", "a", "b", "c"}));

  FlexGrid noFixed;  // row 0 is an ordinary row and takes part
  fill(noFixed, {"c", "a", "b"}, 0);
  noFixed.setCol(1);
  noFixed.setRow(0);
  noFixed.sort(flexgrid::SortStringNoCaseAscending);
  EXPECT_EQ(column(noFixed, 1), (QStringList{"a", "b", "c"}));
}

// Key "b" starts in row 0 with a 600-twip height and a coloured cell in column 2. After sorting,
// all three must be found in row 1, and row 0 goes back to white.
TEST(FlexGridSort, ColoursAndHeightsTravelWithTheirRows) {
  FlexGrid g;
  fill(g, {"b", "a"}, 0);
  g.setRowHeight(0, 600);
  g.setRow(0);
  g.setCol(2);
  g.setCellBackColor(0x00FFFF);
  g.setCol(1);
  g.sort(flexgrid::SortStringNoCaseAscending);
  EXPECT_EQ(g.textMatrix(1, 1), "b");
  EXPECT_EQ(g.rowHeight(1), 600);
  g.setRow(1);
  g.setCol(2);
  EXPECT_EQ(g.cellBackColor(), 0x00FFFF);
  g.setRow(0);
  EXPECT_EQ(g.cellBackColor(), 0xFFFFFF);
}

TEST(FlexGridSort, UnknownSettingsAndEmptyGridsChangeNothing) {
  FlexGrid g;
  fill(g, {"b", "a"}, 0);
  g.setCol(1);
  // None of these values is a sort setting the tests use, and none of them may move a row.
  for (int setting : {0, 2, 7, -1}) g.sort(setting);
  EXPECT_EQ(column(g, 1), (QStringList{"b", "a"}));
  // This works because fill left the fixed rows at 0. With a fixed row, setRows(0) would be
  // ignored.
  g.setRows(0);
  g.sort(flexgrid::SortStringNoCaseAscending);
  EXPECT_EQ(g.rows(), 0);
}

}  // namespace
