// The town reading-to-kanji tables ("TownHeadKana2.sdb"), loaded whole each time
// the address control is given the file's path; the look-ups work on the loaded
// copy only. The copy is one read-only table that every holder may share.
//
// A path that gives no usable table (missing, unreadable, or no head kana at
// all) keeps the tables loaded before, and says so once on standard error.
//
// The control starts a load on a worker thread when it is given the path
// (startLoading), so that the host's window comes up without waiting; the first
// look-up takes the tables then, waiting only for what is not read yet. Loads
// are taken in the order they were started.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "controls/lookupdata/DataImage.h"
#include "controls/lookupdata/KanaKanjiTable.h"

namespace lookupdata {

class TownKanjiIndex {
 public:
  // Reads the file at `path` whole. True when it gave a table; false when the
  // previous tables stay.
  bool LoadTownKanjiIndex(const QString& path);
  // Reads the file at `path` whole on a worker thread; the tables are taken as
  // LoadTownKanjiIndex takes them when they are next asked for.
  void startLoading(const QString& path);

  // The loaded tables (empty until a load succeeds).
  const KanaKanjiTable& table();
  std::shared_ptr<const KanaKanjiTable> shared();

 private:
  using Table = std::shared_ptr<const KanaKanjiTable>;
  // The tables of a load, or the old ones kept, and the report of a bad path.
  bool take(const QString& path, Table loaded);
  // Takes the loads started ahead.
  void settle();

  Table table_;
  QString reportedPath_;  // the bad path last reported, so that it is said once
  struct Started {
    QString path;
    Ahead<Table> table;
  };
  std::vector<Started> started_;
};

}  // namespace lookupdata
