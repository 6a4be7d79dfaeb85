#include <gtest/gtest.h>

#include "listmodel/ListPrintLayout.h"
#include "support/TinyGrid.h"

namespace {

using listprint::Range;

class ListPrintLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TavimoBas.reset();
    const char* names[] = {"番号", "フリガナ", "名前", "郵便番号", "住所(1)", "住所(2)", "住所(3)"};
    const float widths[] = {700, 1400, 1000, 1000, 2500, 2000, 2000};
    for (int c = 0; c < 7; ++c) {
      TavimoBas.PrintItemOn[c] = 1;
      TavimoBas.PrintItemWidth[c] = widths[c];
      TavimoBas.PrintItemName[c] = QString::fromUtf8(names[c]);
    }
    TavimoBas.PrintItemWidth[7] = 2000;  // mail, not chosen
  }
};

TEST_F(ListPrintLayoutTest, PagesOfThirtyMembersWithinTheRangeLimits) {
  struct Case {
    double start;
    int end;
    int members;
    int pages;
  } cases[] = {{1, 30, 30, 1},   {1, 31, 31, 2}, {5, 5, 1, 1}, {6, 5, 0, 0},   {1, 5001, 40, 0},
               {1, 5000, 40, 2}, {0.5, 2, 2, 1}, {1, 9, 0, 1}, {1, 60, 60, 2}, {1, 61, 61, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(listprint::pageCount({c.start, c.end}, c.members), c.pages) << c.start << ".." << c.end;
}

TEST_F(ListPrintLayoutTest, ColumnsShareTheFrameInProportionToTheirWidths) {
  float scale = 0;
  const auto cols = listprint::columns(listprint::columnScale(scale));
  ASSERT_EQ(cols.size(), 7);
  EXPECT_NEAR(cols[0].right - cols[0].left, 87.2, 0.05);
  EXPECT_NEAR(cols[1].right - cols[1].left, 174.3, 0.05);
  EXPECT_DOUBLE_EQ(cols[0].left, 50);
  EXPECT_NEAR(cols[6].right, 1370, 1e-3);
  TavimoBas.PrintItemOn.clear();
  EXPECT_FLOAT_EQ(listprint::columnScale(0.5f), 0.5f);  // nothing chosen: the scale stays
}

TEST_F(ListPrintLayoutTest, APageIsRuledInFullAndPrintsItsRowsFromTheGrid) {
  TinyGrid g(40);
  g.numberRows();
  for (int r = 1; r <= 31; ++r) g.member(r, {QString("ヨミ%1").arg(r), QString("名前%1").arg(r)});
  float scale = 0;
  const auto pages = listprint::layOut(g, Range{1, 31}, scale);
  ASSERT_EQ(pages.size(), 2);
  const auto& last = pages[1];
  // Frame (4 sides), title line, 29 rules, 7 column separators: on every page.
  EXPECT_EQ(last.lines.size(), 4 + 1 + 29 + 7);
  EXPECT_EQ(last.lines[0].penWidth, 2);
  EXPECT_EQ(last.lines[5].penWidth, 1);
  EXPECT_NEAR(last.lines.back().x1, 1370, 1e-3);
  // Titles, then one row: number, reading and name of member 31.
  ASSERT_EQ(last.texts.size(), 7 + 3);
  EXPECT_EQ(last.texts[0].text, "番号");
  EXPECT_DOUBLE_EQ(last.texts[0].x, 70);
  EXPECT_DOUBLE_EQ(last.texts[0].y, 35);
  EXPECT_EQ(last.texts[7].text, "31");
  EXPECT_DOUBLE_EQ(last.texts[7].x, 60);                      // 10 in from the edge
  EXPECT_NEAR(last.texts[8].x, 50 + 700 * scale + 20, 1e-3);  // the reading: 20 in
  EXPECT_NEAR(last.texts[8].y, 30 + listprint::kBandHeight + 5, 1e-9);
  EXPECT_EQ(last.texts[9].text, "名前31");
  EXPECT_EQ(pages[0].texts.size(), 7 + 30 * 3);
}

// The range is one of member numbers (番号, as the list shows them), printed in
// the list's order: after a deletion and a sort, a member prints with its own
// number, and rows without a member (a blank row, the spare rows) print nothing.
TEST_F(ListPrintLayoutTest, TheRangeTakesTheMembersByTheirNumbersInTheListsOrder) {
  TinyGrid g(9);
  const char* numbers[] = {"", "5", "2", "", "7", "1", "", "", ""};
  const char* readings[] = {"", "オ", "イ", "", "キ", "ア", "", "", ""};
  for (int r = 1; r < 9; ++r) {
    g.setTextMatrix(r, 0, numbers[r]);
    g.setTextMatrix(r, 22, numbers[r]);
    g.setTextMatrix(r, 1, readings[r]);
  }
  g.setTextMatrix(3, 22, "9");  // a blank row opened among the members keeps a number
  g.setTextMatrix(3, 0, "9");
  EXPECT_EQ(listprint::highestMemberNumber(g), 7);

  auto printed = [&](Range range) {
    float scale = 0;
    QStringList out;
    for (const auto& page : listprint::layOut(g, range, scale))
      for (qsizetype t = 7; t < page.texts.size(); ++t) out << page.texts[t].text;
    return out;
  };
  EXPECT_EQ(printed({1, 7}), (QStringList{"5", "オ", "2", "イ", "7", "キ", "1", "ア"}));
  EXPECT_EQ(printed({2, 5}), (QStringList{"5", "オ", "2", "イ"}));
  EXPECT_EQ(printed({3, 4}), QStringList());
  float scale = 0;
  EXPECT_EQ(listprint::layOut(g, Range{3, 4}, scale).size(), 1);  // ruled, without members
  EXPECT_TRUE(listprint::layOut(g, Range{5, 2}, scale).isEmpty());
}

}  // namespace
