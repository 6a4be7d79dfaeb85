// Written names aligned with their readings through their kanji's readings, as
// the name and town builders check and learn them.
#include <gtest/gtest.h>

#include "tools/kanjitable/KanjiReadings.h"
#include "support/TestFiles.h"

using kanjitable::alignWithReading;

namespace {


const QHash<QChar, QStringList> kReadings = {
    {u'山', {U(u"サン"), U(u"ヤマ")}},
    {u'田', {U(u"デン"), U(u"タ")}},
    {u'富', {U(u"フ"), U(u"トミ")}},
    {u'士', {U(u"シ"), U(u"ジ")}},
    {u'宮', {U(u"キュウ"), U(u"ミヤ")}},
    {u'霞', {U(u"カスミ")}},
    {u'関', {U(u"カン"), U(u"セキ")}},
    {u'佐', {U(u"サ")}},
    {u'木', {U(u"キ"), U(u"モク")}},
    {u'子', {U(u"シ"), U(u"コ")}},
    {u'六', {U(u"ロク")}},
    {u'本', {U(u"ホン")}},
    {u'陽', {U(u"ヨウ"), U(u"ヒ")}},
    {u'向', {U(u"コウ"), U(u"ムカ")}},
    {u'服', {U(u"フク")}},
    {u'部', {U(u"ブ"), U(u"ベ")}},
    {u'四', {U(u"シ"), U(u"ヨ")}},
    {u'屋', {U(u"オク"), U(u"ヤ")}},
    {u'町', {U(u"チョウ"), U(u"マチ")}},
};

TEST(KanjiReadings, WrittenNamesAlignWithTheirReadings) {
  const struct {
    const char16_t *written, *reading;
    const char16_t* pieces;  // each character's part of the reading, "/" between; null: no alignment
  } cases[] = {
      {u"山田", u"ヤマダ", u"ヤマ/ダ"},                 // voiced inside the name
      {u"富士宮", u"フジノミヤ", u"フ/ジノ/ミヤ"},      // an unwritten ノ
      {u"霞ケ関", u"カスミガセキ", u"カスミ/ガ/セキ"},  // ケ for ガ
      {u"佐々木", u"ササキ", u"サ/サ/キ"},              // 々 repeats the kanji before it
      {u"すゞ子", u"スズコ", u"ス/ズ/コ"},              // ゞ repeats the kana, voiced
      {u"六本木", u"ロッポンギ", u"ロッ/ポン/ギ"},      // shortened, half-voiced
      {u"四ツ屋町", u"ヨツヤマチ", u"ヨ/ツ/ヤ/マチ"},   // kana inside the name
      {u"陽向", u"ヨウコ", nullptr},                    // コ is no reading of 向
      {u"服部", u"ハットリ", nullptr},
      {u"山田", u"ヤマダダ", nullptr},  // the reading must end with the name
      {u"", u"ヤマ", nullptr},
  };
  for (const auto& c : cases) {
    const auto got = alignWithReading(U(c.written), U(c.reading), kReadings);
    if (!c.pieces) {
      EXPECT_FALSE(got) << U(c.written).toStdString();
      continue;
    }
    ASSERT_TRUE(got) << U(c.written).toStdString();
    QStringList pieces;
    for (const auto& [ch, part] : *got) pieces << part;
    EXPECT_EQ(pieces.join(u'/'), U(c.pieces)) << U(c.written).toStdString();
  }
}

}  // namespace
