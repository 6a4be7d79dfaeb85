#include "controls/address/AddressParser.h"

#include "controls/lookupdata/AddressDataFile.h"
#include "controls/lookupdata/AddressTables.h"
#include "controls/lookupdata/CityReadingFile.h"

namespace address {

using lookupdata::AddressDataFile;

namespace {

// Whether some record of a town run is named as `rest` begins (whole: is named `rest`).
bool runHasTown(const AddressDataFile& addresses, const lookupdata::AddressDirRecord& dir, QStringView rest,
                bool whole) {
  if (!dir.read) return false;
  const auto run = addresses.townRun(dir.townCount, dir.firstTownPosition);  // held while it is read
  for (const lookupdata::TownRecord& town : *run) {
    // An unreadable record names no town.
    if (!town.read || town.name.isEmpty()) continue;
    if (whole ? rest == town.name : rest.startsWith(town.name)) return true;
  }
  return false;
}

}  // namespace

int ParseAddressText(QStringView Text, const lookupdata::CityReadingFile& cities,
                     const AddressDataFile& addresses, int& PrefNo, int& ListCount, qint64& ListPos,
                     int& IsDesignated, ParseRules rules) {
  IsDesignated = 0;
  if (Text.isEmpty()) return 0;
  int pref = 0;
  for (int p = 1; p <= lookupdata::kPrefectureCount && pref == 0; ++p)
    if (Text.startsWith(lookupdata::prefectureName(p))) pref = p;
  if (pref == 0) return 1;
  PrefNo = pref;
  const QStringView rest = Text.mid(lookupdata::prefectureName(pref).size());

  const auto rows = cities.prefectureCityRows(pref);
  const lookupdata::CityRow* city = nullptr;
  qsizetype written = 0;  // characters the municipality takes: its county too, when written
  for (const lookupdata::CityRow& row : *rows) {
    if (row.Name.isEmpty()) continue;
    // A town or village of a county is written with its own county in front, as
    // the address file's directory and every postal address name it, or without.
    if (rules.countyBeforeTown && !row.County.isEmpty() && rest.startsWith(row.County) &&
        rest.mid(row.County.size()).startsWith(row.Name)) {
      written = row.County.size() + row.Name.size();
    } else if (rest.startsWith(row.Name)) {
      written = row.Name.size();
    } else {
      continue;
    }
    city = &row;
    break;
  }
  if (!city) return rest.isEmpty() ? 2 : 3;
  const QStringView rest2 = rest.mid(written);

  if (city->Number == 0) {
    const lookupdata::AddressDirRecord dir = addresses.readDirRecord(city->Position);
    ListCount = dir.townCount;
    ListPos = dir.firstTownPosition;
    if (runHasTown(addresses, dir, rest2, false)) return 6;
    return rest2.isEmpty() ? 4 : 5;
  }

  IsDesignated = 1;
  ListCount = city->Number;
  ListPos = cities.wardPosition(city->Position);
  for (const lookupdata::WardRow& ward : cities.readWards(city->Number, ListPos)) {
    if (ward.Name.isEmpty() || !rest2.startsWith(ward.Name)) continue;
    const QStringView rest3 = rest2.mid(ward.Name.size());
    const lookupdata::AddressDirRecord dir = addresses.readDirRecord(ward.Position);
    ListCount = dir.townCount;
    ListPos = dir.firstTownPosition;
    if (runHasTown(addresses, dir, rest3, true)) return 8;
    return rest3.isEmpty() ? 6 : 7;
  }
  return rest2.isEmpty() ? 4 : 5;
}

QString GetPrefNameOfRecord(const AddressDataFile& addresses, qint64 Pos) {
  const lookupdata::AddressDirRecord dir = addresses.readDirRecord(Pos);
  return dir.read ? lookupdata::prefectureName(dir.prefNo) : QString();
}

}  // namespace address
