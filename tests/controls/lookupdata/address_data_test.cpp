// The address file readers and the postal-number index on a small hand-made file:
// two cities and a county town, a building with a floor, a postal number shared
// by two towns, town groups, and damaged copies of the file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <QFile>
#include <QTemporaryDir>

#include "controls/lookupdata/AddressDataFile.h"
#include "controls/lookupdata/AddressTables.h"
#include "controls/lookupdata/PostNumIndex.h"
#include "support/SlotFile.h"

using namespace lookupdata;
using fixture::columns;
using fixture::num;

namespace {

QString dirSlot(int pref, int city, int towns, const QString& area, qint64 first, const QString& name) {
  return columns({{1, num(pref, 3)},
                  {5, num(city, 3)},
                  {9, num(towns, 3)},
                  {13, num(0, 0) + area},
                  {20, num(first, 8)},
                  {42, name}});
}

QString prefSlot(int pref, qint64 run, int groups, qint64 groupTable, const QString& name) {
  return columns(
      {{1, num(pref, 3)}, {5, num(run, 8)}, {27, num(groups, 5)}, {33, num(groupTable, 8)}, {42, name}});
}

QString town(int pref, int city, const QString& floors, const QString& postNum, const QString& area,
             const QString& name) {
  return columns({{1, num(pref, 3)}, {5, num(city, 3)}, {13, floors}, {16, postNum}, {25, area}, {32, name}});
}

// Town records of the fixture, by position.
constexpr qint64 kKita = 10000, kBuilding = 10140, kFloor = 10280, kOdori = 10420, kHakodate = 10560,
                 kNagayamaBuilding = 10700, kNagayama = 10840;
constexpr qint64 kHeads = 20000, kNumbers = 21000;

void writeAddressFile(const QString& path) {
  fixture::SlotFile f(path);
  f.number(171, kHeads);
  f.number(181, 7);
  f.text(201, prefSlot(1, 9000, 2, 15000, u"北海道"_qs));
  f.text(441, prefSlot(3, 9600, 0, 0, u"岩手県"_qs));
  f.text(9000, dirSlot(1, 1, 4, u"11"_qs, kKita, u"札幌市中央区"_qs));
  f.text(9120, dirSlot(1, 2, 1, u""_qs, kHakodate, u"函館市"_qs));
  f.text(9600, dirSlot(3, 1, 2, u"19"_qs, kNagayamaBuilding, u"岩手郡雫石町"_qs));
  f.text(kKita, town(1, 1, u""_qs, u"060-0001"_qs, u"11"_qs, u"北一条西"_qs), u"キタ１ジョウニシ"_qs);
  f.text(kBuilding, town(1, 1, u" 2"_qs, u"060-6190"_qs, u"11"_qs, u"中央ビル(地階・階層不明)"_qs));
  f.text(kFloor, town(1, 1, u" 5"_qs, u"060-6101"_qs, u"11"_qs, u"中央ビル(01階)"_qs));
  // A reading the room was short for: in half-width kana.
  f.text(kOdori, town(1, 1, u" 0"_qs, u"060-0001"_qs, u"11"_qs, u"大通西(1～19丁目)"_qs), u"ｵｵﾄﾞｵﾘﾆｼ"_qs);
  f.text(kHakodate, town(1, 2, u""_qs, u"040-0000"_qs, u""_qs, u""_qs));
  f.text(kNagayamaBuilding, town(3, 1, u" 1"_qs, u"020-0501"_qs, u"19"_qs, u"長山ビル(01階)"_qs));
  // A town of another numbering zone than its municipality's.
  f.text(kNagayama, town(3, 1, u""_qs, u"020-0500"_qs, u"196"_qs, u"長山"_qs));
  // Town groups of Hokkaido and their pointer lists.
  f.text(15000, columns({{1, u"北"_qs}, {3, num(1, 5)}, {9, num(16000, 8)}}));
  f.text(15030, columns({{1, u"大"_qs}, {3, num(2, 5)}, {9, num(16010, 8)}}));
  f.number(16000, kKita);
  f.number(16010, kOdori);
  f.number(16020, kBuilding);
  // Postal-number index.
  const QString heads[][3] = {{u"020"_qs, u"2"_qs, u"21000"_qs},
                              {u"040"_qs, u"1"_qs, u"21060"_qs},
                              {u"060"_qs, u"4"_qs, u"21090"_qs}};
  f.number(kHeads, 3);
  for (int i = 0; i < 3; ++i)
    f.text(
        kHeads + 10 + 30 * i,
        columns({{1, heads[i][0]}, {5, heads[i][1].rightJustified(6)}, {12, heads[i][2].rightJustified(8)}}));
  const std::pair<QString, qint64> numbers[] = {
      {u"020-0500"_qs, kNagayama}, {u"020-0501"_qs, kNagayamaBuilding},
      {u"040-0000"_qs, kHakodate}, {u"060-0001"_qs, kKita},
      {u"060-0001"_qs, kOdori},    {u"060-6101"_qs, kFloor},
      {u"060-6190"_qs, kBuilding}};
  for (int j = 0; j < 7; ++j)
    f.text(kNumbers + 30 * j, columns({{1, numbers[j].first}, {10, num(numbers[j].second, 8)}}));
}

class AddressData : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.filePath("JpnAdrDB4.sdb");
    writeAddressFile(path);
    file.setPath(path);
    index.setPath(path);
  }
  // Damage is done to a copy of its own, so that each case reads a file of its own.
  void useCopy() {
    const QString copy = dir.filePath(QString("damaged%1.sdb").arg(++copies));
    QFile::copy(dir.filePath("JpnAdrDB4.sdb"), copy);
    path = copy;
    file.setPath(path);
    index.setPath(path);
  }
  int copies = 0;
  QTemporaryDir dir;
  QString path;
  AddressDataFile file;
  PostNumIndex index;
};

struct Row {
  QString name;
  qint64 position;
  int floors;
  bool operator==(const Row&) const = default;
};

// Gives a file a modification time of its own (changes within one tick of the
// file system's clock keep the time).
void stamp(const QString& path, int seconds) {
  const struct timespec times[2] = {{1000000000 + seconds, 0}, {1000000000 + seconds, 0}};
  utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

std::vector<Row> rowsOf(const std::vector<TownRow>& towns) {
  std::vector<Row> rows;
  for (const auto& t : towns) rows.push_back({t.name, t.position, t.floorCount});
  return rows;
}

TEST_F(AddressData, CityWalkListsABuildingOnceAndNeverItsFloors) {
  // The floor record carries a count of its own (5): it is still a floor.
  EXPECT_EQ(rowsOf(file.walkTowns(4, kKita)), (std::vector<Row>{{u"北一条西"_qs, kKita, 0},
                                                                {u"中央ビル"_qs, kBuilding, 2},
                                                                {u"大通西(1～19丁目)"_qs, kOdori, 0}}));
  // A building of one record skips nothing.
  EXPECT_EQ(rowsOf(file.walkTowns(2, kNagayamaBuilding)),
            (std::vector<Row>{{u"長山ビル"_qs, kNagayamaBuilding, 1}, {u"長山"_qs, kNagayama, 0}}));
  EXPECT_TRUE(file.walkTowns(0, kKita).empty());
}

TEST_F(AddressData, ARecordWithoutATownNameIsListedOnlyWhenItIsTheCitysOnlyRow) {
  // 函館市 has only its nameless record: the city is still offered with its number.
  EXPECT_EQ(rowsOf(file.walkTowns(1, kHakodate)), (std::vector<Row>{{QString(), kHakodate, 0}}));
  // Beside other towns it is no blank row.
  EXPECT_EQ(rowsOf(file.walkTowns(3, kHakodate)),
            (std::vector<Row>{{u"長山ビル"_qs, kNagayamaBuilding, 1}, {u"長山"_qs, kNagayama, 0}}));
}

TEST_F(AddressData, TownRecordLeadsToItsPrefectureCityAndTelephonePrefix) {
  TownPlace p = file.placeOfTown(kFloor);
  EXPECT_EQ(p.prefecture, u"北海道"_qs);
  EXPECT_EQ(p.city, u"札幌市中央区"_qs);
  EXPECT_EQ(p.postNum, u"060-6101"_qs);
  EXPECT_EQ(p.telNum, u"011-"_qs);
  TownPlace county = file.placeOfTown(kNagayama);
  EXPECT_EQ(county.prefecture + county.city, u"岩手県岩手郡雫石町"_qs);
  // A town without an area code has no telephone prefix.
  EXPECT_EQ(file.placeOfTown(kHakodate).telNum, QString());
  EXPECT_EQ(file.placeOfTown(kHakodate).city, u"函館市"_qs);
}

TEST(TelephonePrefix, WritesTheCodeInPlainDecimalAndNothingForNoCode) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"45", u"045-"}, {u" 3", u"03-"}, {u"000006", u"06-"}, {u"138", u"0138-"},
      {u"0", u""},      {u"", u""},      {u"  ", u""}};
  for (auto [field, prefix] : cases)
    EXPECT_EQ(telephonePrefix(field), QString::fromUtf16(prefix)) << QString::fromUtf16(field).toStdString();
}

// What an address writes of a town record's name: no note (in half-width
// parentheses), and of Japan Post's ranges of lots and lists of places only
// the place their items share, or nothing. Every other name stays whole.
TEST(TownNames, AnAddressWritesNoNoteRangeOrList) {
  using K = TownNameKind;
  struct Case {
    const char16_t* name;
    K kind;
    const char16_t* address;
  } cases[] = {
      {u"種市第８地割～第１４地割(玉川、戸類家)", K::Range, u"種市"},
      {u"種市第８地割〜第１４地割", K::Range, u"種市"},  // the wave dash of Japan Post's UTF-8 file
      {u"越中畑６４地割～越中畑６６地割", K::Range, u"越中畑"},
      {u"湯本２９地割、湯本３０地割", K::List, u"湯本"},
      {u"井道、奥井道、内井道", K::List, u""},
      {u"甲、乙(その他)", K::List, u""},
      {u"第１地割～第３地割", K::Range, u""},
      // Towns: the notes go, the rest stays as it is.
      {u"大通西(1～19丁目)", K::Town, u"大通西"},
      {u"芝(大門、浜松町)", K::Town, u"芝"},
      {u"赤坂(次のビルを除く)", K::Town, u"赤坂"},
      {u"(岡谷市の次に番地がくる場合)", K::Town, u""},
      {u"新所・岡崎・梅田入会地", K::Town, u"新所・岡崎・梅田入会地"},
      {u"大泉町西井出８２４０－１(美森、たかね荘)", K::Town, u"大泉町西井出８２４０－１"},
      {u"十一条東", K::Town, u"十一条東"},
  };
  for (const Case& c : cases) {
    const QString name = QString::fromUtf16(c.name);
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(townNameKind(name), c.kind);
    EXPECT_EQ(townAddress(name), QString::fromUtf16(c.address));
  }
}

// A building record's floor is the last parenthesised part of its name; the
// rest, parentheses and all, is the building.
TEST(BuildingNames, TheFloorIsTheLastParenthesisedPart) {
  struct Case {
    const char16_t* name;
    const char16_t* building;
    const char16_t* floor;
    bool floorText, note;
  } cases[] = {
      {u"名駅ミッドランドスクエア(高層棟)(03階)", u"名駅ミッドランドスクエア(高層棟)", u"03階", true, false},
      {u"名駅ミッドランドスクエア(高層棟)(地階・階層不明)", u"名駅ミッドランドスクエア(高層棟)",
       u"地階・階層不明", true, true},
      {u"晴海トリトンタワー(12階)", u"晴海トリトンタワー", u"12階", true, false},
      {u" 中央ビル (1階)", u"中央ビル", u"1階", true, false},
      {u"大通西(1～19丁目)", u"大通西", u"1～19丁目", false, false},
      {u"晴海", u"晴海", u"", false, false},
  };
  for (const Case& c : cases) {
    const QString name = QString::fromUtf16(c.name);
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(buildingName(name), QString::fromUtf16(c.building));
    EXPECT_EQ(floorPart(name), QString::fromUtf16(c.floor));
    EXPECT_EQ(isFloorText(floorPart(name)), c.floorText);
    EXPECT_EQ(isFloorNote(floorPart(name)), c.note);
  }
  EXPECT_EQ(floorText(u"ビル(03階)"), u"3階"_qs);
  EXPECT_EQ(floorText(u"ビル(10階)"), u"10階"_qs);
  EXPECT_EQ(floorText(u"ビル(000)"), u""_qs);
  EXPECT_EQ(floorText(u"ビル"), u""_qs);
  EXPECT_EQ(floorText(u"名駅ミッドランドスクエア(高層棟)(03階)"), u"3階"_qs);  // the last parentheses
}

// A building in the address lines, as both look-ups write it: the town it
// stands in ends line 1 and the rest of it, with the record's floor, is line
// 2; a building in no town is its own town, and line 2 holds its floor.
TEST(BuildingNames, LineOneEndsWithTheTownAndLineTwoHoldsTheRest) {
  struct Case {
    const char16_t* building;
    const char16_t* town;
    const char16_t* record;
    const char16_t* line1;
    const char16_t* line2;
  } cases[] = {
      {u"六本木六本木ヒルズ森タワー", u"六本木", u"六本木六本木ヒルズ森タワー(20階)", u"六本木",
       u"六本木ヒルズ森タワー(20階)"},
      {u"名駅ミッドランドスクエア(高層棟)", u"名駅", u"名駅ミッドランドスクエア(高層棟)(03階)", u"名駅",
       u"ミッドランドスクエア(高層棟)(3階)"},
      {u"大崎ＴｈｉｎｋＰａｒｋＴｏｗｅｒ", u"", u"大崎ＴｈｉｎｋＰａｒｋＴｏｗｅｒ(28階)",
       u"大崎ＴｈｉｎｋＰａｒｋＴｏｗｅｒ", u"(28階)"},
      // The building's own record (the note): the building as a whole.
      {u"晴海トリトンタワー", u"晴海", u"晴海トリトンタワー(地階・階層不明)", u"晴海", u"トリトンタワー"},
      {u"晴海トリトンタワー", u"晴海", u"", u"晴海", u"トリトンタワー"},
      // A town that is not the building's beginning is none of its.
      {u"晴海トリトンタワー", u"中央", u"", u"晴海トリトンタワー", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.record).toStdString());
    const BuildingLines lines = buildingLines(QString::fromUtf16(c.building), QString::fromUtf16(c.town),
                                              QString::fromUtf16(c.record));
    EXPECT_EQ(lines.town, QString::fromUtf16(c.line1));
    EXPECT_EQ(lines.building, QString::fromUtf16(c.line2));
  }
}

// The town a building stands in: a building town its name begins with, else
// the town of its own city its name begins with (長山 for 長山ビル).
TEST_F(AddressData, ABuildingStandsInTheTownOfItsCityItsNameBeginsWith) {
  const auto img = file.image();
  auto townOf = [&](qint64 pos) {
    return AddressDataFile::townOfBuilding(img.get(), file.readTownRecord(pos));
  };
  EXPECT_EQ(townOf(kNagayamaBuilding), u"長山"_qs);
  EXPECT_EQ(townOf(kFloor), u"中央"_qs);
  EXPECT_EQ(townOf(kBuilding), u"中央"_qs);
  EXPECT_EQ(townOf(kKita), u""_qs);  // a town stands in none but itself
}

TEST_F(AddressData, TownGroupsPointToTheirTowns) {
  const auto groups = *file.townGroups(1);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[1].key, u"大"_qs);
  EXPECT_EQ(file.townsOfGroup(groups[0]), (std::vector<qint64>{kKita}));
  EXPECT_EQ(file.townsOfGroup(groups[1]), (std::vector<qint64>{kOdori, kBuilding}));
  EXPECT_TRUE(file.townGroups(3)->empty());  // no groups
  EXPECT_TRUE(file.townGroups(48)->empty());
}

// A reading kept in half-width kana reads back in full-width kana; a
// prefecture's towns stand in the order of their readings, those that keep none
// apart.
TEST_F(AddressData, TownReadingsAndThePrefecturesTownsByReading) {
  EXPECT_EQ(file.readTownRecord(kKita).reading, u"キタ１ジョウニシ"_qs);
  EXPECT_EQ(file.readTownRecord(kOdori).reading, u"オオドオリニシ"_qs);
  EXPECT_EQ(file.readTownRecord(kBuilding).reading, u""_qs);
  const auto towns = file.prefectureTowns(1);
  QStringList readings;
  for (const GroupTown& t : towns->byReading) readings << t.record.reading;
  EXPECT_EQ(readings, (QStringList{u"オオドオリニシ"_qs, u"キタ１ジョウニシ"_qs}));
  ASSERT_EQ(towns->unread.size(), 1u);
  EXPECT_EQ(towns->unread[0].position, kBuilding);
  EXPECT_EQ(towns->readAs(u"オオ"), (std::pair<size_t, size_t>{0, 1}));
  EXPECT_EQ(towns->readAs(u""), (std::pair<size_t, size_t>{0, 2}));
  EXPECT_EQ(towns->readAs(u"キタ２"), (std::pair<size_t, size_t>{2, 2}));
  EXPECT_TRUE(file.prefectureTowns(3)->byReading.empty());
  EXPECT_TRUE(AddressDataFile(dir.filePath("none.sdb")).prefectureTowns(1)->unread.empty());

  struct Case {
    const char16_t *full, *half;
  } cases[] = {
      {u"ガッコウ", u"ｶﾞｯｺｳ"},        {u"パーク", u"ﾊﾟｰｸ"},
      {u"ヴィラ", u"ｳﾞｨﾗ"},           {u"ヵヶヮ", u"ヵヶヮ"},  // no half-width forms: kept
      {u"キタ１ジョウ", u"ｷﾀ１ｼﾞｮｳ"},                          // a digit as it stands
  };
  for (const Case& c : cases) {
    const QString full = QString::fromUtf16(c.full), half = QString::fromUtf16(c.half);
    EXPECT_EQ(halfWidthReading(full), half) << full.toStdString();
    EXPECT_EQ(fullWidthReading(half), full) << full.toStdString();
  }
}

TEST_F(AddressData, PostalHeadsNumbersAndNarrowing) {
  index.LoadPostHeads(u"0");
  EXPECT_EQ(index.PostHeadCount(), 3);
  int size = -1;
  qint64 pos = -1;
  for (const char16_t* bad : {u"06", u"0600", u""})
    EXPECT_FALSE(index.FindPostHead(bad, size, pos)) << QString::fromUtf16(bad).toStdString();
  EXPECT_EQ(size, -1);
  ASSERT_TRUE(index.FindPostHead(u"060", size, pos));
  EXPECT_EQ(size, 4);
  EXPECT_EQ(pos, 21090);
  index.LoadPostNumbers(size, pos);
  ASSERT_EQ(index.PostNumberCount(), 4);
  // The shared number has one row per town and survives every narrowing.
  const std::pair<const char16_t*, int> narrowing[] = {{u"", 4},    {u"0", 2}, {u"0001", 2},  {u"61", 2},
                                                       {u"610", 1}, {u"6", 2}, {u"00012", 0}, {u"9", 0}};
  for (auto [digits, kept] : narrowing) {
    index.FilterPostNumbers(digits);
    EXPECT_EQ(index.NarrowedCount(), kept) << QString::fromUtf16(digits).toStdString();
  }
  index.FilterPostNumbers(u"0001");
  EXPECT_EQ(index.NarrowedList()[1].townPosition, kOdori);

  index.LoadPostHeads(u"1");
  EXPECT_EQ(index.PostHeadCount(), 0);
  EXPECT_FALSE(index.FindPostHead(u"060", size, pos));
}

TEST_F(AddressData, ReadAddressRecordTakesTheTownsOwnNumberAndCode) {
  PostAddress a = index.ReadAddressRecord(kFloor);
  EXPECT_EQ(a.postNum, u"060-6101"_qs);
  EXPECT_EQ(a.prefecture, u"北海道"_qs);
  EXPECT_EQ(a.city, u"札幌市中央区"_qs);
  EXPECT_EQ(a.town, u"中央ビル(01階)"_qs);
  EXPECT_EQ(a.telNum, u"011-"_qs);
}

TEST_F(AddressData, LookUpByPostNumFindsTheFirstTownOfTheNumber) {
  PostAddress a;
  ASSERT_EQ(index.LookUpAddressByPostNum(u"060-0001", a), PostNumIndex::LookUp::Found);
  EXPECT_EQ(a.town, u"北一条西"_qs);
  ASSERT_EQ(index.LookUpAddressByPostNum(u"020-0500", a), PostNumIndex::LookUp::Found);
  EXPECT_EQ(a.prefecture + a.city + a.town, u"岩手県岩手郡雫石町長山"_qs);
  EXPECT_EQ(a.telNum, u"0196-"_qs);  // the town's own code, not its municipality's 019
  PostAddress untouched;
  untouched.town = u"x"_qs;
  EXPECT_EQ(index.LookUpAddressByPostNum(u"060", untouched), PostNumIndex::LookUp::NotFound);
  EXPECT_EQ(index.LookUpAddressByPostNum(u"060-9999", untouched), PostNumIndex::LookUp::NotFound);
  EXPECT_EQ(index.LookUpAddressByPostNum(u"999-0000", untouched), PostNumIndex::LookUp::NoHead);
  EXPECT_EQ(untouched.town, u"x"_qs);
}

TEST_F(AddressData, HeadsOfADigitAfterItsFirstRunAreNotLoaded) {
  useCopy();
  fixture::SlotFile f(path);
  f.number(kHeads, 4);
  f.text(kHeads + 10 + 30 * 1, columns({{1, u"100"_qs}, {5, num(0, 6)}, {12, num(0, 8)}}));
  f.text(kHeads + 10 + 30 * 3, columns({{1, u"061"_qs}, {5, num(0, 6)}, {12, num(0, 8)}}));
  index.LoadPostHeads(u"0");
  ASSERT_EQ(index.PostHeadCount(), 1);
  EXPECT_EQ(index.PostHeadList()[0].head, u"020"_qs);
}

TEST_F(AddressData, DamagedRecordsAreSkippedNeverFilledFromTheirNeighbours) {
  useCopy();
  fixture::SlotFile f(path);
  f.number(kOdori, 12345);  // a number where a town record belongs
  EXPECT_EQ(rowsOf(file.walkTowns(4, kKita)).size(), 2u);
  EXPECT_FALSE(file.readTownRecord(kOdori).read);
  // A number entry pointing at it finds no town, and the shared number still
  // resolves through its other town.
  index.LoadPostHeads(u"0");
  PostAddress a;
  EXPECT_EQ(index.LookUpAddressByPostNum(u"060-0001", a), PostNumIndex::LookUp::Found);
  // A text longer than its slot is not a record.
  useCopy();
  fixture::SlotFile(path).text(kNagayama, QString(70, u'あ'));
  EXPECT_EQ(rowsOf(file.walkTowns(2, kNagayamaBuilding)).size(), 1u);
}

TEST_F(AddressData, TruncatedOrMissingFileGivesFewerRowsAndEmptyValues) {
  useCopy();
  QFile::resize(path, kNagayamaBuilding + 30);  // cut inside a record
  EXPECT_EQ(file.walkTowns(2, kNagayamaBuilding).size(), 0u);
  EXPECT_EQ(file.walkTowns(4, kKita).size(), 3u);
  // A count far beyond the file reads only what is there: 北一条西, 中央ビル and
  // 大通西 (函館市's nameless record is no row beside them).
  EXPECT_EQ(file.walkTowns(99999999, kKita).size(), 3u);
  index.LoadPostHeads(u"0");
  EXPECT_EQ(index.PostHeadCount(), 0);  // the index lay beyond the cut

  AddressDataFile missing(dir.filePath("none.sdb"));
  EXPECT_TRUE(missing.walkTowns(4, kKita).empty());
  EXPECT_EQ(missing.placeOfTown(kKita).telNum, QString());
  PostNumIndex none(dir.filePath("none.sdb"));
  PostAddress a;
  EXPECT_EQ(none.LookUpAddressByPostNum(u"060-0001", a), PostNumIndex::LookUp::NoHead);
}

TEST_F(AddressData, AFileReplacedByANewOneIsReadAgain) {
  EXPECT_EQ(file.readPrefectureSlot(1).name, u"北海道"_qs);
  const QString next = dir.filePath("next.sdb");
  QFile::copy(path, next);
  fixture::SlotFile(next).text(201, prefSlot(1, 9000, 2, 15000, u"北海道・改"_qs));
  QFile::remove(path);
  QFile::rename(next, path);
  EXPECT_EQ(file.readPrefectureSlot(1).name, u"北海道・改"_qs);
}

// The building towns are matched against town names as the address file writes
// them, in full-width kana: a half-width form (虎ﾉ門) would never split a building.
TEST(BuildingTowns, AreWrittenInTheAddressFilesFullWidthKana) {
  const QStringList& towns = lookupdata::buildingTowns();
  EXPECT_TRUE(towns.contains(QString::fromUtf16(u"虎ノ門")));
  for (const QString& town : towns)
    for (QChar c : town) EXPECT_FALSE(c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) << town.toStdString();
}

TEST_F(AddressData, NarrowingKeepsRowOrderWhenAHeadsNumbersDoNotAscend) {
  useCopy();
  fixture::SlotFile f(path);
  // Head 060's numbers in descending order: its shared number last.
  const std::pair<QString, qint64> numbers[] = {{u"060-6190"_qs, kBuilding},
                                                {u"060-6101"_qs, kFloor},
                                                {u"060-0001"_qs, kKita},
                                                {u"060-0001"_qs, kOdori}};
  for (int j = 0; j < 4; ++j)
    f.text(kNumbers + 90 + 30 * j, columns({{1, numbers[j].first}, {10, num(numbers[j].second, 8)}}));
  index.LoadPostHeads(u"0");
  int size = 0;
  qint64 pos = 0;
  ASSERT_TRUE(index.FindPostHead(u"060", size, pos));
  index.LoadPostNumbers(size, pos);
  const std::pair<const char16_t*, std::vector<qint64>> narrowing[] = {
      {u"", {kBuilding, kFloor, kKita, kOdori}},
      {u"6", {kBuilding, kFloor}},
      {u"0001", {kKita, kOdori}},
      {u"61", {kBuilding, kFloor}},
      {u"619", {kBuilding}},
      {u"9", {}}};
  for (const auto& [digits, kept] : narrowing) {
    index.FilterPostNumbers(digits);
    std::vector<qint64> got;
    for (const PostNumber& n : index.NarrowedList()) got.push_back(n.townPosition);
    EXPECT_EQ(got, kept) << QString::fromUtf16(digits).toStdString();
  }
}

TEST_F(AddressData, EachSearchTakesTheFileAsItIsAndItsPicksReadTheListsFile) {
  useCopy();
  index.LoadPostHeads(u"0");
  EXPECT_EQ(index.PostHeadCount(), 3);
  // The file is changed in place (each change stamped with a time of its own): the
  // next search sees it, and the address of a listed town is read from the
  // version its list came from until then.
  fixture::SlotFile(path).text(kKita, town(1, 1, u""_qs, u"060-0001"_qs, u"11"_qs, u"北二条西"_qs));
  stamp(path, 1);
  EXPECT_EQ(index.ReadAddressRecord(kKita).town, u"北一条西"_qs);
  index.LoadPostHeads(u"0");
  EXPECT_EQ(index.ReadAddressRecord(kKita).town, u"北二条西"_qs);
  fixture::SlotFile(path).number(kHeads, 2);
  stamp(path, 2);
  index.LoadPostHeads(u"0");
  EXPECT_EQ(index.PostHeadCount(), 2);
}

}  // namespace
