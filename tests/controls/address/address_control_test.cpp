// The address control driven as its hosts drive it: created by class name
// through the registry the build wrote, given the hand-made data files, fed the
// address text one character at a time, its grid rows clicked with the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "controls/address/AddressText.h"
#include "platform/automation/ControlSite.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/AddressFixture.h"
#include "support/GridCells.h"
#include "support/GridMouse.h"
#include "support/HostedControl.h"

using namespace automation;
using namespace addressfixture;

namespace {

constexpr int64_t kBlue = 0xFF0000;

class AddressControl : public HostedControlTest {
 protected:
  void SetUp() override {
    HostedControlTest::SetUp();
    writeAll(dir.path());
    showWindow();
    a = open("SetAddress61", events);
    grid = a->control()->findChild<flexgrid::FlexGrid*>("CityNameGrid");
    box = a->control()->findChild<QLineEdit*>("Address1Txt");
    ASSERT_TRUE(grid && box);
    a->setProperty("SearchAdrType", Variant(int16_t(1)));
    a->setProperty("CurrentPrefecture", Variant(int16_t(13)));
  }

  // A site set up as the hosts set theirs at load.
  std::unique_ptr<ControlSite> open(const QString& name, QStringList& log) {
    auto site = host("Pelorin.SetAddress6", name, log, true);
    site->setProperty("AddressDB", dir.filePath("JpnAdrDB4.sdb"));
    site->setProperty("CityFuriganaDB", dir.filePath("VAdrNameDB4.sdb"));
    site->setProperty("TownKajiDB", dir.filePath("TownHeadKana2.sdb"));
    site->setProperty("GridFont", Variant(12.0f));
    site->setProperty("VisibleText", false);
    return site;
  }

  void method(int m, int pref = 13) {
    a->setProperty("SearchAdrType", Variant(int16_t(m)));
    a->setProperty("CurrentPrefecture", Variant(int16_t(pref)));
  }

  // Types the text one character at a time, as the host calls after each kana;
  // the events of the last call stay in `events`.
  void type(const QString& text, ControlSite* site = nullptr) {
    for (qsizetype i = 1; i <= text.size(); ++i) {
      events.clear();
      Args arg{Variant(text.left(i))};
      (site ? site : a.get())->call("SearchAddress", arg);
    }
  }
  void check(const QString& text) {
    events.clear();
    Args arg{Variant(text)};
    a->call("CheckAddress", arg);
  }

  // The visible column's texts of the rows on show (column 1; with `city` the
  // method-4 city column before it); empty when the grid is hidden.
  QStringList shown(bool city = false) const {
    QStringList out;
    if (!grid->isVisible()) return out;
    for (int r = 0; r < grid->rows(); ++r)
      out << (city ? grid->textMatrix(r, 0) + u' ' : QString()) + grid->textMatrix(r, 1);
    return out;
  }
  int64_t colourAt(int r, int c) const { return cellForeColorAt(grid, r, c); }

  void click(int row) {
    events.clear();
    grid->setTopRow(row);
    clickGridCell(grid, row, 1);
  }
  void enter(int row) {
    events.clear();
    a->call("InCityGridFocus");
    grid->setRow(row);
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(grid, &e);
  }

  std::unique_ptr<ControlSite> a;
  flexgrid::FlexGrid* grid = nullptr;
  QLineEdit* box = nullptr;
};

// ---- Method 1: from the prefectures ------------------------------------------------

TEST_F(AddressControl, PrefecturesByReadingThenTheCitiesOfTheOneLeft) {
  type(u"ト"_qs);
  EXPECT_EQ(shown(), (QStringList{u"栃木県"_qs, u"東京都"_qs, u"富山県"_qs, u"鳥取県"_qs, u"徳島県"_qs}));
  EXPECT_EQ(events, QStringList{"Push(1)"});
  EXPECT_NEAR(grid->height(), 10 * grid->rowHeight(0) + 20, 15);  // a prefecture list is ten rows tall
  type(u"トウ"_qs);
  // The prefecture is reported before its cities are listed.
  EXPECT_EQ(events, (QStringList{u"OutPrefecture(東京都,トウキョウト)"_qs, "Push(2)"}));
  EXPECT_EQ(shown(), (QStringList{u"港区"_qs, u"新宿区"_qs, u"三宅村"_qs}));
  type(u"ﾄ"_qs);  // half-width kana match nothing
  EXPECT_TRUE(events.isEmpty());
  EXPECT_FALSE(grid->isVisible());
}

TEST_F(AddressControl, AllAndTheWrittenNamePath) {
  check(u"All"_qs);
  EXPECT_EQ(shown().size(), 47);
  EXPECT_EQ(events, QStringList{"Push(1)"});
  type(u"All"_qs);  // not a reading: the name path, where it matches nothing
  EXPECT_FALSE(grid->isVisible());
  type(u"東"_qs);
  EXPECT_EQ(events, (QStringList{u"OutPrefecture(東京都,東京都)"_qs, "Push(2)"}));
  click(2);  // a city without wards: its towns
  EXPECT_EQ(events.first(), u"OutPrefectCity(東京都,三宅村,ミヤケムラ)"_qs);
  EXPECT_EQ(shown(), QStringList{u"坪田"_qs});  // the unreadable second record shows no row
}

TEST_F(AddressControl, ACityOfThePrefectureByReadingListsItsTowns) {
  type(u"東京都ミ"_qs);
  EXPECT_EQ(shown(), (QStringList{u"港区"_qs, u"三宅村"_qs}));
  EXPECT_EQ(events, QStringList{"Push(2)"});
  type(u"東京都ミナ"_qs);
  EXPECT_EQ(events, (QStringList{u"OutPrefectCity(東京都,港区,ミナトク)"_qs,
                                 u"OutPrefectCity(東京都,港区,ミナトク)"_qs, "OutGridFocus()", "Push(4)"}));
  EXPECT_EQ(shown(),
            (QStringList{u"赤坂"_qs, u"赤坂アークヒルズ"_qs, u"愛宕(次のビルを除く)"_qs, u"愛宕山"_qs}));
  EXPECT_EQ(colourAt(1, 1), kBlue);
  EXPECT_EQ(colourAt(0, 1), 0);
  EXPECT_EQ(grid->textMatrix(1, 3), u"3"_qs);
  EXPECT_EQ(grid->colWidth(1), 240 * 9 + 120 * 2 + 130);  // the longest name at 12 points
}

TEST_F(AddressControl, ARefilledListKeepsTheGridShownAndEventsSeeItAsTheHostWill) {
  type(u"東京都ミ"_qs);
  ASSERT_TRUE(grid->isVisible());
  // The towns' layout hides the grid before the city is reported, and the list
  // shows it again: the report's handler finds it hidden, the list on show.
  QList<bool> seen;
  auto look = [&](Args&) {
    EXPECT_EQ(grid->isVisible(), a->getProperty("GridVisible").toBool());
    seen << grid->isVisible();
  };
  a->bindEvent("OutPrefectCity", look);
  a->bindEvent("Push", look);
  Args typed{Variant(u"東京都ミナ"_qs)};
  a->call("SearchAddress", typed);
  EXPECT_EQ(seen, (QList<bool>{false, false, true}));
  EXPECT_TRUE(grid->isVisible());
  // A search that lays the grid out and lists nothing leaves it hidden.
  method(4);
  type(u"縁"_qs);
  EXPECT_FALSE(grid->isVisible());
  EXPECT_FALSE(a->getProperty("GridVisible").toBool());
}

TEST_F(AddressControl, ADesignatedCityListsItsWardsAndAWardItsTowns) {
  type(u"神奈川県ヨ"_qs);
  EXPECT_EQ(events, (QStringList{u"OutPrefectCity(神奈川県,横浜市,ヨコハマシ)"_qs,
                                 u"OutPrefectCity(神奈川県,横浜市,ヨコハマシ)"_qs, "Push(3)"}));
  EXPECT_EQ(shown(), (QStringList{u"中区"_qs, u"西区"_qs}));
  click(1);
  EXPECT_EQ(events,
            (QStringList{u"OutPrefectCity(神奈川県,横浜市西区,ニシク)"_qs, "OutGridFocus()", "Push(4)"}));
  EXPECT_EQ(shown(), (QStringList{u"高島"_qs, u"みなとみらい"_qs}));
  click(1);
  EXPECT_EQ(events, QStringList{u"OutAllAdrDataSets(神奈川県,横浜市西区,みなとみらい,220-0012,045-)"_qs});
  EXPECT_FALSE(grid->isVisible());
}

// ---- Picks on the town and floor levels ------------------------------------------------

TEST_F(AddressControl, TownBuildingAndFloorPicks) {
  type(u"東京都ミナ"_qs);
  click(0);
  EXPECT_EQ(events, QStringList{u"OutAllAdrDataSets(東京都,港区,赤坂,107-0052,03-)"_qs});
  EXPECT_FALSE(grid->isVisible());

  type(u"東京都ミナ"_qs);
  click(1);  // the building: its floors, then the building split at its building town
  EXPECT_EQ(events, (QStringList{"Push(6)", u"OutBuildingAdrDataSet(東京都,港区,赤坂,アークヒルズ,03-)"_qs}));
  EXPECT_EQ(shown(), (QStringList{u"(地階・階層不明)"_qs, u"(1階)"_qs, u"(2階)"_qs}));
  EXPECT_EQ(grid->textMatrix(2, 0), u"107-6002"_qs);
  click(2);
  EXPECT_EQ(events, QStringList{u"OutBuildingFlowerData(107-6002,(2階))"_qs});
  EXPECT_FALSE(grid->isVisible());

  // Japan Post's notes help the pick but are no part of the address: the town
  // listed as 愛宕(次のビルを除く) is written 愛宕, the building's own record
  // (地階・階層不明) adds no floor to the building.
  type(u"東京都ミナ"_qs);
  click(2);
  EXPECT_EQ(events, QStringList{u"OutAllAdrDataSets(東京都,港区,愛宕,105-0002,03-)"_qs});
  type(u"東京都ミナ"_qs);
  click(1);
  click(0);
  EXPECT_EQ(events, QStringList{u"OutBuildingFlowerData(107-6090,)"_qs});
}

TEST_F(AddressControl, EnterPicksLikeAClickAndLeavesTheSelectionIdleOnABuilding) {
  check(u"東京都新宿区"_qs);  // a city and nothing after it: all its towns
  EXPECT_EQ(events, QStringList{"Push(5)"});
  EXPECT_EQ(shown(), (QStringList{u"西新宿"_qs, u"西新宿タワー"_qs, u"新宿"_qs}));
  enter(1);
  EXPECT_EQ(events, (QStringList{"Push(6)", u"OutBuildingAdrDataSet(東京都,新宿区,西新宿,タワー,03-)"_qs}));
  EXPECT_EQ(grid->highLight(), 0);
  enter(2);
  EXPECT_EQ(events, QStringList{u"OutBuildingFlowerData(163-9010,(10階))"_qs});
}

TEST_F(AddressControl, TownsOfAWrittenCityNarrowedByReading) {
  type(u"東京都港区アカ"_qs);
  // Each town once, although the reading's candidates name 赤 twice.
  EXPECT_EQ(shown(), (QStringList{u"赤坂"_qs, u"赤坂アークヒルズ"_qs}));
  EXPECT_EQ(events, QStringList{"Push(5)"});
  type(u"東京都港区アタゴヤマ"_qs);  // one town of a long reading is taken at once
  EXPECT_EQ(events, QStringList{u"OutAllAdrDataSets(東京都,港区,愛宕山,105-0002,03-)"_qs});
  EXPECT_FALSE(grid->isVisible());
  type(u"神奈川県鎌倉市オオフナ"_qs);  // a building alone: its floors at once
  EXPECT_EQ(events, (QStringList{"Push(6)", u"OutBuildingAdrDataSet(神奈川県,鎌倉市,大船ビル,,0467-)"_qs}));
  EXPECT_EQ(shown(), (QStringList{u"(地階・階層不明)"_qs, u"(1階)"_qs}));  // no row for the unreadable floor
  click(1);
  EXPECT_EQ(events, QStringList{u"OutBuildingFlowerData(247-6001,(1階))"_qs});
}

TEST_F(AddressControl, OneWardOfAReadingIsReportedAndItsTownsListed) {
  type(u"神奈川県横浜市ニ"_qs);
  EXPECT_EQ(events,
            (QStringList{u"OutPrefectCity(神奈川県,横浜市西区,ニシク)"_qs, "OutGridFocus()", "Push(4)"}));
  EXPECT_EQ(shown(), (QStringList{u"高島"_qs, u"みなとみらい"_qs}));
  click(0);
  EXPECT_EQ(events, QStringList{u"OutAllAdrDataSets(神奈川県,横浜市西区,高島,220-0011,045-)"_qs});
  type(u"神奈川県横浜市ヌ"_qs);  // no ward: an empty list
  EXPECT_EQ(events, QStringList{"Push(4)"});
  EXPECT_TRUE(shown().isEmpty() && grid->isVisible());
}

// ---- Methods 2 to 4 ----------------------------------------------------------------------

TEST_F(AddressControl, AllJapanCitiesByReadingAndByName) {
  method(2);
  type(u"ミ"_qs);
  EXPECT_EQ(shown(), (QStringList{u"港区"_qs, u"三宅村"_qs}));
  EXPECT_EQ(grid->textMatrix(1, 0), u"東京都三宅支庁"_qs);  // the prefecture label, with the county
  type(u"ミナ"_qs);                                         // one city: straight to its towns
  EXPECT_EQ(events.last(), "Push(4)");
  EXPECT_EQ(shown().size(), 4);
  type(u"横"_qs);  // by name: a designated city goes to its wards
  EXPECT_EQ(events.last(), "Push(3)");
  click(0);
  EXPECT_EQ(shown(), (QStringList{u"山下町"_qs, u"本町"_qs}));
}

TEST_F(AddressControl, ACityOfOneTownIsNoDeadEnd) {
  for (int m : {2, 3, 4}) {
    method(m);
    type(u"東京都ミヤ"_qs);
    EXPECT_EQ(events, (QStringList{u"OutPrefectCity(東京都,三宅村,ミヤケムラ)"_qs, "Push(5)"})) << m;
    EXPECT_EQ(shown(), QStringList{u"坪田"_qs});
    click(0);
    EXPECT_EQ(events, QStringList{u"OutAllAdrDataSets(東京都,三宅村,坪田,100-1211,04994-)"_qs});
  }
}

TEST_F(AddressControl, CitiesOfTheChosenPrefecture) {
  method(3, 14);
  type(u"カ"_qs);
  EXPECT_EQ(events.first(), u"OutPrefectCity(神奈川県,鎌倉市,カマクラシ)"_qs);
  EXPECT_EQ(shown(), (QStringList{u"雪ノ下"_qs, u"大船ビル"_qs}));
  type(u"鎌"_qs);
  EXPECT_EQ(shown().size(), 2);
  method(3, 13);
  type(u"シ"_qs);
  EXPECT_EQ(shown().size(), 3);  // 新宿区: its towns
}

TEST_F(AddressControl, TownsOfThePrefectureByReading) {
  method(4, 13);
  type(u"アカサカ"_qs);
  EXPECT_EQ(shown(true), (QStringList{u"港区 赤坂"_qs, u"港区 赤坂アークヒルズ"_qs}));
  EXPECT_EQ(colourAt(1, 1), kBlue);
  EXPECT_EQ(events, QStringList{"Push(5)"});
  click(1);
  EXPECT_EQ(events, (QStringList{"Push(6)", u"OutBuildingAdrDataSet(東京都,港区,赤坂,アークヒルズ,03-)"_qs}));
  type(u"アタゴヤマ"_qs);  // five kana and one town: taken at once
  EXPECT_EQ(events, QStringList{u"OutAllAdrDataSets(東京都,港区,愛宕山,105-0002,03-)"_qs});
  type(u"アタゴ"_qs);  // three kana always list
  EXPECT_EQ(shown(true), (QStringList{u"港区 愛宕(次のビルを除く)"_qs, u"港区 愛宕山"_qs}));
  type(u"西"_qs);  // a written name: the towns it begins, in their group's order
  EXPECT_EQ(shown(true), (QStringList{u"新宿区 西新宿"_qs, u"新宿区 西新宿タワー"_qs}));
  type(u"赤"_qs);  // a group that names a building without its floors loses no town
  EXPECT_EQ(shown(true), (QStringList{u"港区 赤坂アークヒルズ"_qs, u"港区 赤坂"_qs}));
  type(u"ヌ"_qs);  // nothing fits: the list goes
  EXPECT_TRUE(events.isEmpty());
  EXPECT_FALSE(grid->isVisible());
}

// A town is listed exactly while its reading begins with the typed kana, at every
// kana of it: アカサ, which no kanji split of the reading reads, lists 赤坂 and
// its building, by method 4 and after 東京都港区. A pair that reads 愛 as アカ
// makes 愛宕山 fit アカゴヤマ by its kanji; its reading アタゴヤマ keeps it out of
// the list, and only typed as it reads is it taken.
TEST_F(AddressControl, ATownIsListedWhileItsReadingBeginsWithTheTypedKana) {
  method(4);
  type(u"ア"_qs);
  EXPECT_EQ(shown(true).size(), 4);  // and 愛宕, 愛宕山
  for (const QString& typed : {u"アカ"_qs, u"アカサ"_qs, u"アカサカ"_qs}) {
    type(typed);
    EXPECT_EQ(shown(true), (QStringList{u"港区 赤坂"_qs, u"港区 赤坂アークヒルズ"_qs}))
        << typed.toStdString();
  }
  method(1);
  type(u"東京都港区アカサ"_qs);
  EXPECT_EQ(events, QStringList{"Push(5)"});
  EXPECT_EQ(shown(), (QStringList{u"赤坂"_qs, u"赤坂アークヒルズ"_qs}));

  writeTownKanjiFile(dir.filePath("TownHeadKana2.sdb"), {{u"アカ", u"愛"}});
  a->setProperty("TownKajiDB", dir.filePath("TownHeadKana2.sdb"));
  for (int m : {4, 1}) {
    method(m);
    type(m == 4 ? u"アカゴヤマ"_qs : u"東京都港区アカゴヤマ"_qs);
    EXPECT_TRUE(events.isEmpty()) << m;
    EXPECT_FALSE(grid->isVisible()) << m;
    type(m == 4 ? u"アタゴヤマ"_qs : u"東京都港区アタゴヤマ"_qs);  // typed as it reads: taken at once
    EXPECT_EQ(events, QStringList{u"OutAllAdrDataSets(東京都,港区,愛宕山,105-0002,03-)"_qs}) << m;
  }
}

// A town whose record keeps no reading (宮ノ下) is listed by the kanji of its
// name, and never taken without a pick.
TEST_F(AddressControl, ATownWithoutAReadingIsListedByTheKanjiOfItsName) {
  method(4, 14);
  type(u"ミヤ"_qs);
  EXPECT_EQ(shown(true), QStringList{u"足柄下郡箱根町 宮ノ下"_qs});
  method(1);
  type(u"神奈川県箱根町ミヤ"_qs);
  EXPECT_EQ(shown(), QStringList{u"宮ノ下"_qs});
  click(0);
  EXPECT_EQ(events, QStringList{u"OutAllAdrDataSets(神奈川県,足柄下郡箱根町,宮ノ下,250-0404,0460-)"_qs});
}

// A county town is written as the directory names it, with its county; the kana
// typed after it narrow its towns as they do after any city.
TEST_F(AddressControl, TheTownsOfACountyTownWrittenWithItsCounty) {
  type(u"神奈川県ハ"_qs);  // one city of the reading: its towns, the city with its county
  EXPECT_EQ(events, (QStringList{u"OutPrefectCity(神奈川県,箱根町,ハコネマチ)"_qs,
                                 u"OutPrefectCity(神奈川県,足柄下郡箱根町,ハコネマチ)"_qs, "OutGridFocus()",
                                 "Push(4)"}));
  type(u"神奈川県足柄下郡箱根町セ"_qs);
  EXPECT_EQ(events, QStringList{"Push(5)"});
  EXPECT_EQ(shown(), QStringList{u"仙石原"_qs});
  type(u"神奈川県足柄下郡箱根町センゴク"_qs);  // four kana and one town that reads so
  EXPECT_EQ(events, QStringList{u"OutAllAdrDataSets(神奈川県,足柄下郡箱根町,仙石原,250-0631,0460-)"_qs});
  for (int m : {2, 3, 4}) {
    method(m, 14);
    type(u"神奈川県足柄下郡箱根町ミヤ"_qs);
    EXPECT_EQ(shown(), QStringList{u"宮ノ下"_qs}) << m;
  }
  type(u"神奈川県三宅支庁箱根町ミヤ"_qs);  // a county not its own
  EXPECT_TRUE(events.isEmpty());
}

// ---- Cities whose readings begin alike ------------------------------------------------------

// The control on the address files built from the sample of tests/data/address,
// by method 2: 敦賀市 (福井県, ツルガシ: 松原町, 松葉町) and 鶴ヶ島市 (埼玉県,
// ツルガシマシ: 脚折), whose reading begins with 敦賀市's whole one; 堺市 (大阪府,
// サカイシ, its ward 堺区 サカイク: 浅香山町) and 坂井市 (福井県, サカイシ:
// 坂井町福島), which read alike.
class AddressControlOnSample : public AddressControl {
 protected:
  void SetUp() override {
    AddressControl::SetUp();
    ASSERT_TRUE(copyBuiltSample(dir.path()));
    a->setProperty("TownKajiDB", dir.filePath("TownHeadKana2.sdb"));
    method(2);
  }
};

// Fault: ツルガシマ took 鶴ヶ島市 at once, so 敦賀市's 松葉町 typed after its
// reading (ツルガシマツバチョウ) wrote 埼玉県鶴ヶ島市ツバチョウ. While the text can
// still be the shorter city followed by one of its towns, the cities it can be
// are listed and none is taken; once it can be one city alone, that city is
// taken and the kana past its reading list its towns.
TEST_F(AddressControlOnSample, ATakeWaitsWhileTheTextCanBeAShorterCityAndItsTown) {
  type(u"ツルガシ"_qs);
  EXPECT_EQ(shown(), (QStringList{u"鶴ヶ島市"_qs, u"敦賀市"_qs}));
  type(u"ツルガシマ"_qs);  // 鶴ヶ島市 on its way, or 敦賀市 and マ of its towns
  EXPECT_EQ(events, QStringList{"Push(2)"});
  EXPECT_EQ(shown(), (QStringList{u"鶴ヶ島市"_qs, u"敦賀市"_qs}));
  type(u"ツルガシマツ"_qs);
  EXPECT_EQ(events.value(0), u"OutPrefectCity(福井県,敦賀市,ツルガシ)"_qs);
  EXPECT_EQ(shown(), (QStringList{u"松原町"_qs, u"松葉町"_qs}));
  EXPECT_EQ(events.value(events.size() - 1), "Push(5)");
  type(u"ツルガシマシ"_qs);  // no town of 敦賀市 reads マシ: 鶴ヶ島市 alone
  EXPECT_EQ(events.value(0), u"OutPrefectCity(埼玉県,鶴ヶ島市,ツルガシマシ)"_qs);
  EXPECT_EQ(shown(), QStringList{u"脚折"_qs});
  type(u"ツルガシマヤ"_qs);  // neither goes on so
  EXPECT_TRUE(events.isEmpty());
  // 堺市, a designated city, and 坂井市 both read サカイシ: the ward's reading
  // (堺区 サカイク) or a town's (坂井町福島 サカイチョウフクシマ) after it.
  type(u"サカイシサカイ"_qs);
  EXPECT_EQ(shown(), (QStringList{u"坂井市"_qs, u"堺市"_qs}));
  type(u"サカイシサカイク"_qs);
  EXPECT_EQ(events.mid(0, 2), (QStringList{u"OutPrefectCity(大阪府,堺市,サカイシ)"_qs,
                                           u"OutPrefectCity(大阪府,堺市堺区,サカイク)"_qs}));
  EXPECT_EQ(shown(), QStringList{u"浅香山町"_qs});
  type(u"サカイシサカイクア"_qs);  // the ward's whole reading, and a town's after it
  EXPECT_EQ(events.mid(0, 2), (QStringList{u"OutPrefectCity(大阪府,堺市,サカイシ)"_qs,
                                           u"OutPrefectCity(大阪府,堺市堺区,サカイク)"_qs}));
  EXPECT_EQ(shown(), QStringList{u"浅香山町"_qs});
}

// A city typed past its reading is compared as users type it: 沼津市 reads
// ヌマヅシ, typed ヌマズシ, and the kana typed past it list its towns.
TEST_F(AddressControlOnSample, ACityTypedPastItsReadingIsReadAsTyped) {
  type(u"ヌマズシオオテ"_qs);
  EXPECT_EQ(events.value(0), u"OutPrefectCity(静岡県,沼津市,ヌマヅシ)"_qs);
  EXPECT_EQ(shown(), QStringList{u"大手町"_qs});
}

// A city picked from that list: the shorter one lists its towns for the kana
// typed past its reading, the longer one all of its towns; with the own box
// shown, the kana past the reading stay behind the city written into it.
TEST_F(AddressControlOnSample, ACityPickedForAReadingPastItListsItsTownsForWhatFollows) {
  type(u"ツルガシマ"_qs);
  click(1);
  EXPECT_EQ(events.value(0), u"OutPrefectCity(福井県,敦賀市,ツルガシ)"_qs);
  EXPECT_EQ(shown(), (QStringList{u"松原町"_qs, u"松葉町"_qs}));
  type(u"ツルガシマ"_qs);
  click(0);
  EXPECT_EQ(events.value(0), u"OutPrefectCity(埼玉県,鶴ヶ島市,ツルガシマシ)"_qs);
  EXPECT_EQ(shown(), QStringList{u"脚折"_qs});
  a->setProperty("VisibleText", true);
  type(u"ツルガシマツ"_qs);
  EXPECT_EQ(box->text(), u"福井県敦賀市マツ"_qs);
}

// ---- Own box, properties, instances ------------------------------------------------------

TEST_F(AddressControl, WithTheOwnBoxResultsAreWrittenIntoIt) {
  a->setProperty("VisibleText", true);
  type(u"トウ"_qs);
  EXPECT_EQ(box->text(), u"東京都"_qs);
  EXPECT_FALSE(events.contains(u"OutPrefecture(東京都,トウキョウト)"_qs));
  box->setText(u"東京都ミナ"_qs);
  box->setCursorPosition(int(box->text().size()));
  QKeyEvent enterKey(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(box, &enterKey);
  EXPECT_EQ(box->text(), u"東京都港区"_qs);  // the kana before the caret replaced
  click(1);  // the building, unsplit, and no building event with the box shown
  EXPECT_EQ(box->text(), u"東京都港区赤坂アークヒルズ"_qs);
  EXPECT_EQ(events, QStringList{"Push(6)"});
  click(1);
  EXPECT_EQ(events, QStringList{u"OutBuildingFlowerData(107-6001,(1階))"_qs});  // a floor is always an event
  EXPECT_EQ(box->text(), u"東京都港区赤坂アークヒルズ"_qs);
}

TEST_F(AddressControl, BackspaceInTheOwnBoxAnalysesTheTextAfresh) {
  a->setProperty("VisibleText", true);
  type(u"東京都ミ"_qs);
  box->setText(u"ト"_qs);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
  events.clear();
  QApplication::sendEvent(box, &up);
  EXPECT_EQ(events, QStringList{"Push(1)"});
  EXPECT_EQ(shown().size(), 5);
}

TEST_F(AddressControl, SettingsOutOfRangeAreRefused) {
  for (int bad : {0, 5, -1}) a->setProperty("SearchAdrType", Variant(int16_t(bad)));
  EXPECT_EQ(a->getProperty("SearchAdrType").toInt16(), 1);
  for (int bad : {0, 48}) a->setProperty("CurrentPrefecture", Variant(int16_t(bad)));
  EXPECT_EQ(a->getProperty("CurrentPrefecture").toInt16(), 13);
  type(u"ト"_qs);  // still searching by method 1
  EXPECT_EQ(events, QStringList{"Push(1)"});
  EXPECT_EQ(a->getProperty("GridFont").toSingle(), 12.0f);
}

TEST_F(AddressControl, InstancesShareSettingsButNotLists) {
  QStringList otherEvents;
  auto b = open("SetAddress62", otherEvents);
  b->setProperty("SearchAdrType", Variant(int16_t(2)));
  EXPECT_EQ(a->getProperty("SearchAdrType").toInt16(), 2);  // one setting for both
  method(1);
  type(u"東京都ミナ"_qs);           // this one lists 港区's towns
  type(u"神奈川県ヨ"_qs, b.get());  // the other one the wards of 横浜市
  click(0);                         // a pick here reads this instance's rows
  EXPECT_EQ(events, QStringList{u"OutAllAdrDataSets(東京都,港区,赤坂,107-0052,03-)"_qs});
}

TEST_F(AddressControl, TheCallersTextIsNeverChangedAndCheckCityKanaReportsTheFirstCity) {
  Args arg{Variant(u"トウ"_qs)};
  a->call("SearchAddress", arg);
  EXPECT_EQ(arg[0].toString(), u"トウ"_qs);
  Args k{Variant(u"ミ"_qs), Variant(), Variant(), Variant()};
  EXPECT_EQ(a->call("CheckCityKana", k).toInt16(), 1);  // 港区 leads the city list
  EXPECT_EQ(k[0].toString(), u"ミナトク"_qs);
  EXPECT_EQ(k[1].toDouble(), double(kMinato));
  Args none{Variant(u"ヌ"_qs), Variant(), Variant(), Variant()};
  EXPECT_EQ(a->call("CheckCityKana", none).toInt16(), 0);
}

TEST_F(AddressControl, WithoutDataFilesListsStayEmpty) {
  a->setProperty("AddressDB", dir.filePath("none.sdb"));
  a->setProperty("CityFuriganaDB", dir.filePath("none.sdb"));
  a->setProperty("TownKajiDB", dir.filePath("none.sdb"));
  type(u"トウ"_qs);  // the prefectures are built in
  EXPECT_EQ(events, QStringList{u"OutPrefecture(東京都,トウキョウト)"_qs});
  method(4);
  type(u"アカサカ"_qs);
  EXPECT_TRUE(events.isEmpty());
  EXPECT_FALSE(grid->isVisible());
}

// ---- On the test data set the builder makes from Japan Post's rows -----------------------------

// Towns typed as a user says them: 南一条西 (ミナミ１ジョウニシ) and 北十条西 with their
// numbers in words, 流通センター and サンポート as far as a ー, 赤坂ミッドタウン・タワー
// without its ・; 東麓郷 (ヒガシロクゴウ) beside 東六条北 (ヒガシ６ジョウキタ).
class AddressControlOnTestData : public AddressControl {
 protected:
  void SetUp() override {
    AddressControl::SetUp();
    const QString progDb = QStringLiteral(TAVIMO_BINARY_DIR "/data/test/ProgDB/");
    a->setProperty("AddressDB", progDb + "JpnAdrDB4.sdb");
    a->setProperty("CityFuriganaDB", progDb + "VAdrNameDB4.sdb");
    a->setProperty("TownKajiDB", progDb + "TownHeadKana2.sdb");
  }

  // The texts typed on the way to `text` (from its `from`th character, each
  // that the control reads as a reading) at which the town is not offered:
  // neither in the list nor taken without a pick.
  QStringList notOfferedAt(const QString& text, const QString& town, int from = 1) {
    QStringList missed;
    for (qsizetype i = from; i <= text.size(); ++i) {
      if (!address::isReadingText(QStringView(text).left(i))) continue;
      type(text.left(i));
      const QString taken = events.filter(QRegularExpression(u"^Out(All|Building)AdrDataSet"_qs)).join(u' ');
      if (taken.isEmpty() ? shown().contains(town) : QString(taken).remove(u',').contains(town)) continue;
      missed << text.left(i);
    }
    return missed;
  }
};

TEST_F(AddressControlOnTestData, NumbersInWordsLongVowelsAndNoDotsByMethodFour) {
  method(4, 1);
  for (const QString& typed : {u"ミナミイチジョウニシ"_qs, u"ミナミ1ジョウ"_qs, u"ミナミ１ジョウ"_qs})
    EXPECT_EQ(notOfferedAt(typed, u"南一条西"_qs), QStringList()) << typed.toStdString();
  EXPECT_EQ(notOfferedAt(u"キタジュウジョウ"_qs, u"北十条西"_qs), QStringList());
  EXPECT_EQ(notOfferedAt(u"リュウツウセンター"_qs, u"流通センター"_qs), QStringList());
  // ヒガシロク reads 東麓郷 and 東六条北 alike: both listed, neither taken.
  type(u"ヒガシロク"_qs);
  EXPECT_EQ(shown(true), (QStringList{u"美唄市 東六条北"_qs, u"富良野市 東麓郷"_qs}));
  EXPECT_EQ(notOfferedAt(u"ヒガシロクジョウキタ"_qs, u"東六条北"_qs), QStringList());
  EXPECT_EQ(notOfferedAt(u"ヒガシロクゴウ"_qs, u"東麓郷"_qs), QStringList());
  method(4, 37);
  EXPECT_EQ(notOfferedAt(u"サンポート"_qs, u"サンポート"_qs), QStringList());
  method(4, 13);
  EXPECT_EQ(notOfferedAt(u"アカサカミッドタウンタワー"_qs, u"赤坂ミッドタウン・タワー"_qs), QStringList());
}

// A town or a building taken reports its reading as the user goes on typing
// it, for the host to take the keys that spell on it (TakenReading): taken
// without a pick, and picked from the list.
TEST_F(AddressControlOnTestData, ATakeReportsTheReadingItWasTakenBy) {
  method(4, 1);
  type(u"アオヤギチ"_qs);
  ASSERT_EQ(events.filter(u"OutAllAdrDataSets"_qs).size(), 1);
  EXPECT_EQ(a->getProperty(u"TakenReading"_qs).toString(), u"アオヤギチョウ"_qs);
  method(4, 13);
  type(u"ロッポンギロ"_qs);
  ASSERT_EQ(events.filter(u"OutBuildingAdrDataSet"_qs).size(), 1);
  EXPECT_EQ(a->getProperty(u"TakenReading"_qs).toString(), u"ロッポンギロッポンギヒルズモリタワー"_qs);
  method(4, 1);
  type(u"ミナミイ"_qs);
  ASSERT_EQ(shown(), QStringList{u"南一条西"_qs});
  click(0);
  EXPECT_EQ(a->getProperty(u"TakenReading"_qs).toString(), u"ミナミイチジョウニシ"_qs);
}

// Every text on the way to a town's reading keeps its list: one that ends in a
// digit or a ・ as typed, or in a letter, typed as a letter or said by its name.
TEST_F(AddressControlOnTestData, TextsEndingInADigitADotOrALetterKeepTheirList) {
  struct Case {
    int pref;
    QString typed, town;
  } cases[] = {
      {1, u"ミナミ1ジョウ"_qs, u"南一条西"_qs},
      {1, u"キタ１０ジョウ"_qs, u"北十条西"_qs},
      {13, u"アカサカミッドタウン・タワー"_qs, u"赤坂ミッドタウン・タワー"_qs},
      {13, u"コウナンシナガワインターシティエートウ"_qs, u"港南品川インターシティＡ棟"_qs},
      {13, u"コウナンシナガワインターシティエイ"_qs, u"港南品川インターシティＡ棟"_qs},
      {13, u"コウナンシナガワインターシティaトウ"_qs, u"港南品川インターシティＡ棟"_qs},
      {13, u"コウナンシナガワインターシティビー"_qs, u"港南品川インターシティＢ棟"_qs},
  };
  for (const Case& c : cases) {
    method(4, c.pref);
    EXPECT_EQ(notOfferedAt(c.typed, c.town), QStringList()) << c.typed.toStdString();
  }
  // Each list holds only what the text can still reach.
  method(4, 1);
  type(u"キタ１"_qs);
  EXPECT_TRUE(shown().contains(u"北十条西"_qs));
  EXPECT_FALSE(shown().contains(u"北六条西"_qs));
  method(4, 13);
  type(u"コウナンシナガワインターシティ"_qs);
  EXPECT_EQ(shown(), (QStringList{u"港南品川インターシティＡ棟"_qs, u"港南品川インターシティＢ棟"_qs}));
  type(u"コウナンシナガワインターシティビ"_qs);
  EXPECT_EQ(events,
            QStringList{u"OutAllAdrDataSets(東京都,港区,港南品川インターシティＢ棟,108-6190,03-)"_qs});
  // After a written city, the same.
  method(1);
  const QString chuo = u"北海道札幌市中央区"_qs;
  EXPECT_EQ(notOfferedAt(chuo + u"ミナミ1ジョウ"_qs, u"南一条西"_qs, chuo.size() + 1), QStringList());
}

TEST_F(AddressControlOnTestData, NumbersInWordsLongVowelsAndNoDotsAfterTheWrittenCity) {
  method(1);
  const QString chuo = u"北海道札幌市中央区"_qs;
  EXPECT_EQ(notOfferedAt(chuo + u"ミナミイチジョウ"_qs, u"南一条西"_qs, chuo.size() + 1), QStringList());
  const QString kita = u"北海道札幌市北区"_qs;
  EXPECT_EQ(notOfferedAt(kita + u"キタジュウジョウ"_qs, u"北十条西"_qs, kita.size() + 1), QStringList());
  const QString takamatsu = u"香川県高松市"_qs;
  EXPECT_EQ(notOfferedAt(takamatsu + u"サンポー"_qs, u"サンポート"_qs, takamatsu.size() + 1), QStringList());
  const QString shiroishi = u"北海道札幌市白石区"_qs;
  EXPECT_EQ(notOfferedAt(shiroishi + u"リュウツウセンター"_qs, u"流通センター"_qs, shiroishi.size() + 1),
            QStringList());
}

// Japan Post's ranges of lots and lists of places are listed as Japan Post
// writes them, but a pick writes only the place their items share (種市, 湯本),
// or nothing (井道、奥井道、内井道), for the user to complete.
TEST_F(AddressControlOnTestData, ARangeOrAListIsListedButOnlyTheSharedPlaceIsWritten) {
  struct Case {
    QString city, listed, written;
  } cases[] = {
      {u"岩手県九戸郡洋野町"_qs, u"種市第８地割～第１４地割(玉川、戸類家)"_qs,
       u"OutAllAdrDataSets(岩手県,九戸郡洋野町,種市,028-7901,0194-)"_qs},
      {u"岩手県和賀郡西和賀町"_qs, u"湯本２９地割、湯本３０地割"_qs,
       u"OutAllAdrDataSets(岩手県,和賀郡西和賀町,湯本,029-5505,0197-)"_qs},
      {u"愛知県新城市"_qs, u"井道、奥井道、内井道"_qs,
       u"OutAllAdrDataSets(愛知県,新城市,,441-1324,0536-)"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.city.toStdString());
    check(c.city);  // a city and nothing after it: all its towns
    EXPECT_EQ(shown(), QStringList{c.listed});
    click(0);
    EXPECT_EQ(events, QStringList{c.written});
  }
}

// A building whose own name holds parentheses: the floor is the last
// parenthesised part of each record, the rest the building.
TEST_F(AddressControlOnTestData, ABuildingWhoseNameHoldsParenthesesKeepsItsFloors) {
  check(u"愛知県名古屋市中村区"_qs);
  ASSERT_EQ(shown(), QStringList{u"名駅ミッドランドスクエア(高層棟)"_qs});
  EXPECT_EQ(colourAt(0, 1), kBlue);
  click(0);
  EXPECT_EQ(events, (QStringList{"Push(6)",
                                 u"OutBuildingAdrDataSet(愛知県,名古屋市中村区,名駅,"
                                 u"ミッドランドスクエア(高層棟),052-)"_qs}));
  EXPECT_EQ(shown(), (QStringList{u"(地階・階層不明)"_qs, u"(1階)"_qs, u"(3階)"_qs}));
  click(2);
  EXPECT_EQ(events, QStringList{u"OutBuildingFlowerData(450-6203,(3階))"_qs});
  // The towns of the prefecture by reading show it so too.
  method(4, 23);
  type(u"メイエキ"_qs);
  EXPECT_EQ(shown(true), QStringList{u"名古屋市中村区 名駅ミッドランドスクエア(高層棟)"_qs});
}

// A town whose reading begins with a number is found at the first digits typed
// where its reading begins, in either width: after its written city or ward by
// every method, and alone by method 4 (三条北 ３ジョウキタ beside ３条西).
TEST_F(AddressControlOnTestData, DigitsBeginTheReadingOfATownNamedWithANumber) {
  struct Case {
    QString typed, town;
  } cases[] = {
      {u"北海道天塩郡幌延町3"_qs, u"三条北"_qs}, {u"北海道天塩郡幌延町３"_qs, u"三条北"_qs},
      {u"北海道岩見沢市1"_qs, u"十一条東"_qs},   {u"北海道岩見沢市１１"_qs, u"十一条東"_qs},
      {u"北海道上川郡鷹栖町1"_qs, u"１２線"_qs}, {u"北海道上川郡鷹栖町１２"_qs, u"１２線"_qs},
      {u"北海道旭川市３"_qs, u"３条西"_qs},
  };
  for (int m = 1; m <= 4; ++m) {
    method(m, 1);
    for (const Case& c : cases) {
      SCOPED_TRACE(QStringLiteral("method %1: %2").arg(m).arg(c.typed).toStdString());
      type(c.typed);
      EXPECT_EQ(shown(), QStringList{c.town});
    }
  }
  // Digits after a town (a lot number) are no reading: the list is not opened.
  method(2, 1);
  type(u"北海道旭川市３条西2"_qs);
  EXPECT_EQ(shown(), QStringList());
  // Alone, by method 4: the towns of the prefecture whose reading begins so.
  method(4, 1);
  for (const QString& digit : {u"3"_qs, u"３"_qs}) {
    type(digit);
    EXPECT_EQ(shown(true), (QStringList{u"天塩郡幌延町 三条北"_qs, u"旭川市 ３条西"_qs}))
        << digit.toStdString();
    // Written on, it is the town named so, whichever width its digit has.
    type(digit + u"条"_qs);
    EXPECT_EQ(shown(true), QStringList{u"旭川市 ３条西"_qs}) << digit.toStdString();
  }
}

}  // namespace

// ---- From a shell, through the control host ------------------------------------------------

TEST(AddressControlHost, DrivesTheControlFromItsCommandLine) {
  QTemporaryDir dir;
  writeAll(dir.path());
  QProcess host;
  host.setProcessEnvironment([] {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("TAVIMO_CONTROL_REGISTRY");
    return env;
  }());
  host.start(QStringLiteral(TAVIMO_BINARY_DIR "/bin/tavimo_control_host"),
             {"--class", "Pelorin.SetAddress6", "--set", "AddressDB=" + dir.filePath("JpnAdrDB4.sdb"),
              "--set", "CityFuriganaDB=" + dir.filePath("VAdrNameDB4.sdb"), "--set", "VisibleText=False",
              "--call", u"SearchAddress=東京都ミナ"_qs, "--grid", "--pick", "1", "--call",
              u"CheckCityKana=ミ,0,0,0"_qs, "--quit"});
  ASSERT_TRUE(host.waitForFinished(20000));
  EXPECT_EQ(host.exitCode(), 0);
  const QStringList out = QString::fromUtf8(host.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  const QStringList expected = {
      u"> SearchAddress(東京都ミナ)"_qs,
      u"OutPrefectCity(東京都, 港区, ミナトク)"_qs,
      u"OutPrefectCity(東京都, 港区, ミナトク)"_qs,
      u"OutGridFocus()"_qs,
      u"Push(4)"_qs,
      u"grid: 4 rows"_qs,
      QStringLiteral("  0:  | 赤坂 | %1 | 0").arg(town(Akasaka)),
      QStringLiteral("  1:  | 赤坂アークヒルズ | %1 | 3  [blue]").arg(town(ArkHills)),
      QStringLiteral("  2:  | 愛宕(次のビルを除く) | %1 | 0").arg(town(Atago)),
      QStringLiteral("  3:  | 愛宕山 | %1 | 0").arg(town(AtagoYama)),
      u"> pick 1"_qs,
      u"Push(6)"_qs,
      u"OutBuildingAdrDataSet(東京都, 港区, 赤坂, アークヒルズ, 03-)"_qs,
      u"grid: 3 rows"_qs,
      u"  0: 107-6090 | (地階・階層不明)"_qs,
      u"  1: 107-6001 | (1階)"_qs,
      u"  2: 107-6002 | (2階)"_qs,
      u"> CheckCityKana(ミ, 0, 0, 0)"_qs,
      u"= 1"_qs,  // 港区 still leads the city rows of this search
      u"& KanaCity = ミナトク"_qs,
      QStringLiteral("& Rec1 = %1").arg(kMinato),
      u"grid: 3 rows"_qs,
  };
  EXPECT_EQ(out.mid(0, expected.size()), expected);
}
