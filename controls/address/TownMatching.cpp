#include "controls/address/TownMatching.h"

#include "controls/lookupdata/AddressDataFile.h"

namespace address {

std::vector<MatchedTown> MatchKanjiToTownGroups(const KanjiCandidates& candidates,
                                                const std::vector<lookupdata::TownGroup>& groups,
                                                const lookupdata::AddressDataFile& addresses) {
  std::vector<MatchedTown> matched;
  const TownNameMatcher matcher(candidates);
  QStringList loadedKeys;
  for (const lookupdata::TownGroup& group : groups) {
    // A group is read once, however many candidates select it.
    if (!matcher.leadingKanji().contains(group.key) || loadedKeys.contains(group.key)) continue;
    loadedKeys << group.key;
    forEachGroupTown(
        addresses, addresses.townsOfGroup(group), [&](qint64 pos, const lookupdata::TownRecord& town) {
          if (matcher.matches(town.name))
            matched.push_back({town.name, town.prefNo, town.cityNo, pos, std::max(0, town.floorCount)});
        });
  }
  sortTownsOnce(
      matched, [](const MatchedTown& t) { return t.MatchedTownName; },
      [](const MatchedTown& t) { return t.MatchedTownPos; });
  return matched;
}

}  // namespace address
