// Kana compared as users type them: Japan Post's ヅ, ヂ and ヲ read as the ズ,
// ジ and オ that input methods give for zu, ji and o.
#include <gtest/gtest.h>

#include "common/KanaAsTyped.h"

namespace {

TEST(KanaAsTyped, ReadingsBeginWithWhatUsersType) {
  struct Case {
    const char16_t* reading;
    const char16_t* typed;
    bool reads;
  };
  const Case cases[] = {
      {u"ヌマヅシ", u"ヌマズ", true}, {u"ヌマヅシ", u"ヌマヅ", true},  {u"ビルヂング", u"ビルジ", true},
      {u"ヲサカ", u"オ", true},       {u"ヌマヅシ", u"ヌマス", false}, {u"ヌマズシ", u"ヌマヅシ", true},
      {u"ヌマ", u"ヌマヅシ", false},  {u"ヌマヅシ", u"", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(readsAs(QString::fromUtf16(c.reading), QString::fromUtf16(c.typed)), c.reads)
        << QString::fromUtf16(c.reading).toStdString() << " " << QString::fromUtf16(c.typed).toStdString();
  EXPECT_EQ(kanaAsTyped(QStringView(u"カミオイノヅカヂヲ")), QString::fromUtf16(u"カミオイノズカジオ"));
  EXPECT_TRUE(typedOtherwise(u'ヅ'));
  EXPECT_FALSE(typedOtherwise(u'ズ'));
}

}  // namespace
