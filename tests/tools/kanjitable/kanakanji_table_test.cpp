// The reading-to-kanji table file: what the writer files reads back through the
// reader, and the reader holds against files that lie.
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "controls/lookupdata/KanaKanjiTable.h"
#include "support/KanaKanjiFixture.h"
#include "support/TestFiles.h"
#include "tools/kanjitable/KanaKanjiWriter.h"

using namespace lookupdata;
using kanjitable::KanaKanjiWriter;
using kanjitable::Refusal;

namespace {

// Every kanji the table files for `reading` under its first two kana, in file order.
QStringList kanjiUnder(const KanaKanjiTable& t, const QString& head, const QString& second) {
  QStringList out;
  const KanaKanjiHead* h = t.findHead(head);
  if (!h) return out;
  for (const KanaKanjiSecond& s : t.secondsOf(*h))
    if (s.kana == second)
      for (const KanaKanjiReading& r : t.readingsOf(s)) out << r.reading + u':' + r.kanji;
  return out;
}

class KanaKanjiTableTest : public ::testing::Test {
 protected:
  QString path(const char* name) { return dir.filePath(name); }
  KanaKanjiTable readFixture(const KanaKanjiFixture& f, const KanaKanjiLimits& limits = {}) {
    f.write(path("f.sdb"));
    return KanaKanjiTable::read(path("f.sdb"), limits);
  }
  QString writeBytes(const char* name, const QByteArray& bytes) {
    QFile out(path(name));
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    return path(name);
  }
  QTemporaryDir dir;
};

TEST_F(KanaKanjiTableTest, WrittenPairsReadBackGroupedInAddedOrder) {
  KanaKanjiWriter w;
  const std::pair<const char16_t*, const char16_t*> pairs[] = {
      {u"カイ", u"海"},   {u"カ", u"火"},   {u"アイ", u"愛"}, {u"カイ", u"会"},
      {u"カ", u"化"},     {u"カイ", u"海"},  // a repeat: filed once
      {u"カイガ", u"絵"}, {u"ア", u"亜"},   {u"ヤマ", u"山"}, {u"カ", u"下"}};
  for (auto [r, k] : pairs) w.add(U(r), U(k));
  EXPECT_EQ(w.report().pairsIn, 10);
  EXPECT_EQ(w.report().repeats, 1);
  EXPECT_EQ(w.report().heads, 3);
  EXPECT_EQ(w.report().seconds, 5);  // ア-, アイ, カ-, カイ, ヤマ
  EXPECT_EQ(w.report().readings, 9);
  ASSERT_TRUE(w.write(path("t.sdb")));

  const KanaKanjiTable t = KanaKanjiTable::read(path("t.sdb"));
  EXPECT_EQ(t.source(), KanaKanjiTable::Source::Read);
  ASSERT_EQ(t.heads().size(), 3u);
  EXPECT_EQ(t.heads()[0].kana, U(u"ア"));  // code page order
  EXPECT_EQ(t.heads()[2].kana, U(u"ヤ"));
  EXPECT_EQ(t.seconds().size(), 5u);
  EXPECT_EQ(t.readings().size(), 9u);
  // The "-" entry comes first under its head; readings keep the order they were added.
  EXPECT_EQ(t.secondsOf(*t.findHead(U(u"カ")))[0].kana, "-");
  EXPECT_EQ(kanjiUnder(t, U(u"カ"), "-"), (QStringList{U(u"カ:火"), U(u"カ:化"), U(u"カ:下")}));
  EXPECT_EQ(kanjiUnder(t, U(u"カ"), U(u"イ")), (QStringList{U(u"カイ:海"), U(u"カイ:会"), U(u"カイガ:絵")}));
  EXPECT_EQ(kanjiUnder(t, U(u"ヤ"), U(u"マ")), QStringList{U(u"ヤマ:山")});
  EXPECT_EQ(t.findHead(U(u"サ")), nullptr);
}

TEST_F(KanaKanjiTableTest, WriterRefusesWhatTheFormatCannotHold) {
  struct Case {
    const char16_t* reading;
    const char16_t* kanji;
    Refusal why;
  } cases[] = {
      {u"", u"火", Refusal::EmptyReading},
      {u"カ", u"", Refusal::NotOneKanji},
      {u"カ", u"火山", Refusal::NotOneKanji},
      {u"カé", u"火", Refusal::NotInCodePage},
      {u"カ", u"𠮷", Refusal::NotOneKanji},  // outside the BMP: two UTF-16 units
      {u"カ", u"丂", Refusal::NotInCodePage},
      {u"カ-", u"火", Refusal::HyphenSecond},
      {u"アイウエオカキ", u"火", Refusal::TooLongForSlot},  // 7 kana: 17 bytes
  };
  for (const Case& c : cases) {
    KanaKanjiWriter w;
    EXPECT_FALSE(w.add(U(c.reading), U(c.kanji))) << QString::fromUtf16(c.reading).toStdString();
    EXPECT_EQ(w.report().refused[size_t(c.why)], 1) << QString::fromUtf16(c.reading).toStdString();
    EXPECT_EQ(w.report().readings, 0);
  }
  KanaKanjiWriter six;
  EXPECT_TRUE(six.add(U(u"アイウエオカ"), U(u"火")));  // 6 kana: 15 bytes fit
}

TEST_F(KanaKanjiTableTest, WriterKeepsThePairsAddedFirstWhenFull) {
  KanaKanjiWriter w(KanaKanjiLimits{2, 3, 4});
  w.add(U(u"カ"), U(u"火"));
  w.add(U(u"カイ"), U(u"海"));
  w.add(U(u"ア"), U(u"亜"));
  w.add(U(u"サ"), U(u"左"));    // third head
  w.add(U(u"アイ"), U(u"愛"));  // fourth second kana
  w.add(U(u"カ"), U(u"化"));
  w.add(U(u"カ"), U(u"下"));  // fifth reading
  EXPECT_EQ(w.report().refused[size_t(Refusal::TableFull)], 3);
  EXPECT_EQ(w.report().readings, 4);

  KanaKanjiWriter group;
  const QString kana =
      U(u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワ");
  const QString kanji =
      U(u"亜唖娃阿哀愛挨姶逢葵茜穐悪握渥旭葦芦鯵梓圧斡扱宛姐虻飴絢綾鮎或粟袷安庵按暗案闇鞍杏");
  int added = 0;
  for (QChar a : kana)
    for (QChar b : kana)
      for (QChar k : kanji) added += group.add(U(u"カイ") + a + b, QString(k));
  EXPECT_EQ(added, 999);  // three-digit counts
  EXPECT_GT(group.report().refused[size_t(Refusal::GroupFull)], 0);
  ASSERT_TRUE(group.write(path("g.sdb")));
  const KanaKanjiTable t = KanaKanjiTable::read(path("g.sdb"));
  EXPECT_EQ(t.readingsOf(t.secondsOf(*t.findHead(U(u"カ")))[0]).size(), 999u);
}

TEST_F(KanaKanjiTableTest, EntryFieldsAtTheirCharacterPositions) {
  KanaKanjiFixture f;
  f.heads = QStringList{U(u"カ 0 2 000001"), U(u"サ"), U(u"タ xx yyyyyy")};
  f.seconds = QStringList{"-", U(u"イ 003 0 0 02"), U(u"- 001")};
  f.readings = QStringList{U(u"カ,火"), U(u"火"), U(u"カイガ,絵"), U(u"イ,海")};
  const KanaKanjiTable t = readFixture(f);
  ASSERT_EQ(t.heads().size(), 3u);
  EXPECT_EQ(t.heads()[0].secondCount, 2);  // "0 2": blanks ignored
  EXPECT_EQ(t.heads()[0].secondFirst, 1);
  EXPECT_EQ(t.heads()[1].kana, U(u"サ"));  // too short: numbers 0
  EXPECT_EQ(t.heads()[1].secondCount, 0);
  EXPECT_EQ(t.heads()[2].secondFirst, 0);  // no digits
  EXPECT_EQ(t.seconds()[1].readingCount, 3);
  EXPECT_EQ(t.seconds()[1].readingFirst, 2);   // the last six characters "0 0 02"
  EXPECT_EQ(t.seconds()[2].readingFirst, -1);  // "- 001" reads as -1: no index
  ASSERT_EQ(t.readings().size(), 4u);
  EXPECT_EQ(t.readings()[0].reading, U(u"カ"));
  EXPECT_EQ(t.readings()[1].reading, "");  // one character: the kanji alone
  EXPECT_EQ(t.readings()[1].kanji, U(u"火"));
  EXPECT_EQ(t.readings()[2].reading, U(u"カイガ"));
  EXPECT_EQ(t.readings()[3].kanji, U(u"海"));
}

TEST_F(KanaKanjiTableTest, CountsAreCutToLimitsAndToTheData) {
  KanaKanjiFixture f;
  for (int i = 0; i < 5; ++i) f.heads << U(u"カ 000 000000");
  f.seconds << U(u"- 000 000000");
  f.readings << U(u"カ,火") << U(u"カ,化");

  EXPECT_EQ(readFixture(f, KanaKanjiLimits{4, 10, 10}).heads().size(), 4u);

  f.header[4] = Variant(500.0);  // N3 beyond the data: two entries there
  EXPECT_EQ(readFixture(f).readings().size(), 2u);
  f.header[2] = Variant(int16_t(-3));  // a negative count, stored as a 16-bit number
  EXPECT_EQ(readFixture(f).seconds().size(), 0u);

  // Without a limit of its own, a reader keeps every row up to the format's
  // 16-bit counts.
  KanaKanjiFixture big;
  for (int i = 0; i < 33000; ++i) big.readings << U(u"ア,亜");
  big.header[4] = Variant(40000.0);
  EXPECT_EQ(readFixture(big).readings().size(), 32767u);

  // A file cut inside its last reading entry: the entry is read as empty.
  QByteArray cut = f.bytes();
  cut.chop(14);
  const KanaKanjiTable t = KanaKanjiTable::read(writeBytes("cut.sdb", cut));
  ASSERT_EQ(t.readings().size(), 2u);
  EXPECT_EQ(t.readings()[0].kanji, U(u"火"));
  EXPECT_EQ(t.readings()[1].kanji, "");
}

TEST_F(KanaKanjiTableTest, PositionsOutsideTheFileGiveEmptyTables) {
  KanaKanjiFixture f;
  f.heads << U(u"カ 001 000000");
  f.seconds << U(u"- 001 000000");
  f.readings << U(u"カ,火");
  for (const Variant& bad : {Variant(0.0), Variant(-40.0), Variant(1e12), Variant(std::nan("")), Variant()}) {
    KanaKanjiFixture g = f;
    g.header[1] = g.header[3] = g.header[5] = bad;
    const KanaKanjiTable t = readFixture(g);
    EXPECT_TRUE(t.heads().empty() && t.seconds().empty() && t.readings().empty())
        << bad.toString().toStdString();
  }
  EXPECT_EQ(KanaKanjiTable::read(path("missing.sdb")).source(), KanaKanjiTable::Source::Missing);
  EXPECT_TRUE(KanaKanjiTable::read(path("missing.sdb")).heads().empty());
}

TEST_F(KanaKanjiTableTest, EntriesThatAreNoTextOrOverrunTheirSlotReadEmpty) {
  KanaKanjiFixture f;
  f.heads << U(u"カ 002 000000") << U(u"サ 001 000001");
  f.seconds << U(u"- 002 000000") << QString(27, u'x');  // 27 bytes: more than a 30-byte slot holds
  f.readings << U(u"カ,火") << U(u"カ,化");
  QByteArray bytes = f.bytes();
  // The second reading entry's slot holds a number instead of a text.
  const qint64 p3 = 81 + 40 * 2 + 30 * 2;
  const QByteArray number = SerializedFile::serialize(Variant(7.0));
  bytes.replace(int(p3 - 1 + 20), number.size(), number);
  const KanaKanjiTable t = KanaKanjiTable::read(writeBytes("b.sdb", bytes));
  ASSERT_EQ(t.seconds().size(), 2u);
  EXPECT_EQ(t.seconds()[1].kana, "");  // the overrunning entry is no entry
  EXPECT_EQ(t.seconds()[1].readingCount, 0);
  ASSERT_EQ(t.readings().size(), 2u);
  EXPECT_EQ(t.readings()[1].kanji, "");
}

TEST_F(KanaKanjiTableTest, LinksAreCutToTheRowsStored) {
  KanaKanjiFixture f;
  f.heads << U(u"カ 005 000000") << U(u"サ 002 000009") << U(u"タ 001 999999");
  f.seconds << U(u"- 009 000001") << U(u"イ 001 000003");
  f.readings << U(u"カ,火") << U(u"カ,化") << U(u"カ,下");
  const KanaKanjiTable t = readFixture(f);
  auto seconds = t.secondsOf(*t.findHead(U(u"カ")));
  ASSERT_EQ(seconds.size(), 2u);                   // five announced, two stored
  EXPECT_EQ(t.readingsOf(seconds[0]).size(), 2u);  // from index 1, nine announced
  EXPECT_TRUE(t.readingsOf(seconds[1]).empty());   // starts beyond the rows
  EXPECT_TRUE(t.secondsOf(*t.findHead(U(u"サ"))).empty());
  EXPECT_TRUE(t.secondsOf(*t.findHead(U(u"タ"))).empty());
}

// Files damaged at random bytes: every link the reader gives stays inside the rows
// it stored, and every table holds no more rows than the file has slots for.
TEST_F(KanaKanjiTableTest, DamagedFilesNeverLinkOutsideTheirTables) {
  KanaKanjiWriter w;
  for (const char16_t* r : {u"カ", u"カイ", u"カイガ", u"ア", u"アイ", u"ヤマ"}) w.add(U(r), U(u"火"));
  const QByteArray good = w.bytes();
  QRandomGenerator random(20);
  for (int round = 0; round < 300; ++round) {
    QByteArray bad = good;
    for (int i = 0; i < 1 + round % 8; ++i) bad[random.bounded(int(bad.size()))] = char(random.bounded(256));
    if (round % 5 == 0) bad.truncate(random.bounded(int(bad.size())));
    const KanaKanjiTable t = KanaKanjiTable::read(writeBytes("r.sdb", bad));
    ASSERT_LE(qsizetype(t.heads().size() * 40), bad.size());
    for (const KanaKanjiHead& h : t.heads())
      for (const KanaKanjiSecond& s : t.secondsOf(h)) {
        ASSERT_TRUE(&s >= t.seconds().data() && &s < t.seconds().data() + t.seconds().size());
        for (const KanaKanjiReading& r : t.readingsOf(s))
          ASSERT_TRUE(&r >= t.readings().data() && &r < t.readings().data() + t.readings().size());
      }
  }
}

TEST_F(KanaKanjiTableTest, TheFirstHeadOfAKanaIsFound) {
  KanaKanjiFixture f;
  f.heads << U(u"カ 001 000000") << U(u"カ 001 000001");
  f.seconds << U(u"- 001 000000") << U(u"- 001 000001");
  f.readings << U(u"カ,火") << U(u"カ,化");
  const KanaKanjiTable t = readFixture(f);
  EXPECT_EQ(t.findHead(U(u"カ")), &t.heads()[0]);
}

TEST_F(KanaKanjiTableTest, HoldersOfOneFileShareItsTablesUntilTheFileChanges) {
  KanaKanjiFixture f;
  f.heads << U(u"カ 001 000000");
  f.seconds << U(u"- 001 000000");
  f.readings << U(u"カ,火");
  f.write(path("s.sdb"));
  const auto first = KanaKanjiTable::shared(path("s.sdb"));
  EXPECT_EQ(KanaKanjiTable::shared(path("s.sdb")), first);
  EXPECT_EQ(kanjiUnder(*first, U(u"カ"), "-"), QStringList{U(u"カ:火")});

  f.seconds = {U(u"- 002 000000")};
  f.readings << U(u"カ,化");
  f.write(path("s.sdb"));
  const auto changed = KanaKanjiTable::shared(path("s.sdb"));
  EXPECT_EQ(kanjiUnder(*changed, U(u"カ"), "-"), (QStringList{U(u"カ:火"), U(u"カ:化")}));
  EXPECT_EQ(kanjiUnder(*first, U(u"カ"), "-"), QStringList{U(u"カ:火")});  // a holder keeps its version

  EXPECT_EQ(KanaKanjiTable::shared(path("missing.sdb"))->source(), KanaKanjiTable::Source::Missing);
}

}  // namespace
