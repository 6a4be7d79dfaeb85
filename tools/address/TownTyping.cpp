#include "tools/address/TownTyping.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <span>

#include "controls/address/AddressParser.h"
#include "controls/address/AddressText.h"
#include "controls/address/KanjiCandidates.h"
#include "controls/address/SpokenReading.h"
#include "controls/address/TownMatching.h"
#include "controls/lookupdata/AddressTables.h"

namespace addressdata {

namespace {

constexpr int kExamples = 8;
// A city's towns as the control of earlier builds loaded them for a reading.
constexpr size_t kEarlierTownListBound = 501;

// What a typed text gives: the towns listed (by record position, sorted), or the
// town taken without a pick (0: none).
struct Listing {
  std::vector<qint64> listed;
  qint64 taken = 0;
};
using Rule = std::function<Listing(const QString&)>;

// A town as it is typed: its record, its reading as the sources give it (also
// where the file keeps none), the forms a user types it in, and whether the
// file keeps it.
struct TypedTown {
  qint64 position = 0;
  QString reading;
  bool kept = false;
  QStringList forms;
};

constexpr int kFormsTyped = 16;

// The ways a user types a reading: each way of saying its numbers and letters,
// and the reading as it is written (its digits and letters typed as such),
// without its ・ and, where it has them, with them.
QStringList formsOf(const QString& reading) {
  QStringList forms = address::spokenForms(reading, kFormsTyped);
  if (reading.contains(u'・')) forms << address::spokenForms(reading, kFormsTyped, true);
  if (address::readingSaidOtherwise(reading)) forms << QString(reading).remove(u'・') << reading;
  forms.removeDuplicates();
  return forms;
}

// One scope of a search (a prefecture for method 4, a city or ward after its
// name): each distinct text typed is listed once, and its list checked against
// the readings of the towns it shows.
class Scope {
 public:
  Scope(TypingTally& tally, Rule rule, const QHash<qint64, QString>& readings,
        const std::function<QString(qint64)>& describe)
      : tally_(tally), rule_(std::move(rule)), readings_(readings), describe_(describe) {}

  const Listing& listingOf(const QString& typed) {
    auto it = lists_.constFind(typed);
    if (it != lists_.cend()) return *it;
    Listing l = rule_(typed);
    std::sort(l.listed.begin(), l.listed.end());
    ++tally_.lists;
    const QString said = address::typedReading(typed);
    int contradicting = 0;
    for (qint64 pos : l.listed) {
      if (address::readingBegins(readings_.value(pos), said)) continue;
      if (++contradicting == 1 && tally_.contradictingExamples.size() < kExamples)
        tally_.contradictingExamples
            << QStringLiteral("%1 lists %2 (%3)").arg(typed, describe_(pos), readings_.value(pos));
    }
    if (contradicting > 0) ++tally_.listsContradicting;
    tally_.rowsContradicting += contradicting;
    if (typed.endsWith(u'ー')) {
      ++tally_.longVowelTexts;
      if (contradicting > 0) ++tally_.longVowelContradicting;
    }
    return *lists_.insert(typed, std::move(l));
  }

  // Types one town kana by kana, in each of its forms.
  bool type(const TypedTown& town) {
    ++tally_.towns;
    if (town.kept) ++tally_.townsKept;
    bool every = true, whole = !town.forms.isEmpty(), took = false, wrong = false;
    QString lostAt;
    for (const QString& form : town.forms) {
      qsizetype last = form.size();
      while (last > 0 && !address::isTownReadingText(QStringView(form).left(last))) --last;
      if (last == 0) {
        every = whole = false;
        continue;
      }
      bool tookInForm = false;
      for (qsizetype k = 1; k <= last; ++k) {
        if (!address::isTownReadingText(QStringView(form).left(k))) continue;
        const QString typed = form.left(k);
        const Listing& l = listingOf(typed);
        const bool offered = l.taken ? l.taken == town.position
                                     : std::binary_search(l.listed.begin(), l.listed.end(), town.position);
        if (!offered && every) {
          every = false;
          lostAt = typed;
        }
        if (k == last && !offered) whole = false;
        if (l.taken && !tookInForm) {
          tookInForm = true;
          if (l.taken != town.position && !wrong) {
            wrong = true;
            if (tally_.wrong < kExamples)
              tally_.wrongExamples << QStringLiteral("%1 typed %2 takes %3")
                                          .arg(describe_(town.position), typed, describe_(l.taken));
          }
        }
      }
      took = took || tookInForm;
    }
    if (took) ++tally_.taken;
    if (wrong) ++tally_.wrong;
    if (whole) {
      ++tally_.atWhole;
      if (town.kept) ++tally_.atWholeKept;
    }
    if (every) {
      ++tally_.atEvery;
      if (town.kept) ++tally_.atEveryKept;
    } else if (tally_.lostExamples.size() < kExamples) {
      tally_.lostExamples << QStringLiteral("%1 (%2) not offered at %3")
                                 .arg(describe_(town.position), town.reading,
                                      lostAt.isEmpty() ? u"any"_qs : lostAt);
    }
    const bool digits =
        std::any_of(town.reading.cbegin(), town.reading.cend(), [](QChar c) { return c.isDigit(); });
    const bool letters = std::any_of(town.reading.cbegin(), town.reading.cend(), lookupdata::isLatinLetter);
    for (auto [kind, of] :
         {std::pair{&tally_.spoken, digits}, std::pair{&tally_.longVowel, town.reading.contains(u'ー')},
          std::pair{&tally_.dotted, town.reading.contains(u'・')}, std::pair{&tally_.lettered, letters}}) {
      if (!of) continue;
      ++kind->towns;
      kind->atWhole += whole;
      kind->atEvery += every;
      kind->wrong += wrong;
    }
    return every;
  }

 private:
  TypingTally& tally_;
  Rule rule_;
  const QHash<qint64, QString>& readings_;
  const std::function<QString(qint64)>& describe_;
  QHash<QString, Listing> lists_;
};

std::vector<qint64> positionsOf(const std::vector<address::MatchedTown>& towns) {
  std::vector<qint64> out;
  for (const address::MatchedTown& t : towns) out.push_back(t.MatchedTownPos);
  return out;
}

std::vector<qint64> positionsOf(std::span<const lookupdata::TownRow> rows) {
  std::vector<qint64> out;
  for (const lookupdata::TownRow& r : rows) out.push_back(r.position);
  return out;
}

// The directory slot of a written city or ward as the parser reaches it: the
// town list it gives, when it is the slot's own.
bool reachCity(const QString& written, const lookupdata::AddressDirRecord& slot,
               const lookupdata::CityReadingFile& cities, const lookupdata::AddressDataFile& file,
               address::ParseRules rules) {
  int pref = 0, count = 0, designated = 0;
  qint64 pos = 0;
  const int level = address::ParseAddressText(written, cities, file, pref, count, pos, designated, rules);
  const bool reached = address::namesCityOrWard(level, designated);
  return reached && pos == slot.firstTownPosition && count == slot.townCount;
}

}  // namespace

TypingReport typeEveryTown(const AddressModel& model, const lookupdata::AddressDataFile& addresses,
                           const lookupdata::CityReadingFile& cityFile,
                           const std::shared_ptr<const lookupdata::KanaKanjiTable>& table,
                           builders::Progress* progress) {
  TypingReport report;
  // One version of each file for every read, as a search takes them.
  lookupdata::AddressDataFile file = addresses;
  file.refresh();
  lookupdata::CityReadingFile cities = cityFile;
  cities.refresh();
  address::KanjiFinder finder;
  const std::function<QString(qint64)> describe = [&file](qint64 position) {
    const lookupdata::TownRecord r = file.readTownRecord(position);
    return file.placeOfTown(r).city + u' ' + (r.floorCount > 0 ? lookupdata::buildingName(r.name) : r.name);
  };

  // Each town record's reading as the sources give it, by its position.
  QHash<qint64, QString> readings;
  for (const auto& [prefNo, municipalities] : model.prefectures) {
    const lookupdata::AddressDirRecord pref = file.readPrefectureSlot(prefNo);
    for (size_t c = 1; c <= municipalities.size(); ++c) {
      const lookupdata::AddressDirRecord city = file.readCitySlot(pref, qint64(c));
      const std::vector<Town>& towns = municipalities[c - 1].towns;
      if (!city.read || city.townCount != int(towns.size())) continue;
      for (size_t i = 0; i < towns.size(); ++i)
        readings.insert(city.firstTownPosition + lookupdata::addressfile::kTownSlot * qint64(i),
                        towns[i].reading);
    }
  }
  const auto typedTown = [&](qint64 position, const QString& name, const QString& kept) {
    const QString reading = readings.value(position);
    return name.isEmpty() || reading.isEmpty()
               ? std::optional<TypedTown>()
               : std::optional<TypedTown>({position, reading, !kept.isEmpty(), formsOf(reading)});
  };

  qint64 prefecturesDone = 0;
  for (const auto& [prefNo, municipalities] : model.prefectures) {
    // How far the typing has come, now and then (a prefecture has thousands of towns).
    int byMethod4 = 0, afterCity = 0;
    const auto tell = [&, prefNo = prefNo] {
      if (progress && (byMethod4 + afterCity) % 256 == 0)
        progress->step(
            QStringLiteral("%1 of %2 prefectures done; %3: %4 towns typed by method 4, %5 after their city")
                .arg(prefecturesDone)
                .arg(model.prefectures.size())
                .arg(lookupdata::prefectureName(prefNo))
                .arg(byMethod4)
                .arg(afterCity));
    };
    tell();
    // Method 4: the towns of the prefecture, through its town groups.
    const auto prefTowns = file.prefectureTowns(prefNo);
    const auto groups = file.townGroups(prefNo);
    const auto takenOf = [&](const QString& typed, const std::vector<address::MatchedTown>& m) {
      Listing l{positionsOf(m), 0};
      if (m.size() == 1 &&
          address::takenWithoutPick(typed, address::kPrefTownTakenAfter, m.front().MatchedTownReading, [&] {
            return address::townsReadAs(typed, m.front().MatchedTownName, *prefTowns);
          }))
        l.taken = m.front().MatchedTownPos;
      return l;
    };
    Scope now(
        report.prefTowns,
        [&](const QString& typed) {
          return takenOf(typed, address::townsOfPrefectureForReading(
                                    typed, finder.SearchTownKanjiBySplits(table, typed), *prefTowns));
        },
        readings, describe);
    Scope before(
        report.prefTownsBefore,
        [&](const QString& typed) {
          // Earlier builds read a text ending in ー as written names.
          if (!address::isKatakana(typed.back())) return Listing();
          return takenOf(typed, address::MatchKanjiToTownGroups(finder.SearchTownKanjiBySplits(table, typed),
                                                                *groups, file));
        },
        readings, describe);
    for (const auto* list : {&prefTowns->byReading, &prefTowns->unread})
      for (const lookupdata::GroupTown& t : *list)
        if (const auto town = typedTown(t.position, t.record.name, t.record.reading)) {
          now.type(*town);
          before.type(*town);
          ++byMethod4;
          tell();
        }

    // The towns of each city or ward, typed after its name as the directory
    // writes it (a county town with its county).
    const lookupdata::AddressDirRecord pref = file.readPrefectureSlot(prefNo);
    for (size_t c = 1; c <= municipalities.size(); ++c) {
      const lookupdata::AddressDirRecord city = file.readCitySlot(pref, qint64(c));
      if (!city.read) continue;
      const QString written = lookupdata::prefectureName(prefNo) + city.name;
      const bool reached = reachCity(written, city, cities, file, {});
      const bool reachedBefore = reachCity(written, city, cities, file, {.countyBeforeTown = false});
      const auto all = file.townRows(city.townCount, city.firstTownPosition);
      const std::span<const lookupdata::TownRow> rows(*all);
      const std::span<const lookupdata::TownRow> rowsBefore =
          rows.first(std::min(rows.size(), kEarlierTownListBound));
      const auto takenIn = [&](const QString& typed, const std::vector<lookupdata::TownRow>& m) {
        Listing l{positionsOf(m), 0};
        if (m.size() == 1 &&
            address::takenWithoutPick(typed, address::kCityTownTakenAfter, m.front().reading,
                                      [&] { return address::townsReadAs(typed, m.front().name, rows); }))
          l.taken = m.front().position;
        return l;
      };
      Scope cityNow(
          report.cityTowns,
          [&](const QString& typed) {
            if (!reached) return Listing();
            return takenIn(typed, address::townsOfCityForReading(
                                      typed, finder.SearchTownKanjiBySplits(table, typed), rows));
          },
          readings, describe);
      Scope cityBefore(
          report.cityTownsBefore,
          [&](const QString& typed) {
            if (!reachedBefore || !address::isKatakana(typed.back())) return Listing();
            const address::TownNameMatcher matcher(finder.SearchTownKanjiBySplits(table, typed));
            std::vector<lookupdata::TownRow> m;
            for (const lookupdata::TownRow& row : rowsBefore)
              if (matcher.matches(row.name)) m.push_back(row);
            address::sortTownsOnce(
                m, [](const lookupdata::TownRow& t) { return t.name; },
                [](const lookupdata::TownRow& t) { return t.position; });
            return takenIn(typed, m);
          },
          readings, describe);
      const bool county = !municipalities[c - 1].county.isEmpty();
      for (const lookupdata::TownRow& row : rows) {
        const auto town = typedTown(row.position, row.name, row.reading);
        if (!town) continue;
        if (!reached) ++report.cityTowns.headNotFound;
        if (!reachedBefore) ++report.cityTownsBefore.headNotFound;
        const bool every = cityNow.type(*town), everyBefore = cityBefore.type(*town);
        ++afterCity;
        tell();
        if (!county) continue;
        ++report.countyTowns;
        report.countyTownsAtEvery += every;
        report.countyTownsAtEveryBefore += everyBefore;
      }
    }
    ++prefecturesDone;
  }
  return report;
}

}  // namespace addressdata
