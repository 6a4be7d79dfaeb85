/*
 * Checks the cell edit history kept in the shared TavimoBas state. cellhistory::record puts each
 * new entry in slot 0 and pushes older ones down, and cellhistory::clear restores a fresh module's
 * undo texts, zero rows, empty redo texts, pointer and count. SetUp resets the global state so no
 * test sees another's records.
 */
#include <gtest/gtest.h>

#include "core/TavimoBas.h"
#include "listmodel/CellHistory.h"

namespace {

class CellHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override { TavimoBas.reset(); }
};

TEST_F(CellHistoryTest, NewestEntryInSlotZeroAndARepeatIsStoredOnceButCounted) {
  EXPECT_TRUE(cellhistory::record(4, 2, "AB"));
  EXPECT_TRUE(cellhistory::record(4, 2, "A"));
  // The same row, column and text again returns false and takes no slot, yet ListUndoCount still
  // rises, so the count is 4 for three stored entries.
  EXPECT_FALSE(cellhistory::record(4, 2, "A"));
  EXPECT_TRUE(cellhistory::record(5, 2, "A"));  // another row is another entry
  EXPECT_EQ(TavimoBas.ListUndoText[0].toString(), "A");
  EXPECT_EQ(TavimoBas.ListUndoRow[0].toInt32(), 5);
  EXPECT_EQ(TavimoBas.ListUndoText[1].toString(), "A");
  EXPECT_EQ(TavimoBas.ListUndoText[2].toString(), "AB");
  EXPECT_EQ(TavimoBas.ListUndoText[3].toString(), kEmptySlot);
  EXPECT_EQ(TavimoBas.ListUndoCount, 4);
  EXPECT_EQ(TavimoBas.ListUndoPtr.toInt32(), 0);
}

TEST_F(CellHistoryTest, ThirteenEntriesAtMostAndTheCountStopsAtTwelve) {
  for (int i = 0; i < 14; ++i) cellhistory::record(1, 1, QString::number(i));
  EXPECT_EQ(TavimoBas.ListUndoText[0].toString(), "13");
  // Fourteen records into thirteen slots leave "1" as the oldest survivor in slot 12, and slot 13
  // stays empty.
  EXPECT_EQ(TavimoBas.ListUndoText[12].toString(), "1");  // "0" is gone
  EXPECT_EQ(TavimoBas.ListUndoText[13].toString(), kEmptySlot);
  EXPECT_EQ(TavimoBas.ListUndoCount, 12);
}

TEST_F(CellHistoryTest, ClearingReturnsToTheStartState) {
  for (int i = 0; i < 5; ++i) cellhistory::record(i, 1, "x");
  TavimoBas.ListRedoText[2] = "y";
  TavimoBas.ListUndoPtr = Variant(int16_t(2));
  cellhistory::clear();
  TavimoBasModule fresh;
  for (int s = 0; s < 14; ++s) {
    EXPECT_EQ(TavimoBas.ListUndoText[s], fresh.ListUndoText[s]) << s;
    EXPECT_EQ(TavimoBas.ListUndoRow[s].toInt32(), 0) << s;
    EXPECT_EQ(TavimoBas.ListRedoText[s], "") << s;
  }
  EXPECT_EQ(TavimoBas.ListUndoPtr.toInt32(), 0);
  EXPECT_EQ(TavimoBas.ListUndoCount, 0);
}

}  // namespace
