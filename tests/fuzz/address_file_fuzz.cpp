// The national address file and its postal-number index: any bytes give fewer
// rows, never a read outside the file. The walk goes as the address and postal
// controls go: prefecture slots, their cities, the towns of each city (a
// building with the town it stands in), the town groups, the towns of each
// prefecture by reading, and the postal heads and numbers of every first digit.
#include "FuzzInput.h"
#include "controls/lookupdata/AddressDataFile.h"
#include "controls/lookupdata/PostNumIndex.h"

using namespace lookupdata;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzinput::writeInput(QStringLiteral("ProgDB/JpnAdrDB4.sdb"), data, size);
  AddressDataFile file(path);
  for (qint64 p = 0; p <= 48; ++p) {
    const AddressDirRecord pref = file.readPrefectureSlot(p);
    if (!pref.read) continue;
    for (qint64 c = 0; c <= 4; ++c) {
      const AddressDirRecord city = file.readCitySlot(pref, c);
      if (!city.read) continue;
      for (const TownRow& town : file.walkTowns(std::min(city.townCount, 64), city.firstTownPosition)) {
        file.placeOfTown(town.position);
        const TownRecord record = file.readTownRecord(town.position);
        buildingName(record.name);
        // A building in the address lines: the town of its city it stands in.
        if (town.floorCount > 0)
          buildingLines(town.name, AddressDataFile::townOfBuilding(file.image().get(), record), record.name);
      }
    }
    int groups = 0;
    for (const TownGroup& group : *file.townGroups(p)) {
      if (++groups > 8) break;
      for (qint64 town : file.townsOfGroup(group)) file.placeOfTown(town);
    }
    // The prefecture's towns by reading (half-width readings read back in
    // full-width), as a method-4 search reads them.
    const auto towns = file.prefectureTowns(p);
    for (size_t i = 0; i < towns->byReading.size() && i < 8; ++i) {
      const QString& reading = towns->byReading[i].record.reading;
      towns->readAs(QStringView(reading).left(1));
      towns->readAs(reading);
    }
  }
  PostNumIndex index(path);
  for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
    const QString first(QChar{digit});
    index.LoadPostHeads(first);
    for (const PostHead& head : index.PostHeadList()) {
      int headSize = 0;
      qint64 position = 0;
      if (!index.FindPostHead(head.head, headSize, position)) continue;
      index.LoadPostNumbers(headSize, position);
      index.FilterPostNumbers(head.head + u'-');
      for (const PostNumber& number : index.NarrowedList()) index.ReadAddressRecord(number.townPosition);
      PostAddress address;
      if (!index.PostNumberList().empty())
        index.LookUpAddressByPostNum(index.PostNumberList().front().number, address);
    }
  }
  return 0;
}
