// The keyboard engine's data and geometry: key tables, hit tests, row classes,
// property values, the drag-out grids' cells, and a number key shown normal
// again after its press.
#include <gtest/gtest.h>

#include <QApplication>

#include "controls/keyboard/engine/KeyboardEngine.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/PictureBox.h"
#include "support/PadPointer.h"
#include "support/Twips.h"

using namespace keyboard;

namespace {

KeyTable kanaTable() {
  KeyTable t(kLetterPadTableSize);
  setKanaLabels(t);
  setKanaKeyPositions(t);
  return t;
}

TEST(KeyTable, SharedKanaLayout) {
  const KeyTable t = kanaTable();
  struct Case {
    int key;
    const char* label;
    double x, y;
  } cases[] = {{0, "ア", 1150, 50},  {4, "オ", 1150, 450}, {24, "ノ", 750, 450}, {25, "ハ", 550, 50},
               {35, "ヤ", 350, 50},  {37, "ヨ", 350, 450}, {44, "ヲ", 150, 450}, {45, "ッ", 800, 210},
               {46, "ャ", 390, 10},  {49, "ン", 50, 450},  {50, "ガ", 1090, 10}, {64, "ド", 890, 410},
               {69, "ボ", 590, 410}, {70, "パ", 510, 10},  {75, "ー", 150, 250}, {76, "ｽﾍﾟｰｽ", 650, 450}};
  for (const Case& c : cases) {
    EXPECT_EQ(t.label(c.key), QString::fromUtf8(c.label)) << c.key;
    EXPECT_EQ(t.centre(c.key), QPointF(c.x, c.y)) << c.key;
  }
  // Only the kana are placed; no key lies outside 0-76.
  EXPECT_FALSE(t.isPlaced(77));
  EXPECT_FALSE(t.isPlaced(100));
  EXPECT_EQ(t.label(77), QString());
}

TEST(KeyTable, BoundedReadsAndWrites) {
  KeyTable t(16);
  t.setLabel(16, "x");
  t.setCentre(-1, 5, 5);
  EXPECT_EQ(t.label(16), QString());
  EXPECT_EQ(t.label(-1), QString());
  EXPECT_EQ(t.centre(200), QPointF());
  setLetterCase(t, true);  // keys 100-125 lie outside a 16-key table: dropped
  EXPECT_EQ(t.size(), 16);

  KeyTable letters(kLetterPadTableSize);
  setLetterCase(letters, false);
  EXPECT_EQ(letters.label(100), "a");
  EXPECT_EQ(letters.label(125), "z");
  setLetterCase(letters, true);
  EXPECT_EQ(letters.label(125), "Z");
  EXPECT_EQ(letters.label(126), QString());
}

TEST(KeyTable, RunsStepAlongX) {
  KeyTable t(kLetterPadTableSize);
  const KeyRun runs[] = {{100, 3, 50, 50, 110}, {103, 2, 800, 300, 110}};
  placeRuns(t, runs);
  EXPECT_EQ(t.centre(102), QPointF(270, 50));
  EXPECT_EQ(t.centre(104), QPointF(910, 300));
  EXPECT_FALSE(t.isPlaced(105));
}

TEST(HitTest, OpenDiscFirstKeyWins) {
  const KeyTable t = kanaTable();
  EXPECT_EQ(hitDisc(t, kKanaKeys, {1150, 50 + 32.9}, 33), 0);
  EXPECT_EQ(hitDisc(t, kKanaKeys, {1150, 50 + 33}, 33), kNoKey);  // 33 away: outside
  // Equally near ヤ (350, 50) and ャ (390, 10): the lower number, ヤ.
  EXPECT_EQ(hitDisc(t, kKanaKeys, {370, 30}, 33), 35);
  // Between カ (1050, 50) and ガ (1090, 10): カ.
  EXPECT_EQ(hitDisc(t, kKanaKeys, {1070, 30}, 33), 5);
  // Kana keys are not looked at in the ABC range.
  EXPECT_EQ(hitDisc(t, kAbcKeys, {1150, 50}, 33), kNoKey);
}

TEST(HitTest, OpenBox) {
  KeyTable t(kNumPadTableSize);
  t.setCentre(5, -130, 150);
  t.setCentre(14, 450, -350);
  EXPECT_EQ(hitBox(t, {0, 15}, {-41, 150}, 90, 70), 5);
  EXPECT_EQ(hitBox(t, {0, 15}, {-40, 150}, 90, 70), kNoKey);
  EXPECT_EQ(hitBox(t, {0, 15}, {-130, 219.9}, 90, 70), 5);
  EXPECT_EQ(hitBox(t, {0, 15}, {545, -350}, 90, 70), kNoKey);  // the wide space face's outer strip
  EXPECT_EQ(hitBox(t, {0, 40}, {0, 0}, 90, 70), kNoKey);  // unplaced keys and keys beyond the table are none
}

TEST(RowClass, Bands) {
  struct Case {
    double y;
    int kana, abc;
  } cases[] = {{-5, 0, 0},  {0, 0, 0},   {50, 2, 2},  {95, 2, 2},  {100, 1, 0}, {105, 1, 0},
               {150, 1, 1}, {185, 0, 0}, {190, 0, 0}, {210, 2, 0}, {250, 2, 2}, {295, 2, 2},
               {310, 2, 0}, {450, 2, 2}, {500, 0, 0}, {120, 1, 0}, {180, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(kanaRowClass(c.y), c.kana) << c.y;
    EXPECT_EQ(abcRowClass(c.y), c.abc) << c.y;
  }
}

TEST(PropertyValues, RefuseOutOfRange) {
  EXPECT_EQ(flagValue(Variant(true)), true);
  EXPECT_EQ(flagValue(Variant(int16_t(-1))), true);
  EXPECT_EQ(flagValue(Variant(int16_t(0))), false);
  EXPECT_EQ(flagValue(Variant("False")), false);
  EXPECT_EQ(flagValue(Variant(int16_t(1))), std::nullopt);
  EXPECT_EQ(flagValue(Variant(int16_t(5))), std::nullopt);
  EXPECT_EQ(flagValue(Variant()), std::nullopt);
  EXPECT_EQ(flagValue(Variant("yes")), std::nullopt);

  EXPECT_EQ(intervalValue(Variant(int16_t(1))), 1);
  EXPECT_EQ(intervalValue(Variant("250")), 250);
  EXPECT_EQ(intervalValue(Variant(int16_t(0))), std::nullopt);
  EXPECT_EQ(intervalValue(Variant(int16_t(-200))), std::nullopt);
  EXPECT_EQ(intervalValue(Variant(2.5)), std::nullopt);
  EXPECT_EQ(intervalValue(Variant(true)), std::nullopt);

  EXPECT_EQ(keySetValue(Variant(int16_t(2))), 2);
  EXPECT_EQ(keySetValue(Variant(int16_t(3))), std::nullopt);
  EXPECT_EQ(keySetValue(Variant(int16_t(0))), std::nullopt);
}

// A letter pad of 1400 x 570 units on 700 x 285 pixels: 2 units to a pixel.
class DragOutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pad.setBorderStyle(0);
    pad.resize(700, 285);
    pad.show();
    applyScale(pad, {0, -30, 1400, 570});
    grids =
        std::make_unique<DragOutGrids>(&pad, DragOutGeometry{230, 190, 450, 700, 100, 240, 240, 200, 600, 9});
    grids->fillReading();
  }
  forms::PictureBox pad;
  std::unique_ptr<DragOutGrids> grids;
};

TEST_F(DragOutTest, OpeningRewritesTheTemplatesForTheKey) {
  EXPECT_EQ(grids->openRight(1, "キ", {1050, 150}), DragGrid::Side);
  EXPECT_FALSE(grids->side()->isHidden());
  EXPECT_EQ(grids->side()->textMatrix(0, 0), "キャ");
  EXPECT_EQ(grids->side()->textMatrix(1, 1), "キュウ");
  EXPECT_EQ(grids->side()->textMatrix(3, 1), "キタ");
  EXPECT_DOUBLE_EQ(grids->side()->top(), 58);
  // The next key replaces the first character again; a key without a word empties the word cell.
  grids->hideAll();
  grids->openRight(1, "チ", {850, 150});
  EXPECT_EQ(grids->side()->textMatrix(0, 1), "チャア");
  EXPECT_EQ(grids->side()->textMatrix(3, 1), "");
  grids->hideAll();
  EXPECT_EQ(grids->openRight(2, "カ", {1050, 50}), DragGrid::Column);
  EXPECT_EQ(grids->column()->rows(), 5);
  EXPECT_EQ(grids->column()->textMatrix(4, 0), "カミ");
  EXPECT_DOUBLE_EQ(grids->column()->top(), -20);  // 50 - 92 is above the pad's 0
  grids->hideAll();
  EXPECT_EQ(grids->openRight(0, "ッ", {800, 185}), DragGrid::None);
  EXPECT_EQ(grids->openLeft(2, "フ", false, {550, 250}), DragGrid::None);
  grids->fillKatakana();
  EXPECT_EQ(grids->column()->textMatrix(0, 0), "");
  EXPECT_EQ(grids->openLeft(2, "フ", true, {550, 250}), DragGrid::Left);
  EXPECT_EQ(grids->left()->textMatrix(3, 1), "フォー");
  EXPECT_DOUBLE_EQ(grids->left()->left(), 350);
}

TEST_F(DragOutTest, OnlyTheOpenGridsDrawnCellsAreRead) {
  EXPECT_EQ(grids->cellAt({1100, 150}), std::nullopt);  // no grid open
  grids->openRight(1, "キ", {1050, 150});
  flexgrid::FlexGrid* g = grids->side();
  // The centre of each drawn cell reads that cell.
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 2; ++c) {
      const QPointF px(g->x() + pixelsOf(g->colPos(c) + g->colWidth(c) / 2.0),
                       g->y() + pixelsOf(g->rowPos(r) + g->rowHeight(r) / 2.0));
      EXPECT_EQ(grids->cellAt(pad.pixelsToUnits(px)), g->textMatrix(r, c)) << r << "," << c;
    }
  }
  EXPECT_EQ(grids->cellAt({1040, 150}), std::nullopt);  // left of the grid
  EXPECT_EQ(grids->cellAt({1300, 150}), std::nullopt);  // right of it
  EXPECT_EQ(grids->cellAt({1100, 300}), std::nullopt);  // below it
  grids->hideAll();
  EXPECT_EQ(grids->cellAt({1100, 150}), std::nullopt);
}

TEST_F(DragOutTest, ATemplateIsNeverHandedOut) {
  grids->fillKatakana();  // the left grid holds "-ァ" ... until opened for フ
  grids->openRight(2, "ケ", {1050, 350});
  // Force the column grid's cell back to a template: it must not come out.
  grids->column()->setTextMatrix(1, 0, "-ー");
  flexgrid::FlexGrid* g = grids->column();
  const QPointF px(g->x() + 3, g->y() + pixelsOf(g->rowPos(1) + g->rowHeight(1) / 2.0));
  EXPECT_EQ(grids->cellAt(pad.pixelsToUnits(px)), std::nullopt);
  const QPointF px2(g->x() + 3, g->y() + pixelsOf(g->rowPos(2) + g->rowHeight(2) / 2.0));
  EXPECT_EQ(grids->cellAt(pad.pixelsToUnits(px2)), "ケッ");
}

// A number pad whose painter gives a key alone another look than the full
// drawing does (a thin, pale label, as a keyboard's lone-key look once did).
class OtherLookPainter : public NumberPadPainter {
 public:
  explicit OtherLookPainter(forms::PictureBox& pad, const KeyTable& keys) : pad_(pad), keys_(keys) {}
  void drawAll() {
    pad_.cls();
    for (int k = 0; k < kNumPadTableSize; ++k) paint(k, 0xFFFFE6, true);
  }
  void paintKey(int key, bool pressed) override {
    if (pressed)
      paint(key, 0x008000, true);
    else
      paint(key, 0xFEFFE8, false);
  }

 private:
  void paint(int key, int64_t face, bool bold) {
    paintBox(pad_, keys_.centre(key), {90, 70}, face);
    printLabel(pad_, keys_.centre(key), {QString(), 16, bold ? 1 : 0, bold ? 0x004080 : 0x80A0C0, {-40, 55}},
               keys_.label(key));
  }
  forms::PictureBox& pad_;
  const KeyTable& keys_;
};

TEST(NumberPad, AKeyLooksAfterItsPressAsTheDrawingShowedIt) {
  forms::PictureBox pad;
  pad.setBorderStyle(0);
  pad.resize(263, 193);
  pad.show();
  applyScale(pad, {-500, 550, 1500, -1100});
  KeyTable keys(kNumPadTableSize);
  for (int k = 0; k < 10; ++k) {
    keys.setLabel(k, QString::number(k));
    keys.setCentre(k, -350 + 220 * (k % 3), 400 - 250 * (k / 3));
  }
  OtherLookPainter painter(pad, keys);
  painter.drawAll();
  QStringList sent;
  auto* input = new NumberPadInput(&pad, keys, painter,
                                   {.dwellOn = [] { return false; },
                                    .dwellInterval = [] { return 0; },
                                    .output = [&](const QString& s) { sent << s; },
                                    .moved = {}});
  padtest::PadPointer pointer(&pad);
  for (int k : {1, 4, 5, 9}) {
    const QImage drawn = pad.image().copy();
    const QPointF at = keys.centre(k);
    pointer.press(float(at.x()), float(at.y()));
    EXPECT_NE(pad.image(), drawn) << k;  // shown pressed
    pointer.release(float(at.x()), float(at.y()));
    EXPECT_EQ(pad.image(), drawn) << k;
  }
  EXPECT_EQ(sent, (QStringList{"1", "4", "5", "9"}));
  // Held while the pad is drawn anew, the key goes back to the new drawing.
  pointer.press(-130, 150);
  painter.drawAll();
  input->padRedrawn();
  const QImage redrawn = pad.image().copy();
  pointer.release(-130, 150);
  EXPECT_EQ(pad.image(), redrawn);
}

}  // namespace
