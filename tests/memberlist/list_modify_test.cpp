#include "support/ListOpsFixture.h"

#include "UnloadEntry.h"
#include "entryform/TavimoMainFrm.h"

namespace {

// The modify command leaves the entry window loaded in modify mode: it goes
// with the test, so that no later test finds it so.
class ModifyRowTest : public ListOpsTest {
 protected:
  void TearDown() override {
    unloadEntryAndList(msgBox);
    ListOpsTest::TearDown();
  }
};

TEST_F(ModifyRowTest, ModifyBringsTheMarkedRowIntoTheEntryWindowAndHidesTheList) {
  TavimoMainFrm& entry = forms::window<TavimoMainFrm>();  // loaded first, as at start-up
  openFive();
  list->MemberGrid->setTextMatrix(4, 20, "c20");
  menu(4, 0);                                  // marks row 4
  menu(1, 5, QStringLiteral("１行修正(&C)"));  // the item is off over a data cell
  EXPECT_TRUE(list->isVisible());
  menu(0, 0, QStringLiteral("１行修正(&C)"));  // the title row: the marked row is loaded
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(TavimoBas.MemberData[0], cell(4, 1));
  EXPECT_EQ(TavimoBas.MemberData[1], "石井真紀");
  EXPECT_EQ(TavimoBas.MemberData[19], "c20");
  EXPECT_EQ(TavimoBas.ModifyDataMode, kTrue);
  EXPECT_EQ(entry.KanjiNameTxt->text(), "石井真紀");
  EXPECT_EQ(entry.InputNumLbl->caption(), "4");
  EXPECT_TRUE(entry.ResetDataItemCmd->isEnabled());
  EXPECT_FALSE(entry.NewMemberCmd->isEnabled());
}

}  // namespace
