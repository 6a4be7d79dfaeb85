#include <gtest/gtest.h>

#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "support/RomajiTableKeys.h"
#include "support/TestFiles.h"

namespace {

class RomajiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TavimoBas.reset();
    SetRomajiTable();
  }
};

TEST_F(RomajiTest, TableBlocks) {
  const auto& tb = TavimoBas;
  EXPECT_EQ(tb.RomajiStart[0].toInt32(), 0);
  int next = 0;
  for (int letter = 0; letter < 26; ++letter) {
    EXPECT_EQ(tb.RomajiStart[letter].toInt32(), next) << char('a' + letter);
    EXPECT_GE(tb.RomajiCount[letter].toInt32(), 1) << char('a' + letter);
    next += tb.RomajiCount[letter].toInt32();
  }
  EXPECT_EQ(next, TavimoBasModule::kRomajiRows);
  for (const char* vowel : {"a", "e", "i", "o", "u"}) EXPECT_EQ(tb.RomajiCount[vowel[0] - 'a'].toInt32(), 1);
  EXPECT_EQ(tb.RomajiKey[next - 1].toString(), "zyo");
}

// Keys typed one by one at the end of a text, as the reading and the find box
// take them: each letter joins the text and a completed syllable becomes its
// kana; a "-" is ー behind the word it ends.
QString typedKeys(const QString& keys) {
  QString text;
  for (QChar c : keys) {
    if (c == u'-') {
      text = romajiLongVowel(text);
      continue;
    }
    text += c;
    int32_t len = 0;
    QString next;
    if (RomajiToKana(Variant(text), len, next) == 1) text = next;
  }
  return text;
}

// Fault: matsumoto gave マtsumoto, fe, thi, ye, wi and we stayed letters and
// dhe, dho, vu, vyu gave other kana than the input method's. Every key of the
// input method's default romaji table gives what it composes, alone and
// inside a word: the kana below are what it committed for each, typed through
// fcitx5 with Mozc (hiragana here in katakana; its lone "n" waits as a letter,
// as here until the word ends).
TEST_F(RomajiTest, EveryKeyOfTheInputMethodsTable) {
  for (const romajitable::Key& k : romajitable::keys()) {
    EXPECT_EQ(typedKeys(k.key), U(k.alone)) << k.key;
    EXPECT_EQ(typedKeys(k.inWord), U(k.inWordKana)) << k.inWord;
  }
  // Keys the input method lacks keep their kana.
  for (const auto& [key, kana] :
       {std::pair{"fyi", u"フィ"}, std::pair{"fye", u"フェ"}, std::pair{"qya", u"クャ"},
        std::pair{"qyi", u"クィ"}, std::pair{"qyu", u"クュ"}, std::pair{"qye", u"クェ"},
        std::pair{"qyo", u"クョ"}})
    EXPECT_EQ(typedKeys(key), U(kana)) << key;
}

TEST_F(RomajiTest, Conversions) {
  struct Case {
    const char16_t* text;
    int result;
    const char16_t* newText;  // expected when converted
  };
  const Case cases[] = {
      {u"ka", 1, u"カ"},
      {u"KA", 1, u"カ"},
      {u"ヤマダka", 1, u"ヤマダカ"},
      {u"kka", 1, u"ッカ"},
      {u"cchi", 1, u"ッチ"},
      {u"tte", 1, u"ッテ"},
      {u"nn", 1, u"ン"},
      {u"na", 1, u"ナ"},
      {u"nya", 1, u"ニャ"},
      {u"ai", 1, u"ア"},
      {u"he", 1, u"ヘ"},
      {u"vu", 1, u"ヴ"},
      {u"xtu", 1, u"ッ"},
      {u"la", 1, u"ァ"},
      {u"shi", 1, u"シ"},
      {u"カkaタ", 1, u"カタカ"},
      {u"ｋa", 1, u"ｋア"},  // a full-width letter stays with the others
      {u"k", 0, nullptr},
      {u"tsu", 1, u"ツ"},
      {u"ts", 0, nullptr},
      {u"t'", 0, nullptr},
      {u"t'i", 1, u"ティ"},
      {u"n", 0, nullptr},
      {u"kk", 0, nullptr},
      // Fault: kenta gave ケnta, the n before a consonant converting to
      // nothing. It is ン, as every input method types it; the consonant after
      // it waits for its own syllable. Not before "y" (nya) or "n" (nn).
      {u"ケnt", 1, u"ケンt"},
      {u"nk", 1, u"ンk"},
      {u"NK", 1, u"ンK"},
      {u"n'", 1, u"ン"},
      {u"ny", 0, nullptr},
      {u"nh", 1, u"ンh"},
      {u"k'", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U(c.text).toStdString());
    int32_t len = -7;
    QString text = "unchanged";
    EXPECT_EQ(RomajiToKana(U(c.text), len, text), c.result);
    if (c.result == 1) {
      EXPECT_EQ(text, U(c.newText));
      EXPECT_EQ(len, text.size());
    } else {
      EXPECT_EQ(text, "unchanged");
      EXPECT_EQ(len, -7);
    }
  }
}

// A word ended: a lone "n" at its end is ン; letters before it, or none, leave
// the text as it is.
TEST_F(RomajiTest, ALoneNEndsAWordAsN) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"ケn", u"ケン"}, {u"n", u"ン"}, {u"ケN", u"ケン"}, {u"Main", u"Main"}, {u"ケ", u"ケ"}, {u"", u""},
  };
  for (const auto& [text, ended] : cases)
    EXPECT_EQ(romajiWordEnded(U(text)), U(ended)) << U(text).toStdString();
}

TEST_F(RomajiTest, TextsWithoutLetters) {
  int32_t len = -7;
  QString text = "unchanged";
  EXPECT_EQ(RomajiToKana("123", len, text), 0);
  EXPECT_EQ(text, "123");
  EXPECT_EQ(len, 3);

  len = -7;
  text = "unchanged";
  EXPECT_EQ(RomajiToKana("", len, text), 0);
  EXPECT_EQ(text, "unchanged");
  EXPECT_EQ(len, -7);
}

TEST_F(RomajiTest, WithoutTableNothingConverts) {
  TavimoBas.reset();
  int32_t len = 0;
  QString text;
  EXPECT_EQ(RomajiToKana("ka", len, text), 0);
  EXPECT_EQ(RomajiToKana("a", len, text), 0);
}

TEST_F(RomajiTest, TrailingKatakana) {
  struct Case {
    const char16_t* text;
    int fixedLen;
    const char16_t* head;
    const char16_t* tail;
  };
  const Case cases[] = {
      {u"東京トウキョウ", 0, u"東京", u"トウキョウ"},
      {u"東京トウキョウ", 4, u"東京トウ", u"キョウ"},
      {u"カー", 0, u"カー", u""},  // ー is not a katakana letter
      {u"トウキョウ", 0, u"", u"トウキョウ"},
      {u"霞ヶヵ", 0, u"霞", u"ヶヵ"},
      {u"ｶﾀｶﾅ", 0, u"ｶﾀｶﾅ", u""},
      {u"トウ", 9, u"トウ", u""},
      {u"", 0, u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U(c.text).toStdString() + " " + std::to_string(c.fixedLen));
    TavimoBas.FixedLen = static_cast<int16_t>(c.fixedLen);
    QString head = "x", tail = "x";
    int32_t headLen = -1, tailLen = -1;
    EXPECT_EQ(SplitTrailingKatakana(U(c.text), head, headLen, tail, tailLen), U(c.tail));
    EXPECT_EQ(head, U(c.head));
    EXPECT_EQ(tail, U(c.tail));
    EXPECT_EQ(headLen, head.size());
    EXPECT_EQ(tailLen, tail.size());

    TavimoBas.FixedLen = 0;
    QString head2, tail2;
    EXPECT_EQ(SplitTrailingKatakanaFrom(U(c.text), c.fixedLen, head2, tail2), U(c.tail));
    EXPECT_EQ(head2, U(c.head));
  }
}

}  // namespace
