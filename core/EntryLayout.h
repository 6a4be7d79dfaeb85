// The entry window's layout rule. Each placed control has a base position and a
// factor of its own: Top = base + factor × (outer Height − 9690) and
// Left = base + factor × (outer Width − 13560), in twips, computed in double
// precision and kept as the nearest single-precision value. Widths and heights
// never change.
#pragma once

#include <array>
#include <cstdint>

struct EntryLayoutRow {
  const char* name;
  int16_t topBase;
  double topFactor;
  int16_t leftBase;
  double leftFactor;
  int width;
  int height;
  bool fixedTop;   // stands at topBase at every size
  bool fixedLeft;  // stands at leftBase at every size
};

constexpr int kEntryLayoutRows = 53;
// In the order in which the rule sets them.
extern const std::array<EntryLayoutRow, kEntryLayoutRows> kEntryLayout;

// The size at which every control stands at its bases.
constexpr int kLayoutRefWidth = 13560;
constexpr int kLayoutRefHeight = 9690;
// The designed outer size of the window.
constexpr int kLayoutDesignWidth = 15360;
constexpr int kLayoutDesignHeight = 11520;

// Top, resp. Left, of a row for a window of the given outer size.
float layoutTop(const EntryLayoutRow& row, float outerHeight);
float layoutLeft(const EntryLayoutRow& row, float outerWidth);

// Where the entry window places a row. Up to the designed size, where the rule
// puts it. Beyond it the rule's own factors would carry the top rows (negative
// Top factors) up into the title panel, and the row titles, whose factors differ
// from their fields', away from those fields or into them: there the top rows
// keep their designed Top, and a row title moves with its field, keeping the
// offset it has from the field at the designed size.
float placedTop(const EntryLayoutRow& row, float outerHeight);
float placedLeft(const EntryLayoutRow& row, float outerWidth);
// The field (or frame) a row title stands beside; null for any other row.
const char* titledField(const EntryLayoutRow& row);

// A column for the pick lists. Typing an address takes both the kana keys and
// the number pad, and no list may lie over either while it shows; at the
// designed size no room beside the boxes holds a town list whole. A window
// wide enough keeps a column right of the keyboards for the lists: its
// controls stand where the rule places them in a window kListColumnWidth
// narrower, which is never narrower than kLeastWidthBesideLists, the narrowest
// outer width at which every control still stands apart from its neighbours
// (the number pad comes closest to the address method labels). A window
// narrower than both together keeps no column.
constexpr int kListColumnWidth = 5200;
constexpr int kLeastWidthBesideLists = 13800;
// The width the window opens at where the screen gives it room: the designed
// layout with the column beside it.
constexpr int kLayoutWidthWithLists = kLayoutDesignWidth + kListColumnWidth;
// The outer width the rule lays the controls out for in a window of `outerWidth`.
float widthForControls(float outerWidth);

// The fixed layouts: Top and Left of each row as the window's designed place
// (no window size involved).
float defaultTop(const EntryLayoutRow& row);
float defaultLeft(const EntryLayoutRow& row);

// Index of a row by its control name, -1 when no row has that name.
int layoutRowIndex(const char* name);
