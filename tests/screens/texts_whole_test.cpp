// What a user sees: the texts of the supplied member file and the column titles
// show whole in the widths the windows were designed with, in the faces that
// stand for the design faces. A grid cell shows a text whole when the text fits
// the column less its grid line and the cell's padding on the side it is
// aligned to (the text runs out on the other side).
#include <QFontMetricsF>

#include "entryform/PrintFrm.h"
#include "platform/forms/Units.h"
#include "support/AddressFixture.h"
#include "support/GridMouse.h"
#include "support/HostedControl.h"
#include "support/ListWindowFixture.h"
#include "tools/names/NameDictionaryWriter.h"

namespace {

constexpr int kGridLinePx = 1;
constexpr int kCellPaddingPx = 2;

// The texts of `grid`'s rows 0 to `lastRow` that do not show whole, each with
// its width and its column's room in pixels (hidden columns, 10 twips wide, show
// none).
QStringList cutTexts(const flexgrid::FlexGrid& grid, int lastRow, int lastCol) {
  const QFontMetricsF metrics(grid.font());
  QStringList cut;
  for (int c = 0; c <= lastCol; ++c) {
    if (grid.colWidth(c) <= 10) continue;  // a hidden column: it shows nothing
    const int room = forms::twipsToPixels(grid.colWidth(c)) - kGridLinePx - kCellPaddingPx;
    for (int r = 0; r <= lastRow; ++r) {
      const QString text = grid.textMatrix(r, c);
      const double width = metrics.horizontalAdvance(text);
      if (width > room) cut << QString("%1 (%2 px in %3)").arg(text).arg(width, 0, 'f', 1).arg(room);
    }
  }
  return cut;
}

using SuppliedMemberFile = ListWindowTest;

// Every value of the supplied member file and every column title of the list.
TEST_F(SuppliedMemberFile, EveryValueAndTitleShowsWholeInItsColumn) {
  const QString sample = path("BackUpDB/Sample1.csv");
  QFile::remove(sample);
  ASSERT_TRUE(QFile::copy(TAVIMO_SOURCE_DIR "/data/BackUpDB/Sample1.csv", sample));
  ShowListFrm& w = open(sample);
  ASSERT_EQ(cell(5, 1), QString::fromUtf16(u"ワタナベ　ジュン"));  // the sample is loaded
  ASSERT_EQ(cell(2, 7), QStringLiteral("hanako@example.jp"));
  const QStringList cut = cutTexts(*w.MemberGrid, 5, 23);
  EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join("; "));
}

class PrintSetUp : public ::testing::Test {
 protected:
  void TearDown() override { forms::unloadWindow<PrintFrm>(); }
};

TEST_F(PrintSetUp, EveryItemTitleShowsWholeInItsColumn) {
  PrintFrm& p = forms::window<PrintFrm>();
  ASSERT_EQ(p.DataGrid->textMatrix(0, 7), QString::fromUtf16(u"メールアドレス"));
  const QStringList cut = cutTexts(*p.DataGrid, 0, 19);
  EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join("; "));
}

// The look-up grids show every text of their lists whole, at the grid font of
// either window (12 points on the entry window, 11 on the list window): a
// column widens for a text its width cuts, the grid with it, and the control
// covers the grid.
class LookUpGridTexts : public HostedControlTest, public ::testing::WithParamInterface<float> {
 protected:
  void SetUp() override {
    HostedControlTest::SetUp();
    showWindow();
  }
  // The texts the grid's visible columns cut, and whether the control cuts the grid.
  static QStringList cutIn(const automation::ControlSite& site, const flexgrid::FlexGrid& grid, int lastCol) {
    QStringList cut = cutTexts(grid, grid.rows() - 1, lastCol);
    const QRect inControl = grid.geometry();
    if (inControl.right() >= site.control()->width())
      cut << QString("the grid (%1 px from %2) in the control of %3 px")
                 .arg(inControl.width())
                 .arg(inControl.x())
                 .arg(site.control()->width());
    return cut;
  }
};

TEST_P(LookUpGridTexts, NameReadingsOfSixKanaAndMoreShowWhole) {
  const QString file = dir.filePath("VNameDB.sdb");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      namedict::layOutNameDictionary({{U(u"ヤマダハヤシ"), U(u"山田林"), 10}, {U(u"ヤマダ"), U(u"山田"), 10}},
                                     {{U(u"タロウザエモン"), U(u"太郎左衛門"), 10},
                                      {U(u"タロウ"), U(u"太郎"), 10},
                                      {U(u"タロウジ"), U(u"太郎次"), 10}}));
  f.close();
  QStringList events;
  auto site = host("Sunevo.SetKanjiName", "SetKanjiName1", events);
  site->setProperty("KanjiNameDB", file);
  site->setProperty("GridFont", QString::number(GetParam()));
  site->setProperty("VisibleText", false);
  const auto* grid = site->control()->findChild<flexgrid::FlexGrid*>("NameGrid");
  ASSERT_TRUE(grid);
  call(*site, "SearchFirstName", {Variant(U(u"ヤマダハ"))});  // one reading: it and its spelling
  ASSERT_EQ(grid->textMatrix(0, 0), U(u"ヤマダハヤシ"));
  QStringList cut = cutIn(*site, *grid, 0);
  EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join("; "));
  call(*site, "SearchSecondName", {Variant(U(u"タロウ"))});  // the readings it begins
  ASSERT_EQ(grid->rows(), 3);
  cut = cutIn(*site, *grid, 0);
  EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join("; "));
}

TEST_P(LookUpGridTexts, TownBuildingAndFloorNamesShowWhole) {
  addressfixture::writeAll(dir.path());
  QStringList events;
  auto site = host("Pelorin.SetAddress6", "SetAddress61", events);
  site->setProperty("AddressDB", dir.filePath("JpnAdrDB4.sdb"));
  site->setProperty("CityFuriganaDB", dir.filePath("VAdrNameDB4.sdb"));
  site->setProperty("TownKajiDB", dir.filePath("TownHeadKana2.sdb"));
  site->setProperty("GridFont", Variant(GetParam()));
  site->setProperty("VisibleText", false);
  site->setProperty("SearchAdrType", Variant(int16_t(4)));
  site->setProperty("CurrentPrefecture", Variant(int16_t(13)));
  auto* grid = site->control()->findChild<flexgrid::FlexGrid*>("CityNameGrid");
  ASSERT_TRUE(grid);
  for (const QString& typed : {U(u"ア"), U(u"アカ"), U(u"アカサ"), U(u"アカサカ")})
    call(*site, "SearchAddress", {Variant(typed)});
  ASSERT_EQ(grid->textMatrix(1, 1), U(u"赤坂アークヒルズ"));
  QStringList cut = cutIn(*site, *grid, 1);
  EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join("; "));
  site->setProperty("SearchAdrType", Variant(int16_t(1)));
  call(*site, "CheckAddress", {Variant(U(u"東京都港区"))});  // a city's towns
  cut = cutIn(*site, *grid, 1);
  EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join("; "));
  ASSERT_EQ(grid->textMatrix(1, 1), U(u"赤坂アークヒルズ"));
  clickGridCell(grid, 1, 1);  // the building: its floors
  ASSERT_EQ(grid->textMatrix(0, 1), U(u"(地階・階層不明)"));
  cut = cutIn(*site, *grid, 1);
  EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join("; "));
}

INSTANTIATE_TEST_SUITE_P(GridFonts, LookUpGridTexts, ::testing::Values(12.0f, 11.0f));

}  // namespace
