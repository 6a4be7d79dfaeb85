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
        // address lines: any key at the caret, the caret behind it (in front of
        // the text too: the next key follows it)
        Case{"address, caret 0", fieldRule(4), u"イロハ", 0, u"ア", u"アイロハ", 1},
        Case{"address, caret 2", fieldRule(5), u"ABCD", 2, u"X", u"ABXCD", 3},
        Case{"address, a word of two at 22", fieldRule(6), u"ああああああああああああああああああああああ",
             22, u"丁目", u"ああああああああああああああああああああああ丁目", 24},
        Case{"address, a word of two at 23 is not cut", fieldRule(4),
             u"あああああああああああああああああああああああ", 23, u"丁目", nullptr, 0},
        Case{"address, a comma is the full-width one", fieldRule(4), u"1", 1, u",", u"1，", 2},
        Case{"name, no comma", fieldRule(2), u"", 0, u",", nullptr, 0},
        Case{"reading cell, hiragana as katakana", columnRule(1), u"サ", 1, u"と", u"サト", 2},
        // mail: printable ASCII at the caret, the caret behind it; "、" is no ","
        Case{"mail", fieldRule(7), u"abcdef", 3, u"x", u"abcxdef", 4},
        Case{"mail, katakana", fieldRule(7), u"a", 1, u"ア", nullptr, 0},
        Case{"mail, 、", fieldRule(7), u"a", 1, u"、", nullptr, 0},
        Case{"mail, domain", fieldRule(7), u"taro@example", 12, u".co.jp", u"taro@example.co.jp", 18},
        // dates: digits at the caret
        Case{"join year", fieldRule(8), u"20", 0, u"0", u"020", 1},
        Case{"join month full", fieldRule(9), u"12", 2, u"3", nullptr, 0},
        Case{"birth month full", fieldRule(15), u"12", 2, u"3", nullptr, 0},
        Case{"birth day, a letter", fieldRule(16), u"1", 1, u"a", nullptr, 0},
        Case{"date, full-width digit read as its digit", fieldRule(14), u"", 0, u"１", u"1", 1},
        // telephones: "-", ".", "/", digits at the caret, the caret one on
        Case{"home telephone", fieldRule(11), u"045681", 2, u"-", u"04-5681", 3},
        Case{"home telephone at 12", fieldRule(11), u"045-681-0000", 12, u"1", u"045-681-00001", 13},
        Case{"work telephone at 12", fieldRule(12), u"045-681-0000", 12, u"1", nullptr, 0},
        Case{"FAX, a space", fieldRule(13), u"", 0, u" ", nullptr, 0},
        Case{"telephone in front", columnRule(11), u"03", 0, u"9", u"903", 1},
        // the reading and the name
        Case{"reading appends", fieldRule(1), u"ヤマ", 0, u"ダ", u"ヤマダ", 3},
        Case{"reading full", columnRule(1), u"ああああああああああああああああ", 16, u"ア", nullptr, 0},
        Case{"name in front", columnRule(2), u"ABC", 0, u"X", u"XABC", 1},
        // list columns of their own
        // a key of several characters (a domain word): the caret behind them all
        Case{"mail cell, caret behind the key", columnRule(7), u"ab", 1, u"xyz", u"axyzb", 4},
        Case{"mail cell, space", columnRule(7), u"ab", 1, u" ", nullptr, 0},
        Case{"direct-mail flag replaced", columnRule(14), u"1", 1, u"2", u"2", 1},
        Case{"decade of two refuses", columnRule(15), u"10", 2, u"3", nullptr, 0},
        Case{"birth month cell", columnRule(18), u"12", 2, u"3", nullptr, 0},
        Case{"empty key", columnRule(4), u"ab", 1, u"", nullptr, 0},
        // every character of a key keeps the class, and no key brings a control character
        Case{"mail, a later character outside", fieldRule(7), u"a", 1, u"bア", nullptr, 0},
        Case{"address, a line break", fieldRule(5), u"1", 1, u"2\n", nullptr, 0},
        Case{"no rule outside the columns", columnRule(20), u"", 0, u"1", nullptr, 0},
        // Fault: the reading counted wide characters, the member file keeps 16
        // narrow ones and a voiced kana takes two ("ダ" is "ﾀﾞ").
        Case{"reading of 15 narrow, a voiced kana", fieldRule(1), u"ヤマダタロウアイウエオカキク", 14, u"ガ",
             nullptr, 0},
        Case{"reading of 15 narrow, a plain kana", columnRule(1), u"ヤマダタロウアイウエオカキク", 14, u"カ",
             u"ヤマダタロウアイウエオカキクカ", 15},
        Case{"reading of 8 voiced kana is full", fieldRule(1), u"ダダダダダダダダ", 8, u"ア", nullptr, 0},
        // Fault: a character outside the Basic Multilingual Plane was two
        // characters, each classed alone ("?" to the mail's class).
        Case{"mail, an emoji", fieldRule(7), u"a", 1, u"\U0001F600", nullptr, 0},
        Case{"address, 𠮷", fieldRule(4), u"", 0, u"\U00020BB7", nullptr, 0},
        Case{"name, a character the code page has no form for", columnRule(2), u"", 0, u"\u00e9", nullptr,
             0}));

TEST(PostalNumberText, IsDigitsWithTheHyphenAfterTheThird) {
  for (const char* ok : {"", "1", "123", "123-", "123-4567"})
    EXPECT_TRUE(editing::isPostalNumberSoFar(ok)) << ok;
  for (const char* bad : {"1234", "12-", "123-45678", "12a", "123--"})
    EXPECT_FALSE(editing::isPostalNumberSoFar(bad)) << bad;
  EXPECT_TRUE(editing::isPostalNumber("100-0001"));
  EXPECT_FALSE(editing::isPostalNumber("100-000"));
}

// The one writer of the "-": in front of a fourth character, and behind a
// third when a digit was just keyed.
TEST(PostalNumberText, TheHyphenStandsAfterTheThird) {
  struct Case {
    const char* text;
    bool afterThird;
    const char* hyphened;
  };
  const Case cases[] = {{"12", true, "12"},
                        {"123", true, "123-"},
                        {"123", false, "123"},
                        {"1234", false, "123-4"},
                        {"123-4", true, "123-4"},
                        {"1234567", false, "123-4567"},
                        {"", true, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(editing::withPostalHyphen(c.text, c.afterThird), c.hyphened) << c.text << " " << c.afterThird;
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
      {"postal", fieldRule(3), u"1a-2\n３", u"1-23"},  // a full-width digit read as its digit
      {"year", columnRule(8), u"2O0７1", u"2071"},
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

// What a box keeps of a change the user made (typing over a selection, a
// paste, an input method's commit): `put` replaces `length` characters from
// `at` of `before`.
TEST(KeptOfChange, TheHeldCharactersUpToTheLimitOrNothing) {
  struct Case {
    const char* what;
    const editing::CharRule& rule;
    QString before;
    int at, length;
    QString put, kept;
    int caret;
  };
  auto u = [](const char16_t* text) { return QString::fromUtf16(text); };
  const Case cases[] = {
      // Fault: a refused character typed over a selection deleted the selection.
      {"year, all selected, a letter", fieldRule(8), u(u"2001"), 0, 4, u(u"a"), u(u"2001"), 0},
      {"telephone, a part selected, a letter", columnRule(11), u(u"03-1111-2222"), 3, 4, u(u"a"),
       u(u"03-1111-2222"), 3},
      {"mail, a kana over a selection", fieldRule(7), u(u"ab"), 1, 1, u(u"ア"), u(u"ab"), 1},
      {"postal, a letter over a selection", fieldRule(3), u(u"107-0052"), 4, 4, u(u"x"), u(u"107-0052"), 4},
      {"full reading, a kana over nothing", fieldRule(1), u(u"アイウエオカキクケコサシスセソタ"), 16, 0,
       u(u"ア"), u(u"アイウエオカキクケコサシスセソタ"), 16},
      // A deletion stays a deletion; held characters over a selection replace it.
      {"telephone, a cut", columnRule(11), u(u"03-1111-2222"), 3, 4, u(u""), u(u"03--2222"), 3},
      {"telephone, digits and a letter", fieldRule(11), u(u"03-1111-2222"), 3, 4, u(u"9a9"), u(u"03-99-2222"),
       5},
      // Fault: a paste longer than the room took nothing in the list's columns.
      {"address line, a long paste", columnRule(4), u(u""), 0, 0, QString(2000, u'ア'),
       u(u"アアアアアアアアアアアアアアアアアアアアアアアア"), 24},
      {"mail, a long paste at the caret", columnRule(7), u(u"@x.jp"), 0, 0, QString(60, u'a'),
       QString(45, u'a') + u(u"@x.jp"), 45},
      {"home telephone", columnRule(11), u(u""), 0, 0, u(u"090-1234-5678-9"), u(u"090-1234-5678"), 13},
      {"direct-mail flag", columnRule(14), u(u"1"), 1, 0, u(u"234"), u(u"12"), 2},
      // Fault: the postal number took nothing of a number pasted whole.
      {"postal, eight digits", fieldRule(3), u(u""), 0, 0, u(u"12345678"), u(u"123-4567"), 8},
      {"postal, full-width digits and －", columnRule(3), u(u""), 0, 0, u(u"１０７－００５２"),
       u(u"107-0052"), 8},
      {"postal, full-width after the hyphen", fieldRule(3), u(u"107-"), 4, 0, u(u"００５２９"),
       u(u"107-0052"), 8},
      {"postal, a full-width hyphen", fieldRule(3), u(u"107"), 3, 0, u(u"－"), u(u"107-"), 4},
      {"year, full-width digits read as digits", fieldRule(8), u(u""), 0, 0, u(u"２００１"), u(u"2001"), 4},
      // A text already past its limit (a member file's) may be edited, never lengthened.
      {"over the limit, a selection retyped", columnRule(13), u(u"0123456789012345"), 0, 2, u(u"abc98"),
       u(u"9823456789012345"), 2},
      // Fault: the reading counted wide characters (see applyKey); a voiced kana is two.
      {"reading, voiced kana pasted", columnRule(1), u(u""), 0, 0, u(u"ダダダダダダダダダ"),
       u(u"ダダダダダダダダ"), 8},
      {"reading, one narrow place left", fieldRule(1), u(u"ヤマダタロウアイウエオカキク"), 14, 0, u(u"ガカ"),
       u(u"ヤマダタロウアイウエオカキク"), 14},
      // Fault: each half of a surrogate pair was classed alone.
      {"address, 𠮷 and a kanji", fieldRule(4), u(u""), 0, 0, u(u"\U00020BB7野家"), u(u"野家"), 2},
      {"name, an emoji alone", columnRule(2), u(u"山田"), 0, 2, u(u"\U0001F600"), u(u"山田"), 0},
      {"mail, an emoji among letters", fieldRule(7), u(u""), 0, 0, u(u"a\U0001F600b"), u(u"ab"), 2},
      {"reading, a lone surrogate half", fieldRule(1), u(u"ア"), 1, 0, u(u"\xD83Dイ"), u(u"アイ"), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString now = c.before.left(c.at) + c.put + c.before.mid(c.at + c.length);
    EXPECT_EQ(editing::keptOfChange(c.before, now, c.rule), (TextCaret{c.kept, c.caret}));
  }
}

// A change inside a surrogate pair is a change of the whole character.
TEST(KeptOfChange, NoPartSplitsASurrogatePair) {
  const QString before = QString::fromUtf16(u"x\U0001F600y"), now = QString::fromUtf16(u"x\U0001F601y");
  const auto change = editing::changeBetween(before, now);
  EXPECT_EQ(change.head, "x");
  EXPECT_EQ(change.put, QString::fromUtf16(u"\U0001F601"));
  EXPECT_EQ(change.tail, "y");
  EXPECT_EQ(editing::keptOfChange(before, now, fieldRule(4)), (TextCaret{before, 1}));
}

// Every write of a whole text (a look-up result, a name pick) passes the same
// rule: the reading by what the member file keeps of it.
TEST(FitsRule, TheReadingByItsNarrowLengthAndNoCharacterTheFileCannotKeep) {
  EXPECT_TRUE(editing::fitsRule(QString::fromUtf16(u"ダダダダダダダダ"), fieldRule(1)));
  EXPECT_FALSE(editing::fitsRule(QString::fromUtf16(u"ダダダダダダダダア"), columnRule(1)));
  EXPECT_TRUE(editing::fitsRule(QString::fromUtf16(u"アイウエオカキクケコサシスセソタ"), fieldRule(1)));
  EXPECT_EQ(editing::ruleLength(QString::fromUtf16(u"ヤマダ　タロウ"), fieldRule(1)), 8);
  EXPECT_EQ(editing::ruleLength(QString::fromUtf16(u"a\U0001F600"), fieldRule(4)), 2);
  EXPECT_FALSE(editing::fitsRule(QString::fromUtf16(u"山\U00020BB7"), fieldRule(2)));
  EXPECT_FALSE(editing::fitsRule(QString::fromUtf16(u"x\U0001F600"), columnRule(7)));
}

// Fault: the telephone and date boxes refused full-width digits whole, and a
// notice named the refused characters once each and narrowed ("２０２４" told
// as "204"). Every box of digits reads full-width digits and dashes as
// half-width; a notice names what was put in as it was put in.
TEST(KeptOfChange, BoxesOfDigitsNarrowWhatArrives) {
  using editing::columnRule;
  using editing::fieldRule;
  struct Case {
    const editing::CharRule& rule;
    const char16_t *before, *now, *kept;
  };
  const Case cases[] = {
      {fieldRule(11), u"", u"０３１２３４５６７８", u"0312345678"},
      {fieldRule(13), u"", u"０３－１２３４ー５６７８", u"03-1234-5678"},
      {fieldRule(8), u"", u"２０２４", u"2024"},
      {fieldRule(16), u"", u"３１", u"31"},
      {columnRule(12), u"", u"０３−１２", u"03-12"},
      {columnRule(17), u"", u"１９８０", u"1980"},
      {columnRule(15), u"", u"４", u"4"},
      {fieldRule(3), u"", u"１５４－００１７", u"154-0017"},
      {fieldRule(4), u"", u"１－２", u"１－２"},  // an address line keeps its full-width digits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.now).toStdString());
    EXPECT_EQ(editing::keptOfChange(QString::fromUtf16(c.before), QString::fromUtf16(c.now), c.rule).text,
              QString::fromUtf16(c.kept));
  }
  // A year box holding four digits: "２０２４" is named as typed, whole.
  const QString year = "1999", put = QString::fromUtf16(u"２０２４");
  const QString told = editing::refusalNotice(year, year + put, year, fieldRule(8));
  EXPECT_TRUE(told.contains(QString::fromUtf16(u"「２０２４」は入りません"))) << told.toStdString();
  // Characters refused are named each in its place, as put in.
  const QString tel = editing::refusalNotice("", QString::fromUtf16(u"0aa3b"), "03", fieldRule(11));
  EXPECT_TRUE(tel.contains(QString::fromUtf16(u"「aab」は入力できません"))) << tel.toStdString();
  // An on-screen key a box does not take is told as a typed one is.
  EXPECT_TRUE(editing::keyRefusalNotice("154-0017", "8", fieldRule(3)).contains(QString::fromUtf16(u"7桁")));
  EXPECT_EQ(editing::keyRefusalNotice("12", "-", fieldRule(3)), QString::fromUtf16(u"「-」は入力できません"));
}

}  // namespace
