// Towns, buildings and municipalities of Japan Post's data, the national
// address files the build writes, typed into address line 1 of a window as
// users type them, to count the places that end with anything but what the
// look-up wrote for them once the line is left.
//
// A place is typed by every search method, as a user says its reading (the
// numbers of a town in words, the letters of a building by their names, no
// ・): method 1 from its prefecture's reading, methods 2 and 3 from its city's
// (and ward's), method 4 from the town, and after its city written as the
// directory names it (committed in kanji, as an input method writes it; by
// method 2). Each way in: the on-screen kana keys, romaji in Hepburn and in
// kunrei spelling each with ン as a single n where the input method allows it
// and as nn, and an input method's commits, the town's reading in two parts.
// Where a list shows the place a user picks (a city of two prefectures, a
// town of a reading others share) the check picks its row, as the user taps
// it; a place the check cannot drive so counts as a failure. Line 1 is then
// left (another box taken) and read again: the place's address, and a
// building's name in line 2, and nothing more, is all it may hold.
//
// Every town whose reading ends in ン is also typed in Hepburn and kunrei with
// a single final n, by every method and after its written city, and its word
// ended as users end it (Tab, a click on another box, Enter, the member
// stored, the house number typed on; never a tap on the list): the town is
// written with its postal number, what was typed on behind it. Where the
// town's reading typed on the kana keys is taken only by a pick (others read
// alike), the check taps its row first, as the user does. A few such towns in
// the suite, all of them with TAVIMO_NATIONAL_TYPING=full.
//
// Every town whose reading holds a small kana (ァ ィ ゥ ェ ォ ャ ュ ョ ッ ヮ ヵ ヶ)
// is typed the same way with each small kana spelt by itself, by the table's
// x row and by its l row (ティ texi and teli, ッ xtu and ltu even where a
// doubled consonant would do), and line 1 left by Tab: the town is written
// with its postal number.
//
// The sample is drawn the same way in every window: in the suite, a few towns
// of every kind, buildings and municipalities; with TAVIMO_NATIONAL_TYPING=full,
// at least 400 towns drawn from the file in a fixed shuffled order, every town
// reading holding ツ, ヅ, ヂ, ティ, ー or ending in ン among them up to a quota
// each, every building with floor rows, and every municipality typed from its
// prefecture by method 1.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <tuple>
#include <vector>

#include "controls/address/SpokenReading.h"
#include "controls/lookupdata/AddressDataFile.h"
#include "controls/lookupdata/AddressTables.h"
#include "controls/lookupdata/CityReadingFile.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Events.h"
#include "support/AddressFixture.h"
#include "support/AddressWaysCases.h"
#include "support/GridMouse.h"
#include "support/RomajiSpeller.h"

namespace nationaltowns {

// The folder of the national files, when the build wrote them.
inline std::optional<QString> progDb() {
  if (!QFile::exists(QStringLiteral(TAVIMO_BINARY_DIR "/data/address-national.stamp"))) return std::nullopt;
  const QString dir = QStringLiteral(TAVIMO_BINARY_DIR "/data/ProgDB");
  if (!QFile::exists(dir + "/JpnAdrDB4.sdb")) return std::nullopt;
  return dir;
}

// The three national address files copied into `dir` (a working folder's
// ProgDB); false when one could not be.
inline bool copyInto(const QString& dir) {
  return addressfixture::copyAddressFiles(QStringLiteral(TAVIMO_BINARY_DIR "/data/ProgDB"), dir);
}

// Whether the whole population is asked for (TAVIMO_NATIONAL_TYPING=full).
inline bool fullPopulation() { return qgetenv("TAVIMO_NATIONAL_TYPING") == "full"; }

// The part of a population one run types, so that a long one can be shared
// between processes: TAVIMO_NATIONAL_SHARD=k/n keeps every nth place from the
// kth (0 ≤ k < n); unset, all of them.
template <class T>
std::vector<T> shardOf(const std::vector<T>& all, QString* which = nullptr) {
  const QList<QByteArray> kn = qgetenv("TAVIMO_NATIONAL_SHARD").split('/');
  const int k = kn.size() == 2 ? kn[0].toInt() : 0, n = kn.size() == 2 ? kn[1].toInt() : 1;
  if (n <= 1 || k < 0 || k >= n) return all;
  if (which) *which = QStringLiteral(" (part %1 of %2: every %2th from the %1th)").arg(k).arg(n);
  std::vector<T> part;
  for (size_t i = size_t(k); i < all.size(); i += size_t(n)) part.push_back(all[i]);
  return part;
}

// A place as it is typed: the readings of its levels as the files keep them
// and the names their lists show, and what line 1 and line 2 hold once it is
// taken.
struct Place {
  int pref = 0;
  QString prefName, prefReading;
  QString cityName, cityReading;  // the city as its lists show it (a county town without its county)
  QString cityLabel;              // its prefecture and county, as the list of all cities shows them
  QString wardName, wardReading;  // a designated city's ward; empty for any other
  QString written;                // prefecture and city or ward, as the directory writes them
  QString name;  // the town's row in its lists (a building by its building name); empty: none
  QString said;  // the town's reading as a user says it
  bool building = false;
  QString postNum;       // the town's postal number
  QStringList postNums;  // those of every town the file writes as line1 (a town under several numbers)
  QString line1, line2;  // once taken
  QString kind;          // for the report
};

// The ways in, and the methods (5: after the written city). The x and l
// spellings: Hepburn with a single n, every small kana of the town's reading
// typed by itself.
enum class Way { kanaKeys, hepburnSingle, hepburnDouble, kunreiSingle, kunreiDouble, commits, xSmall, lSmall };
inline constexpr std::array<Way, 6> kWays{Way::kanaKeys,     Way::hepburnSingle, Way::hepburnDouble,
                                          Way::kunreiSingle, Way::kunreiDouble,  Way::commits};
inline const char* wayName(Way w) {
  static const char* names[] = {"kana keys",        "Hepburn, single n", "Hepburn, nn",
                                "kunrei, single n", "kunrei, nn",        "two-part commits",
                                "small kana by x",  "small kana by l"};
  return names[int(w)];
}
inline constexpr int kAfterWrittenCity = 5;

// What a window does for the check: address line 1 emptied with the boxes a
// take writes, the search method and prefecture set, and `written` committed
// before the reading; a key of the on-screen kana keys, a key typed on the
// physical keyboard, an input method's commit; a tap on the row of the
// address list that shows `name` in its second column (and `first` in its
// first, when not empty): false when none does; line 1 left; the boxes read.
struct Window {
  std::function<void(int method, int pref, const QString& written)> start;
  std::function<void(QChar kana)> kanaKey;
  std::function<void(QChar key)> typedKey;
  std::function<void(const QString& text)> commit;
  std::function<bool(const QString& first, const QString& name)> pick;
  std::function<void()> leave;
  std::function<QString()> line1, line2;
  // Ends the word typed last into line 1 as `end` says (AddressWaysCases.h): line
  // 1 and the postal number as they then stand (for a member stored, as the
  // list holds them).
  std::function<std::pair<QString, QString>(WordEnd end)> endWord{};
};

// How a typed place ended.
enum class Outcome { ok, appended, dropped, wrong, notFound, undrivable, kana, noPostNum, latin };
inline constexpr int kOutcomes = 9;
inline const char* outcomeName(Outcome o) {
  static const char* names[] = {"as written",   "appended",
                                "dropped",      "taken wrongly or doubled",
                                "not found",    "could not be driven",
                                "left as kana", "without its postal number",
                                "left in Latin letters"};
  return names[int(o)];
}

// A tap on the row of an address list that shows `name` in its second column
// (and `first` in its first, when not empty), scrolled into sight first;
// false when the list shows none.
inline bool pickRow(flexgrid::FlexGrid* list, const QString& first, const QString& name) {
  if (!list->visible()) return false;
  for (int r = 0; r < list->rows(); ++r) {
    if (list->textMatrix(r, 1) != name || (!first.isEmpty() && list->textMatrix(r, 0) != first)) continue;
    list->setTopRow(r);
    clickGridCell(list, r, 1);
    forms::doEvents();
    return true;
  }
  return false;
}

// ---- the places ------------------------------------------------------------------

struct Places {
  std::vector<Place> towns, buildings, municipalities;
  // Towns and buildings the check cannot type, their reading or their city
  // missing from the files (described for the report).
  QStringList unplacedTowns, unplacedBuildings;
};

namespace detail {

// The city rows of a prefecture by the name the directory writes (a county
// town with its county, a designated city's ward with its city), with the
// ward row where there is one.
struct CityOf {
  lookupdata::CityRow city;
  std::optional<lookupdata::WardRow> ward;
};
inline std::map<QString, CityOf> citiesOf(const lookupdata::CityReadingFile& file, int pref) {
  std::map<QString, CityOf> out;
  for (const lookupdata::CityRow& c : file.prefectureCities(pref)) {
    if (c.Number != 0) {
      for (const lookupdata::WardRow& w : file.readWards(c.Number, file.wardPosition(c.Position)))
        out[c.Name + w.Name] = {c, w};
    } else {
      out[c.County + c.Name] = {c, std::nullopt};
    }
  }
  return out;
}

inline void placeCity(Place& p, int pref, const CityOf& c) {
  p.pref = pref;
  p.prefName = lookupdata::prefectureName(pref);
  p.prefReading = lookupdata::prefectureReading(pref);
  p.cityName = c.city.Name;
  p.cityReading = c.city.Reading;
  p.cityLabel = c.city.PrefLabel;
  if (c.ward) {
    p.wardName = c.ward->Name;
    p.wardReading = c.ward->Reading;
  }
}

}  // namespace detail

// Every town, building and municipality the files keep, each kind in a fixed
// shuffled order: the towns and buildings whose reading the file keeps and
// whose city the city file reads.
inline Places allPlaces(const QString& progDb) {
  lookupdata::AddressDataFile file(progDb + "/JpnAdrDB4.sdb");
  lookupdata::CityReadingFile cityFile(progDb + "/VAdrNameDB4.sdb");
  Places all;
  for (int pref = 1; pref <= lookupdata::kPrefectureCount; ++pref) {
    const auto cities = detail::citiesOf(cityFile, pref);
    for (const auto& [written, city] : cities) {
      Place m;
      detail::placeCity(m, pref, city);
      m.written = m.prefName + written;
      m.line1 = m.written;
      m.kind = QStringLiteral("municipality");
      all.municipalities.push_back(m);
    }
    const auto towns = file.prefectureTowns(pref);
    if (!towns) continue;
    const auto unplaced = [&](const lookupdata::TownRecord& r, const char* why) {
      const lookupdata::TownPlace place = file.placeOfTown(r);
      (r.floorCount > 0 ? all.unplacedBuildings : all.unplacedTowns)
          << place.prefecture + place.city + u' ' + r.name +
                 QStringLiteral(" (%1)").arg(QString::fromLatin1(why));
    };
    for (const lookupdata::GroupTown& t : towns->unread)
      if (!t.record.name.isEmpty()) unplaced(t.record, "no reading kept");
    for (const lookupdata::GroupTown& t : towns->byReading) {
      const QStringList forms = address::spokenForms(t.record.reading, 1);
      if (t.record.name.isEmpty()) continue;
      if (forms.isEmpty()) {
        unplaced(t.record, "no way to say its reading");
        continue;
      }
      const lookupdata::TownPlace place = file.placeOfTown(t.record);
      const auto city = cities.find(place.city);
      if (city == cities.end()) {
        unplaced(t.record, "its city not in the city file");
        continue;
      }
      Place p;
      detail::placeCity(p, pref, city->second);
      p.written = place.prefecture + place.city;
      p.building = t.record.floorCount > 0;
      p.name = p.building ? lookupdata::buildingName(t.record.name) : t.record.name;
      p.said = forms.front();
      p.postNum = place.postNum.trimmed();
      p.line1 = p.written + (p.building ? p.name : lookupdata::townAddress(t.record.name));
      (p.building ? all.buildings : all.towns).push_back(p);
    }
  }
  // A town the file lists under several postal numbers writes each of them.
  std::map<QString, QStringList> numbers;
  for (const Place& t : all.towns) numbers[t.line1] << t.postNum;
  for (Place& t : all.towns) t.postNums = numbers[t.line1];
  std::mt19937 shuffle(80);
  for (auto* pool : {&all.towns, &all.buildings, &all.municipalities})
    std::shuffle(pool->begin(), pool->end(), shuffle);
  // A building is listed once, by its first record.
  std::vector<Place> buildings;
  QStringList seen;
  for (const Place& b : all.buildings) {
    if (seen.contains(b.written + b.name)) continue;
    seen << b.written + b.name;
    buildings.push_back(b);
  }
  all.buildings = std::move(buildings);
  return all;
}

// The kinds of town reading every sample holds some of, and whether a reading
// is of one.
inline const QStringList& townKinds() {
  static const QStringList kinds = {u"ツ"_qs, u"ヅ"_qs, u"ヂ"_qs, u"ティ"_qs, u"ー"_qs, u"…ン"_qs};
  return kinds;
}
inline bool ofKind(const QString& said, const QString& kind) {
  return kind.startsWith(u'…') ? said.endsWith(kind.mid(1)) : said.contains(kind);
}

// The sample: `towns` towns drawn in order and, for every kind of reading,
// towns of it up to `eachKind`; `buildings` buildings and `municipalities`
// municipalities (negative: all).
inline Places sample(const Places& all, int towns, int eachKind, int buildings, int municipalities) {
  Places s;
  for (const Place& t : all.towns) {
    if (int(s.towns.size()) == towns) break;
    s.towns.push_back(t);
  }
  for (const QString& kind : townKinds()) {
    int n = 0;
    for (const Place& t : s.towns) n += ofKind(t.said, kind);
    for (const Place& t : all.towns) {
      if (n >= eachKind) break;
      if (!ofKind(t.said, kind) || std::any_of(s.towns.begin(), s.towns.end(), [&](const Place& o) {
            return o.line1 == t.line1 && o.said == t.said;
          }))
        continue;
      s.towns.push_back(t);
      ++n;
    }
  }
  const auto first = [](const std::vector<Place>& pool, int n) {
    return n < 0 || n >= int(pool.size()) ? pool : std::vector<Place>(pool.begin(), pool.begin() + n);
  };
  s.buildings = first(all.buildings, buildings);
  s.municipalities = first(all.municipalities, municipalities);
  // Every building is typed in the whole population: one the check cannot
  // type counts against it.
  if (buildings < 0) s.unplacedBuildings = all.unplacedBuildings;
  return s;
}

// ---- typing a place -----------------------------------------------------------------

// One level of a place as it is typed: its reading, and what line 1 begins
// with once it is taken (and the row of its list a user taps otherwise).
struct Level {
  QString reading;
  QString head;
  QString first, name;  // the row to tap: its first column (empty: any) and second
};

inline std::vector<Level> levelsOf(const Place& p, int method) {
  std::vector<Level> levels;
  if (method == 1) levels.push_back({p.prefReading, p.prefName, QString(), QString()});
  if (method <= 3) {
    const QString city = p.prefName + (p.wardName.isEmpty() ? p.written.mid(p.prefName.size()) : p.cityName);
    // Method 2 lists the cities of every prefecture, each with its label.
    levels.push_back({p.cityReading, city, method == 2 ? p.cityLabel : QString(), p.cityName});
    if (!p.wardName.isEmpty()) levels.push_back({p.wardReading, p.written, QString(), p.wardName});
  }
  if (!p.said.isEmpty()) {
    // Method 4 lists each town with its city.
    const QString first = method == 4 ? p.written.mid(p.prefName.size()) : QString();
    levels.push_back({p.said, p.line1, first, p.name});
  }
  return levels;
}

// The keys of a level's reading by a way (romaji with the level's next kana
// in view: ン and ッ before it); nothing where the romaji has none. `town`:
// the level is the town's, whose small kana the x and l spellings type.
inline std::optional<QString> keysOf(const QString& reading, const QString& following, Way way,
                                     bool town = false) {
  if (way == Way::kanaKeys || way == Way::commits) return reading;
  using namespace romajispell;
  const bool byItself = way == Way::xSmall || way == Way::lSmall;
  const Spelling s = way == Way::kunreiSingle || way == Way::kunreiDouble ? Spelling::kunrei : Spelling::hepburn;
  const Nasal n = way == Way::hepburnDouble || way == Way::kunreiDouble ? Nasal::doubled : Nasal::single;
  const Small small = !byItself || !town ? Small::withSyllable : way == Way::xSmall ? Small::x : Small::l;
  const auto whole = romajiOf(reading + following.left(2), s, n, small);
  const auto next = romajiOf(following.left(2), s, n, small);
  if (!whole || !next) return std::nullopt;
  // The level's keys: the romaji of it and what follows, less the romaji of
  // what follows (ン and ッ typed as the next kana asks).
  return whole->chopped(following.isEmpty() ? 0 : next->size());
}

// Types the levels of `p` by `method` and `way` into `w`, a level not taken
// by the end of its keys picked in its list as the user picks it (the last
// only with `pickLast`; `picked` tells whether it was): nothing, or how it
// failed.
inline std::optional<Outcome> typeLevels(Window& w, const Place& p, int method, Way way, bool pickLast,
                                         bool* picked, QString* detail) {
  const std::vector<Level> levels = levelsOf(p, method);
  if (picked) *picked = false;
  w.start(method == kAfterWrittenCity ? 2 : method, p.pref,
          method == kAfterWrittenCity ? p.written : QString());
  for (size_t i = 0; i < levels.size(); ++i) {
    const Level& level = levels[i];
    const QString following = i + 1 < levels.size() ? levels[i + 1].reading : QString();
    const auto keys = keysOf(level.reading, following, way, i + 1 == levels.size() && !p.said.isEmpty());
    if (!keys) return Outcome::undrivable;
    if (way == Way::commits) {
      // A town's reading in two parts, every other level whole.
      const bool town = i + 1 == levels.size() && !p.said.isEmpty();
      const QString kana = romajispell::hiraganaOf(*keys);
      const qsizetype half = town ? kana.size() / 2 : kana.size();
      w.commit(kana.left(half));
      if (half < kana.size()) w.commit(kana.mid(half));
    } else {
      for (QChar k : *keys) way == Way::kanaKeys ? w.kanaKey(k) : w.typedKey(k);
    }
    // Not taken by the end of its reading: the user taps its row.
    const bool last = i + 1 == levels.size();
    const QString shown = last && p.building ? w.line1() + w.line2() : w.line1();
    const bool there = last ? shown == level.head : shown.startsWith(level.head);
    if (there || (last && !pickLast)) continue;
    if (!w.pick(level.first, level.name)) {
      if (detail) *detail = w.line1();
      return last ? Outcome::notFound : Outcome::undrivable;
    }
    if (last && picked) *picked = true;
  }
  return std::nullopt;
}

// Types `p` by `method` and `way` into `w` and leaves line 1: how it ended.
inline Outcome typePlace(Window& w, const Place& p, int method, Way way, QString* detail = nullptr) {
  if (const auto failed = typeLevels(w, p, method, way, true, nullptr, detail)) return *failed;
  w.leave();
  const QString line1 = w.line1(), line2 = w.line2();
  if (detail) *detail = line1 + QStringLiteral(" | ") + line2;
  if (p.building ? line1 + line2 == p.line1 : line1 == p.line1 && line2.isEmpty()) return Outcome::ok;
  const QString both = line1 + line2;
  if (both.startsWith(p.line1)) return Outcome::appended;
  if (p.line1.startsWith(both)) return Outcome::dropped;
  return Outcome::wrong;
}

// ---- the figures ------------------------------------------------------------------

struct Figures {
  // Runs by method (1-5) and way, each outcome counted.
  std::map<std::pair<int, int>, std::array<int, kOutcomes>> runs;
  std::array<int, kOutcomes> municipalities{};
  std::map<QString, std::array<int, kOutcomes>> byKind;  // town kinds, "building"
  QStringList examples;
  std::map<QString, int> exampled;  // examples given of each outcome, method and kind
  QStringList outcomes;             // each run's outcome, to compare windows by
  int failures() const {
    int n = 0;
    for (const auto& [key, counts] : runs)
      for (int o = 1; o < kOutcomes; ++o) n += counts[size_t(o)];
    for (int o = 1; o < kOutcomes; ++o) n += municipalities[size_t(o)];
    return n;
  }
};

inline void note(Figures& f, const Place& p, int method, Way way, Outcome o, const QString& detail) {
  f.outcomes << QString::number(int(o));
  // A few examples of each outcome by each method, each kind of place.
  const QString key = QStringLiteral("%1 %2 %3")
                          .arg(int(o))
                          .arg(method)
                          .arg(p.kind + (p.building ? QStringLiteral("b") : QStringLiteral("t")));
  if (o == Outcome::ok || f.exampled[key]++ >= 3) return;
  f.examples << QStringLiteral("%1 %2 (%3), method %4, %5: %6, line 1 %7")
                    .arg(p.written, p.name, p.said,
                         method == kAfterWrittenCity ? u"after the written city"_qs : QString::number(method))
                    .arg(QString::fromLatin1(wayName(way)), QString::fromLatin1(outcomeName(o)), detail);
}

inline Figures typeSample(Window& w, const Places& s) {
  Figures f;
  for (const auto* pool : {&s.towns, &s.buildings}) {
    for (const Place& p : *pool) {
      for (int method = 1; method <= kAfterWrittenCity; ++method) {
        for (Way way : kWays) {
          QString detail;
          const Outcome o = typePlace(w, p, method, way, &detail);
          ++f.runs[{method, int(way)}][size_t(o)];
          if (p.building) ++f.byKind[u"building"_qs][size_t(o)];
          for (const QString& kind : townKinds())
            if (ofKind(p.said, kind))
              ++f.byKind[(p.building ? u"building, "_qs : u"town, "_qs) + kind][size_t(o)];
          note(f, p, method, way, o, detail);
        }
      }
    }
  }
  for (const Place& m : s.municipalities) {
    for (Way way : kWays) {
      QString detail;
      const Outcome o = typePlace(w, m, 1, way, &detail);
      ++f.municipalities[size_t(o)];
      note(f, m, 1, way, o, detail);
    }
  }
  return f;
}

inline QString countsOf(const std::array<int, kOutcomes>& c) {
  QStringList parts;
  int all = 0;
  for (int o = 0; o < kOutcomes; ++o) all += c[size_t(o)];
  parts << QStringLiteral("%1 runs").arg(all);
  for (int o = 0; o < kOutcomes; ++o)
    parts << QStringLiteral("%1 %2").arg(c[size_t(o)]).arg(outcomeName(Outcome(o)));
  return parts.join(u", ");
}

// ---- a word's end ------------------------------------------------------------------

// How users end the town's word in line 1 (WordEnd of AddressWaysCases.h),
// never by a tap on the list.
inline constexpr std::array<WordEnd, 5> kWordEnds{WordEnd::tab, WordEnd::click, WordEnd::enter,
                                                  WordEnd::stored, WordEnd::typedOn};
inline const char* wordEndName(WordEnd e) {
  static const char* names[] = {"Tab", "a click on another box", "Enter", "the member stored",
                                "the house number typed on"};
  return names[int(e)];
}
// The house number typed on behind the town.
inline const QString& houseNumber() {
  static const QString n = QStringLiteral("1");
  return n;
}
// The spellings of a single final n.
inline constexpr std::array<Way, 2> kSingleN{Way::hepburnSingle, Way::kunreiSingle};

// Every town (no building) whose reading ends in ン.
inline std::vector<Place> townsEndingInN(const Places& all) {
  std::vector<Place> towns;
  for (const Place& t : all.towns)
    if (t.said.endsWith(u'ン')) towns.push_back(t);
  return towns;
}

// Types `p` with a single final n and ends its word by `end`: the town and its
// postal number written, what was typed on behind it. Where the town's
// reading typed in kana is taken only by a pick (`needsPick`: others read
// alike), the user taps its row before ending the word, as before any end.
inline Outcome typeAndEnd(Window& w, const Place& p, int method, Way way, WordEnd end, bool needsPick,
                          QString* detail) {
  if (const auto failed = typeLevels(w, p, method, way, needsPick, nullptr, detail)) return *failed;
  const auto [line1, postNum] = w.endWord(end);
  if (detail) *detail = line1 + QStringLiteral(" | ") + postNum;
  const QString want = p.line1 + (end == WordEnd::typedOn ? houseNumber() : QString());
  if (line1 == want) return p.postNums.contains(postNum) ? Outcome::ok : Outcome::noPostNum;
  if (std::any_of(line1.begin(), line1.end(), [](QChar c) { return c.isLetter() && c.unicode() < 128; }))
    return Outcome::latin;
  if (line1.contains(p.said.right(2))) return Outcome::kana;
  if (line1.startsWith(want)) return Outcome::appended;
  if (want.startsWith(line1)) return Outcome::dropped;
  return Outcome::wrong;
}

struct WordEndFigures {
  // Runs by way of ending, method (1-5) and spelling, each outcome counted.
  std::map<std::tuple<int, int, int>, std::array<int, kOutcomes>> runs;
  std::array<int, kOutcomes> byEnd[5]{};
  int towns = 0, picked = 0;  // towns x methods whose kana keys need a pick
  int severalNumbers = 0;     // towns the file lists under several postal numbers
  QStringList examples;
  std::map<QString, int> exampled;
  int failures() const {
    int n = 0;
    for (const auto& counts : byEnd)
      for (int o = 1; o < kOutcomes; ++o) n += counts[size_t(o)];
    return n;
  }
};

// Types each of `towns` by every method and after its written city, by each
// of `ways`, its word ended by each of `ends` (typeAndEnd).
inline WordEndFigures typeTownsAndEnd(Window& w, const std::vector<Place>& towns, std::span<const Way> ways,
                                      std::span<const WordEnd> ends) {
  WordEndFigures f;
  f.towns = int(towns.size());
  for (const Place& p : towns) {
    f.severalNumbers += p.postNums.size() > 1;
    for (int method = 1; method <= kAfterWrittenCity; ++method) {
      // The town's reading on the kana keys: taken by itself, or by a pick.
      bool needsPick = false;
      QString detail;
      if (const auto failed = typeLevels(w, p, method, Way::kanaKeys, true, &needsPick, &detail)) {
        for (WordEnd end : ends) {
          f.byEnd[int(end)][size_t(*failed)] += int(ways.size());
          for (Way way : ways) ++f.runs[{int(end), method, int(way)}][size_t(*failed)];
        }
        f.examples << QStringLiteral("%1 %2 (%3), method %4, kana keys: %5, line 1 %6")
                          .arg(p.written, p.name, p.said)
                          .arg(method)
                          .arg(QString::fromLatin1(outcomeName(*failed)), detail);
        continue;
      }
      w.leave();
      f.picked += needsPick;
      for (Way way : ways) {
        for (WordEnd end : ends) {
          const Outcome o = typeAndEnd(w, p, method, way, end, needsPick, &detail);
          ++f.runs[{int(end), method, int(way)}][size_t(o)];
          ++f.byEnd[int(end)][size_t(o)];
          const QString key = QStringLiteral("%1 %2 %3 %4").arg(int(o)).arg(method).arg(int(end)).arg(int(way));
          if (o == Outcome::ok || f.exampled[key]++ >= 2) continue;
          f.examples << QStringLiteral("%1 %2 (%3, %4), method %5, %6, ended by %7: %8, line 1 %9")
                            .arg(p.written, p.name, p.said, p.postNum,
                                 method == kAfterWrittenCity ? u"after the written city"_qs
                                                             : QString::number(method),
                                 QString::fromLatin1(wayName(way)), QString::fromLatin1(wordEndName(end)),
                                 QString::fromLatin1(outcomeName(o)), detail);
        }
      }
    }
  }
  return f;
}
inline WordEndFigures typeEndingInN(Window& w, const std::vector<Place>& towns) {
  return typeTownsAndEnd(w, towns, kSingleN, kWordEnds);
}

// The first line of a population's figures: the towns typed of those in the
// file whose reading `holds` so.
inline QString headOf(const char* window, const WordEndFigures& f, const QString& holds, size_t inFile,
                      const QString& more) {
  return QStringLiteral(
             "%1: %2 towns whose reading %3 (of %4 in the file; %5 of them listed under several postal "
             "numbers, any of which is theirs), %6 of them x methods taken only by a pick when typed in "
             "kana%7\n")
      .arg(QString::fromLatin1(window))
      .arg(f.towns)
      .arg(holds)
      .arg(inFile)
      .arg(f.severalNumbers)
      .arg(f.picked)
      .arg(more);
}

// Every town whose reading ends in ン (a few in the suite; all of them with
// TAVIMO_NATIONAL_TYPING=full), typed in Hepburn and kunrei with a single
// final n by every method and after its written city, and its word ended
// every way users end it: the town written with its postal number, and what
// was typed on behind it. The figures are printed.
inline void expectEveryTownEndingInNTaken(const char* window, Window& w) {
  const auto dir = progDb();
  ASSERT_TRUE(dir);
  const Places all = allPlaces(*dir);
  std::vector<Place> towns = townsEndingInN(all);
  if (!fullPopulation()) {
    // A few, and two the look-up takes only at their ン (上願 ジョウガン, 荘園 ソウエン).
    std::vector<Place> few(towns.begin(), towns.begin() + std::min<size_t>(towns.size(), 3));
    for (const Place& t : towns)
      if (t.line1 == u"岐阜県山県市上願"_qs || t.line1 == u"大阪府池田市荘園"_qs) few.push_back(t);
    towns = std::move(few);
  }
  const WordEndFigures f = typeEndingInN(w, towns);
  QString r = headOf(window, f, u"ends in ン"_qs, townsEndingInN(all).size(), QString());
  for (WordEnd end : kWordEnds)
    r += QStringLiteral("  ended by %1: %2\n")
             .arg(QString::fromLatin1(wordEndName(end)), countsOf(f.byEnd[int(end)]));
  for (const auto& [key, counts] : f.runs) {
    const auto [end, method, way] = key;
    if (!fullPopulation()) break;
    r += QStringLiteral("    %1, method %2, %3: %4\n")
             .arg(QString::fromLatin1(wordEndName(WordEnd(end))),
                  method == kAfterWrittenCity ? u"after the written city"_qs : QString::number(method),
                  QString::fromLatin1(wayName(Way(way))), countsOf(counts));
  }
  for (const QString& e : f.examples) r += QStringLiteral("    ") + e + u'\n';
  std::cout << r.toStdString();
  EXPECT_EQ(f.failures(), 0);
}

// ---- small kana ------------------------------------------------------------------

// Every town (no building) whose reading holds a small kana.
inline std::vector<Place> townsWithSmallKana(const Places& all) {
  std::vector<Place> towns;
  for (const Place& t : all.towns)
    if (romajispell::holdsSmallKana(t.said)) towns.push_back(t);
  return towns;
}

// The x and l spellings, the line left by Tab.
inline constexpr std::array<Way, 2> kSmallAlone{Way::xSmall, Way::lSmall};
inline constexpr std::array<WordEnd, 1> kLeftByTab{WordEnd::tab};

// Every town whose reading holds a small kana (in the suite the first of each
// small kana's, and アスティ; all of them with TAVIMO_NATIONAL_TYPING=full),
// typed with each small kana by its x and by its l spelling, by every method
// and after its written city, line 1 left by Tab: the town written with its
// postal number. The figures are printed.
inline void expectEveryTownWithSmallKanaTaken(const char* window, Window& w) {
  const auto dir = progDb();
  ASSERT_TRUE(dir);
  const Places all = allPlaces(*dir);
  const std::vector<Place> every = townsWithSmallKana(all);
  QString part;
  std::vector<Place> towns = shardOf(every, &part);
  if (!fullPopulation()) {
    towns.clear();
    std::copy_if(every.begin(), every.end(), std::back_inserter(towns),
                 [](const Place& p) { return p.line1 == u"福岡県宗像市アスティ"_qs; });
    for (QChar small : u"ッャュョァィゥェォヮヵヶ"_qs) {
      const auto holds = [&](const Place& p) { return p.said.contains(small); };
      const auto t = std::find_if(every.begin(), every.end(), holds);
      if (t != every.end() && std::none_of(towns.begin(), towns.end(), holds)) towns.push_back(*t);
    }
  }
  const WordEndFigures f = typeTownsAndEnd(w, towns, kSmallAlone, kLeftByTab);
  QString r = headOf(window, f, u"holds a small kana"_qs, every.size(), u"; line 1 left by Tab"_qs + part);
  QStringList holding;
  for (QChar small : u"ッャュョァィゥェォヮヵヶ"_qs)
    holding << QStringLiteral("%1 %2").arg(small).arg(
        std::count_if(towns.begin(), towns.end(), [&](const Place& p) { return p.said.contains(small); }));
  r += QStringLiteral("  typed, holding each small kana: ") + holding.join(u", ") + u'\n';
  if (!fullPopulation())
    for (const Place& t : towns) r += QStringLiteral("  %1 %2\n").arg(t.line1, t.said);
  for (Way way : kSmallAlone) {
    std::array<int, kOutcomes> all{};
    for (const auto& [key, counts] : f.runs)
      if (std::get<2>(key) == int(way))
        for (int o = 0; o < kOutcomes; ++o) all[size_t(o)] += counts[size_t(o)];
    r += QStringLiteral("  %1: %2\n").arg(QString::fromLatin1(wayName(way)), countsOf(all));
  }
  for (const auto& [key, counts] : f.runs) {
    const auto [end, method, way] = key;
    r += QStringLiteral("    method %1, %2: %3\n")
             .arg(method == kAfterWrittenCity ? u"after the written city"_qs : QString::number(method),
                  QString::fromLatin1(wayName(Way(way))), countsOf(counts));
  }
  for (const QString& e : f.examples) r += QStringLiteral("    ") + e + u'\n';
  std::cout << r.toStdString();
  EXPECT_GT(f.towns, 0);
  EXPECT_EQ(f.failures(), 0);
}

inline QString report(const Places& s, const Figures& f) {
  QString r = QStringLiteral("%1 towns, %2 buildings, %3 municipalities\n")
                  .arg(s.towns.size())
                  .arg(s.buildings.size())
                  .arg(s.municipalities.size());
  for (const QString& b : s.unplacedBuildings) r += QStringLiteral("  could not be typed: ") + b + u'\n';
  QStringList buildings;
  for (const Place& b : s.buildings) buildings << b.written + b.name;
  if (fullPopulation()) r += QStringLiteral("  the buildings: ") + buildings.join(u'、') + u'\n';
  for (const auto& [key, counts] : f.runs)
    r += QStringLiteral("  method %1, %2: %3\n")
             .arg(key.first == kAfterWrittenCity ? u"after the written city"_qs : QString::number(key.first))
             .arg(QString::fromLatin1(wayName(Way(key.second))), countsOf(counts));
  for (const auto& [kind, counts] : f.byKind) r += QStringLiteral("  %1: %2\n").arg(kind, countsOf(counts));
  r += QStringLiteral("  municipalities typed from their prefecture (method 1): %1\n")
           .arg(countsOf(f.municipalities));
  for (const QString& e : f.examples) r += QStringLiteral("    ") + e + u'\n';
  return r;
}

// The sample of `window` typed (the whole population with
// TAVIMO_NATIONAL_TYPING=full): every run ends with the place as the look-up
// wrote it. The figures are printed, the outcomes kept as the test's
// property, to compare the windows by.
inline void expectEveryPlaceAsWritten(const char* window, Window& w) {
  const auto dir = progDb();
  ASSERT_TRUE(dir);
  const Places all = allPlaces(*dir);
  const Places s = fullPopulation() ? sample(all, 400, 40, -1, -1) : sample(all, 6, 1, 3, 12);
  const Figures f = typeSample(w, s);
  std::cout << window << ": " << report(s, f).toStdString()
            << "  towns of the file the check cannot type: " << all.unplacedTowns.size()
            << ", buildings: " << all.unplacedBuildings.join(u'、').toStdString() << '\n';
  testing::Test::RecordProperty("outcomes", f.outcomes.join(QString()).toStdString());
  EXPECT_EQ(f.failures() + s.unplacedBuildings.size(), 0);
}

}  // namespace nationaltowns
