/*
 * Tests the list cells' undo and redo cursor and the clearing of the input history, all of which
 * work on the shared global TavimoBas state. The fixture resets that state before each list test,
 * and record() fills the undo slots the way the list's cell editing does. TakeListUndo,
 * TakeListRedo and StoreListRedo then move ListUndoPtr through those slots, and each test checks
 * the position they return together with the row, column and text they hand back. The
 * input-history test is not part of the fixture, so it calls reset itself.
 */
#include <gtest/gtest.h>

#include "core/History.h"
#include "core/TavimoBas.h"

namespace {

class ListHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override { TavimoBas.reset(); }

  // What the list's cell editing does when it records a cell's text.
  static void record(int row, int col, const QString& text) {
    auto& tb = TavimoBas;
    // Copies run from slot 12 downward, so each slot is read before it is overwritten. Whatever
    // was in slot 13 is lost, which is why the first of fourteen recordings disappears.
    for (int i = 12; i >= 1; --i) {
      tb.ListUndoText[i] = tb.ListUndoText[i - 1];
      tb.ListUndoRow[i] = tb.ListUndoRow[i - 1];
      tb.ListUndoCol[i] = tb.ListUndoCol[i - 1];
    }
    tb.ListUndoText[0] = Variant(text);
    tb.ListUndoRow[0] = Variant(row);
    tb.ListUndoCol[0] = static_cast<int16_t>(col);
    // A new recording puts the cursor back on the newest entry, so the next undo starts from slot
    // 0.
    tb.ListUndoPtr = Variant(0);
  }
  static int ptr() { return TavimoBas.ListUndoPtr.toInt32(); }

  // These start at -1 so that any out-parameter a call writes stands out.
  int32_t row = -1;
  int16_t col = -1;
  QString text;
};

TEST_F(ListHistoryTest, NothingToUndoAtStart) {
  EXPECT_EQ(TakeListUndo(row, col, text), 0);
  EXPECT_EQ(ptr(), 0);
  EXPECT_EQ(text, kEmptySlot);
}

TEST_F(ListHistoryTest, UndoWalksBackToTheOldestEntry) {
  record(1, 1, "a");
  record(2, 2, "b");
  record(3, 3, "c");
  // Each tuple holds the position returned, then the row, column and text, newest first: the third
  // recording comes back at position 1.
  const std::tuple<int, int, int, const char*> expected[] = {{1, 3, 3, "c"}, {2, 2, 2, "b"}, {3, 1, 1, "a"}};
  for (const auto& [pos, r, c, t] : expected) {
    EXPECT_EQ(TakeListUndo(row, col, text), pos);
    EXPECT_EQ(row, r);
    EXPECT_EQ(col, c);
    EXPECT_EQ(text, t);
  }
  EXPECT_EQ(TakeListUndo(row, col, text), 0);
  // Once the entries run out, undo returns 0 and the cursor stays at the count already taken.
  EXPECT_EQ(ptr(), 3);
}

TEST_F(ListHistoryTest, UndoRedoCursor) {
  record(1, 2, "first");
  record(4, 5, "second");
  ASSERT_EQ(TakeListUndo(row, col, text), 1);
  ASSERT_EQ(TakeListUndo(row, col, text), 2);
  // Storing a redo entry after two undos returns 1. Taking the redo then returns 2 and the stored
  // row, column and text, and leaves the cursor at 1.
  EXPECT_EQ(StoreListRedo(1, 2, "before undo"), 1);
  EXPECT_EQ(TakeListRedo(row, col, text), 2);
  EXPECT_EQ(std::tie(row, col), std::make_tuple(1, int16_t(2)));
  EXPECT_EQ(text, "before undo");
  EXPECT_EQ(ptr(), 1);
  // The next undo takes the same entry again.
  EXPECT_EQ(TakeListUndo(row, col, text), 2);
  EXPECT_EQ(text, "first");
}

TEST_F(ListHistoryTest, RedoRightAfterARecording) {
  record(1, 1, "a");
  EXPECT_EQ(TakeListRedo(row, col, text), 0);
  // A redo straight after a recording finds nothing, returns 0 and drops the cursor to -1.
  EXPECT_EQ(ptr(), -1);
  EXPECT_EQ(StoreListRedo(1, 1, "x"), 0);  // below 0: brought back, nothing stored
  EXPECT_EQ(ptr(), 0);
  EXPECT_EQ(TavimoBas.ListRedoText[0], "");
  // Starting from -1, undo first lifts the cursor to 0 and returns 0. Only the call after that
  // takes "a".
  TavimoBas.ListUndoPtr = Variant(-1);
  EXPECT_EQ(TakeListUndo(row, col, text), 0);
  EXPECT_EQ(ptr(), 0);
  EXPECT_EQ(TakeListUndo(row, col, text), 1);
  EXPECT_EQ(text, "a");
}

TEST_F(ListHistoryTest, UndoReachesBackThirteenEntries) {
  // Fourteen recordings fill slots 0 to 13, but undo stops after thirteen steps. The text "0",
  // which sits in slot 13, is never taken.
  for (int i = 0; i < 14; ++i) record(i, 1, QString::number(i));
  int last = 0;
  for (int step = 1; step <= 13; ++step) {
    last = TakeListUndo(row, col, text);
    EXPECT_EQ(last, step);
    EXPECT_EQ(text, QString::number(13 - (step - 1)));
  }
  EXPECT_EQ(text, "1");  // the first entry recorded is gone
  EXPECT_EQ(TakeListUndo(row, col, text), 0);
  EXPECT_EQ(ptr(), 12);
  // With the cursor at 12, redo returns 12 and does not step past the slots.
  EXPECT_EQ(TakeListRedo(row, col, text), 12);  // the position stays within the slots
}

TEST(InputHistory, ClearEmptiesEverySlotButKeepsTheCounters) {
  auto& tb = TavimoBas;
  tb.reset();
  for (int i = 0; i < 41; ++i) {
    tb.UndoText[i] = Variant(QStringLiteral("t"));
    tb.UndoCaret[i] = Variant(3);
    tb.UndoFieldNo[i] = Variant(2);
    tb.RedoText[i] = "r";
    tb.RedoCaret[i] = 4;
    tb.RedoFieldNo[i] = 5;
  }
  tb.UndoPtr = Variant(7);
  tb.UndoCount = 40;
  ClearInputHistory();
  for (int i = 0; i < 41; ++i) {
    EXPECT_EQ(tb.UndoText[i].toString(), kEmptySlot);
    EXPECT_EQ(tb.RedoText[i], kEmptySlot);
    EXPECT_EQ(tb.UndoCaret[i].toInt32() + tb.UndoFieldNo[i].toInt32() + tb.RedoCaret[i] + tb.RedoFieldNo[i],
              0);
  }
  // Clearing empties the text, caret and field of all 41 slots but leaves UndoPtr and UndoCount as
  // they were.
  EXPECT_EQ(tb.UndoPtr.toInt32(), 7);
  EXPECT_EQ(tb.UndoCount, 40);
}

}  // namespace
