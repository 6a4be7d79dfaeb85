// Key tables of the on-screen keyboards. A key is no window: it is a key number
// with a label (also the text the key sends) and a centre in the user units of
// the picture it is drawn on. Drawing paints at the centre, the hit tests find a
// key by its distance from the centres.
//
// Letter pads number their keys 0-76 (kana) and 100-138 (letters and symbols);
// the numbers between and above are no keys. The number pad numbers its keys 0-15.
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "platform/text/KeyWords.h"

namespace keyboard {

inline constexpr int kNoKey = -1;

// An inclusive range of key numbers: the key set a pad shows.
struct KeyRange {
  int first;
  int last;
  bool contains(int key) const { return key >= first && key <= last; }
};

inline constexpr KeyRange kKanaKeys{0, 76};
inline constexpr KeyRange kAbcKeys{100, 138};
inline constexpr KeyRange kLetterKeys{100, 125};
inline constexpr int kLetterPadTableSize = 201;  // key numbers 0-200
inline constexpr int kNumPadTableSize = 16;      // key numbers 0-15

// Labels and centres by key number, of a fixed size. A read outside the table
// gives the empty label and the centre (0, 0); a write outside is dropped. A key
// that no builder has placed has its centre at (0, 0) and isPlaced() false.
class KeyTable {
 public:
  explicit KeyTable(int size);

  int size() const { return int(labels_.size()); }
  bool contains(int key) const { return key >= 0 && key < size(); }
  QString label(int key) const { return contains(key) ? labels_[key] : QString(); }
  QPointF centre(int key) const { return contains(key) ? centres_[key] : QPointF(); }
  bool isPlaced(int key) const { return contains(key) && placed_[key]; }

  void setLabel(int key, const QString& label);
  void setCentre(int key, double x, double y);

 private:
  std::vector<QString> labels_;
  std::vector<QPointF> centres_;
  std::vector<bool> placed_;
};

// Labels from `first` on, one per entry of `labels`.
void setLabels(KeyTable& table, int first, const QStringList& labels);

// A run of keys placed one after another: key `first` at (x, y), each further
// key `step` units to the right.
struct KeyRun {
  int first;
  int count;
  double x;
  double y;
  double step;
};
void placeRuns(KeyTable& table, std::span<const KeyRun> runs);

// The kana labels of keys 0-76, the same on every letter pad: the basic kana in
// syllabary order (0-44), ッ ャ ュ ョ (45-48), ン (49), the voiced and semi-voiced
// kana (50-74), "ー" (75) and the space word "ｽﾍﾟｰｽ" (76).
void setKanaLabels(KeyTable& table);

// The kana centres of keys 0-76, the same on every letter pad: consonant columns
// from right to left 100 units apart, the vowel rows at Y 50 ... 450, the small
// and voiced kana 40 units above and beside their base key, the space key alone
// at (650, 450).
void setKanaKeyPositions(KeyTable& table);

// Keys 100-125: the letters a to z, or A to Z with `capitals`.
void setLetterCase(KeyTable& table, bool capitals);

// Hit tests: the first key of `range`, in ascending number, whose area holds
// `point`; kNoKey when none does. Keys outside the table, and keys no builder
// has placed, are never looked at.
// The disc is open (distance strictly below `radius`), as is the box
// (|dx| < halfWidth and |dy| < halfHeight).
int hitDisc(const KeyTable& table, KeyRange range, QPointF point, double radius);
int hitBox(const KeyTable& table, KeyRange range, QPointF point, double halfWidth, double halfHeight);

// Row class of a press on the letter pad, from its Y alone: 1 in the band of
// the second kana row, 2 in the band of another row, 0 elsewhere. It chooses the
// drag-out grid. All bounds are exclusive; the later bands override the first.
int kanaRowClass(double y);
int abcRowClass(double y);

}  // namespace keyboard
