// Single-kanji insertion ("漢字挿入"), written once for the entry window's
// fields and the list window's cell editors: katakana typed at the caret, the
// single kanji of the run just typed offered in the picker under the box, and a
// picked kanji put in place of the run (from the reading, added to the name).
// The run keeps its own state; each window gives it the box it types into and
// its picker through InsertBox.
#pragma once

#include <QString>

#include "editing/CharRule.h"

namespace editing {

// What a kanji insertion asks of the box it types into (an entry field, the
// open cell editor) and of the window's single-kanji picker.
class InsertBox {
 public:
  virtual ~InsertBox() = default;
  // The box's text and caret.
  virtual TextCaret text() const = 0;
  // Whether the box's rule takes the whole text.
  virtual bool fits(const QString& text) const = 0;
  // Writes a text the rule takes, with its caret (and the window's history step).
  virtual void put(const TextCaret& next) = 0;
  // From the reading: the ideographic space typed there separates the name too.
  virtual void separateName() = 0;
  // From the reading: a picked kanji goes at the end of the name.
  virtual void addToName(const QString& kanji) = 0;
  // The picker lists the single kanji of `run` and stands under the box behind
  // `typed` (the text before the caret with the key).
  virtual void offerKanji(const QString& run, const QString& typed) = 0;
  virtual void hidePicker() = 0;
  // A key of a run in insert mode: a box whose keys go to a look-up
  // otherwise (the reading's names, address line 1's addresses) says, beside
  // the picker, that they go to the picker now (insertModeNotice), for as long
  // as the picker shows.
  virtual void sayInsertMode() {}
};

// What a box whose keys go to the name look-up (`names`) or the address
// look-up says while a kana run is typed in insert mode: the keys offer
// single kanji, and the look-up's list is back with "漢字挿入" off.
QString insertModeNotice(bool names);

// One key typed in kanji-insert mode.
struct KanjiKey {
  QString typed;  // the text up to the caret with the key (the whole text with it, appended)
  QString rest;   // the text behind the caret (none when the key is appended)
  bool appended = false;
  bool space = false;  // the ideographic space: it ends the run, nothing is offered
  QString head;        // in front of the run
  QString run;         // the katakana run the single kanji are offered for
  QString text() const { return typed + rest; }
};

class KanjiRun {
 public:
  // A key typed in insert mode into box `target`; `sameTarget` when the last
  // key came into the same box. The run goes on while each key comes with the
  // caret one place on from the last, and starts anew at the caret otherwise
  // (in another box the picker hides first). The key goes in at the caret (at
  // the end of the reading, `reading`) when the box takes the text; a katakana
  // run in front of the caret is offered in the picker, a key that leaves none
  // hides it. The ideographic space ends the run (from the reading it
  // separates the name too) and offers nothing.
  void type(InsertBox& box, int target, bool sameTarget, bool reading, const QString& key);
  // Enter in insert mode: the single kanji of the katakana run in front of the
  // caret, never reaching into the first `confirmed` characters, are offered;
  // a pick replaces the run.
  void offerBeforeCaret(InsertBox& box, int target, int confirmed);

  enum class Pick {
    stale,    // the box is not the one offered for, or its text changed since: nothing
    refused,  // the text the kanji makes is more than the box takes: nothing written
    name,     // from the reading: the kanji went to the end of the name
    box,      // the kanji took the place of the run; the caret is behind it
  };
  // A kanji picked in the picker while box `target` is active. A pick applies
  // once, and only while the box reads as it did when the picker was filled.
  Pick pick(InsertBox& box, int target, bool reading, const QString& kanji);
  // The offer is gone (the box was left or closed).
  void withdraw() { offerBox_ = -1; }

  // Where the run starts, and the caret of the last key (KanaRunStart, LastKanaCaret).
  int runStart() const { return runStart_; }
  int lastCaret() const { return lastCaret_; }

  // The steps of a key, for the tests of each: the run follows the caret
  // (true when it starts anew in another box); the key read against the run.
  bool follow(bool sameBox, int caret);
  KanjiKey key(const TextCaret& now, const QString& key, bool appended) const;

 private:
  void offer(int box, const QString& head, const QString& rest, const QString& text);

  int runStart_ = 0;
  int lastCaret_ = 0;
  // The text in front of the run and behind the caret, for a pick
  // (KanjiInsertHead, KanjiInsertRest).
  QString head_;
  QString rest_;
  // The box and text the picker was last filled for.
  int offerBox_ = -1;
  QString offerText_;
};

// Where the picker opens under a box: the box's left edge and the width of the
// text before it, wide (double-byte) and narrow characters each by their width.
double pickerLeft(double boxLeft, const QString& textBefore, double wideWidth, double narrowWidth);

}  // namespace editing
