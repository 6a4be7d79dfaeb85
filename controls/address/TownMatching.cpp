#include "controls/address/TownMatching.h"

#include "controls/lookupdata/AddressDataFile.h"

namespace address {

std::vector<MatchedTown> MatchKanjiToTownGroups(const KanjiCandidates& candidates,
                                                const std::vector<lookupdata::TownGroup>& groups,
                                                const lookupdata::AddressDataFile& addresses) {
  std::vector<MatchedTown> matched;
  const TownNameMatcher matcher(candidates);
  auto img = addresses.image();
  if (!img) return matched;
  QStringList loadedKeys;
  for (const lookupdata::TownGroup& group : groups) {
    // A group is read once, however many candidates select it.
    if (!matcher.leadingKanji().contains(group.key) || loadedKeys.contains(group.key)) continue;
    loadedKeys << group.key;
    int skip = 0, run = 0;
    for (qint64 pos : addresses.townsOfGroup(group)) {
      if (skip > 0) {  // a floor of the building listed just before
        if (++skip == run) skip = 0;
        continue;
      }
      const lookupdata::TownRecord town = lookupdata::AddressDataFile::readTownRecord(img.get(), pos);
      if (!town.read) continue;
      if (town.floorCount > 0) {
        run = town.floorCount;
        skip = run == 1 ? 0 : 1;
      }
      if (matcher.matches(town.name))
        matched.push_back({town.name, town.prefNo, town.cityNo, pos, std::max(0, town.floorCount)});
    }
  }
  sortTownsOnce(matched, [](const MatchedTown& t) { return t.MatchedTownName; },
                [](const MatchedTown& t) { return t.MatchedTownPos; });
  return matched;
}

}  // namespace address
