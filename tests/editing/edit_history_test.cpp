#include <gtest/gtest.h>

#include <QStringList>

#include "core/TavimoBas.h"
#include "editing/EditHistory.h"
#include "support/TestFiles.h"

namespace {

using edithistory::Entry;
using edithistory::History;

class EditHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TavimoBas.reset();
    ClearInputHistory();
  }
  static History& fields() { return edithistory::fieldHistory(); }
  static History& cells() { return edithistory::cellHistory(); }
  // A field edit: the text before it, recorded with the caret at its end.
  static bool edit(int field, const QString& before, const QString& after) {
    return fields().record({before, 0, int16_t(field), int16_t(before.size())}, after);
  }
  static int undoAll(History& h, QStringList* texts = nullptr) {
    int n = 0;
    Entry e;
    while (h.takeUndo(e)) {
      ++n;
      if (texts) texts->append(e.text);
    }
    return n;
  }
};

// Typing "a", "b", "c" into an empty field gives three entries, newest first;
// undo takes them back and redo puts them again, each with the caret of its entry.
TEST_F(EditHistoryTest, FieldEditsComeBackNewestFirstAndRedoWalksForward) {
  EXPECT_TRUE(edit(4, "", "a"));
  EXPECT_TRUE(edit(4, "a", "ab"));
  EXPECT_TRUE(edit(4, "ab", "abc"));
  QString now = "abc";
  const std::pair<const char*, int> back[] = {{"ab", 2}, {"a", 1}, {"", 0}};
  for (const auto& [text, caret] : back) {
    Entry e;
    ASSERT_TRUE(fields().takeUndo(e));
    EXPECT_EQ(e.text, text);
    EXPECT_EQ(e.caret, caret);
    EXPECT_EQ(e.col, 4);
    fields().storeRedo({now, 0, e.col, e.caret});
    now = e.text;
  }
  EXPECT_FALSE(fields().canUndo());
  for (const char* text : {"a", "ab", "abc"}) {
    Entry e;
    ASSERT_TRUE(fields().takeRedo(e));
    EXPECT_EQ(e.text, text);
  }
  EXPECT_FALSE(fields().canRedo());
  EXPECT_TRUE(fields().canUndo());
}

// A text that did not change stores nothing and leaves undo and redo as they
// were, but counts; the same entry twice for a cell is stored once.
TEST_F(EditHistoryTest, RepeatsStoreNothingButCount) {
  edit(1, "x", "y");
  Entry e;
  ASSERT_TRUE(fields().takeUndo(e));
  fields().storeRedo({"y", 0, 1, 1});
  EXPECT_FALSE(edit(2, "same", "same"));
  EXPECT_TRUE(fields().canRedo());
  EXPECT_EQ(TavimoBas.UndoCount, 2);

  EXPECT_TRUE(cells().record({"A", 3, 7}));
  EXPECT_FALSE(cells().record({"A", 3, 7}));
  EXPECT_TRUE(cells().record({"A", 4, 7}));
  EXPECT_EQ(TavimoBas.ListUndoCount, 3);
  EXPECT_EQ(undoAll(cells()), 2);
}

// A new entry after an undo ends what could be redone, and the entries that
// were undone are gone: undo goes on below them. A redo with nothing to redo
// never moves the position below 0, so undo goes on at once.
TEST_F(EditHistoryTest, ANewEntryEndsRedoAndThePositionNeverGoesBelowZero) {
  struct Case {
    const char* name;
    History& history;
    int undone;
    QStringList left;
  };
  const Case cases[] = {{"fields, one undone", fields(), 1, {"3", "1", "0"}},
                        {"fields, two undone", fields(), 2, {"3", "0"}},
                        {"cells, one undone", cells(), 1, {"3", "1", "0"}},
                        {"cells, two undone", cells(), 2, {"3", "0"}},
                        {"cells, all undone", cells(), 3, {"3"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TavimoBas.reset();
    ClearInputHistory();
    cells().clear();
    for (const char* t : {"0", "1", "2"}) c.history.record({t, 1, 1}, "after");
    Entry e;
    for (int i = 0; i < c.undone; ++i) {
      ASSERT_TRUE(c.history.takeUndo(e));
      c.history.storeRedo({"now", 1, 1});
    }
    EXPECT_TRUE(c.history.record({"3", 1, 1}, "after"));
    EXPECT_FALSE(c.history.canRedo());
    EXPECT_FALSE(c.history.takeRedo(e));
    EXPECT_FALSE(c.history.takeRedo(e));
    EXPECT_EQ(TavimoBas.ListUndoPtr.toInt32(), 0);
    QStringList texts;
    undoAll(c.history, &texts);
    EXPECT_EQ(texts, c.left);
  }
}

// The cell history stores an entry that repeats an undone one: the user
// edited the cell again from the text the undo gave back.
TEST_F(EditHistoryTest, ACellEntryRepeatingAnUndoneOneIsStored) {
  cells().record({"A", 3, 7});
  cells().record({"AB", 3, 7});
  Entry e;
  ASSERT_TRUE(cells().takeUndo(e));
  EXPECT_TRUE(cells().record({"AB", 3, 7}));
  EXPECT_FALSE(cells().canRedo());
  QStringList texts;
  undoAll(cells(), &texts);
  EXPECT_EQ(texts, (QStringList{"AB", "A"}));
}

// The bounds: the field history keeps 41 entries (slots 0-40), the cell history
// 14 (slots 0-13); an entry more pushes the oldest out, and every entry kept
// can be undone and redone.
TEST_F(EditHistoryTest, EachHistoryKeepsAsManyEntriesAsItsSlots) {
  struct Case {
    const char* name;
    History& history;
    int size;
    const int16_t& count;
  };
  const Case cases[] = {{"fields", fields(), TavimoBas.UndoText.size(), TavimoBas.UndoCount},
                        {"cells", cells(), TavimoBas.ListUndoText.size(), TavimoBas.ListUndoCount}};
  ASSERT_EQ(cases[0].size, 41);
  ASSERT_EQ(cases[1].size, 14);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int recorded : {c.size - 1, c.size, c.size + 1}) {
      TavimoBas.reset();
      ClearInputHistory();
      for (int i = 0; i < recorded; ++i) c.history.record({QString::number(i), i, 1, 0}, "after");
      EXPECT_EQ(c.count, std::min(recorded, c.size - 1));  // the count stops one below the slots
      QStringList texts;
      Entry e;
      while (c.history.takeUndo(e)) {
        texts.append(e.text);
        c.history.storeRedo({"redo of " + e.text, e.row, e.col});
      }
      const int kept = std::min(recorded, c.size);
      ASSERT_EQ(texts.size(), kept) << recorded << " recorded";
      EXPECT_EQ(texts.front(), QString::number(recorded - 1));
      EXPECT_EQ(texts.back(), QString::number(recorded - kept));
      int redone = 0;
      while (c.history.takeRedo(e)) {
        EXPECT_EQ(e.text, "redo of " + texts[kept - 1 - redone]);
        ++redone;
      }
      EXPECT_EQ(redone, kept);
    }
    EXPECT_EQ(c.history.canUndo(), true);
  }
}

// Emptying the field history empties every slot and the position, so neither
// undo nor redo is offered; the count stays.
TEST_F(EditHistoryTest, ClearInputHistoryLeavesNothingToUndoOrRedo) {
  for (int i = 0; i < 45; ++i) edit(3, QString::number(i), "x");
  Entry e;
  fields().takeUndo(e);
  fields().storeRedo({"x", 0, 3});
  ClearInputHistory();
  EXPECT_FALSE(fields().canUndo());
  EXPECT_FALSE(fields().canRedo());
  for (int i = 0; i < TavimoBas.UndoText.size(); ++i) {
    EXPECT_EQ(TavimoBas.UndoText[i].toString(), kEmptySlot);
    EXPECT_EQ(TavimoBas.RedoText[i], kEmptySlot);
    EXPECT_EQ(TavimoBas.UndoFieldNo[i].toInt32() + TavimoBas.RedoCaret[i], 0);
  }
  EXPECT_EQ(TavimoBas.UndoCount, 40);
  edit(5, "", "a");
  EXPECT_TRUE(fields().canUndo());
}

}  // namespace

namespace {

// One user action recorded inside a Step is one step: one undo takes all its
// entries back (the newest first), one redo puts them all again. The step
// after an undo begins anew; a step that goes on joins the newest entry.
TEST_F(EditHistoryTest, AStepGoesBackAndComesAgainWhole) {
  QStringList box(12);  // the fields' texts, by number
  auto put = [&](const Entry& e) {
    const QString replaced = box[e.col];
    box[e.col] = e.text;
    return replaced;
  };
  auto change = [&](int field, const QString& text) {
    edit(field, box[field], text);
    box[field] = text;
  };
  change(3, "060-000");  // a digit: a step of its own
  {
    History::Step step(fields());
    change(3, "060-0001");  // the last digit and what its look-up wrote
    change(4, "北海道札幌市中央区北一条西");
    {
      History::Step inner(fields());  // a step inside belongs to it
      change(11, "011-");
    }
  }
  ASSERT_TRUE(fields().undoStep(put));
  EXPECT_EQ(box.mid(3, 2), (QStringList{"060-000", ""}));
  EXPECT_EQ(box[11], "");
  ASSERT_TRUE(fields().redoStep([&](const Entry& e) { put(e); }));
  EXPECT_EQ(box[4], U(u"北海道札幌市中央区北一条西"));
  EXPECT_EQ(box[11], "011-");
  EXPECT_FALSE(fields().canRedo());
  // Undone again, a step recorded next begins anew: it never joins the
  // entries below what was undone.
  ASSERT_TRUE(fields().undoStep(put));
  {
    History::Step step(fields(), true);
    change(3, "060-0008");
  }
  ASSERT_TRUE(fields().undoStep(put));
  EXPECT_EQ(box[3], "060-000");
  // A step that goes on the newest entry's (nothing recorded since) is undone with it.
  change(5, U(u"ビル"));
  const int after = fields().stamp();
  {
    History::Step step(fields(), fields().stamp() == after);
    change(3, "106-6101");
  }
  ASSERT_TRUE(fields().undoStep(put));
  EXPECT_EQ(box[5], "");
  EXPECT_EQ(box[3], "060-000");
}

}  // namespace
