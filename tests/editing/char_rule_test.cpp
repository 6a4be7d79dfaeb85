#include <gtest/gtest.h>

#include "editing/Tables.h"

namespace {

using editing::applyKey;
using editing::TextCaret;

struct Case {
  const char* what;
  const editing::CharRule& rule;
  const char16_t* text;
  int caret;
  const char16_t* key;
  const char16_t* newText;  // nullptr: refused
  int newCaret;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class CharRuleTest : public ::testing::TestWithParam<Case> {};

TEST_P(CharRuleTest, AppliesTheKeyOrRefusesIt) {
  const Case& c = GetParam();
  const auto next = applyKey({QString::fromUtf16(c.text), c.caret}, c.rule, QString::fromUtf16(c.key));
  if (!c.newText) {
    EXPECT_FALSE(next.has_value()) << next->text.toStdString();
    return;
  }
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(*next, (TextCaret{QString::fromUtf16(c.newText), c.newCaret}));
}

using editing::columnRule;
using editing::fieldRule;

// The rows: a routine of each kind of the entry fields and the list columns.
INSTANTIATE_TEST_SUITE_P(
    Rows, CharRuleTest,
    ::testing::Values(
        // address lines: any key at the caret; in front of the text, the caret goes to the end
        Case{"address, caret 0", fieldRule(4), u"イロハ", 0, u"ア", u"アイロハ", 4},
        Case{"address, caret 2", fieldRule(5), u"ABCD", 2, u"X", u"ABXCD", 3},
        Case{"address, a word of two at 22", fieldRule(6), u"ああああああああああああああああああああああ",
             22, u"丁目", u"ああああああああああああああああああああああ丁目", 24},
        Case{"address, a word of two at 23 is not cut", fieldRule(4),
             u"あああああああああああああああああああああああ", 23, u"丁目", nullptr, 0},
        Case{"address, no comma", fieldRule(4), u"", 0, u",", nullptr, 0},
        // mail: printable ASCII at the caret, the caret to the end; "、" is no ","
        Case{"mail", fieldRule(7), u"abcdef", 3, u"x", u"abcxdef", 7},
        Case{"mail, katakana", fieldRule(7), u"a", 1, u"ア", nullptr, 0},
        Case{"mail, 、", fieldRule(7), u"a", 1, u"、", nullptr, 0},
        Case{"mail, domain", fieldRule(7), u"taro@example", 12, u".co.jp", u"taro@example.co.jp", 18},
        // dates: digits appended wherever the caret is
        Case{"join year", fieldRule(8), u"20", 0, u"0", u"200", 3},
        Case{"join month full", fieldRule(9), u"12", 2, u"3", nullptr, 0},
        Case{"birth month full", fieldRule(15), u"12", 2, u"3", nullptr, 0},
        Case{"birth day, a letter", fieldRule(16), u"1", 1, u"a", nullptr, 0},
        Case{"date, full-width digit", fieldRule(14), u"", 0, u"１", nullptr, 0},
        // telephones: "-", ".", "/", digits at the caret, the caret one on
        Case{"home telephone", fieldRule(11), u"045681", 2, u"-", u"04-5681", 3},
        Case{"home telephone at 12", fieldRule(11), u"045-681-0000", 12, u"1", u"045-681-00001", 13},
        Case{"work telephone at 12", fieldRule(12), u"045-681-0000", 12, u"1", nullptr, 0},
        Case{"FAX, a space", fieldRule(13), u"", 0, u" ", nullptr, 0},
        Case{"telephone in front", columnRule(11), u"03", 0, u"9", u"903", 1},
        // the reading and the name
        Case{"reading appends", fieldRule(1), u"ヤマ", 0, u"ダ", u"ヤマダ", 3},
        Case{"reading full", columnRule(1), u"ああああああああああああああああ", 16, u"ア", nullptr, 0},
        Case{"name in front", columnRule(2), u"ABC", 0, u"X", u"XABC", 4},
        // list columns of their own
        Case{"mail cell, caret one step", columnRule(7), u"ab", 1, u"xyz", u"axyzb", 2},
        Case{"mail cell, space", columnRule(7), u"ab", 1, u" ", nullptr, 0},
        Case{"direct-mail flag replaced", columnRule(14), u"1", 1, u"2", u"2", 1},
        Case{"decade of two refuses", columnRule(15), u"10", 2, u"3", nullptr, 0},
        Case{"birth month cell", columnRule(18), u"12", 2, u"3", nullptr, 0},
        Case{"empty key", columnRule(4), u"ab", 1, u"", nullptr, 0},
        // every character of a key keeps the class, and no key brings a control character
        Case{"mail, a later character outside", fieldRule(7), u"a", 1, u"bア", nullptr, 0},
        Case{"address, a line break", fieldRule(5), u"1", 1, u"2\n", nullptr, 0},
        Case{"no rule outside the columns", columnRule(20), u"", 0, u"1", nullptr, 0}));

TEST(PostalNumberText, IsDigitsWithTheHyphenAfterTheThird) {
  for (const char* ok : {"", "1", "123", "123-", "123-4567"})
    EXPECT_TRUE(editing::isPostalNumberSoFar(ok)) << ok;
  for (const char* bad : {"1234", "12-", "123-45678", "12a", "123--"})
    EXPECT_FALSE(editing::isPostalNumberSoFar(bad)) << bad;
  EXPECT_TRUE(editing::isPostalNumber("100-0001"));
  EXPECT_FALSE(editing::isPostalNumber("100-000"));
}

// Digits and "-" put as a whole take the shape, the caret behind as many
// digits as stood before it; anything else cannot become a postal number.
TEST(PostalNumberText, DigitsTakeTheShape) {
  struct Case {
    const char* text;
    int caret;
    const char* shaped;  // nullptr: none
    int caretAfter;
  };
  const Case cases[] = {{"1070052", 7, "107-0052", 8}, {"10-70052", 8, "107-0052", 8},
                        {"1234", 4, "123-4", 5},       {"1234", 3, "123-4", 4},
                        {"1234", 2, "123-4", 2},       {"123-4567", 8, "123-4567", 8},
                        {"12345678", 8, nullptr, 0},   {"12a", 3, nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto shaped = editing::asPostalNumber({c.text, c.caret});
    ASSERT_EQ(shaped.has_value(), c.shaped != nullptr);
    if (!shaped) continue;
    EXPECT_EQ(shaped->text, c.shaped);
    EXPECT_EQ(shaped->caret, c.caretAfter);
  }
}

// What a change put in, and which of its characters each rule holds.
TEST(HeldCharacters, EachRuleKeepsItsClassAndNoControlCharacter) {
  using editing::columnRule;
  using editing::fieldRule;
  const auto change = editing::changeBetween("abcd", "abXYcd");
  EXPECT_EQ(change.head, "ab");
  EXPECT_EQ(change.put, "XY");
  EXPECT_EQ(change.tail, "cd");
  EXPECT_EQ(editing::changeBetween("aa", "aaa").put, "a");
  struct Case {
    const char* name;
    const editing::CharRule& rule;
    const char16_t* text;
    const char16_t* held;
  };
  const Case cases[] = {
      {"postal", fieldRule(3), u"1a-2\n３", u"1-2"},
      {"year", columnRule(8), u"2O0７1", u"201"},
      {"telephone", fieldRule(11), u"(03) 12-3/4.5", u"0312-3/4.5"},
      {"mail", fieldRule(7), u"a b~ア\t@", u"a b@"},
      {"mail cell", columnRule(7), u"a b", u"ab"},  // the list's mail takes no space
      {"address", fieldRule(4), u"港区\r\n1丁目\x7f", u"港区1丁目"},
      {"no column", columnRule(20), u"abc", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(editing::heldChars(QString::fromUtf16(c.text), c.rule), QString::fromUtf16(c.held));
  }
}

}  // namespace
