// The manual's index file "\Pic\Manual13.sdb": one record a line, in code page 932.
//   A,kind,title                      starts the next entry (kind 0 heading, 1 page)
//   B,picture,height,width,scroll     the picture of the entry started last
//   C,gap,text                        the next text line of the entry started last
// Lines of any other kind are ignored. Numbers are read leniently (the number the
// field begins with, else 0).
#pragma once

#include <QString>
#include <cstdint>

#include "common/FixedArray.h"

struct ManualIndex {
  static constexpr int kMaxItems = 51;
  static constexpr int kMaxLines = 501;

  int16_t ItemCount = 0;
  int16_t LineCount = 0;
  FixedArray<int16_t, kMaxItems> ItemKind;
  FixedArray<QString, kMaxItems> ItemTitle;
  // Entry k's lines are ItemFirstLine(k) to ItemFirstLine(k + 1) - 1; one slot more
  // than the entries so that the last entry's end is kept too.
  FixedArray<int16_t, kMaxItems + 1> ItemFirstLine;
  FixedArray<QString, kMaxItems> ItemPicture;
  FixedArray<double, kMaxItems> ItemHeight;
  FixedArray<double, kMaxItems> ItemWidth;
  FixedArray<float, kMaxItems> ItemScroll;
  FixedArray<int16_t, kMaxLines> LineGap;
  FixedArray<QString, kMaxLines> LineText;

  // Reads the index file; a missing or unreadable file gives an empty index.
  // Entries past the 51st and lines past the 501st are not kept (nor the B and C
  // lines that follow an entry that was not kept).
  void load(const QString& path);
};

// True when a picture name from the index stays inside the picture folder: not
// empty, not rooted, no drive, and no ".." part.
bool isSafePictureName(const QString& name);
