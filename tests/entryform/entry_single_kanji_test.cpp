// The single-kanji picker in the program's two windows: each window's picker
// takes its dictionary from the working folder's ProgDB at load and lists kanji
// in host mode.
#include "support/EntryFixture.h"
#include "support/KanaKanjiFixture.h"

#include "platform/flexgrid/FlexGrid.h"

namespace {

using EntrySingleKanji = EntryFixture;

TEST_F(EntrySingleKanji, BothWindowsLoadThePickersDictionary) {
  KanaKanjiFixture f;
  f.heads << QString::fromUtf16(u"カ 001 000000");
  f.seconds << QString::fromUtf16(u"- 002 000000");
  f.readings << QString::fromUtf16(u"カ,火") << QString::fromUtf16(u"カ,化");
  f.write(path("ProgDB/OneKanjiFrigana.sdb"));

  TavimoMainFrm& w = openEntry();  // its first activation loads the list window too
  ASSERT_TRUE(forms::isWindowLoaded<ShowListFrm>());
  for (automation::ControlSite* site :
       {w.kit->InsertKanjiCtl1, forms::window<ShowListFrm>().kit->InsertKanjiCtl1}) {
    ASSERT_FALSE(site->isEmpty());
    EXPECT_FALSE(site->getProperty("VisibleText").toBool());
    QStringList events;
    site->bindEvent("Push", [&](automation::Args&) { events << "Push"; });
    automation::Args a{Variant(QString::fromUtf16(u"カ"))};
    site->call("SetInsertKanji", a);
    auto* grid = site->control()->findChild<flexgrid::FlexGrid*>("InsertNameGrid");
    ASSERT_TRUE(grid);
    EXPECT_EQ(events, QStringList{"Push"});
    EXPECT_EQ(grid->rows(), 2);
    EXPECT_EQ(grid->textMatrix(0, 0) + grid->textMatrix(1, 0), QString::fromUtf16(u"化火"));
  }
}

}  // namespace
