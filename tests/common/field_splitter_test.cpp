// The splitter as the control libraries use it: 11 slots, and an ideographic-space
// separator that does not split at a half-width space.
#include <gtest/gtest.h>

#include "common/FieldSplitter.h"

namespace {

using fieldsplit::SpaceRule;

struct Case {
  const char16_t* text;
  const char16_t* sep;
  // The value splitInto must return: the index of the last field found, so 0 for an empty text and
  // -1 when the separator is empty.
  int last;
  std::vector<const char16_t*> fields;  // slots 0..; every later slot is empty
};

TEST(ControlFieldSplitter, SplitsAsTheControlsDo) {
  const Case cases[] = {
      {u"123-45", u"-", 1, {u"123", u"45"}},
      {u"123-", u"-", 1, {u"123", u""}},
      {u"123", u"-", 0, {u"123"}},
      {u"", u"-", 0, {}},
      {u"abc", u"", -1, {}},
      {u"a--b", u"-", 2, {u"a", u"", u"b"}},
      {u"a, b", u",", 1, {u"a", u" b"}},
      {u"a ,b,", u",", 2, {u"a", u"b", u""}},
      {u"a  b", u" ", 1, {u"a", u"b"}},
      {u" a", u" ", 1, {u"", u"a"}},
      {u"a ", u" ", 1, {u"a", u""}},
      {u"a\u3000b c", u" ", 2, {u"a", u"b", u"c"}},
      {u"a\u3000b c", u"\u3000", 1, {u"a", u"b c"}},
      {u"a-b", u"--", 0, {u"a-b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString() + " / " + QString::fromUtf16(c.sep).toStdString());
    FixedArray<QString, 11> items;
    // Every slot starts as "old", so the check below proves that splitInto clears the slots past
    // the last field.
    items.fill(QStringLiteral("old"));
    // This starts true, so the check below proves that splitInto sets it to false rather than
    // leaving it alone.
    bool overflowed = true;
    EXPECT_EQ(fieldsplit::splitInto(items, QString::fromUtf16(c.text), QString::fromUtf16(c.sep),
                                    SpaceRule::IdeographicAlwaysToo, &overflowed),
              c.last);
    EXPECT_FALSE(overflowed);
    for (int i = 0; i < items.size(); ++i) {
      QString want = i < static_cast<int>(c.fields.size()) ? QString::fromUtf16(c.fields[i]) : QString();
      EXPECT_EQ(items[i], want) << "slot " << i;
    }
  }
}

TEST(ControlFieldSplitter, TwelvePartsKeepTheFirstElevenAndReportTheLoss) {
  FixedArray<QString, 11> items;
  // This starts false, so a true result can only come from splitInto.
  bool overflowed = false;
  int last = fieldsplit::splitInto(items, u"0,1,2,3,4,5,6,7,8,9,10,11", u",", SpaceRule::IdeographicAlwaysToo,
                                   &overflowed);
  // Twelve parts give index 11 even though only slots 0-10 exist.
  EXPECT_EQ(last, 11);
  EXPECT_TRUE(overflowed);
  // The eleventh part is kept in the last slot, and "11" is dropped.
  EXPECT_EQ(items[10], QStringLiteral("10"));

  // Eleven parts and a trailing separator: the twelfth field is empty, nothing is lost.
  last = fieldsplit::splitInto(items, u"0,1,2,3,4,5,6,7,8,9,10,", u",", SpaceRule::IdeographicAlwaysToo,
                               &overflowed);
  EXPECT_EQ(last, 11);
  // The flag was true from the call above, so this proves splitInto resets it.
  EXPECT_FALSE(overflowed);
}

}  // namespace
