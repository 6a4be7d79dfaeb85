// Kana compared as users type them: Japan Post's ヅ, ヂ and ヲ read as the ズ,
// ジ and オ that input methods give for zu, ji and o.
#include <gtest/gtest.h>

#include "common/KanaAsTyped.h"

namespace {

TEST(KanaAsTyped, ReadingsBeginWithWhatUsersType) {
  struct Case {
    const char16_t* text;
    const char16_t* prefix;
    bool begins;
  };
  const Case cases[] = {
      {u"ヌマヅシ", u"ヌマズ", true}, {u"ヌマヅシ", u"ヌマヅ", true},  {u"ビルヂング", u"ビルジ", true},
      {u"ヲサカ", u"オ", true},       {u"ヌマヅシ", u"ヌマス", false}, {u"ヌマズシ", u"ヌマヅシ", true},
      {u"ヌマ", u"ヌマヅシ", false},  {u"ヌマヅシ", u"", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(beginsAsTyped(QString::fromUtf16(c.text), QString::fromUtf16(c.prefix)), c.begins)
        << QString::fromUtf16(c.text).toStdString() << " " << QString::fromUtf16(c.prefix).toStdString();
  EXPECT_EQ(kanaAsTyped(QStringView(u"カミオイノヅカヂヲ")), QString::fromUtf16(u"カミオイノズカジオ"));
  EXPECT_TRUE(typedOtherwise(u'ヅ'));
  EXPECT_FALSE(typedOtherwise(u'ズ'));
}

}  // namespace
