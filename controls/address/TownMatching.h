// Which towns a typed town reading lists: those of the prefecture (method 4), and
// those of a written city or ward; when the only town listed is taken without a
// pick; and the order every matched-town list is shown in.
//
// A town whose reading the address file keeps is listed exactly while that
// reading begins with the typed kana, said as a user says it (SpokenReading.h:
// a number in words, no ・), at every prefix of it and only then. A town
// whose record has no room for its reading is listed when its name fits the
// kanji candidates of the typed reading (its leading characters can be read so).
#pragma once

#include <QString>
#include <algorithm>
#include <functional>
#include <span>
#include <unordered_set>
#include <vector>

#include "controls/address/KanjiCandidates.h"
#include "controls/address/SpokenReading.h"

#include "controls/lookupdata/AddressDataFile.h"

namespace address {

struct MatchedTown {
  QString MatchedTownName;  // the town record's whole name
  int PrefNo = 0;           // the town's prefecture and city numbers
  int CityNo = 0;
  qint64 MatchedTownPos = 0;   // position of the town record
  int MatchedTownFloors = 0;   // 0 for a town, the run length for a building
  QString MatchedTownReading;  // the town record's reading; empty when the file has none
};

// A typed reading of more than this many kana takes the only town left without a
// pick: in method 4 (the towns of the prefecture), and among the towns of a
// written city or ward.
inline constexpr int kPrefTownTakenAfter = 4;
inline constexpr int kCityTownTakenAfter = 3;

// Whether the only town that fits a typed reading is taken without a pick: the
// reading has more than `takenAfter` kana, the town's own reading begins with
// it, and it is the only town the search reaches whose reading does
// (`townsReadAs` counts them; it is asked only when the rest holds). A town whose
// name merely fits the kanji candidates (a name read another way), a town whose
// reading the file does not keep, and a reading that still reads several towns
// (ミドリダイ: 緑台 and みどり台北) are offered in the list instead.
bool takenWithoutPick(QStringView typed, int takenAfter, QStringView townReading,
                      const std::function<int()>& townsReadAs);

// The towns that may read as `typed`, counted up to 2, among those of a
// prefecture's town groups or of a city's or ward's town rows: the towns whose
// reading begins with it, and the towns whose reading the file does not keep
// whose names begin with `name`'s own (before its notes): a town named as the
// town's name continues (桜丘町渋谷… after 桜丘町) may read as its reading does.
int townsReadAs(QStringView typed, QStringView name, const lookupdata::PrefectureTowns& towns);
int townsReadAs(QStringView typed, QStringView name, std::span<const lookupdata::TownRow> rows);

// Whether a town is listed for a typed reading (a typedReading(), see the top
// of this file).
inline bool listedForReading(QStringView typed, QStringView townReading, QStringView townName,
                             const TownNameMatcher& matcher) {
  return townReading.isEmpty() ? matcher.matches(townName) : readingBegins(townReading, typed);
}

// Matched towns are listed once each (a town is one town record position: the
// first of its repeats stays), in name order, towns of the same name by position.
template <class Town, class Name, class Pos>
void sortTownsOnce(std::vector<Town>& towns, Name name, Pos pos) {
  std::vector<Town> once;
  std::unordered_set<qint64> seen;
  for (const Town& t : towns)
    if (seen.insert(pos(t)).second) once.push_back(t);
  std::stable_sort(once.begin(), once.end(), [&](const Town& a, const Town& b) {
    const int c = QString::compare(name(a), name(b), Qt::CaseInsensitive);
    return c != 0 ? c < 0 : pos(a) < pos(b);
  });
  towns = std::move(once);
}

// Method 4: the towns of a prefecture that a typed reading lists (`candidates`
// are its kanji candidates), once each and in name order.
std::vector<MatchedTown> townsOfPrefectureForReading(QStringView typed, const KanjiCandidates& candidates,
                                                     const lookupdata::PrefectureTowns& towns);
// The town rows of a city or ward that a typed reading lists, in name order.
std::vector<lookupdata::TownRow> townsOfCityForReading(QStringView typed, const KanjiCandidates& candidates,
                                                       std::span<const lookupdata::TownRow> rows);

// The towns of the groups whose key can begin a matching name, that fit the
// candidates (a building once, by its first record), once each and in name
// order, whatever their readings: the listing of earlier builds, which the
// address builder measures against.
std::vector<MatchedTown> MatchKanjiToTownGroups(const KanjiCandidates& candidates,
                                                const std::vector<lookupdata::TownGroup>& groups,
                                                const lookupdata::AddressDataFile& addresses);

// A matched town of a group's town.
MatchedTown matchedTown(const lookupdata::GroupTown& town);

}  // namespace address
