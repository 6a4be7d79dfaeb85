/*
 * Checks the list scans over a TinyGrid. searchKind picks the column a key is matched in,
 * findNextHit returns the next row after a start row whose cell begins with the key (0 for none),
 * and lastReadingRow finds the last row with a reading.
 */
#include <gtest/gtest.h>

#include "listmodel/ListScan.h"
#include "support/TinyGrid.h"

namespace {

TEST(ListScanTest, TheLastKatakanaOrKanjiOfTheKeyPicksTheColumn) {
  struct Case {
    const char* key;
    int kind;
  } cases[] = {
      {"ヤマダ", 1}, {"山田", 2}, {"ヤマ田", 2}, {"山ダ", 1},     {"やまだ", 0},
      {"ﾔﾏﾀﾞ", 0},   {"123", 0},  {"", 0},       {"ヤマダ　", 1}, {"ー", 0},
      {"ヴ", 1},     {"ヶ", 1},   {"やまダ", 1}, {"ABC山", 2},    {"亜", 2},
  };
  // Katakana gives 1 and kanji gives 2, the reading and name columns that findNextHit scans below.
  // A key with neither kind gives 0.
  for (const Case& c : cases) EXPECT_EQ(listscan::searchKind(QString::fromUtf8(c.key)), c.kind) << c.key;
}

TEST(ListScanTest, HitsStartWithTheKeyExactlyAndTheScanResumesAfterARow) {
  TinyGrid g(8);
  g.member(1, {"ヤマダ　タロウ", "山田太郎"});
  g.member(2, {"ヤマ", "山"});
  g.member(3, {"ｶﾜﾀﾞ", "川田"});
  g.member(5, {"ヤマダ　ハナコ", "山田花子"});
  EXPECT_EQ(listscan::findNextHit(g, 1, "ヤマダ", 0), 1);
  EXPECT_EQ(listscan::findNextHit(g, 1, "ヤマダ", 1), 5);  // "ヤマ" is shorter than the key
  EXPECT_EQ(listscan::findNextHit(g, 1, "ヤマダ", 5), 0);
  EXPECT_EQ(listscan::findNextHit(g, 1, "ヤマ", 1), 2);
  EXPECT_EQ(listscan::findNextHit(g, 1, "カワダ", 0), 0);  // half-width differs
  EXPECT_EQ(listscan::findNextHit(g, 2, "山田", 1), 5);
  EXPECT_EQ(listscan::findNextHit(g, 2, "山田", 7), 0);
  // A start row past the grid's end returns 0, the same as no hit.
  EXPECT_EQ(listscan::findNextHit(g, 2, "山田", 99), 0);
}

TEST(ListScanTest, LastReadingRowIgnoresGapsAndIsOneForAnEmptyList) {
  TinyGrid g(12);
  // An empty grid gives 1, not 0.
  EXPECT_EQ(listscan::lastReadingRow(g), 1);
  g.member(2, {"イ"});
  g.member(8, {"ハ"});
  // Row 3 has a name but no reading, and the empty rows between do not stop the scan, so row 8 is
  // last.
  g.member(3, {"", "名前だけ"});
  EXPECT_EQ(listscan::lastReadingRow(g), 8);
}

}  // namespace
