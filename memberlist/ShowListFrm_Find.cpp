// Sorting and searching the list: the orderings that the sort window calls, the
// search steps that the find window calls, and the two buttons that open them.
#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "listmodel/ListScan.h"
#include "listmodel/MemberNumber.h"
#include "memberlist/ListSort.h"
#include "memberlist/SearchNameFrm.h"
#include "memberlist/ShowListFrm.h"
#include "memberlist/SortFrm.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Events.h"
#include "platform/forms/MsgBox.h"

namespace {

// The tool windows stand 2000 twips above and 600 left of the find button.
void placeToolWindow(forms::Form& tool, const forms::Command3D& anchor) {
  tool.setTop(anchor.top() - 2000);
  tool.setLeft(anchor.left() - 600);
}

// The member grid as a search reads it: a reading as the katakana it is read
// as, so that a reading a file kept in hiragana or half-width kana is found by
// the same key as its katakana namesakes.
struct ReadingsAsKatakana {
  const flexgrid::FlexGrid& grid;
  int rows() const { return grid.rows(); }
  QString textMatrix(int r, int c) const {
    return c == listscan::kReadingCol ? readingKana(grid.textMatrix(r, c)) : grid.textMatrix(r, c);
  }
};

}  // namespace

// ---- Sort ------------------------------------------------------------------------

void ShowListFrm::SortPlusGrid() { sortMembers(listscan::kReadingCol, flexgrid::SortStringNoCaseAscending); }

void ShowListFrm::SortMinusGrid() {
  sortMembers(listscan::kReadingCol, flexgrid::SortStringNoCaseDescending);
}

void ShowListFrm::ResetSortGrid() { sortMembers(membernumber::kKeptCol, flexgrid::SortGenericAscending); }

// The grid's sort moves the rows' colours with them, while the marked row and
// the search hit are kept as row numbers: both marks are taken off first, and
// an open cell editor stores its text in its own member's cell and closes.
void ShowListFrm::sortMembers(int keyCol, int setting) {
  if (!readyToMoveRows()) return;
  setMousePointer(forms::vbHourglass);
  if (listscan::lastReadingRow(*MemberGrid) > 1) {
    ResetSearchSTS2();
    if (TavimoBas.ModifyRowNum > 0 && TavimoBas.ModifyRowNum < MemberGrid->rows())
      paintNormalRow(TavimoBas.ModifyRowNum);
    TavimoBas.ModifyRowNum = 0;
  }
  if (listsort::sortMembers(*MemberGrid, keyCol, setting)) rowsMoved();
  setMousePointer(forms::vbDefault);
}

void ShowListFrm::SortCmd_Click() {
  CommitCellEdit();
  HideCellEditors();
  SortFrm& sort = forms::window<SortFrm>();
  placeToolWindow(sort, *SearchCmd);
  SearchCmd->setEnabled(false);
  sort.show(forms::vbModeless, this);
  keepToolWindowsClear();
}

// ---- Search ----------------------------------------------------------------------

void ShowListFrm::SearchCmd_Click() {
  CommitCellEdit();
  HideCellEditors();
  SearchNameFrm& find = forms::window<SearchNameFrm>();
  placeToolWindow(find, *SearchCmd);
  SortCmd->setEnabled(false);
  find.show(forms::vbModeless, this);
  keepToolWindowsClear();
}

void ShowListFrm::SearchMenbar(const QString& Name1) {
  switch (listscan::searchKind(Name1)) {
    case 1: SearchByFurigana(Name1.size(), Name1); break;
    case 2: SearchByKanjiName(Name1.size(), Name1); break;
    default: break;
  }
}

void ShowListFrm::SearchByFurigana(int KeyLength, const QString& Name1) {
  searchStep(listscan::kReadingCol, Name1.left(KeyLength));
}

void ShowListFrm::SearchByKanjiName(int KeyLength, const QString& Name1) {
  searchStep(listscan::kNameCol, Name1.left(KeyLength));
}

void ShowListFrm::searchStep(int col, const QString& key) {
  const bool shown = MemberGrid->visible();
  MemberGrid->setVisible(false);
  const int hit = col == listscan::kReadingCol
                      ? listscan::findNextHit(ReadingsAsKatakana{*MemberGrid}, col, readingKana(key),
                                              TavimoBas.SearchHitRow)
                      : listscan::findNextHit(*MemberGrid, col, key, TavimoBas.SearchHitRow);
  if (hit > 0) {
    if (TavimoBas.SearchHitRow > 0) unpaintSearchRow(TavimoBas.SearchHitRow);
    // A hit in sight stays where it is (a list that fits is not scrolled off
    // its first rows); another stands at the top, or below the keyboard's pads.
    keepRowInSight(hit);
    for (int c = 1; c <= 20; ++c) {
      MemberGrid->setRow(hit);
      MemberGrid->setCol(c);
      MemberGrid->setCellBackColor(SearchHitColor);
    }
    TavimoBas.SearchHitRow = hit;
    MemberGrid->setVisible(shown);
    return;
  }
  MemberGrid->setVisible(shown);
  forms::msgBox(QStringLiteral(" 最下段まで検索しました。"), forms::vbOKOnly, QStringLiteral("一覧検索"));
  if (TavimoBas.SearchHitRow > 0) ResetSearchSTS2();
  TavimoBas.SearchHitRow = 0;
}

void ShowListFrm::unpaintSearchRow(int Row) {
  if (Row <= 0) return;
  const bool shown = MemberGrid->visible();
  MemberGrid->setVisible(false);
  paintNormalRow(Row);
  MemberGrid->setVisible(shown);
}

void ShowListFrm::ResetSearchSTS() {
  if (TavimoBas.SearchHitRow < 1) return;
  ResetSearchSTS2();
  MemberGrid->setTopRow(1);
}

void ShowListFrm::ResetSearchSTS2() {
  if (TavimoBas.SearchHitRow < 1) return;
  unpaintSearchRow(TavimoBas.SearchHitRow);
  TavimoBas.SearchHitRow = 0;
}
