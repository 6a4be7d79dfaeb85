// The start-up check of the look-up data files: any bytes in place of each of
// them are judged by their header without harm. The input is written once; the
// other four names are links to it.
#include "FuzzInput.h"
#include "core/LookupDataCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString first = fuzzinput::writeInput(QStringLiteral("ProgDB/VNameDB.sdb"), data, size);
  static const bool linked = [&] {
    for (const char* name : {"JpnAdrDB4.sdb", "VAdrNameDB4.sdb", "TownHeadKana2.sdb", "OneKanjiFrigana.sdb"})
      QFile::link(first, fuzzinput::folder().filePath(QStringLiteral("ProgDB/") + QString::fromLatin1(name)));
    return true;
  }();
  (void)linked;
  lookupDataMessage(fuzzinput::folder().path());
  return 0;
}
