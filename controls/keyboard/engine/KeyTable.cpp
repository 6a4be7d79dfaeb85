/*
 * Builds and queries key tables. The builders write labels and centres by key number and mark each
 * centre placed. The hit tests scan a key range in ascending number and skip unplaced keys, so
 * among overlapping keys the lowest number wins. The kana builders fill keys 0-76 from fixed
 * strings and formulas, and the row-class functions map a press's Y to 0, 1 or 2.
 */
#include "controls/keyboard/engine/KeyTable.h"

#include <cmath>

namespace keyboard {

// A negative size is clamped to 0 before the size_t conversion. That gives an empty table, in
// which every read returns the defaults and every write is dropped.
KeyTable::KeyTable(int size)
    : labels_(size_t(std::max(0, size))),
      centres_(size_t(std::max(0, size))),
      placed_(size_t(std::max(0, size))) {}

void KeyTable::setLabel(int key, const QString& label) {
  if (contains(key)) labels_[key] = label;
}

void KeyTable::setCentre(int key, double x, double y) {
  if (!contains(key)) return;
  centres_[key] = QPointF(x, y);
  // Only placed keys are hit-tested, so a key that was never placed cannot be hit at the default
  // centre (0, 0).
  placed_[key] = true;
}

void setLabels(KeyTable& table, int first, const QStringList& labels) {
  for (int i = 0; i < labels.size(); ++i) table.setLabel(first + i, labels[i]);
}

void placeRuns(KeyTable& table, std::span<const KeyRun> runs) {
  for (const KeyRun& run : runs) {
    for (int i = 0; i < run.count; ++i) table.setCentre(run.first + i, run.x + run.step * i, run.y);
  }
}

void setKanaLabels(KeyTable& table) {
  const QString basic = QStringLiteral(
      "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲ");
  const QString small = QStringLiteral("ッャュョン");
  const QString voiced = QStringLiteral("ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ");
  int key = 0;
  // Keys are numbered by walking the three strings in order, one key per character: the basic run
  // fills 0-44, the small run 45-49 and the voiced run 50-74.
  for (const QString& run : {basic, small, voiced}) {
    for (QChar c : run) table.setLabel(key++, QString(c));
  }
  table.setLabel(75, QStringLiteral("ー"));
  table.setLabel(76, keywords::spaceWord());
}

void setKanaKeyPositions(KeyTable& table) {
  // ア to ノ: five columns from X 1150 leftwards; ハ to モ: two columns from X 550.
  for (int i = 0; i < 5; ++i) {
    // Key i*5+j sits in column i and vowel row j. For example, key 7 (ク) has i 1 and j 2, so it is
    // at (1050, 250).
    for (int j = 0; j < 5; ++j) table.setCentre(i * 5 + j, 1150 - 100 * i, 50 + 100 * j);
  }
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 5; ++j) table.setCentre(25 + i * 5 + j, 550 - 100 * i, 50 + 100 * j);
  }
  for (int j = 0; j < 3; ++j) table.setCentre(35 + j, 350, 50 + 200 * j);  // ヤ ユ ヨ
  for (int j = 0; j < 5; ++j) table.setCentre(38 + j, 250, 50 + 100 * j);  // ラ to ロ
  table.setCentre(43, 150, 50);                                            // ワ
  table.setCentre(44, 150, 450);                                           // ヲ
  table.setCentre(45, 800, 210);                                           // ッ
  for (int j = 0; j < 3; ++j) table.setCentre(46 + j, 390, 10 + 200 * j);  // ャ ュ ョ
  table.setCentre(49, 50, 450);                                            // ン
  for (int i = 0; i < 3; ++i) {                                            // ガ to ド
    // ガ (key 50) lands at (1090, 10), 40 units off カ at (1050, 50) in both X and Y.
    for (int j = 0; j < 5; ++j) table.setCentre(50 + i * 5 + j, 1090 - 100 * i, 10 + 100 * j);
  }
  for (int j = 0; j < 5; ++j) table.setCentre(65 + j, 590, 10 + 100 * j);  // バ to ボ
  for (int j = 0; j < 5; ++j) table.setCentre(70 + j, 510, 10 + 100 * j);  // パ to ポ
  table.setCentre(75, 150, 250);                                           // ー
  table.setCentre(76, 650, 450);                                           // space
}

void setLetterCase(KeyTable& table, bool capitals) {
  const char16_t a = capitals ? u'A' : u'a';
  for (int i = 0; i < 26; ++i) table.setLabel(kLetterKeys.first + i, QString(QChar(char16_t(a + i))));
}

int hitDisc(const KeyTable& table, KeyRange range, QPointF point, double radius) {
  for (int key = std::max(0, range.first); key <= range.last && key < table.size(); ++key) {
    if (!table.isPlaced(key)) continue;
    const QPointF c = table.centre(key);
    // The strict comparison makes the disc open. Overlapping keys resolve to the lowest number.
    if (std::hypot(point.x() - c.x(), point.y() - c.y()) < radius) return key;
  }
  return kNoKey;
}

int hitBox(const KeyTable& table, KeyRange range, QPointF point, double halfWidth, double halfHeight) {
  for (int key = std::max(0, range.first); key <= range.last && key < table.size(); ++key) {
    if (!table.isPlaced(key)) continue;
    const QPointF c = table.centre(key);
    if (std::abs(point.x() - c.x()) < halfWidth && std::abs(point.y() - c.y()) < halfHeight) return key;
  }
  return kNoKey;
}

namespace {

struct Band {
  double low, high;
};

int rowClass(double y, Band second, std::initializer_list<Band> others) {
  int cls = (y > second.low && y < second.high) ? 1 : 0;
  for (const Band& b : others) {
    // There is no break, so a later band overrides. For example, y 95 lies in the second-row band
    // (90, 180) and in (0, 100), so it gives 2; y 150 gives 1; y 185 gives 0.
    if (y > b.low && y < b.high) cls = 2;
  }
  return cls;
}

}  // namespace

int kanaRowClass(double y) { return rowClass(y, {90, 180}, {{0, 100}, {190, 300}, {290, 400}, {390, 500}}); }

int abcRowClass(double y) { return rowClass(y, {120, 180}, {{20, 100}, {220, 300}, {320, 400}, {420, 500}}); }

}  // namespace keyboard
