// The postal-number control driven as its hosts drive it: created by class name
// through the registry the build wrote, fed the postal number digit by digit,
// its grid picked by mouse and keys, on a small address file written here.
#include <gtest/gtest.h>

#include "controls/lookupdata/AddressDataFile.h"
#include "platform/forms/Controls.h"
#include "support/AddressFileWriter.h"
#include "support/GridMouse.h"
#include "support/HostedControl.h"

using namespace automation;

namespace {

class PostNumTest : public HostedControlTest {
 protected:
  void SetUp() override {
    HostedControlTest::SetUp();
    file = dir.filePath("JpnAdrDB4.sdb");
    ASSERT_TRUE(fixture::sampleAddresses().write(file));
    site = host("Baltice.SetPostNum4", "SetPostNum41", events);
    grid = site->control()->findChild<flexgrid::FlexGrid*>("PostNumGrid");
    box = site->control()->findChild<forms::TextBox*>("PostNum1Txt");
    ASSERT_TRUE(grid && box);
    // As the hosts set it at load.
    site->setProperty("PostNumDB", file);
    site->setProperty("GridFont", "12");
    site->setProperty("VisibleText", false);
  }

  void type(const QString& text) { call(*site, "SetPostNum", {Variant(text)}); }
  QStringList rows() const { return column(grid); }
  void clickRow(int row) { clickGridCell(grid, row, 0, 100); }

  QString file;
  std::unique_ptr<ControlSite> site;
  flexgrid::FlexGrid* grid = nullptr;
  forms::TextBox* box = nullptr;
};

const QString kChiyoda = "OutAdrData(100-0001,東京都,千代田区,千代田,,03-)";

TEST_F(PostNumTest, EachTypedStepOffersWhatStillFits) {
  type("1");
  EXPECT_EQ(rows(), QStringList({"100-", "104-", "120-"}));
  EXPECT_EQ(grid->colWidth(0), 600);
  EXPECT_TRUE(grid->visible());
  EXPECT_EQ(take(), QStringList({"Push()"}));

  type("10");
  EXPECT_EQ(rows(), QStringList({"100-", "104-"}));
  EXPECT_EQ(take(), QStringList({"Push()"}));

  type("100");
  EXPECT_EQ(rows(), QStringList({"100-0001", "100-0002", "100-0005"}));
  EXPECT_EQ(grid->colWidth(0), 1200);
  EXPECT_EQ(take(), QStringList({"Push()"}));

  type("100-");
  EXPECT_EQ(rows(), QStringList({"100-0001", "100-0002", "100-0005"}));
  EXPECT_EQ(take(), QStringList({"Push()"}));

  type("100-0");
  EXPECT_EQ(rows().size(), 3);
  type("100-000");
  EXPECT_EQ(take(), QStringList({"Push()", "Push()"}));

  type("100-0001");
  EXPECT_EQ(take(), QStringList({kChiyoda}));
  EXPECT_FALSE(grid->visible());

  // A head with one number reports it as soon as "-" is typed.
  type("120-");
  EXPECT_EQ(take(), QStringList({"OutAdrData(120-0001,東京都,足立区,大谷田,,03-)"}));
  EXPECT_FALSE(grid->visible());
}

TEST_F(PostNumTest, TextsThatFitNothingLeaveTheGridOrHideIt) {
  type("1");
  take();
  const QStringList shown = rows();
  // Neither another head length nor a second "-" searches anything.
  for (const char* x : {"1000", "1-2-3", "19", "199", "5", "55", "555"}) {
    SCOPED_TRACE(x);
    type(x);
    EXPECT_EQ(rows(), shown);
    EXPECT_TRUE(grid->visible());
    EXPECT_TRUE(take().isEmpty());
  }
  // A head that is no head, even right after another head's numbers, hides it.
  for (const char* x : {"999-0001", "12-3", "-", "-1"}) {
    SCOPED_TRACE(x);
    type("100");
    take();
    type(x);
    EXPECT_FALSE(grid->visible());
    EXPECT_TRUE(take().isEmpty());
  }
  type("100-9");  // a known head, no number left
  EXPECT_FALSE(grid->visible());
  type("1");
  type("");
  EXPECT_FALSE(grid->visible());
  EXPECT_EQ(take(), QStringList({"Push()"}));
}

TEST_F(PostNumTest, OnlyShortTextsOfDigitsAndHyphensAreSearched) {
  struct Case {
    const char* text;
    bool searched;
  } cases[] = {
      {"100-0001", true}, {"100-00011", false}, {"１", false},        {"1０", false},
      {"10a", false},     {"1 ", false},        {" 1", false},        {"1　", false},
      {"100－", false},   {"ｱ", false},         {"123456789", false}, {"1000000-", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    type("1");  // a list on show that a refused text must leave alone
    take();
    type(c.text);
    const QStringList seen = take();
    if (c.searched) {
      EXPECT_TRUE(!seen.isEmpty() || !grid->visible());
    } else {
      EXPECT_TRUE(seen.isEmpty());
      EXPECT_EQ(rows(), QStringList({"100-", "104-", "120-"}));
      EXPECT_TRUE(grid->visible());
    }
  }
}

TEST_F(PostNumTest, ReportsBuildingsSplitAndOrdinaryTownsWhole) {
  struct Case {
    const char* number;
    const char* report;
  } cases[] = {
      // The building's own record and its floors: the building town, then the building.
      {"104-6090", "OutAdrData(104-6090,東京都,中央区,晴海,トリトンタワー,03-)"},
      {"104-6002", "OutAdrData(104-6002,東京都,中央区,晴海,トリトンタワー(2階),03-)"},
      // Ordinary towns, also those that begin with a building town's name.
      {"104-0053", "OutAdrData(104-0053,東京都,中央区,晴海,,03-)"},
      {"104-0054", "OutAdrData(104-0054,東京都,中央区,中央町,,03-)"},
      {"210-0003", "OutAdrData(210-0003,神奈川県,川崎市川崎区,中瀬,,)"},
      {"100-0005", "OutAdrData(100-0005,東京都,千代田区,丸の内,,03-)"},
      // Area codes: two digits, and none at all gives no prefix.
      {"210-0001", "OutAdrData(210-0001,神奈川県,川崎市川崎区,本町,,044-)"},
      {"210-0002", "OutAdrData(210-0002,神奈川県,川崎市川崎区,港南台,,)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    type(c.number);
    EXPECT_EQ(take(), QStringList({c.report}));
  }
}

// Japan Post's notes, in parentheses in the file, are no part of an address:
// a note in place of the town's name leaves the prefecture and the city; a
// building's own record (the floor note) leaves the building; the floors stay,
// also where the building's own name holds parentheses. Of a range of lots or
// a list of places, the address keeps the place their items share, or nothing.
TEST_F(PostNumTest, AnAddressLeavesJapanPostsNotesRangesAndListsOut) {
  fixture::AddressFileWriter w = fixture::sampleAddresses();
  w.prefectures[20] = "長野県";
  w.cities.append({20, "岡谷市", "266"});
  w.cities.append({20, "上伊那郡南箕輪村", "265"});
  w.towns.append({20, 1, "394-0000", "266", ""});
  w.towns.append({20, 1, "394-0091", "266", "(岡谷市の次に番地がくる場合)"});
  w.towns.append({20, 2, "399-4511", "265", "(南箕輪村一円)"});
  w.prefectures[3] = "岩手県";
  w.cities.append({3, "九戸郡洋野町", "194"});
  w.cities.append({3, "和賀郡西和賀町", "197"});
  w.towns.append({3, 1, "028-7901", "194", "種市第８地割～第１４地割(玉川、戸類家)"});
  w.towns.append({3, 2, "029-5505", "197", "湯本２９地割、湯本３０地割"});
  w.prefectures[23] = "愛知県";
  w.cities.append({23, "新城市", "536"});
  w.cities.append({23, "名古屋市中村区", "52"});
  w.towns.append({23, 1, "441-1324", "536", "井道、奥井道、内井道"});
  const QString midland = u"名駅ミッドランドスクエア(高層棟)"_qs;
  w.towns.append({23, 2, "450-6290", "52", QStringLiteral("%1(%2)").arg(midland, lookupdata::kFloorNote), 2});
  w.towns.append({23, 2, "450-6203", "52", midland + u"(03階)"_qs});
  // A building in no building town: line 1 ends with it, line 2 holds its floor.
  const QString thinkPark = u"大崎ＴｈｉｎｋＰａｒｋＴｏｗｅｒ"_qs;
  w.cities.append({13, "品川区", "3"});
  w.towns.append(
      {13, 4, "141-6090", "3", QStringLiteral("%1(%2)").arg(thinkPark, lookupdata::kFloorNote), 2});
  w.towns.append({13, 4, "141-6028", "3", thinkPark + u"(28階)"_qs});
  const QString notes = dir.filePath("notes.sdb");
  ASSERT_TRUE(w.write(notes));
  site->setProperty("PostNumDB", notes);
  struct Case {
    const char* number;
    const char* report;
  } cases[] = {
      {"394-0091", "OutAdrData(394-0091,長野県,岡谷市,,,0266-)"},
      {"399-4511", "OutAdrData(399-4511,長野県,上伊那郡南箕輪村,,,0265-)"},
      {"100-0005", "OutAdrData(100-0005,東京都,千代田区,丸の内,,03-)"},
      {"104-6090", "OutAdrData(104-6090,東京都,中央区,晴海,トリトンタワー,03-)"},
      {"104-6001", "OutAdrData(104-6001,東京都,中央区,晴海,トリトンタワー(1階),03-)"},
      {"450-6290", "OutAdrData(450-6290,愛知県,名古屋市中村区,名駅,ミッドランドスクエア(高層棟),052-)"},
      // The floor as the address look-up's list of floors writes it.
      {"450-6203", "OutAdrData(450-6203,愛知県,名古屋市中村区,名駅,ミッドランドスクエア(高層棟)(3階),052-)"},
      {"141-6028", "OutAdrData(141-6028,東京都,品川区,大崎ＴｈｉｎｋＰａｒｋＴｏｗｅｒ,(28階),03-)"},
      {"141-6090", "OutAdrData(141-6090,東京都,品川区,大崎ＴｈｉｎｋＰａｒｋＴｏｗｅｒ,,03-)"},
      {"028-7901", "OutAdrData(028-7901,岩手県,九戸郡洋野町,種市,,0194-)"},
      {"029-5505", "OutAdrData(029-5505,岩手県,和賀郡西和賀町,湯本,,0197-)"},
      {"441-1324", "OutAdrData(441-1324,愛知県,新城市,,,0536-)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    type(c.number);
    EXPECT_EQ(take(), QStringList({c.report}));
    // The look-up of the lines without the grid gives what the search reports,
    // a building parted from its town alike.
    Args lines{Variant(QString::fromLatin1(c.number)), Variant(), Variant(), Variant(), Variant(), Variant()};
    EXPECT_EQ(site->call("GetAdrDataByPostNum", lines), Variant(int16_t(1)));
    QStringList given;
    for (const Variant& v : lines) given << v.toString();
    EXPECT_EQ(QStringLiteral("OutAdrData(%1)").arg(given.join(u',')), QString::fromUtf8(c.report));
  }
  // The look-up without the grid writes the same towns.
  Args args{Variant(u"394-0091"_qs), Variant(), Variant(), Variant(), Variant()};
  EXPECT_EQ(site->call("GetAddressByPostNum", args), Variant(int16_t(1)));
  EXPECT_EQ(args[1].toString() + args[2].toString() + u'|' + args[3].toString(), u"長野県岡谷市|"_qs);
  args = {Variant(u"100-0005"_qs), Variant(), Variant(), Variant(), Variant()};
  site->call("GetAddressByPostNum", args);
  EXPECT_EQ(args[3].toString(), u"丸の内"_qs);
  args = {Variant(u"028-7901"_qs), Variant(), Variant(), Variant(), Variant()};
  site->call("GetAddressByPostNum", args);
  EXPECT_EQ(args[3].toString(), u"種市"_qs);
}

// Each row of a number that several towns share names the town it leads to, in
// a column beside the number that widens the grid and the control; a list of
// numbers no two towns share has no such column.
TEST_F(PostNumTest, ASharedNumberListsItsTownsAndAPickReportsTheRowsOwnTown) {
  type("104-0061");
  EXPECT_EQ(rows(), QStringList({"104-0061", "104-0061"}));
  // Towns of two cities: each with its city.
  EXPECT_EQ(column(grid, 1), QStringList({u"千代田区有楽町"_qs, u"中央区銀座"_qs}));
  EXPECT_GT(grid->colWidth(1), 400);
  EXPECT_NEAR(grid->width(), 1575 + grid->colWidth(1), 15);  // whole pixels on screen
  EXPECT_GE(site->width(), grid->width());
  EXPECT_TRUE(grid->visible());
  EXPECT_EQ(take(), QStringList({"Push()"}));
  type("104-");  // only the rows of the shared number name their towns
  const QStringList numbers = rows(), towns = column(grid, 1);
  for (int r = 0; r < numbers.size(); ++r)
    EXPECT_EQ(towns[r].isEmpty(), numbers[r] != u"104-0061"_qs) << numbers[r].toStdString();
  type("100");
  EXPECT_EQ(grid->colWidth(1), 0);
  EXPECT_NEAR(grid->width(), 1575, 15);
  type("104-006");
  take();

  clickRow(1);
  EXPECT_EQ(take(), QStringList({"OutAdrData(104-0061,東京都,中央区,銀座,,03-)", "OutPostNum(104-0061)"}));
  EXPECT_FALSE(grid->visible());

  type("104-006");
  grid->setRow(0);
  key(grid, Qt::Key_Return);
  EXPECT_EQ(take(), QStringList({"Push()", "OutAdrData(104-0061,東京都,千代田区,有楽町,,03-)",
                                 "OutPostNum(104-0061)"}));
}

TEST_F(PostNumTest, PicksCarryOnFromTheRowAndReportItsText) {
  // A grid shown before any list: nothing to pick, nothing reported.
  site->setProperty("GridVisible", true);
  key(grid, Qt::Key_Return);
  EXPECT_TRUE(take().isEmpty());

  type("1");
  take();
  clickRow(0);  // a head: its numbers
  EXPECT_EQ(rows(), QStringList({"100-0001", "100-0002", "100-0005"}));
  EXPECT_EQ(take(), QStringList({"Push()", "OutPostNum(100-)"}));
  clickRow(0);
  EXPECT_EQ(take(), QStringList({kChiyoda, "OutPostNum(100-0001)"}));
  EXPECT_FALSE(grid->visible());

  // With the own box showing, the pick writes the row's text there instead.
  site->setProperty("VisibleText", true);
  type("10");
  take();
  clickRow(1);
  EXPECT_EQ(take(), QStringList({"Push()"}));
  EXPECT_EQ(box->text(), "104-");
  EXPECT_EQ(box->selStart(), 4);
}

TEST_F(PostNumTest, GridKeys) {
  window.show();
  type("100");
  site->call("InGridFocus");
  EXPECT_EQ(grid->row(), 0);
  take();
  key(grid, Qt::Key_Space);
  key(grid, Qt::Key_Space);
  EXPECT_EQ(grid->row(), 2);
  key(grid, Qt::Key_Space, Qt::ShiftModifier);
  key(grid, Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(grid->row(), 0);
  EXPECT_TRUE(take().isEmpty());
  key(grid, Qt::Key_Up);  // from the top row: back to the host
  EXPECT_EQ(take(), QStringList({"OutGridFocus()"}));
  key(grid, Qt::Key_Escape);
  EXPECT_FALSE(grid->visible());
  EXPECT_EQ(take(), QStringList({"Pull()"}));

  // The own box: Enter searches whatever it holds, Down moves into a shown grid.
  site->setProperty("VisibleText", true);
  box->setText("1-2-3-4-5-6-7-8-9-10-11-12");  // more parts than the splitter holds
  key(box, Qt::Key_Return);
  EXPECT_TRUE(take().isEmpty());
  box->setText("100-00011");  // too long for the host's call, searched from the box
  key(box, Qt::Key_Return);
  EXPECT_FALSE(grid->visible());
  box->setText("10");
  key(box, Qt::Key_Return);
  EXPECT_EQ(take(), QStringList({"Push()"}));
  box->setFocus();
  key(box, Qt::Key_Down, Qt::NoModifier, QEvent::KeyRelease);
  EXPECT_TRUE(grid->hasFocus());
}

TEST_F(PostNumTest, ListsSizeTheGridAndTheControl) {
  const int rowHeight = grid->rowHeight(0);
  struct Case {
    const char* text;
    int entries, shown;
  } cases[] = {{"300-1", 5, 5}, {"300-2", 6, 10}, {"300-300", 10, 10}, {"300-3", 11, 15}, {"300-", 22, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    type(c.text);
    EXPECT_EQ(grid->rows(), c.entries);
    EXPECT_NEAR(grid->height(), rowHeight * c.shown + 50, 15);  // whole pixels on screen
    EXPECT_EQ(site->height(), rowHeight * c.shown + 50);        // host mode: the grid at the top
    EXPECT_EQ(grid->top(), 0);
  }
  // ControlOffset waits for the next VisibleText True, and counts into the height.
  site->setProperty("ControlOffset", 600);
  EXPECT_EQ(grid->top(), 0);
  site->setProperty("VisibleText", true);
  EXPECT_EQ(grid->top(), 600);
  type("300-1");
  EXPECT_EQ(site->height(), 600 + rowHeight * 5 + 50);
}

TEST_F(PostNumTest, Properties) {
  QStringList changed;
  site->onPropertyChanged([&](const QString& name) { changed << name; });
  EXPECT_EQ(site->getProperty(0x68030003).toString(), file);
  EXPECT_EQ(site->getProperty("GridFont").toString(), "12");
  EXPECT_EQ(site->setProperty("GridFont", "10.5"), Status::Ok);
  EXPECT_EQ(grid->fontSize(), 10.5);
  EXPECT_EQ(site->getProperty("GridFont").toString(), "10.5");
  // A size that is no number keeps the old one and fails nothing.
  for (const char* bad : {"abc", "", "12pt", "0", "-3"}) {
    EXPECT_EQ(site->setProperty("GridFont", bad), Status::Ok) << bad;
    EXPECT_EQ(grid->fontSize(), 10.5) << bad;
  }
  EXPECT_EQ(site->getProperty("VisibleText"), Variant(false));
  EXPECT_FALSE(box->visible());
  EXPECT_EQ(site->getProperty("ControlOffset"), Variant(0.0f));
  // InGridFocus on a hidden grid does nothing.
  EXPECT_EQ(site->call("InGridFocus").isEmpty(), true);
  EXPECT_EQ(grid->focusRect(), flexgrid::FocusRectLight);  // not made active
  site->setProperty("GridVisible", true);
  EXPECT_EQ(site->getProperty("GridVisible"), Variant(true));
  site->setProperty("GridVisible", false);
  EXPECT_EQ(site->getProperty("GridVisible"), Variant(false));
  EXPECT_EQ(changed, QStringList({"GridFont", "GridVisible", "GridVisible"}));

  QStringList order;
  for (const MemberInfo& m : site->classInfo()->members)
    if (m.kind == MemberKind::Event) order << QStringLiteral("%1=%2").arg(m.name).arg(m.dispId);
  EXPECT_EQ(order, QStringList({"Push=1", "OutGridFocus=4", "OutPostNum=5", "OutAdrData=6", "Pull=2",
                                "MouseMove=3"}));
}

TEST_F(PostNumTest, AddressByNumberWithoutTheGrid) {
  auto lookUp = [&](const QString& number, Args& a) {
    a = {Variant(number), Variant("p"), Variant("c"), Variant("t"), Variant("n")};
    return site->call("GetAddressByPostNum", a);
  };
  Args a;
  EXPECT_EQ(lookUp("100-0001", a), Variant(int16_t(1)));
  EXPECT_EQ(a, Args({Variant("100-0001"), Variant("東京都"), Variant("千代田区"), Variant("千代田"),
                     Variant("03-")}));
  // The whole town text; the town's own area code, as the grid's search gives it
  // (港南台 has none, though its city has 44).
  EXPECT_EQ(lookUp("104-6001", a), Variant(int16_t(1)));
  EXPECT_EQ(a[3].toString(), "晴海トリトンタワー(1階)");
  EXPECT_EQ(lookUp("210-0001", a), Variant(int16_t(1)));
  EXPECT_EQ(a[4].toString(), "044-");
  EXPECT_EQ(lookUp("210-0002", a), Variant(int16_t(1)));
  EXPECT_EQ(a[4].toString(), "");
  // Shared: the first town record.
  EXPECT_EQ(lookUp("104-0061", a), Variant(int16_t(1)));
  EXPECT_EQ(a[3].toString(), "有楽町");
  // A known head without the number, and an unknown head: the outputs stay.
  EXPECT_EQ(lookUp("100-0009", a), Variant(int16_t(0)));
  EXPECT_EQ(a, Args({Variant("100-0009"), Variant("p"), Variant("c"), Variant("t"), Variant("n")}));
  EXPECT_TRUE(lookUp("999-0001", a).isEmpty());
  EXPECT_EQ(a[1].toString(), "p");
  // The lines' look-up answers alike.
  Args lines{Variant("100-0009"), Variant(), Variant(), Variant(), Variant(), Variant()};
  EXPECT_EQ(site->call("GetAdrDataByPostNum", lines), Variant(int16_t(0)));
  lines[0] = Variant("999-0001");
  EXPECT_TRUE(site->call("GetAdrDataByPostNum", lines).isEmpty());
  EXPECT_TRUE(take().isEmpty());
}

TEST_F(PostNumTest, AMissingFileShowsNothingAndFailsNothing) {
  site->setProperty("PostNumDB", dir.filePath("none.sdb"));
  const int startRows = grid->rows();
  for (const char* x : {"1", "10", "100", "100-", "100-0001"}) {
    SCOPED_TRACE(x);
    type(x);
    EXPECT_FALSE(grid->visible());
    EXPECT_EQ(grid->rows(), startRows);
  }
  Args a{Variant("100-0001"), Variant("p"), Variant(), Variant(), Variant()};
  EXPECT_TRUE(site->call("GetAddressByPostNum", a).isEmpty());
  EXPECT_EQ(a[1].toString(), "p");
  EXPECT_TRUE(take().isEmpty());
}

}  // namespace
