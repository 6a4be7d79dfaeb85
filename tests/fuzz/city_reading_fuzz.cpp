// The city-reading file: every loader and filter on any bytes gives fewer rows,
// never a row made of an earlier record's values, never a crash.
#include "FuzzInput.h"
#include "controls/lookupdata/CityReadingFile.h"

using namespace lookupdata;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzinput::writeInput(QStringLiteral("ProgDB/VAdrNameDB4.sdb"), data, size);
  CityReadingFile file(path);
  for (const char16_t* head : {u"サ", u"ア", u"札", u""}) {
    file.LoadCitiesByKanaHead(QStringView(head));
    file.FilterKanaCityRows(QStringView(head));
    file.LoadCitiesByNameHead(QStringView(head));
    file.FilterNameCityRows(QStringView(head));
  }
  for (qint64 p : {0, 1, 13, 47, 48}) {
    file.LoadPrefCitiesByKana(p, u"");
    file.LoadPrefCitiesByName(p, u"");
    for (const CityRow& row : file.prefectureCities(p))
      if (row.Number > 0) file.readWards(std::min(row.Number, 64), file.wardPosition(row.Position));
  }
  return 0;
}
