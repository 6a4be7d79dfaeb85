// The one romaji composition every box that takes romaji uses: every key of
// the input method's table, the caret in the middle of a text, a selection
// typed over, a word's end, and a capital letter.
#include <gtest/gtest.h>

#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "editing/Composition.h"
#include "support/RomajiTableKeys.h"
#include "support/TestFiles.h"

namespace {

using editing::Composition;
using editing::TextCaret;

class CompositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TavimoBas.reset();
    SetRomajiTable();
  }
};

// Keys typed one by one at the caret of `at`.
TextCaret typedAt(TextCaret at, const QString& keys) {
  for (QChar k : keys) at = Composition::typedAt(at, QString(k));
  return at;
}

// Every key alone, inside a word, and at a caret in the middle of a text:
// the kana of the table, there. A "-" with no kana before it is a hyphen.
TEST_F(CompositionTest, EveryKeyOfTheTableAloneInAWordAndAtTheCaret) {
  for (const romajitable::Key& k : romajitable::keys()) {
    const QString key = QString::fromLatin1(k.key), alone = U(k.alone);
    SCOPED_TRACE(k.key);
    const bool hyphen = key == u"-";
    Composition c;
    c.type(key);
    EXPECT_EQ(c.shown(), hyphen ? key : alone);
    EXPECT_EQ(Composition::spell(QString::fromLatin1(k.inWord)), U(k.inWordKana));
    if (hyphen) continue;
    // The caret between ヤ and マダ, and typed over a selection (マ selected:
    // the box took it away, the caret where it stood).
    EXPECT_EQ(typedAt({U(u"ヤマダ"), 1}, key), (TextCaret{U(u"ヤ") + alone + U(u"マダ"), int(1 + alone.size())}));
    EXPECT_EQ(typedAt({U(u"ヤダ"), 1}, QString::fromLatin1(k.inWord)).text,
              U(u"ヤ") + U(k.inWordKana) + U(u"ダ"));
  }
}

// Fault: romaji typed anywhere but at the end of the reading went to its end
// (ヤマダ　タロウ, the caret at Home, ueda gave ヤマダ　タロウウエダ).
TEST_F(CompositionTest, LettersWaitAtTheCaretAndTurnToKanaThere) {
  struct Case {
    const char16_t* text;
    int caret;
    const char* typed;
    const char16_t* after;
    int caretAfter;
  };
  const Case cases[] = {
      {u"ヤマダ　タロウ", 0, "ueda", u"ウエダヤマダ　タロウ", 3},
      {u"　タロウ", 0, "ueda", u"ウエダ　タロウ", 3},  // ヤマダ selected
      {u"ヤマダ　タロウ", 3, "no", u"ヤマダノ　タロウ", 4},
      {u"ヤダ　タロウ", 1, "ta", u"ヤタダ　タロウ", 2},  // マ selected
      {u"　ハナ", 0, "suzuki", u"スズキ　ハナ", 3},
      {u"ヤマダ", 1, "k", u"ヤkマダ", 2},             // a letter waits at the caret
      {u"ヤマダ", 1, "kent", u"ヤケンtマダ", 4},       // an n before a consonant is ン
      {u"ヤマダ", 1, "kk", u"ヤkkマダ", 3},            // a doubled consonant waits
      {u"ヤマダ", 1, "kka", u"ヤッカマダ", 3},
      {u"ヤマダ", 1, "qxa", u"ヤqァマダ", 3},          // a letter the table spells nothing with stays
      {u"ヤマダ", 3, "n'", u"ヤマダン", 4},
      {u"ヤマダ", 0, "t'i", u"ティヤマダ", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U(c.text).toStdString() + " " + c.typed);
    EXPECT_EQ(typedAt({U(c.text), c.caret}, QString::fromLatin1(c.typed)), (TextCaret{U(c.after), c.caretAfter}));
  }
}

// A word's end as an input method ends it: a lone n is ン, an apostrophe
// goes on a key, a "-" behind kana is ー; a search leaves out the letters
// still waiting ("kent" searches ケン).
TEST_F(CompositionTest, AWordsEnd) {
  struct Case {
    const char* typed;
    const char16_t* shown;
    const char16_t* ended;
    const char16_t* searched;
  };
  const Case cases[] = {
      {"ken", u"ケn", u"ケン", u"ケン"},    {"kent", u"ケンt", u"ケンt", u"ケン"},
      {"kenn", u"ケン", u"ケン", u"ケン"},  {"n", u"n", u"ン", u"ン"},
      {"kan'i", u"カンイ", u"カンイ", u"カンイ"}, {"sato-", u"サトー", u"サトー", u"サトー"},
      {"san-", u"サンー", u"サンー", u"サンー"}, {"t'i", u"ティ", u"ティ", u"ティ"},
      {"kyot", u"キョt", u"キョt", u"キョ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Composition word;
    word.type(QString::fromLatin1(c.typed));
    EXPECT_EQ(word.shown(), U(c.shown));
    EXPECT_EQ(word.ended(), U(c.ended));
    EXPECT_EQ(word.endedKana(), U(c.searched));
  }
  // A "-" with letters waiting, or with no kana before it, is no ー.
  EXPECT_FALSE(Composition::spell(QStringLiteral("kit-")));
  EXPECT_FALSE(Composition::spell(QStringLiteral("-")));
  // Each word of a text ended: at the caret, and at the text's end.
  EXPECT_EQ(Composition::endedAt({U(u"ケnヤマダn"), 2}), (TextCaret{U(u"ケンヤマダン"), 2}));
  EXPECT_EQ(Composition::wordsEnded(U(u"ケンt　ハn"), true), U(u"ケン　ハン"));
  EXPECT_EQ(Composition::wordsEnded(U(u"ケンt　ハn"), false), U(u"ケンt　ハン"));
  // Letters that are no romaji stay in what is searched.
  EXPECT_EQ(Composition::wordsEnded(QStringLiteral("st"), true), QStringLiteral("s"));
}

// A word begun with a capital letter keeps its Latin letters where the box
// keeps them (line 1), and is romaji like any other where it does not.
TEST_F(CompositionTest, ACapitalLetterKeepsAWordLatin) {
  struct Case {
    const char* typed;
    const char16_t* line;     // spelt where a capital keeps Latin letters (null: stays as typed)
    const char16_t* reading;  // spelt where it does not (null: stays as typed)
  };
  const Case cases[] = {
      {"Honolulu", nullptr, u"ホノゥゥ"},
      {"honolulu", u"ホノゥゥ", u"ホノゥゥ"},
      {"Ka", nullptr, u"カ"},
      {"kA", u"カ", u"カ"},
      {"STATION", nullptr, nullptr},  // "st" is no romaji
      {"asutexi", u"アスティ", u"アスティ"},
      {"kaltuta", u"カッタ", u"カッタ"},
      {"hong", u"ホンg", u"ホンg"},  // romaji so far: the g waits
      {"blvd", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const QString typed = QString::fromLatin1(c.typed);
    const auto line = Composition::spell(typed, Composition::Latin::byCapital);
    const auto reading = Composition::spell(typed);
    EXPECT_EQ(line.value_or(QStringLiteral("<typed>")), c.line ? U(c.line) : QStringLiteral("<typed>"));
    EXPECT_EQ(reading.value_or(QStringLiteral("<typed>")), c.reading ? U(c.reading) : QStringLiteral("<typed>"));
    Composition word(Composition::Latin::byCapital);
    word.type(typed);
    EXPECT_EQ(word.shown(), line ? *line : typed);
  }
}

}  // namespace
