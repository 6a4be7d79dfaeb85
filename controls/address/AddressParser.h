// How far a typed address is already written out: only a prefecture, a
// prefecture and a city, a ward of a designated city, or a town; and the list
// (count and position) from which the next pick list is built.
#pragma once

#include <QString>
#include <QStringView>

namespace lookupdata {
class AddressDataFile;
class CityReadingFile;
}  // namespace lookupdata

namespace address {

// Levels of ParseAddressText:
//   0 empty text
//   1 the text does not begin with a prefecture name
//   2 a prefecture name and nothing else
//   3 a prefecture followed by none of its municipality names
//   4 prefecture and municipality, nothing after them
//   5 prefecture and municipality followed by none of its towns (or wards)
//   6 an ordinary municipality and one of its towns at the start of the rest, or a
//     designated city and one of its wards with nothing after it
//   7 a designated city's ward followed by text that is none of its towns
//   8 a designated city's ward and exactly one of its town names
// A town or village of a county matches written with its own county in front
// (北海道上川郡東神楽町) as well as without it (北海道東神楽町), at every level.
//
// PrefNo is set from level 2 on. ListCount and ListPos are set from level 4 on:
// the town records of the municipality (or of the ward, levels 6-8 of a
// designated city), or for a designated city at levels 4 and 5 its ward count and
// the position of its first ward in the city-reading file. IsDesignated is 1 for
// a designated city. Outputs a level does not set keep their values.
struct ParseRules {
  // False: a county town matches only without its county (the parser of
  // earlier builds, which the address builder measures against).
  bool countyBeforeTown = true;
};
int ParseAddressText(QStringView Text, const lookupdata::CityReadingFile& cities,
                     const lookupdata::AddressDataFile& addresses, int& PrefNo, int& ListCount,
                     qint64& ListPos, int& IsDesignated, ParseRules rules = {});

// Whether a level and IsDesignated of ParseAddressText name a city or a ward
// with nothing after it: the place whose towns a reading typed next lists.
inline bool namesCityOrWard(int level, int IsDesignated) {
  return (level == 4 && IsDesignated == 0) || (level == 6 && IsDesignated == 1);
}

// The prefecture name of the directory record at `Pos`; empty when it cannot be
// read or names no prefecture.
QString GetPrefNameOfRecord(const lookupdata::AddressDataFile& addresses, qint64 Pos);

}  // namespace address
