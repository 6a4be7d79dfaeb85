// The cell editing on its narrow interface alone: a small host of a grid, the
// editor boxes and their timer, without the list window, its keyboard or its
// look-ups. What a cell editor stores and records needs nothing more.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "core/TavimoBas.h"
#include "listediting/CellEditors.h"
#include "listediting/CellHost.h"
#include "lookupkit/LookUpKit.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Events.h"
#include "platform/forms/Timer.h"
#include "support/GridMouse.h"
#include "support/RecordedLookUps.h"
#include "support/TestFiles.h"

namespace {

class SmallHost : public CellHost {
 public:
  SmallHost() {
    window.resize(1000, 600);
    grid_ = new flexgrid::FlexGrid(&window);
    grid_->setCols(23);
    grid_->setRows(4);
    grid_->setFixedRows(1);
    grid_->setFixedCols(1);
    grid_->setBounds(0, 0, 14000, 6000);
    for (int c = 1; c <= 22; ++c) {
      grid_->setColWidth(c, 600);
      editors_.add(c, new forms::TextBox(&window))->hide();
    }
    timer_ = new forms::Timer(&window);
    timer_->setEnabled(false);
    window.show();
  }
  QWidget window;
  QStringList recorded;
  int edits = 0;
  bool undoOn = false, redoOn = false;
  RecordedLookUps lookUps_;

  flexgrid::FlexGrid* grid() const { return grid_; }
  forms::Timer* showTimer() const { return timer_; }
  int gridRows() const override { return grid_->rows(); }
  QString cellText(int row, int col) const override { return grid_->textMatrix(row, col); }
  void writeCell(int row, int col, const QString& text) override {
    grid_->setTextMatrix(row, col, text);
    ++edits;
  }
  void recordCells(int row, const std::vector<std::pair<int, QString>>& before) override {
    for (const auto& [col, text] : before) recorded << QStringLiteral("%1,%2:%3").arg(row).arg(col).arg(text);
  }
  int pressedRow() const override { return grid_->mouseRow(); }
  int pressedCol() const override { return grid_->mouseCol(); }
  QRectF gridRect() const override { return {grid_->left(), grid_->top(), grid_->width(), grid_->height()}; }
  double colPos(int col) const override { return grid_->colPos(col); }
  double rowPos(int row) const override { return grid_->rowPos(row); }
  double colWidth(int col) const override { return grid_->colWidth(col); }
  double cellHeight(int row) const override { return grid_->rowHeight(row); }
  int topRow() const override { return grid_->topRow(); }
  int leftCol() const override { return grid_->leftCol(); }
  void setLeftCol(int col) override { grid_->setLeftCol(col); }
  void setTopRow(int row) override { grid_->setTopRow(row); }
  void keepEditedRowInSight() override {}
  bool focusInGrid() const override { return grid_->hasFocus(); }
  void focusGrid() override { grid_->QWidget::setFocus(); }
  void tellWithoutCell(const QString&) override {}
  forms::ControlArray<forms::TextBox>& editors() override { return editors_; }
  void startShowTimer(int ms) override {
    timer_->setInterval(ms);
    timer_->setEnabled(true);
  }
  void stopShowTimer() override { timer_->setEnabled(false); }
  bool padInsertMode() const override { return false; }
  int padKeyType() const override { return 1; }
  bool padKataKana() const override { return false; }
  void setKeyboardDragMode(int) override {}
  QPointF keyboardPos() const override { return {}; }
  void moveKeyboard(double, double) override {}
  bool focusInHostedControl() const override { return false; }
  lookupkit::LookUps& lookUps() override { return lookUps_; }
  double gridLeft() const override { return 0; }
  double gridTop() const override { return 0; }
  double rowHeight() const override { return 240; }
  void ReturnDataCmd_Click() override {}
  void AgainDataCmd_Click() override {}
  // No history in this host: a pending edit is the one step to undo.
  void showUndoKeys(bool pendingEdit) override {
    undoOn = pendingEdit;
    redoOn = false;
  }

 private:
  flexgrid::FlexGrid* grid_;
  forms::ControlArray<forms::TextBox> editors_;
  forms::Timer* timer_;
};

class CellHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TavimoBas.reset();
    forms::clock::setToday(QDate(2026, 6, 15));
    QObject::connect(host.grid(), &flexgrid::FlexGrid::MouseDown, host.grid(),
                     [this](int b, int s, float x, float y) { cells.MemberGrid_MouseDown(b, s, x, y); });
    QObject::connect(host.grid(), &flexgrid::FlexGrid::Click, host.grid(),
                     [this] { cells.MemberGrid_Click(); });
    QObject::connect(host.showTimer(), &forms::Timer::Tick, host.grid(), [this] { cells.Timer1_Timer(); });
    host.editors().connect(&forms::TextBox::Change, host.grid(), [this](int i) { cells.InpuTxt_Change(i); });
  }
  void TearDown() override { forms::clock::setToday(QDate()); }
  forms::TextBox& open(int r, int c) {
    clickGridCell(host.grid(), r, c);
    forms::doEvents();
    forms::clock::advance(10);
    forms::doEvents();
    return host.editors()(c);
  }
  SmallHost host;
  CellEditors cells{host};
};

// An edit is stored into its cell on the commit, with the cell's text before
// it on the history and one edit counted; what the column cannot hold never
// reaches the cell, and an editor holding no edit stores nothing.
TEST_F(CellHostTest, ACommitStoresTheEditRecordsItAndKeepsTheColumnsCharacters) {
  host.grid()->setTextMatrix(2, 9, "2");
  forms::TextBox& month = open(2, 9);
  ASSERT_TRUE(month.visible());
  EXPECT_EQ(month.text(), "2");
  month.setSelStart(0);
  month.insert("1a\n");
  EXPECT_EQ(month.text(), "12");
  EXPECT_TRUE(host.undoOn);  // an edit not yet stored is a step to undo
  cells.CommitCellEdit();
  EXPECT_EQ(host.grid()->textMatrix(2, 9), "12");
  EXPECT_EQ(host.recorded, QStringList{"2,9:2"});
  EXPECT_EQ(host.edits, 1);
  EXPECT_FALSE(month.visible());

  open(3, 5);
  cells.CommitCellEdit();
  EXPECT_EQ(host.recorded.size(), 1);
  EXPECT_EQ(host.edits, 1);
}

// The number pad's keys and command words on the open editor, by the
// column's rule row (a join month: digits at the caret, two at most).
TEST_F(CellHostTest, NumberPadKeysEditTheOpenEditorByTheColumnsRow) {
  host.grid()->setTextMatrix(2, 9, "");
  forms::TextBox& month = open(2, 9);
  struct Step {
    const char* key;
    const char* text;
  };
  const Step steps[] = {{"1", "1"},  {"a", "1"},   {"2", "12"}, {"3", "12"},
                        {"BS", "1"}, {"Del", "1"}, {"0", "10"}, {"Clear", ""}};
  for (const Step& s : steps) {
    cells.KanaABCQuorinOCX1_mnOutputChr(QString::fromLatin1(s.key));
    EXPECT_EQ(month.text(), s.text) << s.key;
  }
  EXPECT_EQ(host.grid()->textMatrix(2, 9), "");  // keys change only the editor
}

// A Backspace typed in the postal number or in line 1 asks the look-up again
// with the text the box left (read at the key's release); the one that
// empties line 1 starts the address typing again from the method's first step
// and lists every prefecture.
TEST_F(CellHostTest, ABackspaceTypedAsksTheLookUpAgainAndEmptyingLineOneStartsTheAddressAgain) {
  TavimoBas.AddressAutoInput = 1;
  TavimoBas.AdrSearchMethod = 1;
  constexpr int kBackSpace = 8;
  // A Backspace as the box takes it: its press, the box's own deletion (the
  // caret at the end), its release.
  auto backSpace = [&](int col, const QString& left) {
    cells.InpuTxt_KeyDown(col, kBackSpace, 0);
    host.editors().at(col)->setText(left);
    host.editors().at(col)->setSelStart(int(left.size()));
    cells.InpuTxt_KeyUp(col, kBackSpace, 0);
  };
  host.grid()->setTextMatrix(2, 3, "107-");
  open(2, 3);
  host.lookUps_.take();
  backSpace(3, "107");
  EXPECT_EQ(host.lookUps_.take(), (QStringList{"hide postal", "setPostNum 107"}));
  // The look-up follows what the box left, not the text less its last character.
  backSpace(3, "");
  EXPECT_EQ(host.lookUps_.take(), (QStringList{"hide postal", "setPostNum "}));
  backSpace(3, "");
  EXPECT_EQ(host.lookUps_.take(), QStringList{"hide postal"});

  host.grid()->setTextMatrix(2, 4, U(u"東京"));
  open(2, 4);
  cells.addressTyping.confirm(U(u"東京都"), U(u"トウキョウト"), 1);
  host.lookUps_.take();
  backSpace(4, U(u"東京"));  // the caret at the start: nothing taken, nothing asked
  EXPECT_EQ(host.lookUps_.take(), QStringList{});
  backSpace(4, U(u"東"));
  EXPECT_EQ(host.lookUps_.take(), (QStringList{"hide address", U(u"checkAddress 東")}));
  EXPECT_EQ(cells.addressTyping.step, 1);  // a text is left: the typing goes on
  backSpace(4, QString());
  EXPECT_EQ(host.lookUps_.take(), (QStringList{"hide address", "checkAddress All"}));
  EXPECT_EQ(cells.addressTyping.step, 0);
  EXPECT_EQ(cells.addressTyping.fixedText, "");
  EXPECT_EQ(cells.addressTyping.fixedKana, "");
}

// In insert mode the ideographic space typed into the reading separates the
// name in the row too: the given name's kanji then follow it.
TEST_F(CellHostTest, TheSpaceTypedIntoTheReadingInInsertModeSeparatesTheName) {
  host.grid()->setTextMatrix(2, 1, U(u"ヤマダ"));
  host.grid()->setTextMatrix(2, 2, U(u"山田"));
  forms::TextBox& reading = open(2, 1);
  reading.setSelStart(3);
  cells.InputKanaToCell(QString(QChar(0x3000)));
  EXPECT_EQ(reading.text(), U(u"ヤマダ　"));
  EXPECT_EQ(host.grid()->textMatrix(2, 2), U(u"山田　"));
}

// A look-up asked again by a Backspace's step goes to the request of its kind.
TEST(LookUpsTest, ABackSpacesStepAsksTheLookUpOfItsKind) {
  RecordedLookUps l;
  l.ask(editing::LookUp::postal, "107");
  l.ask(editing::LookUp::addressCheck, "All");
  l.ask(editing::LookUp::addressSearch, "x");
  l.ask(editing::LookUp::none, "y");
  EXPECT_EQ(l.calls, (QStringList{"setPostNum 107", "checkAddress All", "searchAddress x"}));
}

}  // namespace
