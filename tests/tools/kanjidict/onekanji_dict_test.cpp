// The single-kanji dictionary builder: its romaji, and the dictionary it builds
// from the sample sources read back through the real reader.
#include <gtest/gtest.h>

#include <QFile>

#include "controls/lookupdata/KanaKanjiTable.h"
#include "tools/kanjidict/OneKanjiDictBuilder.h"

using namespace lookupdata;

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

// The kanji filed under exactly `reading`, in file order.
QString kanjiOf(const KanaKanjiTable& t, const QString& reading) {
  QString out;
  for (const KanaKanjiReading& r : t.readings())
    if (r.reading == reading) out += r.kanji;
  return out;
}

TEST(OneKanjiDict, UnihanRomajiReadsAsKatakana) {
  const std::pair<const char*, const char16_t*> cases[] = {
      {"KOU", u"コウ"},       {"SHOU", u"ショウ"},  {"TAKAI", u"タカイ"},
      {"CHUU", u"チュウ"},    {"KITTE", u"キッテ"}, {"SHIN", u"シン"},
      {"JINJA", u"ジンジャ"}, {"HYAKU", u"ヒャク"}, {"TSUNA", u"ツナ"},
      {"KANI", u"カニ"},      {"XQ", u""},          {"KX", u""},
  };
  for (auto [romaji, kana] : cases)
    EXPECT_EQ(kanjidict::romajiToKatakana(QString::fromLatin1(romaji)), S(kana)) << romaji;
}

TEST(OneKanjiDict, SampleSourcesBuildTheDictionary) {
  const KanaKanjiTable t = KanaKanjiTable::read(QStringLiteral(ONEKANJI_SAMPLE));
  ASSERT_EQ(t.source(), KanaKanjiTable::Source::Read);
  // Kun readings as stems, on readings as they stand; the kanji of one reading by
  // frequency, the jinmeiyou kanji after the jouyou ones, name readings last.
  EXPECT_EQ(kanjiOf(t, S(u"カ")), S(u"下化火"));
  EXPECT_EQ(kanjiOf(t, S(u"カイ")), S(u"会海絵貝"));
  EXPECT_EQ(kanjiOf(t, S(u"ヤマ")), S(u"山"));
  EXPECT_EQ(kanjiOf(t, S(u"タカ")), S(u"高髙鷹山"));
  EXPECT_EQ(kanjiOf(t, S(u"ダカ")), S(u"高"));  // an affix reading, without its "-"
  EXPECT_EQ(kanjiOf(t, S(u"ウケタマワ")), S(u"承"));
  // Kanji that KANJIDIC2 lacks, read from Unihan: kun words cut to a variant's stem.
  EXPECT_EQ(kanjiOf(t, S(u"コウ")), S(u"高髙"));
  EXPECT_EQ(kanjiOf(t, S(u"タカイ")), "");
  EXPECT_EQ(kanjiOf(t, S(u"サキ")), S(u"崎﨑"));
  EXPECT_EQ(kanjiOf(t, S(u"オナジ")), S(u"仝"));
  // Left out: a kanji outside code page 932, a reading over 6 kana.
  for (const KanaKanjiReading& r : t.readings()) {
    EXPECT_NE(r.kanji, S(u"丂"));
    EXPECT_LE(r.reading.size(), 6);
  }

  QFile report(QStringLiteral(ONEKANJI_SAMPLE_REPORT));
  ASSERT_TRUE(report.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(report.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("1 outside code page 932"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("1 over 6 kana"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("written: %1 head kana").arg(t.heads().size())))
      << text.toStdString();
}

}  // namespace
