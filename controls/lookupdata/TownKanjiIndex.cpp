/*
 * Holds the town-kanji table a control searches, loaded either at once or ahead on worker threads,
 * and keeps the last usable table when a newer file gives none. startLoading queues Ahead loads,
 * and settle, run by every accessor, takes them in start order through take, so the latest usable
 * one stays.
 */
#include "controls/lookupdata/TownKanjiIndex.h"

#include <cstdio>

#include "common/Paths.h"

namespace lookupdata {

namespace {

std::shared_ptr<const KanaKanjiTable> readTable(const QString& path) {
  return KanaKanjiTable::shared(nativePath(path));
}

}  // namespace

bool TownKanjiIndex::take(const QString& path, Table loaded) {
  if (loaded->source() == KanaKanjiTable::Source::Read && !loaded->heads().empty()) {
    table_ = std::move(loaded);
    reportedPath_.clear();
    return true;
  }
  // A failing path is reported once; repeats stay silent until a usable table clears
  // reportedPath_.
  if (reportedPath_ != path) {
    reportedPath_ = path;
    fprintf(stderr, "Town kanji file %s gives no tables; %s\n", qPrintable(path),
            table_ ? "the tables loaded before stay in use" : "town names get no kanji proposals");
  }
  return false;
}

bool TownKanjiIndex::LoadTownKanjiIndex(const QString& path) {
  settle();
  return take(path, readTable(path));
}

void TownKanjiIndex::startLoading(const QString& path) {
  Started s{path, {}};
  s.table.start([path] { return readTable(path); });
  started_.push_back(std::move(s));
}

void TownKanjiIndex::settle() {
  // Each take waits for its load to finish, and a later usable table replaces an earlier one.
  for (Started& s : started_) take(s.path, s.table.take());
  started_.clear();
}

const KanaKanjiTable& TownKanjiIndex::table() {
  // Returned when no usable table was ever taken: NotRead, with no rows.
  static const KanaKanjiTable empty;
  settle();
  return table_ ? *table_ : empty;
}

std::shared_ptr<const KanaKanjiTable> TownKanjiIndex::shared() {
  settle();
  return table_;
}

}  // namespace lookupdata
