#include <gtest/gtest.h>

#include "platform/text/Cp932.h"

namespace {

struct CodeCase {
  const char16_t* text;
  int16_t code;
};

TEST(Cp932, AscGivesSignedCodeOfFirstCharacter) {
  const CodeCase cases[] = {
      {u"ア", -31935},  // 0x8341
      {u"ｱ", 177},      // 0xB1
      {u"A", 65},
      {u"～", int16_t(0x8160)},  // U+FF5E, the Microsoft mapping
      {u"－", int16_t(0x817C)},  // U+FF0D
      {u"＼", int16_t(0x815F)},  // U+FF3C
      {u"\\", 0x5C},
      {u"\u3000", int16_t(0x8140)},
      {u"ヴ", int16_t(0x8394)},
      {u"ヶ", int16_t(0x8396)},
      {u"漢字", int16_t(0x8ABF)},
      {u"\u00e9", 63},  // no form in the code page: '?'
      {u"", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp932::asc(QStringView(c.text)), c.code) << QString::fromUtf16(c.text).toStdString();
  }
}

// A character is one code point: a surrogate pair is one character, which
// the code page has no form for, and so is a half without its partner.
TEST(Cp932, ACharacterIsOneCodePoint) {
  struct Case {
    const char16_t* text;
    char32_t first;
    qsizetype units, count;
    int code;
  };
  const Case cases[] = {
      {u"ア", U'ア', 1, 1, 0x8341},
      {u"\U00020BB7野", 0x20BB7, 2, 2, -1},  // 𠮷
      {u"\U0001F600\U0001F600", 0x1F600, 2, 2, -1},
      {u"\xDE00" u"a", 0xDE00, 1, 2, -1},  // a low half alone
      {u"\xD83D", 0xD83D, 1, 1, -1},   // a high half at the end
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE(text.toStdString());
    const cp932::CodePoint first = cp932::codePointAt(text, 0);
    EXPECT_EQ(first.value, c.first);
    EXPECT_EQ(first.units, c.units);
    EXPECT_EQ(cp932::codePointCount(text), c.count);
    EXPECT_EQ(cp932::codeOfPoint(first.value), c.code);
  }
}

TEST(Cp932, ChrIsTheInverseOfAsc) {
  for (const char16_t* s : {u"ア", u"ｱ", u"A", u"～", u"漢", u"ー", u"\u3000"}) {
    QString text = QString::fromUtf16(s);
    EXPECT_EQ(cp932::chr(cp932::asc(text)), text);
  }
  EXPECT_EQ(cp932::chr(0x8341), QString("ア"));  // unsigned form works too
  EXPECT_TRUE(cp932::chr(0x81).isEmpty());       // a lone lead byte is no character
  EXPECT_TRUE(cp932::chr(0x8100).isEmpty());     // trail byte out of range
  EXPECT_TRUE(cp932::chr(70000).isEmpty());
}

TEST(Cp932, RoundTripsMixedText) {
  QString text = QString::fromUtf16(u"ﾔﾏﾀﾞ 山田　太郎 ～－＼ \\ 123-4567");
  QByteArray bytes = cp932::encode(text);
  EXPECT_EQ(cp932::decode(bytes), text);
  EXPECT_EQ(cp932::byteCount(text), bytes.size());
  // Half-width katakana are single bytes, ～ is 0x81 0x60.
  EXPECT_EQ(cp932::encode(u"ｱ～"), QByteArray("\xB1\x81\x60", 3));
}

TEST(Cp932, SingleByteTextsDecodeAsWithinMixedText) {
  QByteArray ascii;
  for (int b = 0; b < 0x80; ++b) ascii.append(char(b));
  const QString alone = cp932::decode(ascii);
  EXPECT_EQ(alone.size(), 0x80);
  EXPECT_EQ(cp932::decode(ascii + "\x82\xA0"), alone + QString::fromUtf16(u"あ"));
  EXPECT_EQ(cp932::decode(QByteArray("100-0001 \\~")), QString("100-0001 \\~"));
  EXPECT_TRUE(cp932::decode(QByteArray()).isEmpty());
}

TEST(Cp932, BrokenBytesDecodeWithoutLoss) {
  // A lone lead byte at the end, an invalid trail byte that is itself ASCII.
  EXPECT_EQ(cp932::decode(QByteArray("A\x82", 2)), QString("A?"));
  EXPECT_EQ(cp932::decode(QByteArray("\x82\x20Z", 3)), QString::fromUtf16(u"\u30FB Z"));
  // Unmappable characters encode as '?', outside the BMP too: one character, one '?'.
  EXPECT_EQ(cp932::encode(QString::fromUtf16(u"a\U0001F600b")), QByteArray("a?b"));
  EXPECT_EQ(cp932::byteCount(QString::fromUtf16(u"a\U0001F600b")), 3);
}

// Characters beyond the code page sort after all it holds, by code point: a
// pair of surrogates is one character, read high half first.
TEST(Cp932, OrderKeyReadsACharacterBeyondTheBmpWhole) {
  const QString yoshi = QString::fromUtf16(u"\U00020BB7"), other = QString::fromUtf16(u"\U00020FB7");
  const std::u32string a = cp932::orderKey(yoshi, false), b = cp932::orderKey(other, false);
  EXPECT_EQ(a, std::u32string(1, char32_t(0x10000 + 0x20BB7)));
  EXPECT_EQ(b, std::u32string(1, char32_t(0x10000 + 0x20FB7)));
  EXPECT_LT(a, b);
  EXPECT_LT(cp932::orderKey(QString::fromUtf16(u"吉"), true), cp932::orderKey(yoshi, true));
  // A half without its partner stays a character of its own.
  EXPECT_EQ(cp932::orderKey(yoshi.left(1) + u'a', false).size(), 2u);
}

}  // namespace
