/*
 * Lists and counts the towns that a typed town reading reaches, either among a prefecture's town
 * groups or among a city's town rows. A town that keeps a reading is reached when that reading
 * begins with typedReading() of the typed text. A town without a reading is reached through the
 * kanji candidates or, when counting, through the typed name. Counting stops at 2, which is enough
 * for takenWithoutPick. Each list passes through sortTownsOnce, which drops repeated positions and
 * orders the towns by name.
 */
#include "controls/address/TownMatching.h"

#include <QSet>

#include "controls/address/SpokenReading.h"
#include "controls/lookupdata/AddressDataFile.h"

namespace address {

namespace {

// The towns of byReading a typed text (a typedReading) reads: the run whose
// readings begin with it as written, and those written otherwise (a number in
// digits, a ・) said so; each once, the run first.
template <class Visit>
void forTownsReadAs(QStringView typed, const lookupdata::PrefectureTowns& towns, Visit visit) {
  // The run [first, last) is half-open. Any index of writtenOtherwise inside it was already
  // visited, so the test below skips it.
  const auto [first, last] = towns.readAs(typed);
  for (size_t i = first; i < last; ++i)
    if (!visit(towns.byReading[i])) return;
  for (size_t i : towns.writtenOtherwise)
    if ((i < first || i >= last) && readingBegins(towns.byReading[i].record.reading, typed) &&
        !visit(towns.byReading[i]))
      return;
}

}  // namespace

MatchedTown matchedTown(const lookupdata::GroupTown& town) {
  const lookupdata::TownRecord& r = town.record;
  return {r.name, r.prefNo, r.cityNo, town.position, std::max(0, r.floorCount), r.reading};
}

bool takenWithoutPick(QStringView typed, int takenAfter, QStringView townReading,
                      const std::function<int()>& townsReadAs) {
  // The length test counts characters of the typed text itself, not of its spoken reading: with
  // kPrefTownTakenAfter 4, five typed characters pass.
  return typed.size() > takenAfter && readingBegins(townReading, typedReading(typed)) && townsReadAs() == 1;
}

int townsReadAs(QStringView typed, QStringView name, const lookupdata::PrefectureTowns& towns) {
  int n = 0;
  // The visitor stops the walk once n reaches 2, because the second town makes ++n < 2 false.
  forTownsReadAs(typedReading(typed), towns, [&](const lookupdata::GroupTown&) { return ++n < 2; });
  const QString own = lookupdata::buildingName(name);
  for (const lookupdata::GroupTown& town : towns.unread)
    if (n < 2 && !own.isEmpty() && town.record.name.startsWith(own)) ++n;
  return n;
}

int townsReadAs(QStringView typed, QStringView name, std::span<const lookupdata::TownRow> rows) {
  const QString own = lookupdata::buildingName(name);
  const QString said = typedReading(typed);
  int n = 0;
  for (const lookupdata::TownRow& row : rows) {
    // A row without a reading is judged by its name alone, as the unread towns are in the overload
    // above.
    const bool readAs =
        row.reading.isEmpty() ? !own.isEmpty() && row.name.startsWith(own) : readingBegins(row.reading, said);
    // Returning at the second match keeps the count at 0, 1 or 2, as in the prefecture overload.
    if (readAs && ++n > 1) return n;
  }
  return n;
}

std::vector<MatchedTown> townsOfPrefectureForReading(QStringView typed, const KanjiCandidates& candidates,
                                                     const lookupdata::PrefectureTowns& towns) {
  std::vector<MatchedTown> listed;
  forTownsReadAs(typedReading(typed), towns, [&](const lookupdata::GroupTown& town) {
    listed.push_back(matchedTown(town));
    return true;
  });
  // Without candidates the unread towns are skipped, since only the matcher can reach them.
  if (!candidates.isEmpty()) {
    const TownNameMatcher matcher(candidates);
    for (const lookupdata::GroupTown& town : towns.unread)
      if (matcher.matches(town.record.name)) listed.push_back(matchedTown(town));
  }
  // A town reached both by reading and by name is pushed twice; sortTownsOnce keeps the first copy
  // by position.
  sortTownsOnce(
      listed, [](const MatchedTown& t) { return t.MatchedTownName; },
      [](const MatchedTown& t) { return t.MatchedTownPos; });
  return listed;
}

std::vector<lookupdata::TownRow> townsOfCityForReading(QStringView typed, const KanjiCandidates& candidates,
                                                       std::span<const lookupdata::TownRow> rows) {
  // The matcher is built even for empty candidates, because listedForReading consults it only for
  // rows without a reading.
  const TownNameMatcher matcher(candidates);
  const QString said = typedReading(typed);
  std::vector<lookupdata::TownRow> listed;
  for (const lookupdata::TownRow& row : rows)
    if (listedForReading(said, row.reading, row.name, matcher)) listed.push_back(row);
  sortTownsOnce(
      listed, [](const lookupdata::TownRow& t) { return t.name; },
      [](const lookupdata::TownRow& t) { return t.position; });
  return listed;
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
