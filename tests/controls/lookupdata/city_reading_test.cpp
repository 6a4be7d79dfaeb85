// The city-reading file loaders on a small hand-made file: a city, a county town,
// a designated city with its wards, through each index; malformed and damaged
// records.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "controls/lookupdata/CityReadingFile.h"
#include "support/SlotFile.h"

using namespace lookupdata;
using fixture::columns;
using fixture::num;

namespace {

// Offsets where the fixture places each table and run of records; they are far enough apart that
// no run overlaps the next.
constexpr qint64 kPrefIndex = 1000, kKanjiIndex = 2000, kKanaIndex = 3000, kWards = 4000;
constexpr qint64 kHokkaidoCities = 5000, kIwateCities = 6000, kSatsuRun = 7000, kSapporoByName = 8000;

// Builds one entry of a leading-character index: the key at column 1, a three-digit record count
// at column 3 and a seven-digit position of the first record at column 10.
QString headEntry(const QString& key, int count, qint64 first) {
  return columns({{1, key}, {3, num(count, 3)}, {10, num(first, 7)}});
}

void writeCityFile(const QString& path) {
  fixture::SlotFile f(path);
  // Slots 11, 21, 31 and 41 hold where the prefecture index, the two leading-character indexes and
  // the ward records begin.
  f.number(11, kPrefIndex);
  f.number(21, kKanjiIndex);
  f.number(31, kKanaIndex);
  f.number(41, kWards);
  // The prefecture index starts with the prefecture count, 47; a prefecture outside 1..47 loads
  // nothing.
  f.number(kPrefIndex, 47);
  // Prefecture n's entry sits at kPrefIndex + 10 + 20 * (n - 1), with column 1 holding its first
  // record and column 8 its count; prefecture 2's entry is never written.
  f.text(kPrefIndex + 10, columns({{1, num(kHokkaidoCities, 7)}, {8, num(3, 3)}}));
  f.text(kPrefIndex + 10 + 20 * 2, columns({{1, num(kIwateCities, 7)}, {8, num(1, 3)}}));
  // Hokkaido: a designated city, a city, and a malformed record.
  f.text(kHokkaidoCities, u"サッポロシ,札幌市/1,1,2"_qs);
  // City records of one prefecture are 80 apart, so the third record lands at kHokkaidoCities +
  // 160.
  f.text(kHokkaidoCities + 80, u"ハコダテシ,函館市/9120/1"_qs);
  f.text(kHokkaidoCities + 160, u"サッポロ,札幌"_qs);  // no "/": not a city record
  f.text(kIwateCities, u"シズクイシチョウ,雫石町/9600/3/岩手郡"_qs);
  // Leading-kana index: サ has the designated city and a record of five sub-fields.
  f.number(kKanaIndex, 2);
  f.text(kKanaIndex + 10, headEntry(u"ハ"_qs, 1, kHokkaidoCities + 80));
  f.text(kKanaIndex + 40, headEntry(u"サ"_qs, 2, kSatsuRun));
  f.text(kSatsuRun, u"サッポロシ,札幌市/1,1,2"_qs);
  // Shares サッポロシ's run but has five "/" sub-fields, which the head loader must drop.
  f.text(kSatsuRun + 80, u"サッポロ,a/b/c/d/e"_qs);
  // Leading-kanji index: name-first records.
  f.number(kKanjiIndex, 1);
  f.text(kKanjiIndex + 10, headEntry(u"札"_qs, 1, kSapporoByName));
  // In name-first records the name comes before the reading, so the loaders read the fields in the
  // other order.
  f.text(kSapporoByName, u"札幌市/1,サッポロシ,1,2"_qs);
  // Wards of Sapporo.
  f.text(kWards, u"中央区/9000,チュウオウク"_qs);
  f.text(kWards + 60, u"北区/9240,キタク"_qs);
}

class CityReading : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file name is the one the loaders look for in the fixture directory.
    path = dir.filePath("VAdrNameDB4.sdb");
    writeCityFile(path);
    file.setPath(path);
  }
  QTemporaryDir dir;
  QString path;
  CityReadingFile file;
};

QStringList names(const std::vector<CityRow>& rows) {
  QStringList out;
  for (const auto& r : rows) out << r.Name;
  return out;
}

TEST_F(CityReading, ThreeKindsOfCityRecord) {
  file.LoadPrefCitiesByKana(1, u"");
  ASSERT_EQ(file.CityCount(), 2);  // the malformed record is left out
  const CityRow& sapporo = file.CityRows()[0];
  EXPECT_EQ(sapporo.Reading, u"サッポロシ"_qs);
  EXPECT_EQ(sapporo.Position, 1);  // first ward
  EXPECT_EQ(sapporo.Number, 2);    // ward count
  EXPECT_EQ(sapporo.County, QString());
  EXPECT_EQ(sapporo.PrefLabel, u"北海道"_qs);
  const CityRow& hakodate = file.CityRows()[1];
  EXPECT_EQ(hakodate.Position, 9120);
  EXPECT_EQ(hakodate.Number, 0);

  // Iwate is prefecture 3; its only record is a town whose fourth sub-field is the county, which
  // the loader appends to the prefecture label.
  file.LoadPrefCitiesByName(3, u"雫石町"_qs);
  ASSERT_EQ(file.FilteredCityCount(), 1);
  const CityRow& town = file.FilteredCityRows()[0];
  EXPECT_EQ(town.Name, u"雫石町"_qs);
  EXPECT_EQ(town.Position, 9600);
  EXPECT_EQ(town.County, u"岩手郡"_qs);
  EXPECT_EQ(town.PrefLabel, u"岩手県岩手郡"_qs);
}

TEST_F(CityReading, PrefixFiltersAndPrefectureLoads) {
  const std::pair<const char16_t*, int> cases[] = {
      {u"", 2}, {u"サ", 1}, {u"ハコダテシ", 1}, {u"ハコダテシX", 0}, {u"さ", 0}};
  for (auto [prefix, kept] : cases) {
    file.LoadPrefCitiesByKana(1, prefix);
    EXPECT_EQ(file.CityCount(), 2);
    EXPECT_EQ(file.FilteredCityCount(), kept) << QString::fromUtf16(prefix).toStdString();
  }
  file.LoadPrefCitiesByName(1, u"函"_qs);
  EXPECT_EQ(names(file.FilteredCityRows()), QStringList{u"函館市"_qs});
  // 0 and 48 lie outside the count of 47, and 2 has no entry written.
  for (qint64 bad : {0, 48, 2}) {
    file.LoadPrefCitiesByKana(bad, u"");
    EXPECT_EQ(file.CityCount(), 0) << bad;
  }
}

TEST_F(CityReading, HeadLoadersTakeTheRunOfTheFirstCharacter) {
  file.LoadCitiesByKanaHead(u"サッポ"_qs);
  // Only the key's run, the record of five sub-fields left out.
  EXPECT_EQ(names(file.CityRows()), QStringList{u"札幌市"_qs});
  EXPECT_EQ(file.FilteredCityCount(), 1);
  file.FilterKanaCityRows(u"サッポロシ"_qs);
  EXPECT_EQ(file.FilteredCityCount(), 1);
  file.FilterKanaCityRows(u"サッポロシチ"_qs);
  EXPECT_EQ(file.FilteredCityCount(), 0);
  EXPECT_EQ(file.CityCount(), 1);

  file.LoadCitiesByNameHead(u"札"_qs);
  ASSERT_EQ(file.CityCount(), 1);
  EXPECT_EQ(file.CityRows()[0].Reading, u"札幌市"_qs);  // name-first: the name is the key text
  EXPECT_EQ(file.CityRows()[0].Number, 2);
  file.FilterNameCityRows(u"札幌"_qs);
  EXPECT_EQ(file.FilteredCityCount(), 1);

  // The empty text has no first character, and neither ア nor half-width ｻ has an entry in the kana
  // index.
  for (const char16_t* text : {u"", u"ア", u"ｻ"}) {
    file.LoadCitiesByKanaHead(text);
    EXPECT_EQ(file.CityCount(), 0);
    EXPECT_EQ(file.FilteredCityCount(), 0);
  }
}

TEST_F(CityReading, WardsOfADesignatedCity) {
  file.LoadPrefCitiesByKana(1, u"サ"_qs);
  const CityRow& sapporo = file.FilteredCityRows()[0];
  // Sapporo's position is 1 and the ward slot 41 holds kWards, so the first ward resolves to
  // kWards.
  const qint64 first = file.wardPosition(sapporo.Position);
  EXPECT_EQ(first, kWards);
  auto wards = file.readWards(sapporo.Number, first);
  ASSERT_EQ(wards.size(), 2u);
  EXPECT_EQ(wards[1].Name, u"北区"_qs);
  EXPECT_EQ(wards[1].Reading, u"キタク"_qs);
  EXPECT_EQ(wards[1].Position, 9240);
}

TEST_F(CityReading, DamagedOrMissingFileGivesFewerRowsNeverOldOnes) {
  file.LoadPrefCitiesByKana(1, u"");
  ASSERT_EQ(file.CityCount(), 2);
  const QString damaged = dir.filePath("damaged.sdb");
  QFile::copy(path, damaged);
  // Overwriting Hakodate's record with a number leaves only Sapporo readable; the old second row
  // must not survive.
  fixture::SlotFile(damaged).number(kHokkaidoCities + 80, 5);  // a number where a record belongs
  file.setPath(damaged);
  file.LoadPrefCitiesByKana(1, u"");
  EXPECT_EQ(names(file.CityRows()), QStringList{u"札幌市"_qs});
  // Cutting the file ten bytes into Sapporo's record leaves no complete record at all.
  QFile::resize(damaged, kHokkaidoCities + 10);
  file.LoadPrefCitiesByKana(1, u"");
  EXPECT_EQ(file.CityCount(), 0);
  // A missing file empties the rows instead of keeping the last load.
  file.setPath(dir.filePath("none.sdb"));
  file.LoadCitiesByKanaHead(u"サ"_qs);
  EXPECT_EQ(file.CityCount(), 0);
  EXPECT_TRUE(file.readWards(2, kWards).empty());
}

}  // namespace
