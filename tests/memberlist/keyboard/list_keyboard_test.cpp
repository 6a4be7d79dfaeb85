#include <QtGlobal>

#include "support/ListOpsFixture.h"

namespace {

// The list window built with the stand-in keyboard registered.
class ListKeyboardTest : public ListOpsTest {
 protected:
  void SetUp() override {
    qputenv("TAVIMO_CONTROL_REGISTRY", LIST_KEYS_REGISTRY);
    ListOpsTest::SetUp();
    openFive();
    ASSERT_FALSE(list->KanaABCQuorinOCX1->isEmpty());
  }
  bool keyboard(const char* name) const { return list->KanaABCQuorinOCX1->getProperty(name).toBool(); }
  struct Keys {
    bool undo, redo;
    bool operator==(const Keys&) const = default;
  };
  Keys keys() const { return {keyboard("EnableReturnCmd"), keyboard("EnableFowordCmd")}; }
  Keys buttons() const { return {list->ReturnDataCmd->isEnabled(), list->AgainDataCmd->isEnabled()}; }
};

TEST_F(ListKeyboardTest, TheKeyboardsUndoAndRedoKeysFollowTheButtons) {
  list->RecordBeforeData2(1, 7, "a");
  list->RecordBeforeData2(2, 7, "b");
  list->RecordBeforeData2(3, 7, "c");
  EXPECT_TRUE(keyboard("EnableReturnCmd"));
  // Three undo steps, a fourth that finds nothing, then redo to the end.
  for (int i = 0; i < 4; ++i) {
    list->ReturnDataCmd_Click();
    EXPECT_EQ(keys(), buttons()) << "undo " << i;
  }
  for (int i = 0; i < 4; ++i) {
    list->AgainDataCmd_Click();
    EXPECT_EQ(keys(), buttons()) << "redo " << i;
  }
  EXPECT_FALSE(keyboard("EnableFowordCmd"));
  list->RecordBeforeData2(1, 8, "2020");
  list->SortPlusGrid();  // the rows move: both keys go off with the buttons
  EXPECT_EQ(keys(), (Keys{false, false}));
}

TEST_F(ListKeyboardTest, TheKeyButtonShowsAndHidesBothPads) {
  EXPECT_FALSE(keyboard("mkVisibleKey"));  // hidden by the window's load
  EXPECT_FALSE(keyboard("mnVisibleKey"));
  list->DispKeyCmd->click();
  EXPECT_TRUE(keyboard("mkVisibleKey"));
  EXPECT_TRUE(keyboard("mnVisibleKey"));
  list->DisplayKeyMenu->click();
  EXPECT_FALSE(keyboard("mkVisibleKey"));
  EXPECT_FALSE(keyboard("mnVisibleKey"));
}

}  // namespace
