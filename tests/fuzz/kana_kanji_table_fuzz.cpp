// The reading-to-kanji tables (the town-kanji file and the single-kanji
// dictionary): any bytes read into tables whose links stay inside them.
#include "FuzzInput.h"
#include "controls/lookupdata/KanaKanjiTable.h"

using namespace lookupdata;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzinput::writeInput(QStringLiteral("ProgDB/TownHeadKana2.sdb"), data, size);
  const KanaKanjiTable table = KanaKanjiTable::read(path);
  for (const KanaKanjiHead& head : table.heads())
    for (const KanaKanjiSecond& second : table.secondsOf(head))
      for (const KanaKanjiReading& reading : table.readingsOf(second)) (void)reading;
  table.findHead(u"ア");
  return 0;
}
