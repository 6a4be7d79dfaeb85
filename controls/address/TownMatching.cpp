#include "controls/address/TownMatching.h"

#include <QSet>

#include "controls/lookupdata/AddressDataFile.h"

namespace address {

MatchedTown matchedTown(const lookupdata::GroupTown& town) {
  const lookupdata::TownRecord& r = town.record;
  return {r.name, r.prefNo, r.cityNo, town.position, std::max(0, r.floorCount), r.reading};
}

bool TakenWithoutPick(QStringView typed, int takenAfter, QStringView townReading,
                      const std::function<int()>& townsReadAs) {
  return typed.size() > takenAfter && townReading.startsWith(typed) && townsReadAs() == 1;
}

int TownsReadAs(QStringView typed, const std::vector<lookupdata::TownGroup>& groups,
                const lookupdata::AddressDataFile& addresses) {
  int n = 0;
  for (const lookupdata::TownGroup& group : groups) {
    const auto towns = addresses.groupTowns(group);  // held while it is read
    for (const lookupdata::GroupTown& town : *towns)
      if (town.record.reading.startsWith(typed) && ++n > 1) return n;
  }
  return n;
}

int TownsReadAs(QStringView typed, std::span<const lookupdata::TownRow> rows) {
  int n = 0;
  for (const lookupdata::TownRow& row : rows)
    if (row.reading.startsWith(typed) && ++n > 1) return n;
  return n;
}

std::vector<MatchedTown> MatchKanjiToTownGroups(const KanjiCandidates& candidates,
                                                const std::vector<lookupdata::TownGroup>& groups,
                                                const lookupdata::AddressDataFile& addresses) {
  std::vector<MatchedTown> matched;
  const TownNameMatcher matcher(candidates);
  QSet<QString> loadedKeys;
  for (const lookupdata::TownGroup& group : groups) {
    // A group is read once, however many candidates select it.
    if (group.key.size() != 1 || !matcher.canLead(group.key.front()) || loadedKeys.contains(group.key))
      continue;
    loadedKeys.insert(group.key);
    const auto towns = addresses.groupTowns(group);  // held while it is read
    for (const lookupdata::GroupTown& town : *towns)
      if (matcher.matches(town.record.name)) matched.push_back(matchedTown(town));
  }
  sortTownsOnce(
      matched, [](const MatchedTown& t) { return t.MatchedTownName; },
      [](const MatchedTown& t) { return t.MatchedTownPos; });
  return matched;
}

}  // namespace address
