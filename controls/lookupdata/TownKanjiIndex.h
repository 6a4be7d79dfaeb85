// The town reading-to-kanji tables ("TownHeadKana2.sdb"), loaded whole each time
// the address control is given the file's path; the look-ups work on the loaded
// copy only. The copy is one read-only table that every holder may share.
//
// A path that gives no usable table (missing, unreadable, or no head kana at
// all) keeps the tables loaded before, and says so once on standard error.
#pragma once

#include <QString>
#include <memory>

#include "controls/lookupdata/KanaKanjiTable.h"

namespace lookupdata {

class TownKanjiIndex {
 public:
  // Reads the file at `path` whole. True when it gave a table; false when the
  // previous tables stay.
  bool LoadTownKanjiIndex(const QString& path);

  // The loaded tables (empty until a load succeeds).
  const KanaKanjiTable& table() const;
  std::shared_ptr<const KanaKanjiTable> shared() const { return table_; }

 private:
  std::shared_ptr<const KanaKanjiTable> table_;
  QString reportedPath_;  // the bad path last reported, so that it is said once
};

}  // namespace lookupdata
