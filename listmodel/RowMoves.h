// Row moves of the member grid: opening a blank row among the members, closing
// a member's row, and the store of deleted rows that "戻す(&R)" puts back.
//
// A member's texts stand in columns 1-21 and its member number (membernumber)
// in column 22, shown in the number column 0; the four moves carry both with
// their member, so that a member keeps the number it is saved with, on screen
// and in the file, and a return to input order gives the true order. Column 23
// and the cell colours stay with the grid rows.
//
// The moves work on any grid with rows(), textMatrix(r, c) and
// setTextMatrix(r, c, text); the list window passes its MemberGrid.
#pragma once

#include <QString>
#include <cstdint>

#include "core/TavimoBas.h"
#include "listmodel/MemberNumber.h"

namespace rowmoves {

constexpr int kFirstTextCol = 1;
constexpr int kLastTextCol = 21;
constexpr int kStoredTextCols = 20;  // columns 1-20 go into a store slot
constexpr int kStoreSlots = 10;      // the store holds at most ten rows

// Row `to` takes row `from`'s member: its texts (columns 1-21) and its number.
template <class Grid>
void copyMember(Grid& grid, int from, int to) {
  for (int k = kFirstTextCol; k <= kLastTextCol; ++k) grid.setTextMatrix(to, k, grid.textMatrix(from, k));
  membernumber::set(grid, to, membernumber::of(grid, from));
}

// Rows InputNum down to OpenRow + 1 take the row above them, each member with
// its number; row OpenRow becomes blank in columns 1-21 and takes the number
// row InputNum (the first spare row) had before the move, which is none where
// spare rows show none, as the list window's do: the caller numbers the opened
// row (a new member's number, or the one a row put back brings). The caller
// makes sure row InputNum exists and raises InputNum afterwards.
template <class Grid>
void openBlankRow(Grid& grid, int openRow, int inputNum) {
  const QString spareNumber = membernumber::of(grid, inputNum);
  for (int i = inputNum; i >= openRow + 1; --i) copyMember(grid, i - 1, i);
  for (int k = kFirstTextCol; k <= kLastTextCol; ++k) grid.setTextMatrix(openRow, k, QString());
  membernumber::set(grid, openRow, spareNumber);
}

// Rows Row to InputNum - 1 take the row below them, each member with its
// number; row InputNum, the first spare row, stays as it is, so the last
// member row becomes a copy of it: blank, with the spare row's number, which
// then stands in both rows unless spare rows show none (the list window clears
// the number of a row that becomes spare). The caller lowers InputNum
// afterwards.
template <class Grid>
void closeRow(Grid& grid, int row, int inputNum) {
  for (int i = row; i <= inputNum - 1; ++i) copyMember(grid, i + 1, i);
}

// Pushes row Row onto the deleted-row store (TavimoBas.DeletedRowNo and
// DeletedRowText, `count` rows held). A full store drops its oldest row first.
// Slot entries 1-20 keep the row's texts, entry 22 its member number; entry
// 21 stays empty.
template <class Grid>
void pushDeletedRow(const Grid& grid, int row, int16_t& count) {
  auto& no = TavimoBas.DeletedRowNo;
  auto& text = TavimoBas.DeletedRowText;
  if (count >= kStoreSlots) {
    for (int s = 1; s < kStoreSlots; ++s) {
      no[s - 1] = no[s];
      text[s - 1] = text[s];
    }
    count = kStoreSlots - 1;
  }
  const int s = count;
  no[s] = static_cast<int16_t>(row);
  text[s].clear();
  for (int k = 1; k <= kStoredTextCols; ++k) text[s][k] = grid.textMatrix(row, k);
  text[s][membernumber::kKeptCol] = membernumber::of(grid, row);
  ++count;
}

// Writes store slot `slot` into row Row: columns 1-21 (column 21 gets the
// slot's empty entry) and the member's number.
template <class Grid>
void restoreDeletedRow(Grid& grid, int row, int slot) {
  const auto& entries = TavimoBas.DeletedRowText[slot];
  for (int k = kFirstTextCol; k <= kLastTextCol; ++k) grid.setTextMatrix(row, k, entries[k]);
  membernumber::set(grid, row, entries[membernumber::kKeptCol]);
}

}  // namespace rowmoves
