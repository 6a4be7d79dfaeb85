#include "controls/lookupdata/TownKanjiIndex.h"

#include <cstdio>

#include "common/Paths.h"

namespace lookupdata {

bool TownKanjiIndex::LoadTownKanjiIndex(const QString& path) {
  auto loaded = std::make_shared<const KanaKanjiTable>(KanaKanjiTable::read(nativePath(path)));
  if (loaded->source() == KanaKanjiTable::Source::Read && !loaded->heads().empty()) {
    table_ = std::move(loaded);
    reportedPath_.clear();
    return true;
  }
  if (reportedPath_ != path) {
    reportedPath_ = path;
    fprintf(stderr, "Town kanji file %s gives no tables; %s\n", qPrintable(path),
            table_ ? "the tables loaded before stay in use" : "town names get no kanji proposals");
  }
  return false;
}

const KanaKanjiTable& TownKanjiIndex::table() const {
  static const KanaKanjiTable empty;
  return table_ ? *table_ : empty;
}

}  // namespace lookupdata
