// The fixed tables of the address look-ups: the 47 prefectures in prefecture-number
// order (1 北海道 to 47 沖縄県, the national prefecture code order) with their
// katakana readings, and the building towns: the town names that the large office
// buildings of the address file begin with, in the order they are tried.
// Read-only and shared by every reader.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace lookupdata {

inline constexpr int kPrefectureCount = 47;

// Name of prefecture `number` (1-47); empty for any other number.
QString prefectureName(qint64 number);
// Katakana reading of prefecture `number` (1-47), long vowels spelled out.
QString prefectureReading(qint64 number);
// The number of the prefecture with exactly this name; 0 when there is none.
int prefectureNumber(QStringView name);

// The 24 building towns, in the order they are tried.
const QStringList& buildingTowns();

}  // namespace lookupdata
