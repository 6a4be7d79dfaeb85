// What a grid keeps of its cells: their texts and their own colours, row by row.
//
// Texts: each row keeps the texts of its cells one after another, led by where
// each cell's text ends, in room taken from a few large blocks, so that a row
// of many cells takes no allocation of its own, an empty row no room, and a
// cell is read in place. A list of 100,000 rows of 25 cells takes a fraction of
// the memory a string per cell would (and of the time: memory the process has
// not touched yet is dear), and rows move without their texts moving.
//
// Colours: a cell's colour is a byte naming one of the few colours the grid
// uses (0 the default); the bytes are made only once a cell is coloured, and a
// grid that uses more than 255 colours keeps every cell's colour whole.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>
#include <vector>

namespace flexgrid {

class CellTexts {
 public:
  CellTexts();
  ~CellTexts();
  CellTexts(const CellTexts&) = delete;
  CellTexts& operator=(const CellTexts&) = delete;

  int rows() const { return int(rows_.size()); }
  int cols() const { return cols_; }
  // Rows and columns within both shapes keep their texts; new cells are empty.
  void reshape(int rows, int cols);
  // The text of cell (r, c) of the store, valid until the store next changes.
  QStringView at(int r, int c) const;
  // Sets one cell; true when its text changed.
  bool set(int r, int c, QStringView text);
  // Sets cells 0 to texts.size() - 1 of row r and empties the others; the
  // last column whose text changed, -1 when none did.
  int setRow(int r, std::span<const QStringView> texts);
  // Every cell empty.
  void clear();
  // Rows first, first + 1, ... take the rows order[0], order[1], ... (a
  // permutation of the same rows).
  void reorderRows(int first, const std::vector<int>& order);

 private:
  // A row: where each cell's text ends (its head, one unit a cell, two once
  // a row is longer than one unit can say), then the texts; none for an
  // empty row.
  struct Row {
    char16_t* units = nullptr;
    uint32_t size = 0;      // units in use
    uint32_t capacity = 0;  // units it may grow to in place
  };
  qsizetype endOf(const char16_t* row, int c) const;
  void setEnd(char16_t* row, int c, qsizetype end) const;
  int head() const { return cols_ * (wide_ ? 2 : 1); }
  // Row r made anew with these texts (empty for no text at all), in room for
  // `slack` more units.
  void make(int r, std::span<const QStringView> texts, size_t slack = 0);
  std::vector<QStringView> cellsOf(int r) const;
  // Every row led by two units per cell, for a row longer than 65,535 units.
  void widen();

  // The rows' units come from blocks taken in turn, each twice as large as
  // the one before up to a few megabytes (in large pages); a row made anew
  // leaves its old room unused, and once the unused room outgrows the room in
  // use every row moves into blocks of its own size.
  char16_t* take(size_t units);
  void drop(Row& row);
  void compactIfWasteful();
  std::vector<char16_t*> blocks_;
  size_t blockUnits_ = 0;  // the size of the last block
  size_t blockUsed_ = 0;   // units taken from it
  size_t inUse_ = 0;       // units of the rows' room
  size_t unused_ = 0;      // units of room left by rows made anew

  std::vector<Row> rows_;
  int cols_ = 0;
  bool wide_ = false;
};

class CellColours {
 public:
  // The colour of cell i (rows of `cols` cells, row-major); 0 for a cell without one of its own.
  uint32_t at(size_t i) const;
  void set(size_t i, uint32_t colour);
  // Rows and columns within both shapes keep their colours; new cells have none.
  void reshape(int rows, int cols);
  // No cell has a colour of its own.
  void clear();
  // As CellTexts::reorderRows.
  void reorderRows(int first, const std::vector<int>& order);

 private:
  template <class T>
  void reshapeCells(std::vector<T>& cells, int rows, int cols) const;
  template <class T>
  void reorderCells(std::vector<T>& cells, int first, const std::vector<int>& order) const;

  int rows_ = 0, cols_ = 0;
  std::vector<uint8_t> slots_;     // per cell: its colour's place in palette_; empty while no cell has one
  std::vector<uint32_t> palette_;  // palette_[0] is 0, the default
  std::vector<uint32_t> whole_;    // per cell, in place of slots_ once the palette is full
};

}  // namespace flexgrid
