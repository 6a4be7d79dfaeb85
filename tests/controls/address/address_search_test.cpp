// The window-free parts of the address search on the hand-made files: cutting a
// typed text, how far a written address reaches, kanji candidates of a reading,
// and the towns of a prefecture that fit them.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "controls/address/AddressParser.h"
#include "controls/address/AddressText.h"
#include "controls/address/KanjiCandidates.h"
#include "controls/address/SpokenReading.h"
#include "controls/address/TownMatching.h"
#include "controls/lookupdata/AddressDataFile.h"
#include "controls/lookupdata/CityReadingFile.h"
#include "support/AddressFixture.h"

using namespace address;
using namespace addressfixture;

namespace {

TEST(AddressText, SplitAtLastKanjiKana) {
  struct Case {
    const char16_t *text, *head, *tail;
  } cases[] = {
      {u"東京都港区アカサカ", u"東京都港区", u"アカサカ"},
      {u"アカサカ", u"", u"アカサカ"},
      {u"東京都", u"東京都", u""},
      {u"", u"", u""},
      {u"港アカ区サカ", u"港アカ区", u"サカ"},
      {u"霞ヶ", u"霞", u"ヶ"},                      // ヶ is no kanji
      {u"みなとみらいア", u"みなとみらい", u"ア"},  // hiragana is written out
      {u"東京都ｱｶ", u"東京都", u"ｱｶ"},
  };
  for (const Case& c : cases) {
    QString head, tail;
    int headLen = -1, tailLen = -1;
    SplitAtLastKanjiKana(QString::fromUtf16(c.text), head, headLen, tail, tailLen);
    EXPECT_EQ(head, QString::fromUtf16(c.head)) << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(tail, QString::fromUtf16(c.tail));
    EXPECT_EQ(headLen, head.size());
    EXPECT_EQ(tailLen, tail.size());
  }
  // Full-width katakana and ー mark a reading being typed.
  for (char16_t ch : {u'ア', u'ヶ', u'ー'}) EXPECT_TRUE(isReadingKana(QChar(ch))) << int(ch);
  for (char16_t ch : {u'・', u'あ', u'ｱ', u'ｰ', u'A', u'1', u'東'})
    EXPECT_FALSE(isReadingKana(QChar(ch))) << int(ch);
  EXPECT_FALSE(isKatakana(u'ー'));
  // A text is a reading while it ends in one of them, or in a digit, ・ or
  // letter typed after one; otherwise it is written names.
  for (const char16_t* text :
       {u"ミナミ", u"ミナミ１", u"キタ10", u"タウン・", u"タワーX", u"シティＡ", u"ー1"})
    EXPECT_TRUE(isReadingText(text)) << QString::fromUtf16(text).toStdString();
  for (const char16_t* text : {u"", u"１", u"A", u"港区1", u"ミナミ１東", u"みなみ1", u"ミナミ ", u"ｱｶ1"})
    EXPECT_FALSE(isReadingText(text)) << QString::fromUtf16(text).toStdString();
  // Where a town's reading begins, digits alone begin one too (３ジョウキタ).
  for (const char16_t* text : {u"3", u"３", u"１２", u"12", u"ミナミ１"})
    EXPECT_TRUE(isTownReadingText(text)) << QString::fromUtf16(text).toStdString();
  for (const char16_t* text : {u"", u"A", u"1-2", u"3条", u"港区1", u"１ "})
    EXPECT_FALSE(isTownReadingText(text)) << QString::fromUtf16(text).toStdString();
}

// A reading that writes a number in digits begins with that number said in
// words, at every kana of it, and with the digits typed; a ・ need not be typed.
TEST(SpokenReading, NumbersAreTypedAsTheyAreSaid) {
  struct Case {
    const char16_t *reading, *typed;
    bool begins;
  } cases[] = {
      {u"ミナミ１ジョウニシ", u"ミナミイ", true},
      {u"ミナミ１ジョウニシ", u"ミナミイチ", true},
      {u"ミナミ１ジョウニシ", u"ミナミイチジョウ", true},
      {u"ミナミ１ジョウニシ", u"ミナミイチジョウニシ", true},
      {u"ミナミ１ジョウニシ", u"ミナミ1ジョウ", true},  // the digit typed, half or full width
      {u"ミナミ１ジョウニシ", u"ミナミ１ジ", true},
      {u"ミナミ１ジョウニシ", u"ミナミ2ジョウ", false},
      {u"ミナミ１ジョウニシ", u"ミナミニ", false},
      {u"ミナミ１ジョウニシ", u"ミナミイチジョウヒ", false},
      {u"キタ１０ジョウニシ", u"キタジュウジョウ", true},
      {u"キタ１０ジョウニシ", u"キタイチ", false},  // one number, not its digits
      {u"キタ２１ジョウニシ", u"キタニジュウイチジ", true},
      {u"ヒガシ６ジョウキタ", u"ヒガシロク", true},
      {u"ヒガシ６ジョウキタ", u"ヒガシロクゴウ", false},
      {u"ヒガシロクゴウ", u"ヒガシロクジ", false},
      {u"ヨンク１ジョウ", u"ヨンク", true},
      {u"４ク１ジョウ", u"ヨンクイチジョウ", true},
      {u"４ク１ジョウ", u"シクイ", true},
      {u"ホンチョウ４ジョウ", u"ホンチョウヨジョウ", true},  // 四条 ヨジョウ, ヨンジョウ and シジョウ
      {u"ホンチョウ４ジョウ", u"ホンチョウシジョウ", true},
      {u"ホンチョウ７ジョウ", u"ホンチョウシチジョウ", true},
      {u"ホンチョウ９ジョウ", u"ホンチョウクジョウ", true},
      // Runs into the next kana, the plain word staying too.
      {u"ハシニシ１チョウメ", u"ハシニシイッチョウメ", true},
      {u"ハシニシ１チョウメ", u"ハシニシイチチョウメ", true},
      {u"ヤマベ８セン", u"ヤマベハッセン", true},
      {u"ヤマベ８セン", u"ヤマベハチセン", true},
      {u"ヤマベ１０セン", u"ヤマベジッセン", true},
      {u"ヤマベ１０セン", u"ヤマベジュッセン", true},
      {u"ヤマベ２０チョウメ", u"ヤマベニジュッチョウメ", true},
      {u"ロク６ホン", u"ロクロッポン", true},  // and the ハ row said as パ after it
      {u"ロク６ホン", u"ロクロクホン", true},
      {u"ロク６ホン", u"ロクロッホ", true},
      {u"ダイ１００カイ", u"ダイヒャッカイ", true},  // ヒャク runs into the カ and ハ rows only
      {u"ダイ１００カイ", u"ダイヒャクカイ", true},
      {u"ヤマ１００ホン", u"ヤマヒャッポン", true},
      {u"ヤマ１００サカ", u"ヤマヒャッサ", false},
      {u"ヤマ１００サカ", u"ヤマヒャクサカ", true},
      {u"ヤマ１００タ", u"ヤマヒャッタ", false},
      {u"ビル３カイ", u"ビルサンガイ", true},  // voiced after ン
      {u"ビル３カイ", u"ビルサンカイ", true},
      {u"ダイ１", u"ダイイチ", true},
      {u"スギナハタ４４チワリ", u"スギナハタヨンジュウヨンチワリ", true},
      {u"オオイズミチョウニシイデ８２４０", u"オオイズミチョウニシイデハッセンニヒャクヨンジュウ", true},
      // ・ and ー
      {u"アカサカミッドタウン・タワー", u"アカサカミッドタウンタ", true},
      {u"アカサカミッドタウン・タワー", u"アカサカミッドタウン・タ", true},
      {u"アカサカミッドタウン・タワー", u"アカサカミッドタウンタワー", true},
      {u"リュウツウセンター", u"リュウツウセンター", true},
      {u"リュウツウセンター", u"リュウツウセンタア", false},
      // Latin letters, said by their names or typed as letters
      {u"ハルミオフィスタワーＸ", u"ハルミオフィスタワーエックス", true},
      {u"ハルミオフィスタワーＸ", u"ハルミオフィスタワーエッ", true},
      {u"ハルミオフィスタワーＸ", u"ハルミオフィスタワーx", true},
      {u"ハルミオフィスタワーＸ", u"ハルミオフィスタワーＹ", false},
      {u"インターシティＡトウ", u"インターシティエートウ", true},
      {u"インターシティＡトウ", u"インターシティエイト", true},
      {u"インターシティＡトウ", u"インターシティビー", false},
      {u"テンマバシＯＡＰタワー", u"テンマバシオーエーピータ", true},
      // Fault: kamioinozuka found no 上狼塚 and birujingu no ビルヂング: kana
      // compare as users type them, ヅ ズ, ヂ ジ, ヲ オ (and as written).
      {u"カミオイノヅカ", u"カミオイノズカ", true},
      {u"カミオイノヅカ", u"カミオイノヅカ", true},
      {u"ダイナゴヤビルヂング", u"ダイナゴヤビルジン", true},
      {u"ヲサカ", u"オサ", true},
      {u"カミオイノヅカ", u"カミオイノスカ", false},
      {u"ミナミ１ジョウヅカ", u"ミナミイチジョウズ", true},  // with a number said in words
  };
  for (const Case& c : cases) {
    const QString reading = QString::fromUtf16(c.reading), typed = QString::fromUtf16(c.typed);
    EXPECT_EQ(readingBegins(reading, typedReading(typed)), c.begins)
        << reading.toStdString() << " " << typed.toStdString();
  }
  EXPECT_EQ(spokenForms(u"キタ１０ジョウニシ"), QStringList{u"キタジュウジョウニシ"_qs});
  EXPECT_EQ(spokenForms(u"４ク"), (QStringList{u"ヨンク"_qs, u"シク"_qs, u"ヨク"_qs}));
  EXPECT_TRUE(spokenForms(u"ロク６ホン").contains(u"ロクロッポン"_qs));
  EXPECT_EQ(spokenForms(u"アカサカ・タワー"), QStringList{u"アカサカタワー"_qs});
  EXPECT_EQ(spokenForms(u"アカサカ・タワー", 8, true), QStringList{u"アカサカ・タワー"_qs});
  EXPECT_EQ(spokenForms(u"タワーＸ"), QStringList{u"タワーエックス"_qs});
  EXPECT_FALSE(readingSaidOtherwise(u"リュウツウセンター"));
  EXPECT_TRUE(readingSaidOtherwise(u"タワーＸ"));
  EXPECT_TRUE(readingSaidOtherwise(u"キタ１ジョウ"));
}

// The reading of a town taken goes on in the form the user began it in: the
// kana typed as they stand, then the rest of the reading said so, its ・ kept.
TEST(SpokenReading, TheReadingOfATownTakenGoesOnAsItWasBegun) {
  const struct {
    const char16_t *reading, *typed, *asTyped;
  } cases[] = {
      {u"ダイモンチョウ", u"ダイモン", u"ダイモンチョウ"},
      {u"ミナミ１ジョウニシ", u"ミナミイチジョ", u"ミナミイチジョウニシ"},
      {u"ミナミ１ジョウニシ", u"ミナミ1ジョ", u"ミナミ1ジョウニシ"},
      {u"アカサカミッドタウン・タワー", u"アカサカミ", u"アカサカミッドタウン・タワー"},
      {u"アカサカミッドタウン・タワー", u"アカサカミッドタウンタ", u"アカサカミッドタウンタワー"},
      {u"ハルミオフィスタワーＸ", u"ハルミオフィスタ",
       u"ハルミオフィスタワーＸ|ハルミオフィスタワーエックス"},
      {u"ダイモンチョウ", u"", u"ダイモンチョウ"},
      {u"ダイモンチョウ", u"ロッポン", u"ダイモンチョウ"},  // no form begins so: as the file keeps it
      // Fault: サンシャイン６０, taken at サンシャイ, took only ６０ typed on:
      // a number not reached yet goes on in digits and in words.
      {u"サンシャイン６０", u"サンシャイ", u"サンシャイン６０|サンシャインロクジュウ"},
      {u"カミオイノヅカ", u"カミオイノズ", u"カミオイノズカ"},  // kana compared as typed
  };
  for (const auto& c : cases)
    EXPECT_EQ(readingsAsTyped(QString::fromUtf16(c.reading), QString::fromUtf16(c.typed)).join(u'|'),
              QString::fromUtf16(c.asTyped))
        << QString::fromUtf16(c.typed).toStdString();
}

TEST(AddressText, Parens) {
  ParenParts parts;
  EXPECT_EQ(SplitAtParens(u"中央(1丁目)", parts), 2);
  EXPECT_EQ(parts[0], u"中央"_qs);
  EXPECT_EQ(parts[1], u"1丁目"_qs);
  EXPECT_EQ(parts[2], u""_qs);
  EXPECT_EQ(SplitAtParens(u"本町（北）", parts), 0);  // full-width parentheses do not cut
  EXPECT_EQ(parts[0], u"本町（北）"_qs);
}

class AddressFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    writeAll(dir.path());
    addresses.setPath(dir.filePath("JpnAdrDB4.sdb"));
    cities.setPath(dir.filePath("VAdrNameDB4.sdb"));
    kanji = KanaKanjiTables::read(dir.filePath("TownHeadKana2.sdb"));
  }
  QTemporaryDir dir;
  lookupdata::AddressDataFile addresses;
  lookupdata::CityReadingFile cities;
  KanaKanjiTables kanji;
};

TEST_F(AddressFiles, ParseLevels) {
  struct Case {
    const char16_t* text;
    int level, pref, count;
    qint64 pos;
    int designated;
  } cases[] = {
      {u"", 0, -1, -1, -1, 0},
      {u"東京", 1, -1, -1, -1, 0},  // no prefecture without its 都
      {u"東京都", 2, 13, -1, -1, 0},
      {u"東京都品川区", 3, 13, -1, -1, 0},
      {u"東京都港区", 4, 13, 6, town(Akasaka), 0},
      {u"東京都港区六本木", 5, 13, 6, town(Akasaka), 0},
      {u"東京都港区赤坂", 6, 13, 6, town(Akasaka), 0},
      {u"東京都港区赤坂9丁目", 6, 13, 6, town(Akasaka), 0},  // a town followed by more
      {u"東京都三宅村坪田", 6, 13, 2, town(Tsubota), 0},     // a county village without its county
      // A county town with its own county in front, as the directory names it,
      // at every level; with another county in front, none.
      {u"神奈川県足柄下郡箱根町", 4, 14, 2, town(Sengokuhara), 0},
      {u"神奈川県足柄下郡箱根町仙石原", 6, 14, 2, town(Sengokuhara), 0},
      {u"神奈川県足柄下郡箱根町強羅", 5, 14, 2, town(Sengokuhara), 0},
      {u"神奈川県箱根町仙石原", 6, 14, 2, town(Sengokuhara), 0},
      {u"神奈川県愛甲郡箱根町", 3, 14, -1, -1, 0},
      {u"神奈川県横浜市", 4, 14, 2, 7001, 1},  // wards in the city-reading file
      {u"神奈川県横浜市南区", 5, 14, 2, 7001, 1},
      {u"神奈川県横浜市西区", 6, 14, 2, town(Takashima), 1},
      {u"神奈川県横浜市西区高", 7, 14, 2, town(Takashima), 1},
      {u"神奈川県横浜市西区高島", 8, 14, 2, town(Takashima), 1},
  };
  for (const Case& c : cases) {
    int pref = -1, count = -1, designated = -1;
    qint64 pos = -1;
    const int level =
        ParseAddressText(QString::fromUtf16(c.text), cities, addresses, pref, count, pos, designated);
    const std::string t = QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(level, c.level) << t;
    EXPECT_EQ(pref, c.pref) << t;
    EXPECT_EQ(count, c.count) << t;
    EXPECT_EQ(pos, c.pos) << t;
    EXPECT_EQ(designated, c.designated) << t;
  }
  EXPECT_EQ(GetPrefNameOfRecord(addresses, kNishi), u"神奈川県"_qs);
  EXPECT_EQ(GetPrefNameOfRecord(addresses, 99999), u""_qs);
}

TEST_F(AddressFiles, ParseWithoutDataFiles) {
  lookupdata::CityReadingFile noCities(dir.filePath("none.sdb"));
  lookupdata::AddressDataFile noAddresses(dir.filePath("none.sdb"));
  int pref = 0, count = 0, designated = 0;
  qint64 pos = 0;
  EXPECT_EQ(ParseAddressText(u"東京都港区", noCities, noAddresses, pref, count, pos, designated), 3);
  EXPECT_EQ(pref, 13);
  // The address file missing: the city is found, no town is.
  EXPECT_EQ(ParseAddressText(u"東京都港区赤坂", cities, noAddresses, pref, count, pos, designated), 5);
  EXPECT_EQ(count, 0);
}

TEST_F(AddressFiles, CandidatesByLength) {
  EXPECT_EQ(FindKanjiForReading1(kanji, u"ア"), QStringList{u"阿"_qs});
  EXPECT_EQ(FindKanjiForReading2(kanji, u"アカ"), (QStringList{u"赤"_qs, u"赤"_qs}));  // アカ and アカイ
  EXPECT_EQ(FindKanjiForReading3(kanji, u"アカイ"), QStringList{u"赤"_qs});
  EXPECT_EQ(FindKanjiForReading(kanji, u"アカ"), QStringList{u"赤"_qs});
  EXPECT_EQ(FindKanjiForReading(kanji, u"ア"), QStringList{u"阿"_qs});
  EXPECT_TRUE(FindKanjiForReading(kanji, u"ヌ").isEmpty());

  const KanjiCandidates four = SearchTownKanjiBySplits(kanji, u"アカサカ");
  EXPECT_TRUE(four.OnePartKanji.isEmpty());
  EXPECT_EQ(four.TwoPartKanji1, QStringList{u"赤"_qs});  // 2+2 only: ア|カサカ and アカサ|カ have no kanji
  EXPECT_EQ(four.TwoPartKanji2, QStringList{u"坂"_qs});
  const KanjiCandidates five = SearchTownKanjiBySplits(kanji, u"アタゴヤマ");
  EXPECT_EQ(five.ThreePartKanji1, QStringList{u"愛"_qs});  // 2+1+2
  EXPECT_EQ(five.ThreePartKanji3, QStringList{u"山"_qs});
  const KanjiCandidates seven = SearchTownKanjiBySplits(kanji, u"ニシシンジュク");
  EXPECT_EQ(seven.ThreePartKanji2, QStringList{u"新"_qs});  // 2+2+3
  EXPECT_TRUE(SearchTownKanjiBySplits(kanji, u"").isEmpty());
  EXPECT_TRUE(SearchTownKanjiBySplits(kanji, u"アカサカアカサカア").isEmpty());  // nine kana
  // Without tables nothing is proposed.
  EXPECT_TRUE(SearchTownKanjiBySplits(KanaKanjiTables{}, u"アカ").isEmpty());
}

TEST_F(AddressFiles, TownsOfThePrefectureThatFitAReading) {
  auto names = [&](const char16_t* reading, int pref) {
    QStringList out;
    for (const MatchedTown& t :
         MatchKanjiToTownGroups(SearchTownKanjiBySplits(kanji, QString::fromUtf16(reading)),
                                *addresses.townGroups(pref), addresses))
      out << QStringLiteral("%1@%2/%3").arg(t.MatchedTownName).arg(t.MatchedTownPos).arg(t.MatchedTownFloors);
    return out;
  };
  const QString akasaka = QStringLiteral("赤坂@%1/0").arg(town(Akasaka));
  const QString ark = QStringLiteral("赤坂アークヒルズ(地階・階層不明)@%1/3").arg(town(ArkHills));
  // Each town once (the reading's candidates name 赤 twice), a building once by
  // its first record, in name order.
  EXPECT_EQ(names(u"アカ", 13), (QStringList{akasaka, ark}));
  EXPECT_EQ(names(u"アカサカ", 13), (QStringList{akasaka, ark}));
  EXPECT_EQ(names(u"アタゴヤマ", 13), QStringList{QStringLiteral("愛宕山@%1/0").arg(town(AtagoYama))});
  EXPECT_EQ(names(u"ニシシンジュク", 13).size(), 2);
  EXPECT_TRUE(names(u"ヌ", 13).isEmpty());
  // The building's unreadable last record gives no town.
  EXPECT_EQ(names(u"オオ", 14),
            QStringList{QStringLiteral("大船ビル(地階・階層不明)@%1/3").arg(town(Ofuna))});
}

// A typed reading lists each town whose reading begins with it, whatever kanji
// its candidates name, and no town whose reading does not; a town whose record
// keeps no reading is listed by the kanji of its name.
TEST_F(AddressFiles, TownsATypedReadingLists) {
  const auto prefTowns = [&](int pref) { return addresses.prefectureTowns(pref); };
  auto names = [&](const char16_t* reading, int pref, const KanjiCandidates& c) {
    QStringList out;
    for (const MatchedTown& t : townsOfPrefectureForReading(QString::fromUtf16(reading), c, *prefTowns(pref)))
      out << QStringLiteral("%1@%2/%3").arg(t.MatchedTownName).arg(t.MatchedTownPos).arg(t.MatchedTownFloors);
    return out;
  };
  auto fixtureCandidates = [&](const char16_t* reading) {
    return SearchTownKanjiBySplits(kanji, QString::fromUtf16(reading));
  };
  const QString akasaka = QStringLiteral("赤坂@%1/0").arg(town(Akasaka));
  const QString ark = QStringLiteral("赤坂アークヒルズ(地階・階層不明)@%1/3").arg(town(ArkHills));
  // Every prefix of アカサカ, also those no kanji split reads (アカサ).
  EXPECT_EQ(names(u"ア", 13, fixtureCandidates(u"ア")).size(), 4u);  // and 愛宕, 愛宕山
  for (const char16_t* typed : {u"アカ", u"アカサ", u"アカサカ"})
    EXPECT_EQ(names(typed, 13, fixtureCandidates(typed)), (QStringList{akasaka, ark}))
        << QString::fromUtf16(typed).toStdString();
  // A reading of more than 8 kana, which no kanji split reads.
  EXPECT_EQ(names(u"アカサカアークヒルズ", 13, {}), QStringList{ark});
  // 愛 read as アカ names 愛宕山 too: its reading アタゴヤマ keeps it out.
  KanjiCandidates ai;
  ai.OnePartKanji = QStringList{u"愛"_qs};
  EXPECT_EQ(names(u"アカ", 13, ai), (QStringList{akasaka, ark}));
  EXPECT_TRUE(names(u"ヌ", 13, fixtureCandidates(u"ヌ")).isEmpty());
  // 宮ノ下 keeps no reading: the kanji of its name list it.
  const QString miyanoshita = QStringLiteral("宮ノ下@%1/0").arg(town(Miyanoshita));
  EXPECT_EQ(names(u"ミヤ", 14, fixtureCandidates(u"ミヤ")), QStringList{miyanoshita});
  EXPECT_EQ(names(u"ミ", 14, fixtureCandidates(u"ミ")),  // no kanji of ミ alone
            QStringList{QStringLiteral("みなとみらい@%1/0").arg(town(Minatomirai))});
  EXPECT_EQ(prefTowns(14)->unread.size(), 1u);

  // The same rule over a city's towns.
  const lookupdata::AddressDirRecord hakone = addresses.readDirRecord(kHakone);
  const auto rows = addresses.townRows(hakone.townCount, hakone.firstTownPosition);
  auto cityNames = [&](const char16_t* reading) {
    QStringList out;
    for (const lookupdata::TownRow& r :
         townsOfCityForReading(QString::fromUtf16(reading), fixtureCandidates(reading), *rows))
      out << r.name;
    return out;
  };
  EXPECT_EQ(cityNames(u"センゴクハ"), QStringList{u"仙石原"_qs});
  EXPECT_EQ(cityNames(u"ミヤ"), QStringList{u"宮ノ下"_qs});
  EXPECT_TRUE(cityNames(u"センゴクハラア").isEmpty());
  // Who else may read as a town about to be taken: the towns whose reading
  // begins with the text, and a town that keeps none whose name goes on from its.
  EXPECT_EQ(townsReadAs(u"センゴ", u"仙石原", *rows), 1);
  EXPECT_EQ(townsReadAs(u"セン", u"宮", *rows), 2);
  EXPECT_EQ(townsReadAs(u"アカサカ", u"赤坂", *prefTowns(13)), 2);
}

}  // namespace
