/*
 * Keeps a grid's cell texts and colours compactly. CellTexts lays each row out as one run of
 * UTF-16 units: a head of each cell's end offset, one unit per cell or two once wide_ is set, then
 * the texts back to back. take hands out room from the newest block, drop only counts a rebuilt
 * row's old room as unused, and compactIfWasteful copies every row into fresh blocks once that
 * count outweighs the room in use. CellColours keeps one palette byte per cell, made at the first
 * coloured cell, and switches to a full colour per cell past 256 colours.
 */
#include "platform/flexgrid/CellStore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "platform/memory/LargePages.h"

namespace flexgrid {

namespace {

// The longest row whose cells' ends each fit in one unit.
constexpr qsizetype kNarrowLongest = 0xFFFF;
// The first block's units and the largest block's (in large pages).
constexpr size_t kFirstBlock = size_t(1) << 12;
constexpr size_t kLargestBlock = largepages::kWorthIt / sizeof(char16_t);

}  // namespace

// ---- texts -------------------------------------------------------------------

CellTexts::CellTexts() = default;

CellTexts::~CellTexts() {
  for (char16_t* block : blocks_) std::free(block);
}

// A request that misses the newest block's remainder abandons it, uncounted. Sizes double from
// 4,096 units up to kLargestBlock; a larger request gets a block of exactly its size.
char16_t* CellTexts::take(size_t units) {
  if (blocks_.empty() || blockUsed_ + units > blockUnits_) {
    const size_t size = std::max(std::clamp(blockUnits_ * 2, kFirstBlock, kLargestBlock), units);
    const size_t bytes = size * sizeof(char16_t);
    // A large block on a boundary of large pages, so that all of it can be one.
    void* block = bytes >= largepages::kWorthIt ? std::aligned_alloc(largepages::kLargePage, bytes)
                                                : std::malloc(bytes);
    if (!block) throw std::bad_alloc();
    largepages::advise(block, bytes);
    blocks_.push_back(static_cast<char16_t*>(block));
    blockUnits_ = size;
    blockUsed_ = 0;
  }
  char16_t* room = blocks_.back() + blockUsed_;
  blockUsed_ += units;
  inUse_ += units;
  return room;
}

void CellTexts::drop(Row& row) {
  inUse_ -= row.capacity;
  unused_ += row.capacity;
  row = Row();
}

void CellTexts::compactIfWasteful() {
  // 3,000 units in use with 5,000 unused compacts; 3,000 with 3,000 does not.
  if (unused_ <= inUse_ || unused_ < kFirstBlock) return;
  std::vector<char16_t*> old;
  old.swap(blocks_);
  blockUnits_ = blockUsed_ = inUse_ = unused_ = 0;
  // One block for every row's text as it stands, where it is not too large to be one.
  size_t needed = 0;
  for (const Row& row : rows_) needed += row.size;
  // Half the total, so take's doubling makes one block for all rows: 10,000 units gives 5,000 here
  // and a block of 10,000 within kLargestBlock. Capacities shrink to sizes, losing slack, and old
  // blocks are freed only after every copy.
  blockUnits_ = std::max(needed, kFirstBlock) / 2;
  for (Row& row : rows_) {
    if (row.size == 0) continue;
    char16_t* room = take(row.size);
    std::copy_n(row.units, row.size, room);
    row.units = room;
    row.capacity = row.size;
  }
  for (char16_t* block : old) std::free(block);
}

qsizetype CellTexts::endOf(const char16_t* row, int c) const {
  if (!wide_) return row[c];
  return qsizetype(row[2 * c]) | (qsizetype(row[2 * c + 1]) << 16);
}

void CellTexts::setEnd(char16_t* row, int c, qsizetype end) const {
  if (!wide_) {
    row[c] = char16_t(end);
    return;
  }
  row[2 * c] = char16_t(end & 0xFFFF);
  row[2 * c + 1] = char16_t(end >> 16);
}

// Columns past texts.size() get empty texts and texts past cols_ are ignored: with cols_ 3 and
// "ab", "", "c" in narrow form the head reads 2, 2, 3 and size is 6.
void CellTexts::make(int r, std::span<const QStringView> texts, size_t slack) {
  qsizetype total = 0;
  for (QStringView t : texts) total += t.size();
  Row& row = rows_[size_t(r)];
  // An empty row holds no room, not even a head.
  if (total == 0) {
    drop(row);
    return;
  }
  const size_t size = size_t(head() + total);
  // The texts may lie in the row made anew: it leaves its room as it is.
  Row made{take(size + slack), uint32_t(size), uint32_t(size + slack)};
  qsizetype end = 0;
  for (int c = 0; c < cols_; ++c) {
    if (size_t(c) < texts.size()) {
      const QStringView t = texts[size_t(c)];
      std::copy(t.utf16(), t.utf16() + t.size(), made.units + head() + end);
      end += t.size();
    }
    setEnd(made.units, c, end);
  }
  drop(row);
  row = made;
}

std::vector<QStringView> CellTexts::cellsOf(int r) const {
  std::vector<QStringView> cells(static_cast<size_t>(cols_));
  if (rows_[size_t(r)].size != 0)
    for (int c = 0; c < cols_; ++c) cells[size_t(c)] = at(r, c);
  return cells;
}

// Texts are copied out because compaction may free the blocks they lie in; wide_ is set before
// remaking so head() doubles.
void CellTexts::widen() {
  // Every row as it reads now, read into the wide form.
  std::vector<std::vector<QString>> texts(rows_.size());
  for (int r = 0; r < rows(); ++r)
    for (QStringView t : cellsOf(r)) texts[size_t(r)].push_back(t.toString());
  wide_ = true;
  for (int r = 0; r < rows(); ++r) {
    const std::vector<QStringView> views(texts[size_t(r)].begin(), texts[size_t(r)].end());
    make(r, views);
  }
  compactIfWasteful();
}

// Rows past the new count are dropped first so their room counts as unused.
void CellTexts::reshape(int rows, int cols) {
  rows = std::max(0, rows);
  cols = std::max(0, cols);
  for (size_t r = size_t(rows); r < rows_.size(); ++r) drop(rows_[r]);
  rows_.resize(size_t(rows));
  if (cols != cols_) {
    // Texts are read with the old cols_, cut or padded to the new width, and rebuilt only after
    // cols_ changes.
    std::vector<std::vector<QString>> texts(rows_.size());
    for (int r = 0; r < this->rows(); ++r) {
      std::vector<QStringView> cells = cellsOf(r);
      cells.resize(size_t(std::min(cols, cols_)));
      for (QStringView t : cells) texts[size_t(r)].push_back(t.toString());
    }
    cols_ = cols;
    for (int r = 0; r < this->rows(); ++r) {
      const std::vector<QStringView> views(texts[size_t(r)].begin(), texts[size_t(r)].end());
      make(r, views);
    }
  }
  compactIfWasteful();
}

QStringView CellTexts::at(int r, int c) const {
  const Row& row = rows_[size_t(r)];
  if (row.size == 0) return {};
  const qsizetype begin = c == 0 ? 0 : endOf(row.units, c - 1);
  return QStringView(row.units + head() + begin, endOf(row.units, c) - begin);
}

bool CellTexts::set(int r, int c, QStringView text) {
  const QStringView old = at(r, c);
  if (old == text) return false;
  Row& row = rows_[size_t(r)];
  // The last column's end is the row's text length; grown is that length after the change.
  const qsizetype total = row.size == 0 ? 0 : endOf(row.units, cols_ - 1);
  const qsizetype grown = total - old.size() + text.size();
  if (!wide_ && grown > kNarrowLongest) {
    // The text may lie in a row that widening makes anew.
    const QString own = text.toString();
    widen();
    // After widening the retry runs in wide form, so it recurses once at most.
    return set(r, c, own);
  }
  const qsizetype delta = text.size() - old.size();
  if (row.size == 0 || qsizetype(row.size) + delta > qsizetype(row.capacity)) {
    // Made anew, with room to grow by a quarter.
    std::vector<QStringView> cells = cellsOf(r);
    cells[size_t(c)] = text;
    // Slack is a quarter of the new size: a head of 25 and 175 text units leaves 50 spare.
    make(r, cells, size_t(head() + grown) / 4);
    compactIfWasteful();
    return true;
  }
  // In place: the texts after the cell move, and the ends after it.
  char16_t* u = row.units;
  const qsizetype begin = head() + (c == 0 ? 0 : endOf(u, c - 1));
  const QString own = text.toString();  // the text may lie in this row
  const qsizetype after = qsizetype(row.size) - begin - old.size();
  // Shifts the later cells' texts by delta, then writes the new text into the gap.
  std::memmove(u + begin + own.size(), u + begin + old.size(), size_t(after) * sizeof(char16_t));
  std::copy(own.utf16(), own.utf16() + own.size(), u + begin);
  row.size = uint32_t(qsizetype(row.size) + delta);
  for (int k = c; k < cols_; ++k) setEnd(u, k, endOf(u, k) + delta);
  // A row whose cells are now all empty gives up its room.
  if (grown == 0) drop(row);
  return true;
}

int CellTexts::setRow(int r, std::span<const QStringView> texts) {
  // Every column is compared, including those past the given texts, which become empty.
  texts = texts.first(std::min(texts.size(), size_t(cols_)));
  int lastChanged = -1;
  qsizetype total = 0;
  for (int c = 0; c < cols_; ++c) {
    const QStringView now = size_t(c) < texts.size() ? texts[size_t(c)] : QStringView();
    total += now.size();
    if (at(r, c) != now) lastChanged = c;
  }
  if (lastChanged < 0) return -1;
  if (!wide_ && total > kNarrowLongest) {
    // The texts may lie in rows that widening makes anew.
    std::vector<QString> own;
    for (QStringView t : texts) own.push_back(t.toString());
    widen();
    const std::vector<QStringView> views(own.begin(), own.end());
    make(r, views);
  } else {
    make(r, texts);
  }
  compactIfWasteful();
  return lastChanged;
}

void CellTexts::clear() {
  // Row count, column count and the wide form are kept.
  for (Row& row : rows_) row = Row();
  for (char16_t* block : blocks_) std::free(block);
  blocks_.clear();
  blockUnits_ = blockUsed_ = inUse_ = unused_ = 0;
}

void CellTexts::reorderRows(int first, const std::vector<int>& order) {
  std::vector<Row> moved;
  moved.reserve(order.size());
  for (int from : order) moved.push_back(rows_[size_t(from)]);
  // Only row handles move, through a copy because sources and destinations overlap.
  std::copy(moved.begin(), moved.end(), rows_.begin() + first);
}

// ---- colours -----------------------------------------------------------------

uint32_t CellColours::at(size_t i) const {
  if (!whole_.empty()) return whole_[i];
  return slots_.empty() ? 0 : palette_[slots_[i]];
}

void CellColours::set(size_t i, uint32_t colour) {
  if (!whole_.empty()) {
    whole_[i] = colour;
    return;
  }
  if (slots_.empty()) {
    if (colour == 0) return;
    slots_.assign(size_t(rows_) * size_t(cols_), 0);
    // Slot 0 names the default, so freshly made slots read 0; after clear the palette restarts
    // this way.
    if (palette_.empty()) palette_.push_back(0);
  }
  auto known = std::find(palette_.begin(), palette_.end(), colour);
  if (known == palette_.end()) {
    // Byte slots allow 256 entries; the 257th colour converts every cell to its full colour.
    if (palette_.size() > 0xFF) {
      // No byte names another colour: every cell keeps its colour whole.
      whole_.resize(slots_.size());
      for (size_t k = 0; k < slots_.size(); ++k) whole_[k] = palette_[slots_[k]];
      slots_ = {};
      whole_[i] = colour;
      return;
    }
    palette_.push_back(colour);
    known = palette_.end() - 1;
  }
  slots_[i] = uint8_t(known - palette_.begin());
}

template <class T>
void CellColours::reshapeCells(std::vector<T>& cells, int rows, int cols) const {
  // A vector not in use stays empty. At the same width resizing keeps the row-major layout and new
  // rows get 0; otherwise the overlapping rectangle is copied.
  if (cells.empty()) return;
  if (cols == cols_) {
    cells.resize(size_t(rows) * size_t(cols), T{});
    return;
  }
  std::vector<T> reshaped(size_t(rows) * size_t(cols), T{});
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c)
      reshaped[size_t(r) * size_t(cols) + size_t(c)] = cells[size_t(r) * size_t(cols_) + size_t(c)];
  cells.swap(reshaped);
}

void CellColours::reshape(int rows, int cols) {
  rows = std::max(0, rows);
  cols = std::max(0, cols);
  // Both calls read the old rows_ and cols_, so these change only afterwards.
  reshapeCells(slots_, rows, cols);
  reshapeCells(whole_, rows, cols);
  rows_ = rows;
  cols_ = cols;
}

void CellColours::clear() {
  slots_ = {};
  whole_ = {};
  palette_.clear();
}

template <class T>
void CellColours::reorderCells(std::vector<T>& cells, int first, const std::vector<int>& order) const {
  if (cells.empty()) return;
  const size_t width = size_t(cols_);
  std::vector<T> moved(order.size() * width);
  for (size_t i = 0; i < order.size(); ++i)
    std::copy_n(cells.begin() + ptrdiff_t(size_t(order[i]) * width), width,
                moved.begin() + ptrdiff_t(i * width));
  // Whole rows of cols_ entries are gathered first and written back from row first.
  std::copy(moved.begin(), moved.end(), cells.begin() + ptrdiff_t(size_t(first) * width));
}

void CellColours::reorderRows(int first, const std::vector<int>& order) {
  reorderCells(slots_, first, order);
  reorderCells(whole_, first, order);
}

}  // namespace flexgrid
