// The address control in the program's two windows: each window's control takes
// its three data files from the working folder's ProgDB at load, works in host
// mode, and keeps its own lists.
#include "support/EntryFixture.h"

#include "platform/flexgrid/FlexGrid.h"
#include "support/AddressFixture.h"

namespace {

using EntryAddress = EntryFixture;

TEST_F(EntryAddress, BothWindowsHostTheControlOnTheWorkingFoldersFiles) {
  addressfixture::writeAll(path("ProgDB"));
  TavimoMainFrm& w = openEntry();  // its first activation loads the list window too
  ASSERT_TRUE(forms::isWindowLoaded<ShowListFrm>());
  automation::ControlSite* entry = w.kit->SetAddress61;
  automation::ControlSite* list = forms::window<ShowListFrm>().kit->SetAddress61;
  QStringList entryEvents, listEvents;
  for (auto [site, log] : {std::pair{entry, &entryEvents}, std::pair{list, &listEvents}}) {
    ASSERT_FALSE(site->isEmpty());
    EXPECT_FALSE(site->getProperty("VisibleText").toBool());
    EXPECT_TRUE(site->getProperty("AddressDB").toString().endsWith("ProgDB/JpnAdrDB4.sdb"));
    site->bindEvent("Push", [log](automation::Args& a) { *log << "Push(" + a[0].toString() + ")"; });
    site->bindEvent("OutAllAdrDataSets", [log](automation::Args& a) { *log << "Town " + a[2].toString(); });
  }
  EXPECT_EQ(entry->getProperty("GridFont").toSingle(), 12.0f);
  entry->setProperty("SearchAdrType", Variant(int16_t(1)));

  // The entry window's control lists 港区's towns, the list window's the wards
  // of 横浜市; a pick in the entry window still reads its own list.
  automation::Args minato{Variant(QString::fromUtf16(u"東京都ミナ"))};
  entry->call("SearchAddress", minato);
  automation::Args yokohama{Variant(QString::fromUtf16(u"神奈川県ヨ"))};
  list->call("SearchAddress", yokohama);
  EXPECT_EQ(entryEvents, QStringList{"Push(4)"});
  EXPECT_EQ(listEvents, QStringList{"Push(3)"});
  auto* grid = entry->control()->findChild<flexgrid::FlexGrid*>("CityNameGrid");
  ASSERT_TRUE(grid);
  grid->setRow(0);
  emit grid->Click();
  EXPECT_EQ(entryEvents.last(), QString::fromUtf16(u"Town 赤坂"));
}

}  // namespace
