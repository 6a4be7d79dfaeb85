// What a tap writes is what the user chose, in the list's cells. Each pick
// list and both calendars, opened in a row low enough that, opened under it,
// it would reach the buttons and switches under the grid; it stands at its
// row (under it or over it, never over it or one of the row's cells), clear
// of the buttons, switches and keys. Then one real tap on the window: on the
// button or switch it would have covered (the press is the button's, the list
// closes, nothing is picked into the row), on a key of the pads (the key
// types into the cell), on its empty part (nothing is written).
#include <QTest>
#include <QWindow>
#include <functional>

#include "support/AddressFileWriter.h"
#include "support/AddressFixture.h"
#include "support/CellEditingFixture.h"

namespace {

class CellTaps;

struct CellPopup {
  const char* name;
  int col;          // the cell it is opened from
  bool postalData;  // the postal look-up's address file, else the address look-up's
  bool calendar;
  // Opens it from the open editor, as the user does.
  std::function<void(CellTaps&)> open;
  std::function<automation::ControlSite*(ShowListFrm&)> site;
  // Opens a list that a pick of its row `pickRow` shows replaces by another
  // (none: no such list).
  std::function<void(CellTaps&)> openForPick = nullptr;
  const char16_t* pickRow = nullptr;
  // A key of the pads its task types with, and what the cell's editor then holds.
  std::function<std::pair<forms::PictureBox*, QPointF>(CellTaps&)> ownKey = nullptr;
  const char16_t* keyed = nullptr;
};

void PrintTo(const CellPopup& p, std::ostream* os) { *os << p.name; }

class CellTaps : public NamedCellEditingTest<true>, public ::testing::WithParamInterface<CellPopup> {
 public:
  using CellEditingTest::functionKey;
  using CellEditingTest::kanaKeyAt;
  using CellEditingTest::kanaKeys;
  using CellEditingTest::keyboard;
  using CellEditingTest::letterPad;
  using CellEditingTest::list;
  using CellEditingTest::modeLabel;
  using CellEditingTest::numberKeyCentre;
  using CellEditingTest::numberKeys;
  using CellEditingTest::numberPad;
  using CellEditingTest::type;

  void SetUp() override {
    NamedCellEditingTest<true>::SetUp();
    if (GetParam().postalData)
      ASSERT_TRUE(fixture::sampleAddresses().write(path("ProgDB/JpnAdrDB4.sdb")));
    else
      addressfixture::writeAll(path("ProgDB"));
    writeSingleKanji();
  }

  // The list's grid, or the calendar, while it shows.
  QWidget* shownPart() const {
    QWidget* control = GetParam().site(*list)->control();
    if (GetParam().calendar) return control->isVisible() ? control : nullptr;
    for (auto* g : control->findChildren<flexgrid::FlexGrid*>())
      if (g->isVisible()) return g;
    return nullptr;
  }
  QRect onWindow(const QWidget* part) const { return {part->mapTo(list, QPoint(0, 0)), part->size()}; }
  QRect rowOnWindow(int r) const {
    const flexgrid::FlexGrid& g = *list->MemberGrid;
    return {g.mapTo(list, QPoint(0, pixelsOf(g.rowPos(r)))),
            QSize(g.QWidget::width(), pixelsOf(g.rowHeight(r)))};
  }
  std::vector<QWidget*> buttonsAndSwitches() const {
    return {list->SortCmd,       list->SearchCmd,          list->ReturnDataCmd,
            list->AgainDataCmd,  list->DispTopOrBottomCmd, list->DispKeyCmd,
            list->SaveDataCmd,   list->HideFormCmd,        list->SetAutoInpChk,
            list->SetAutoInp2Chk};
  }
  QStringList rowCells(int r) const {
    QStringList cells;
    for (int c = 1; c <= 19; ++c) cells << cell(r, c);
    return cells;
  }
  // A real press and release on the window, given to whatever shows there.
  void tap(QPoint onList) {
    QTest::mouseClick(list->windowHandle(), Qt::LeftButton, {}, onList);
    settle();
  }
  // Opens the editor of row r and the pop-up from it; the pop-up's part.
  QWidget* openAt(int r) {
    openCell(r, GetParam().col);
    if (GetParam().calendar) {
      clickAt(&ed(GetParam().col), QPoint(5, 5));
    } else {
      functionKey("Clear");
      GetParam().open(*this);
    }
    settle();
    return shownPart();
  }
};

TEST_P(CellTaps, ItStandsAtItsRowAndATapGoesToWhatItWasMeantFor) {
  const CellPopup& p = GetParam();
  open();
  showKeyboard();
  const flexgrid::FlexGrid& g = *list->MemberGrid;

  // Its size, opened in a row high in the grid below the keys.
  QWidget* part = openAt(g.topRow() + 9);
  ASSERT_NE(part, nullptr) << p.name << " does not show";
  const QSize size = part->size();
  list->HideSearchGrids();
  settle();

  // A row whose bottom leaves room under it in the window but reaches the
  // buttons with the pop-up's height: one where it once stood over them.
  const int buttonsTop = list->SortCmd->mapTo(list, QPoint(0, 0)).y();
  const int windowBottom = pixelsOf(list->height());
  int row = -1;
  for (int r = g.topRow(); rowOnWindow(r).bottom() < onWindow(&g).bottom() - 24; ++r) {
    const int bottom = rowOnWindow(r).bottom() + 1;
    if (bottom + size.height() > buttonsTop + 10 && bottom + size.height() < windowBottom) row = r;
  }
  // The single-kanji picker never opened under a row so low: it has no
  // button to cover.
  if (row < 0) row = g.topRow() + 9;
  part = openAt(row);
  ASSERT_NE(part, nullptr);

  // At its row, over none of it nor of the buttons, switches and keys.
  const QRect rowAt = rowOnWindow(row);
  auto expectAtItsRow = [&](const QRect& at) {
    EXPECT_FALSE(at.intersects(rowAt));
    EXPECT_TRUE(std::abs(at.top() - rowAt.bottom() - 1) <= 2 || std::abs(at.bottom() + 1 - rowAt.top()) <= 2)
        << "it stands away from its row";
    for (QWidget* b : buttonsAndSwitches()) EXPECT_FALSE(at.intersects(onWindow(b))) << "over a button";
    QWidget* keys = keyboard().control();
    EXPECT_FALSE(at.intersects(keys->childrenRect().translated(keys->mapTo(list, QPoint(0, 0)))));
  };
  expectAtItsRow(onWindow(part));
  // A list a pick in it replaces by another (a name's first kana by its
  // readings, a prefecture by its cities) stays at the cell, whatever the new
  // list's size and its place in its look-up: under the row, and over the last
  // row in sight, where there is no room under it.
  if (p.openForPick) {
    int last = g.topRow();
    while (rowOnWindow(last + 1).bottom() < onWindow(&g).bottom() - 24) ++last;
    for (int r : {row, last}) {
      openCell(r, p.col);
      functionKey("Clear");
      p.openForPick(*this);
      settle();
      auto* grid = static_cast<flexgrid::FlexGrid*>(shownPart());
      ASSERT_NE(grid, nullptr);
      const QString first = grid->textMatrix(0, 1) + grid->textMatrix(0, 0);
      const int col = grid->colWidth(0) > 10 ? 0 : 1;
      int pickAt = 0;
      while (p.pickRow && pickAt < grid->rows() &&
             grid->textMatrix(pickAt, col) != QString::fromUtf16(p.pickRow))
        ++pickAt;
      ASSERT_LT(pickAt, grid->rows());
      clickGridCell(grid, pickAt, col);
      settle();
      part = shownPart();
      ASSERT_NE(part, nullptr);
      grid = static_cast<flexgrid::FlexGrid*>(part);
      EXPECT_NE(grid->textMatrix(0, 1) + grid->textMatrix(0, 0), first) << "no new list";
      const QRect rAt = rowOnWindow(r), at = onWindow(part);
      EXPECT_TRUE(std::abs(at.top() - rAt.bottom() - 1) <= 2 || std::abs(at.bottom() + 1 - rAt.top()) <= 2)
          << "the new list stands away from row " << r;
      EXPECT_LE(std::abs(at.left() - pixelsOf(g.left() + g.colPos(p.col))), 2)
          << "the new list stands away from the cell";
    }
    part = openAt(row);
    ASSERT_NE(part, nullptr);
  }
  const QString typed = ed(p.col).text();
  const QStringList before = rowCells(row);

  // Its empty part: nothing is written.
  if (auto* grid = qobject_cast<flexgrid::FlexGrid*>(part)) {
    const QWidget* view = grid->viewport();
    const int rowsEnd = pixelsOf(grid->rowPos(grid->rows() - 1) + grid->rowHeight(grid->rows() - 1));
    if (rowsEnd + 4 < view->height()) {
      tap(view->mapTo(list, QPoint(view->width() / 3, (rowsEnd + view->height()) / 2)));
      EXPECT_EQ(rowCells(row), before);
      EXPECT_EQ(ed(p.col).text(), typed) << "a tap on the empty part wrote";
    }
  } else {
    auto* days = part->findChild<flexgrid::FlexGrid*>("CalenderGrid");
    tap(days->mapTo(list, gridCellMiddle(*days, 0, 3).toPoint()));
    EXPECT_EQ(rowCells(row), before) << "a tap on the weekday heads wrote";
  }

  // The button or switch under where it would have opened under the row: at
  // the cell's left (a calendar 300 twips left of it, pulled in from the
  // window's right edge).
  double left = g.left() + g.colPos(p.col);
  if (p.calendar) {
    const double calendarWidth = GetParam().site(*list)->width();
    left = left > list->width() - calendarWidth ? list->width() - calendarWidth - 300 : left - 300;
  }
  const QRect under(QPoint(pixelsOf(left), rowAt.bottom() + 1), size);
  QWidget* target = nullptr;
  QRect overlap;
  for (QWidget* b : buttonsAndSwitches()) {
    // Not 保存: the tests answer no file dialog.
    if (b == list->SaveDataCmd || !under.intersects(onWindow(b))) continue;
    target = b;
    overlap = under.intersected(onWindow(b));
    break;
  }
  if (!target) return;
  part = openAt(row);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(list->childAt(overlap.center()), target) << "the pop-up lies over the button";
  tap(overlap.center());
  EXPECT_EQ(shownPart(), nullptr) << "the tap left it open";
  QStringList after = rowCells(row);
  // The open editor may have been committed: its cell holds what was typed.
  const int i = p.col - 1;
  if (after[i] == typed) after[i] = before[i];
  EXPECT_EQ(after, before) << "a tap on a button wrote";
}

// The keys at the grid's bottom (最下位データ, then 最上位データ) and a row
// just above them, where a list opened under the row would lie over them: it
// stands clear of both pads, and a key of them takes the tap and types into
// the cell.
TEST_P(CellTaps, AKeyOfThePadsTakesTheTapWhileItShows) {
  const CellPopup& p = GetParam();
  open();
  showKeyboard();
  list->DispTopOrBottomCmd->click();
  list->DispTopOrBottomCmd->click();
  QWidget* keys = keyboard().control();
  const QRect pads = keys->childrenRect().translated(keys->mapTo(list, QPoint(0, 0)));
  const flexgrid::FlexGrid& g = *list->MemberGrid;
  ASSERT_GT(pads.center().y(), onWindow(&g).center().y());
  int row = g.topRow();
  while (rowOnWindow(row + 1).bottom() < pads.top()) ++row;
  QWidget* part = openAt(row);
  ASSERT_NE(part, nullptr) << p.name << " does not show";
  EXPECT_FALSE(onWindow(part).intersects(pads)) << "it lies over the keys";
  const auto [pad, units] = p.ownKey(*this);
  tap(pad->mapTo(list, pad->unitsToPixels(units).toPoint()));
  EXPECT_EQ(ed(p.col).text(), QString::fromUtf16(p.keyed)) << "the key did not take the tap";
}

auto kanaKeyOf(QChar kana) {
  return [kana](CellTaps& t) { return std::pair(t.letterPad(), CellTaps::kanaKeyAt(kana)); };
}
auto numberKeyOf(const char* label) {
  return [label](CellTaps& t) {
    return std::pair(t.numberPad(), CellTaps::numberKeyCentre(QString::fromUtf8(label)));
  };
}

const CellPopup kCellPopups[] = {
    {"names", 1, false, false, [](CellTaps& t) { t.type(1, "yama"); },
     [](ShowListFrm& l) { return l.kit->SetKanjiName1; }, [](CellTaps& t) { t.type(1, "yama"); }, nullptr,
     kanaKeyOf(u'タ'), u"ヤマタ"},
    {"postal", 3, true, false, [](CellTaps& t) { t.numberKeys("10400"); },
     [](ShowListFrm& l) { return l.kit->SetPostNum41; }, nullptr, nullptr, numberKeyOf("6"), u"104-006"},
    {"address", 4, false, false,
     [](CellTaps& t) {
       TavimoBas.DefaultPrefNo = Variant(int16_t(13));
       t.list->SettingAdrSearchMethod2(int16_t(3));
       t.type(4, "atago");
     },
     [](ShowListFrm& l) { return l.kit->SetAddress61; },
     [](CellTaps& t) {
       t.list->SettingAdrSearchMethod2(int16_t(0));
       t.type(4, "to");
     },
     u"東京都", numberKeyOf("1"), u"アタゴ1"},
    {"picker", 2, false, false,
     [](CellTaps& t) {
       if (!t.keyboard().getProperty("mkInsertMode").toBool()) t.modeLabel("InsertChrLbl");
       t.kanaKeys(U(u"タ"));
     },
     [](ShowListFrm& l) { return l.kit->InsertKanjiCtl1; }, nullptr, nullptr, kanaKeyOf(u'カ'), u"タカ"},
    {"join calendar", 8, false, true, nullptr, [](ShowListFrm& l) { return l.kit->Calender41OCX1; }, nullptr,
     nullptr, numberKeyOf("2"), u"2"},
    {"birthday calendar", 17, false, true, nullptr, [](ShowListFrm& l) { return l.kit->Calender41OCX2; },
     nullptr, nullptr, numberKeyOf("1"), u"1"},
};

INSTANTIATE_TEST_SUITE_P(EveryListAndCalendar, CellTaps, ::testing::ValuesIn(kCellPopups),
                         [](const ::testing::TestParamInfo<CellPopup>& info) {
                           QString name = QString::fromLatin1(info.param.name);
                           name.remove(u' ');
                           return name.toStdString();
                         });

}  // namespace
