#include "support/ListOpsFixture.h"

#include "entryform/TavimoMainFrm.h"

namespace {

using ModifyRowTest = ListOpsTest;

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
