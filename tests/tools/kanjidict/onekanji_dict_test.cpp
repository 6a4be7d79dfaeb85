// The single-kanji dictionary builder: its romaji, and the dictionary it builds
// from the sample sources read back through the real reader.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "controls/insertkanji/InsertKanjiBas.h"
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
  // Kun readings as stems and whole, on readings as they stand; the kanji of one
  // reading commonest first: the jouyou kanji (a name reading too), then the
  // jinmeiyou ones, then the rest (髙, which KANJIDIC2 lacks), each by frequency.
  EXPECT_EQ(kanjiOf(t, S(u"カ")), S(u"下化火"));
  EXPECT_EQ(kanjiOf(t, S(u"カイ")), S(u"会海絵貝"));
  EXPECT_EQ(kanjiOf(t, S(u"ヤマ")), S(u"山"));
  EXPECT_EQ(kanjiOf(t, S(u"タカ")), S(u"高山鷹髙"));
  EXPECT_EQ(kanjiOf(t, S(u"ダカ")), S(u"高"));  // an affix reading, without its "-"
  EXPECT_EQ(kanjiOf(t, S(u"ウケタマワ")), S(u"承"));
  EXPECT_EQ(kanjiOf(t, S(u"ウケタマワル")), S(u"承"));
  EXPECT_EQ(kanjiOf(t, S(u"サゲル")), S(u"下"));
  EXPECT_EQ(kanjiOf(t, S(u"アキラ")), S(u"高"));  // a name reading
  // enamdict's given names of one kanji; its family names are not taken.
  EXPECT_EQ(kanjiOf(t, S(u"タカシ")), S(u"高"));
  EXPECT_EQ(kanjiOf(t, S(u"ツムギ")), S(u"紬"));
  EXPECT_EQ(kanjiOf(t, S(u"ウミ")), S(u"海"));  // KANJIDIC2's reading already
  // Kanji that KANJIDIC2 lacks, read from Unihan: kun words whole and cut to a
  // variant's stem.
  EXPECT_EQ(kanjiOf(t, S(u"コウ")), S(u"高髙"));
  EXPECT_EQ(kanjiOf(t, S(u"タカイ")), S(u"高髙"));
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
  EXPECT_TRUE(text.contains(QStringLiteral("offered, 0 not"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("by every one of their readings: (\\d+) of \\1 \\(100.0%\\)"))))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("(enamdict): 3 rows, 1 already"))) << text.toStdString();
}

// The national dictionary, when the build made it: every jouyou and jinmeiyou
// kanji of code page 932 is offered by each of its KANJIDIC2 readings, name
// readings included, and given names find the kanji they are written with.
TEST(OneKanjiNationalData, EveryJouyouAndJinmeiyouKanjiByEachOfItsReadings) {
  const QString file = QStringLiteral(TAVIMO_BINARY_DIR "/data/ProgDB/OneKanjiFrigana.sdb");
  const QString source = QStringLiteral("/usr/share/edict/kanjidic2.xml.gz");
  if (!QFileInfo::exists(file) || !QFileInfo::exists(source))
    GTEST_SKIP() << "the national single-kanji dictionary was not built";
  QFile f(source);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray xml;
  ASSERT_TRUE(kanjidict::unpackSource(source, f.readAll(), xml));
  const auto kanjidic = kanjidict::parseKanjidic(xml);
  const KanaKanjiTable t = KanaKanjiTable::read(file);

  const kanjidict::Reachability reach = kanjidict::checkReachability(kanjidic, t);
  EXPECT_GE(reach.jouyou, 2130);
  EXPECT_GE(reach.jinmeiyou, 770);
  EXPECT_GE(reach.nameReadings, 3000);
  EXPECT_TRUE(reach.missed.isEmpty()) << reach.missed.join(u", ").toStdString();

  const std::pair<const char16_t*, const char16_t*> offered[] = {
      {u"ヒロシ", u"博宏"}, {u"ススム", u"進"}, {u"ソウ", u"颯"},   {u"ヒロ", u"博洋裕"}, {u"マサ", u"雅昌"},
      {u"ノリ", u"紀憲"},   {u"タカシ", u"隆"}, {u"サトシ", u"聡"}, {u"ミオ", u"澪"},     {u"キヨシ", u"清"},
      {u"ミノル", u"実"},   {u"シゲル", u"茂"}, {u"イサム", u"勇"}, {u"ツムギ", u"紬"},   {u"ヘン", u"邉邊"},
  };
  for (auto [reading, kanji] : offered) {
    const QStringList found = InsertKanjiBas::findOneKanji(t, S(reading));
    for (QChar k : S(kanji))
      EXPECT_TRUE(found.contains(QString(k))) << S(reading).toStdString() << " " << QString(k).toStdString();
  }
}

}  // namespace
