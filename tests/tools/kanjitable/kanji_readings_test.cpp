// Written names aligned with their readings through their kanji's readings, as
// the name and town builders check and learn them.
#include <gtest/gtest.h>

#include "tools/kanjitable/KanjiReadings.h"

using kanjitable::alignWithReading;

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

const QHash<QChar, QStringList> kReadings = {
    {u'山', {S(u"サン"), S(u"ヤマ")}},
    {u'田', {S(u"デン"), S(u"タ")}},
    {u'富', {S(u"フ"), S(u"トミ")}},
    {u'士', {S(u"シ"), S(u"ジ")}},
    {u'宮', {S(u"キュウ"), S(u"ミヤ")}},
    {u'霞', {S(u"カスミ")}},
    {u'関', {S(u"カン"), S(u"セキ")}},
    {u'佐', {S(u"サ")}},
    {u'木', {S(u"キ"), S(u"モク")}},
    {u'子', {S(u"シ"), S(u"コ")}},
    {u'六', {S(u"ロク")}},
    {u'本', {S(u"ホン")}},
    {u'陽', {S(u"ヨウ"), S(u"ヒ")}},
    {u'向', {S(u"コウ"), S(u"ムカ")}},
    {u'服', {S(u"フク")}},
    {u'部', {S(u"ブ"), S(u"ベ")}},
    {u'四', {S(u"シ"), S(u"ヨ")}},
    {u'屋', {S(u"オク"), S(u"ヤ")}},
    {u'町', {S(u"チョウ"), S(u"マチ")}},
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
    const auto got = alignWithReading(S(c.written), S(c.reading), kReadings);
    if (!c.pieces) {
      EXPECT_FALSE(got) << S(c.written).toStdString();
      continue;
    }
    ASSERT_TRUE(got) << S(c.written).toStdString();
    QStringList pieces;
    for (const auto& [ch, part] : *got) pieces << part;
    EXPECT_EQ(pieces.join(u'/'), S(c.pieces)) << S(c.written).toStdString();
  }
}

}  // namespace
