// Single-kanji insertion, the same for the entry window's fields and the list
// window's cell editors: the run, the key read against it, and the sequence of
// keys, picks and offers on a box, by tables of cases.
#include <gtest/gtest.h>

#include <QStringList>

#include "editing/KanjiRun.h"
#include "support/TestFiles.h"

namespace {

using editing::KanjiRun;
using editing::TextCaret;
using Pick = KanjiRun::Pick;

}  // namespace

namespace editing {
void PrintTo(const TextCaret& t, std::ostream* os) { *os << '"' << t.text.toStdString() << "\" " << t.caret; }
}  // namespace editing

namespace {

// A box of `limit` characters with the name beside it and the picker's calls.
class Box : public editing::InsertBox {
 public:
  TextCaret now;
  int limit = 24;
  QString name;
  QStringList calls;
  TextCaret text() const override { return now; }
  bool fits(const QString& t) const override { return t.size() <= limit; }
  void put(const TextCaret& next) override { now = next; }
  void separateName() override { name += QChar(0x3000); }
  void addToName(const QString& kanji) override { name += kanji; }
  void offerKanji(const QString& run, const QString& typed) override { calls << run + u'@' + typed; }
  void hidePicker() override { calls << QStringLiteral("hide"); }
};

// Keys into one box and another: the run starts anew at a caret that did not
// move one place on, and in another box (which hides the other's picker).
TEST(KanjiRunTest, TheRunFollowsTheCaretAndTheBox) {
  struct Key {
    bool sameBox;
    int caret;
    int runStart;
    bool hides;
  };
  const Key keys[] = {
      {false, 3, 3, true}, {true, 4, 3, false}, {true, 5, 3, false}, {true, 2, 2, false},
      {true, 3, 2, false}, {false, 4, 4, true}, {true, 4, 4, false}};  // the same caret again: a new run
  KanjiRun run;
  for (const Key& k : keys) {
    SCOPED_TRACE(k.caret);
    EXPECT_EQ(run.follow(k.sameBox, k.caret), k.hides);
    EXPECT_EQ(run.runStart(), k.runStart);
    EXPECT_EQ(run.lastCaret(), k.caret);
  }
}

// A key at the caret or appended, and its run from the run's start (never in
// front of it).
TEST(KanjiRunTest, AKeyAtTheCaretOrAppended) {
  struct Case {
    const char16_t* text;
    int caret;
    const char16_t* key;
    bool appended;
    int runStart;
    const char16_t* typed;
    const char16_t* rest;
    const char16_t* head;
    const char16_t* run;
  };
  const Case cases[] = {
      {u"東京都1丁目", 3, u"ミ", false, 3, u"東京都ミ", u"1丁目", u"東京都", u"ミ"},
      {u"東京都ミナ1丁目", 5, u"ト", false, 3, u"東京都ミナト", u"1丁目", u"東京都", u"ミナト"},
      {u"ミナトアカ", 5, u"サ", false, 3, u"ミナトアカサ", u"", u"ミナト", u"アカサ"},
      {u"ヤマ", 0, u"ダ", true, 0, u"ヤマダ", u"", u"", u"ヤマダ"},  // the reading: at the end
      {u"港区1", 3, u"ア", false, 3, u"港区1ア", u"", u"港区1", u"ア"},
      {u"港区", 2, u"　", false, 2, u"港区　", u"", u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U(c.typed).toStdString());
    KanjiRun run;
    run.follow(false, c.runStart);
    const editing::KanjiKey k = run.key({U(c.text), c.caret}, U(c.key), c.appended);
    EXPECT_EQ(k.typed, U(c.typed));
    EXPECT_EQ(k.rest, U(c.rest));
    EXPECT_EQ(k.run, U(c.run));
    if (!k.space) {
      EXPECT_EQ(k.head, U(c.head));
    }
    EXPECT_EQ(k.space, U(c.key) == QString(QChar(0x3000)));
  }
}

// One step on a box: a key typed into box `target`, a pick, or Enter's offer
// of the run before the caret.
struct Step {
  enum Kind { typed, picked, entered } kind;
  int target;
  const char16_t* what;  // the key, the kanji picked; for Enter nothing
  const char16_t* text;  // the box after the step
  int caret;
  const char16_t* name;       // the name beside the reading
  QStringList calls;          // the picker's: "run@typed" offered, "hide"
  Pick answer = Pick::stale;  // a pick's answer
  int confirmed = 0;          // Enter: the confirmed characters
};

void run(Box& box, bool reading, const std::vector<Step>& steps) {
  KanjiRun r;
  int last = -1;
  for (const Step& s : steps) {
    SCOPED_TRACE(U(s.text).toStdString());
    box.calls.clear();
    if (s.kind == Step::typed) {
      r.type(box, s.target, s.target == last, reading, U(s.what));
      last = s.target;
    } else if (s.kind == Step::picked) {
      EXPECT_EQ(r.pick(box, s.target, reading, U(s.what)), s.answer);
    } else {
      r.offerBeforeCaret(box, s.target, s.confirmed);
    }
    EXPECT_EQ(box.now, (TextCaret{U(s.text), s.caret}));
    EXPECT_EQ(box.name, U(s.name));
    EXPECT_EQ(box.calls, s.calls);
  }
}

// An address line: each key at the caret offers the run typed since the run
// began; a pick takes the place of the run once; what is no katakana, or
// more than the box takes, is not typed; the space ends the run.
TEST(KanjiRunSequenceTest, KeysAtTheCaretAndAPickInPlaceOfTheRun) {
  Box box;
  box.now = {U(u"東京都1丁目"), 3};
  box.limit = 10;
  run(box, false,
      {{Step::typed, 4, u"ミ", u"東京都ミ1丁目", 4, u"", {"hide", U(u"ミ@東京都ミ")}},
       {Step::typed, 4, u"ナ", u"東京都ミナ1丁目", 5, u"", {U(u"ミナ@東京都ミナ")}},
       {Step::picked, 5, u"港", u"東京都ミナ1丁目", 5, u"", {}, Pick::stale},  // another box
       {Step::typed, 4, u"ト", u"東京都ミナト1丁目", 6, u"", {U(u"ミナト@東京都ミナト")}},
       {Step::picked, 4, u"港", u"東京都港1丁目", 4, u"", {}, Pick::box},
       {Step::picked, 4, u"港", u"東京都港1丁目", 4, u"", {}, Pick::stale},  // taken once
       {Step::typed, 4, u"1", u"東京都港1丁目", 4, u"", {"hide"}},           // no run: dropped
       {Step::typed, 4, u"　", u"東京都港　1丁目", 5, u"", {"hide"}},
       {Step::typed, 4, u"ア", u"東京都港　ア1丁目", 6, u"", {U(u"ア@東京都港　ア")}},
       {Step::typed, 4, u"カ", u"東京都港　アカ1丁目", 7, u"", {U(u"アカ@東京都港　アカ")}},
       {Step::typed, 4, u"サ", u"東京都港　アカ1丁目", 7, u"", {"hide"}},  // eleven characters: not typed
       {Step::picked, 4, u"赤赤赤赤", u"東京都港　アカ1丁目", 7, u"", {}, Pick::refused}});
}

// A pick applies only while the box reads as it did when the picker was filled.
TEST(KanjiRunSequenceTest, APickAfterAnEditIsStale) {
  Box box;
  box.now = {U(u"港区"), 2};
  run(box, false,
      {{Step::typed, 5, u"ア", u"港区ア", 3, u"", {"hide", U(u"ア@港区ア")}},
       {Step::typed, 5, u"カ", u"港区アカ", 4, u"", {U(u"アカ@港区アカ")}}});
  KanjiRun r;
  r.type(box, 5, false, false, U(u"サ"));
  box.now = {U(u"港区アカ"), 4};  // the user took the サ away again
  EXPECT_EQ(r.pick(box, 5, false, U(u"坂")), Pick::stale);
  EXPECT_EQ(box.now.text, U(u"港区アカ"));
}

// The reading: keys go at its end, kanji picked go to the name, and the space
// separates both; the given half starts a run of its own.
TEST(KanjiRunSequenceTest, TheReadingSpellsTheNameKanjiByKanji) {
  Box box;
  run(box, true,
      {{Step::typed, 1, u"ヤ", u"ヤ", 1, u"", {"hide", U(u"ヤ@ヤ")}},
       {Step::typed, 1, u"マ", u"ヤマ", 2, u"", {U(u"ヤマ@ヤマ")}},
       {Step::picked, 1, u"山", u"ヤマ", 2, u"山", {}, Pick::name},
       {Step::typed, 1, u"ダ", u"ヤマダ", 3, u"山", {U(u"ダ@ヤマダ")}},
       {Step::picked, 1, u"田", u"ヤマダ", 3, u"山田", {}, Pick::name},
       {Step::typed, 1, u"　", u"ヤマダ　", 4, u"山田　", {"hide"}},
       {Step::typed, 1, u"ハ", u"ヤマダ　ハ", 5, u"山田　", {U(u"ハ@ヤマダ　ハ")}},
       {Step::typed, 1, u"ナ", u"ヤマダ　ハナ", 6, u"山田　", {U(u"ハナ@ヤマダ　ハナ")}},
       {Step::picked, 1, u"花", u"ヤマダ　ハナ", 6, u"山田　花", {}, Pick::name}});
}

// Enter offers the run in front of the caret after the confirmed characters;
// a pick replaces it and keeps the text behind the caret.
TEST(KanjiRunSequenceTest, EnterOffersTheRunBeforeTheCaret) {
  struct Case {
    int confirmed;
    const char16_t* offered;
    const char16_t* picked;
    int caret;
  };
  const Case cases[] = {{3, u"ミナト@東京都ミナト", u"東京都港1丁目", 4},
                        {5, u"ト@東京都ミナト", u"東京都ミナ港1丁目", 6},
                        {6, u"@東京都ミナト", u"東京都ミナト港1丁目", 7}};
  for (const Case& c : cases) {
    Box box;
    box.now = {U(u"東京都ミナト1丁目"), 6};
    run(box, false,
        {{Step::entered, 4, u"", u"東京都ミナト1丁目", 6, u"", {U(c.offered)}, Pick::stale, c.confirmed},
         {Step::picked, 4, u"港", c.picked, c.caret, u"", {}, Pick::box}});
  }
}

TEST(KanjiRunTest, ThePickerStandsBehindTheTextBeforeTheCaret) {
  EXPECT_EQ(editing::pickerLeft(100, U(u"港区1-2"), 240, 180), 100 + 2 * 240 + 3 * 180);
  EXPECT_EQ(editing::pickerLeft(0, U(u"ｱｲ"), 210, 120), 2 * 120);  // half-width kana are narrow
  EXPECT_EQ(editing::pickerLeft(50, QString(), 210, 120), 50);
}

}  // namespace
