// Places of Japan Post's data, the national address files the build writes, put
// into address line 1 of a window the ways users put them:
// - every municipality whose name holds hiragana (さいたま市桜区, あきる野市,
//   比企郡ときがわ町), committed and pasted as the directory writes it, then one
//   of its towns typed on the kana keys: the name stays as written and the town
//   is found;
// - every two cities whose readings begin alike (the whole reading of one, the
//   shorter, begins the other's: 敦賀市 ツルガシ and 鶴ヶ島市 ツルガシマシ), in
//   a prefecture and in the whole country: the shorter's reading typed with the
//   reading of one of its towns (the one that goes on most like the longer's
//   reading), on the kana keys and as romaji: the town is found.
// A town is found when the look-up took it (line 1 reads its place and its
// name) or lists it behind its place.
//
// And, counted apart (writtenAndLongVowels):
// - every municipality (every county town with its county and without,
//   every ward with its city) committed and pasted without its prefecture by
//   every method, then a town of it typed as romaji (Hepburn, a single n; a
//   municipality with no town of its own, its lot number): the look-up takes
//   it (line 1 reads its prefecture, place and town, the postal number the
//   town's), or lists it and the user taps its row (a municipality of
//   the same name in several prefectures lists each town with its
//   prefecture);
// - every town whose reading holds ー typed as romaji (Hepburn, a single n,
//   "-" for ー) after each kind of take: the prefecture (method 1, from its
//   reading on), the city or the ward (method 2), the city taken for kana typed
//   past its reading while cities read alike wait (method 2, the keys typed on
//   with no tap: the towns of a city whose reading begins another's), and a
//   pick (method 1: the prefecture typed, its city and ward tapped in their
//   lists). Line 1 is then left: the town's address is all it holds.
// A run the check cannot drive counts as a failure.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <functional>
#include <vector>

#include "controls/address/SpokenReading.h"
#include "controls/lookupdata/AddressDataFile.h"
#include "controls/lookupdata/AddressTables.h"
#include "controls/lookupdata/CityReadingFile.h"
#include "support/NationalTownTyping.h"
#include "support/RomajiSpeller.h"

namespace nationalplaces {

// What a window does for the check: address line 1 emptied with the boxes a
// take writes, the search method and prefecture set; a text committed or
// pasted; a key of the on-screen kana keys or one typed on the physical
// keyboard; line 1 and the names the address list shows (none while hidden).
struct Window {
  std::function<void(int method, int pref)> start;
  std::function<void(const QString&text)> commit, paste;
  std::function<void(QChar kana)> kanaKey;
  std::function<void(QChar key)> typedKey;
  std::function<QString()> line1;
  std::function<QStringList()> listed;
  // A tap on the address list's row (nationaltowns::pickRow); line 1 left
  // (another box taken); the postal number and line 2 as they stand.
  std::function<bool(const QString& first, const QString& name)> pick;
  std::function<void()> leave;
  std::function<QString()> postal, line2;
};

// A town of a place: its record's name, its reading as a user says it and
// its postal number.
struct Town {
  QString name, said, postNum;
};

// A municipality or ward as the directory writes it (its county in front),
// and one of its towns.
struct Place {
  int pref = 0;
  QString written;  // prefecture and municipality (or designated city and ward)
  Town town;
};

inline bool holdsHiragana(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= 0x3041 && c.unicode() <= 0x3096; });
}

// The towns of a directory record that a user types by their reading: those
// whose reading the file keeps, no building.
inline std::vector<Town> townsOf(const lookupdata::AddressDataFile& file,
                                 const lookupdata::AddressDirRecord& dir) {
  std::vector<Town> towns;
  const auto rows = file.townRows(dir.townCount, dir.firstTownPosition);
  for (const lookupdata::TownRow& row : *rows) {
    if (row.name.isEmpty() || row.reading.isEmpty() || row.floorCount > 0) continue;
    const QStringList said = address::spokenForms(row.reading, 1);
    if (!said.isEmpty()) towns.push_back({row.name, said.front(), file.readTownRecord(row.position).postNum});
  }
  return towns;
}

// A municipality of the city-reading file, or a ward of a designated city:
// its place as written, its reading from the start of the city's, its towns.
struct Municipality {
  int pref = 0;
  QString written, reading, cityReading;
  QString bare;  // a county's town or village written without its county
  std::vector<Town> towns;
};
inline std::vector<Municipality> municipalities(const QString& progDb) {
  const lookupdata::CityReadingFile cities(progDb + "/VAdrNameDB4.sdb");
  const lookupdata::AddressDataFile file(progDb + "/JpnAdrDB4.sdb");
  std::vector<Municipality> out;
  for (int pref = 1; pref <= lookupdata::kPrefectureCount; ++pref) {
    const QString prefName = lookupdata::prefectureName(pref);
    for (const lookupdata::CityRow& city : *cities.prefectureCityRows(pref)) {
      if (city.Name.isEmpty() || city.Reading.isEmpty()) continue;
      if (city.Number == 0) {
        const lookupdata::AddressDirRecord dir = file.readDirRecord(city.Position);
        if (dir.read)
          out.push_back({pref, prefName + dir.name, city.Reading, city.Reading, prefName + city.Name,
                         townsOf(file, dir)});
        continue;
      }
      for (const lookupdata::WardRow& ward :
           cities.readWards(city.Number, cities.wardPosition(city.Position))) {
        const lookupdata::AddressDirRecord dir = file.readDirRecord(ward.Position);
        if (dir.read)
          out.push_back({pref, prefName + dir.name, city.Reading + ward.Reading, city.Reading,
                         prefName + dir.name, townsOf(file, dir)});
      }
    }
  }
  return out;
}

// Every municipality (every ward of a designated city) whose name holds
// hiragana, with its first town.
inline std::vector<Place> hiraganaPlaces(const std::vector<Municipality>& all) {
  std::vector<Place> places;
  for (const Municipality& m : all)
    if (holdsHiragana(m.written) && !m.towns.empty()) places.push_back({m.pref, m.written, m.towns.front()});
  return places;
}

// Two cities whose readings begin alike, the shorter's place (a ward of it
// for a designated city) and the town typed after its reading.
struct Alike {
  int pref = 0;
  QString place, bare, longer;  // the shorter's place (with its county, without); the longer's
  QString typed;                // the shorter's reading from its city on, and its town's
  Town town;
  bool samePrefecture = false;
};
inline int commonHead(const QString& a, const QString& b) {
  int n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}
inline std::vector<Alike> alikePairs(const std::vector<Municipality>& all) {
  std::vector<Alike> pairs;
  struct City {
    int pref;
    QString reading;
    std::vector<const Municipality*> parts;  // the city, or its wards
  };
  std::vector<City> cities;
  for (const Municipality& m : all) {
    if (!cities.empty() && cities.back().pref == m.pref && cities.back().reading == m.cityReading &&
        m.reading != m.cityReading)
      cities.back().parts.push_back(&m);
    else
      cities.push_back({m.pref, m.cityReading, {&m}});
  }
  for (size_t a = 0; a < cities.size(); ++a) {
    for (size_t b = 0; b < cities.size(); ++b) {
      if (a == b || !cities[b].reading.startsWith(cities[a].reading)) continue;
      // The town whose reading goes on most like the longer city's.
      const QString rest = cities[b].reading.mid(cities[a].reading.size());
      const Municipality* at = nullptr;
      const Town* town = nullptr;
      int best = -1;
      for (const Municipality* m : cities[a].parts)
        for (const Town& t : m->towns) {
          const int head = commonHead(m->reading.mid(cities[a].reading.size()) + t.said, rest);
          if (head > best) best = head, at = m, town = &t;
        }
      if (!town) continue;
      pairs.push_back({cities[a].pref, at->written, at->bare, cities[b].parts.front()->written,
                       at->reading + town->said, *town, cities[a].pref == cities[b].pref});
    }
  }
  return pairs;
}

struct Tally {
  int typed = 0, found = 0;
  QStringList missed;
};

// Whether the town was found behind its place (written with its county or
// without, as the prefecture's city list names it): taken, or listed.
inline bool found(Window& w, const QStringList& places, const Town& town) {
  const QString line = w.line1();
  for (const QString& place : places) {
    if (line == place + lookupdata::townAddress(town.name)) return true;
    if (line.startsWith(place) && w.listed().contains(town.name)) return true;
  }
  return false;
}

inline void note(Tally& t, bool ok, const QString& what, Window& w) {
  ++t.typed;
  if (ok) {
    ++t.found;
  } else if (t.missed.size() < 6) {
    t.missed << what + QStringLiteral(" → ") + w.line1();
  }
}

// The romaji a user types for a reading in kunrei spelling, a single n before
// a consonant; empty where the romaji table has no way to type it.
inline QString romajiOf(const QString& kana) {
  return romajispell::romajiOf(kana, romajispell::Spelling::kunrei, romajispell::Nasal::single)
      .value_or(QString());
}

// Keys on the kana keys, or as romaji typed (false when the romaji table has
// no way to type them).
inline bool typeKeys(Window& w, const QString& kana, bool romaji) {
  const QString keys = romaji ? romajiOf(kana) : kana;
  if (keys.isEmpty()) return false;
  for (QChar k : keys) romaji ? w.typedKey(k) : w.kanaKey(k);
  return true;
}

// A hiragana place committed or pasted in `method`: it stays as written, and
// its town typed after it on the kana keys is found.
inline void putPlace(Window& w, const Place& p, int method, bool paste, Tally& t) {
  w.start(method, p.pref);
  paste ? w.paste(p.written) : w.commit(p.written);
  const bool kept = w.line1() == p.written;
  typeKeys(w, p.town.said, false);
  note(t, kept && found(w, {p.written}, p.town),
       QStringLiteral("%1 %2 (%3)").arg(p.written, p.town.name, p.town.said), w);
}

// The shorter city's reading and its town's in `method`: from the
// prefecture's reading (1), from the start (2, 3), after the prefecture
// committed in kanji (4).
inline void typeAlike(Window& w, const Alike& a, int method, bool romaji, Tally& t) {
  const QString prefix = method == 1 ? lookupdata::prefectureReading(a.pref) : QString();
  w.start(method, a.pref);
  if (method == 4) w.commit(lookupdata::prefectureName(a.pref));
  // A pair the romaji table cannot type counts as one not found.
  const bool typed = typeKeys(w, prefix + a.typed, romaji);
  note(t, typed && found(w, {a.place, a.bare}, a.town),
       QStringLiteral("%1 %2 (%3; %4)").arg(a.place, a.town.name, a.typed, a.longer), w);
}

// Every `step`-th of `all` (all of them for 1).
template <class T>
std::vector<T> everyNth(const std::vector<T>& all, size_t step) {
  std::vector<T> out;
  for (size_t i = 0; i < all.size(); i += step) out.push_back(all[i]);
  return out;
}

// The figures of one window: the hiragana places committed and pasted by
// each method; the pairs, in one prefecture and of two, by each method, on
// the kana keys and as romaji. `step` takes every
// step-th place and pair (1: the whole population).
struct Figures {
  Tally places[4][2];    // [method - 1][pasted]
  Tally pairs[2][4][2];  // [in one prefecture][method - 1][romaji]
  int placeCount = 0, pairCount = 0, inPrefCount = 0;
};
inline Figures run(Window& w, const QString& progDb, size_t step) {
  const std::vector<Municipality> all = municipalities(progDb);
  Figures f;
  const std::vector<Place> places = everyNth(hiraganaPlaces(all), step);
  f.placeCount = int(places.size());
  for (const Place& p : places)
    for (int method = 1; method <= 4; ++method)
      for (int paste = 0; paste < 2; ++paste) putPlace(w, p, method, paste, f.places[method - 1][paste]);
  // Pairs in one prefecture are few: they are sampled apart from the others.
  std::vector<Alike> inOne, ofTwo;
  for (const Alike& a : alikePairs(all)) (a.samePrefecture ? inOne : ofTwo).push_back(a);
  std::vector<Alike> pairs = everyNth(inOne, step);
  for (const Alike& a : everyNth(ofTwo, step)) pairs.push_back(a);
  f.pairCount = int(pairs.size());
  for (const Alike& a : pairs) {
    for (int method = 1; method <= 4; ++method)
      for (int romaji = 0; romaji < 2; ++romaji)
        typeAlike(w, a, method, romaji, f.pairs[a.samePrefecture][method - 1][romaji]);
    f.inPrefCount += a.samePrefecture;
  }
  return f;
}

inline QString report(const Figures& f) {
  QString r =
      QStringLiteral(
          "%1 places with hiragana, %2 pairs of cities whose readings begin alike (%3 in one prefecture)\n")
          .arg(f.placeCount)
          .arg(f.pairCount)
          .arg(f.inPrefCount);
  auto line = [&](const QString& what, const Tally& t) {
    r += QStringLiteral("  %1: %2 of %3 found\n").arg(what).arg(t.found).arg(t.typed);
    for (const QString& m : t.missed) r += QStringLiteral("    missed: ") + m + u'\n';
  };
  for (int m = 0; m < 4; ++m)
    for (int p = 0; p < 2; ++p)
      line(QStringLiteral("hiragana place %1, method %2").arg(p ? "pasted" : "committed").arg(m + 1),
           f.places[m][p]);
  for (int in = 1; in >= 0; --in)
    for (int m = 0; m < 4; ++m)
      for (int k = 0; k < 2; ++k)
        line(QStringLiteral("pair %1, method %2, %3")
                 .arg(in ? "in one prefecture" : "of two prefectures")
                 .arg(m + 1)
                 .arg(k ? "romaji" : "kana keys"),
             f.pairs[in][m][k]);
  return r;
}

// Every place and pair found, the figures printed.
inline void expectAllFound(const char* window, Window& w, size_t step) {
  const auto dir = nationaltowns::progDb();
  ASSERT_TRUE(dir);
  const Figures f = run(w, *dir, step);
  std::cout << window << ":\n" << report(f).toStdString();
  EXPECT_GT(f.placeCount, 0);
  EXPECT_GT(f.pairCount, 0);
  for (const auto& tallies : f.places)
    for (const Tally& t : tallies) EXPECT_EQ(t.found, t.typed);
  for (const auto& scope : f.pairs)
    for (const auto& tallies : scope)
      for (const Tally& t : tallies) EXPECT_EQ(t.found, t.typed);
}

// ---- places written without their prefecture; towns with ー after every take ----

// The romaji a user types for a reading in Hepburn spelling, ン as a single n
// where the input method allows it; empty where the romaji table has no way to
// type it.
inline QString hepburnOf(const QString& kana) {
  return romajispell::romajiOf(kana, romajispell::Spelling::hepburn, romajispell::Nasal::single)
      .value_or(QString());
}

inline QString digitsOf(QString number) { return number.remove(u'-'); }

// Counts of how runs ended, by nationaltowns::Outcome, and a few examples.
struct Ends {
  std::array<int, nationaltowns::kOutcomes> counts{};
  QStringList examples;
  void note(nationaltowns::Outcome o, const QString& what) {
    ++counts[size_t(o)];
    if (o != nationaltowns::Outcome::ok && examples.size() < 6) examples << what;
  }
  int failures() const {
    int n = 0;
    for (int o = 1; o < nationaltowns::kOutcomes; ++o) n += counts[size_t(o)];
    return n;
  }
};

// How a town's run ended once line 1 was left: its address in line 1 (and the
// town's postal number, where one is given) and nothing in line 2.
inline nationaltowns::Outcome endOf(Window& w, const QString& address, const QString& postNum) {
  using nationaltowns::Outcome;
  w.leave();
  const QString line = w.line1() + w.line2();
  if (line == address) return postNum.isEmpty() || digitsOf(w.postal()) == digitsOf(postNum) ? Outcome::ok
                                                                                               : Outcome::wrong;
  if (line.startsWith(address)) return Outcome::appended;
  if (address.startsWith(line)) return Outcome::dropped;
  return Outcome::wrong;
}

// The line is not the town's address yet: the user taps the town's row, with
// its place in the first column where the list shows one (a municipality
// written in several prefectures); false when no row shows it.
inline bool tapTown(Window& w, const QString& place, const QString& town, const QString& address) {
  return w.line1() == address || w.pick(place, town) || w.pick(QString(), town);
}

// A municipality committed (or pasted) without its prefecture as `place`
// (a county town with its county or without) in `method`, then its first town
// that romaji can type.
inline nationaltowns::Outcome writtenWithoutPrefecture(Window& w, const Municipality& m, const QString& place,
                                                       int method, bool paste, QString& detail) {
  using nationaltowns::Outcome;
  w.start(method, m.pref);
  const auto town = std::find_if(m.towns.begin(), m.towns.end(),
                                 [](const Town& t) { return !hepburnOf(t.said).isEmpty(); });
  paste ? w.paste(place) : w.commit(place);
  if (m.towns.empty()) {
    // A municipality with no town of its own (北都留郡小菅村: one postal
    // number for the whole village): its lot number typed after it stays
    // behind it, as after its prefecture and name.
    for (QChar k : QStringLiteral("1234")) w.typedKey(k);
    detail = QStringLiteral("%1 then 1234: ").arg(place) + w.line1();
    return endOf(w, place + QStringLiteral("1234"), QString());
  }
  if (town == m.towns.end()) {
    detail = QStringLiteral("%1: no town romaji can type").arg(m.written);
    return Outcome::undrivable;
  }
  const QString keys = hepburnOf(town->said);
  for (QChar k : keys) w.typedKey(k);
  const QString address = m.written + lookupdata::townAddress(town->name);
  detail = QStringLiteral("%1 then %2 (%3): ").arg(place, keys, address) + w.line1();
  if (!tapTown(w, m.written, town->name, address)) return Outcome::notFound;
  const Outcome o = endOf(w, address, town->postNum);
  detail += QStringLiteral(" → ") + w.line1() + QStringLiteral(" 〒") + w.postal();
  return o;
}

// The kinds of take a town with ー is typed after.
enum class Take { prefecture, city, ward, readAlike, pick };
inline constexpr int kTakes = 5;
inline const char* takeName(Take t) {
  static const char* names[] = {"the prefecture (method 1)", "the city (method 2)", "the ward (method 2)",
                                "the wait for cities read alike (method 2)",
                                "a pick (method 1, city and ward tapped)"};
  return names[int(t)];
}

// The town `p` typed as romaji after a take of `kind`, line 1 left.
inline nationaltowns::Outcome afterTake(Window& w, const nationaltowns::Place& p, Take kind, QString& detail) {
  using namespace nationaltowns;
  const int method = kind == Take::prefecture || kind == Take::pick ? 1 : 2;
  const std::vector<Level> levels = levelsOf(p, method);
  w.start(method, p.pref);
  for (size_t i = 0; i < levels.size(); ++i) {
    const Level& level = levels[i];
    const bool last = i + 1 == levels.size();
    // A pick: the city and the ward tapped in the lists the prefecture opens.
    const bool tapped = kind == Take::pick && i > 0 && !last;
    if (!tapped) {
      const bool typedOn = kind != Take::pick || last;
      const QString following = typedOn && !last ? levels[i + 1].reading : QString();
      // The prefecture ends before a tap: its ン typed whole.
      const auto keys = keysOf(level.reading, following, typedOn ? Way::hepburnSingle : Way::hepburnDouble);
      if (!keys) return Outcome::undrivable;
      for (QChar k : *keys) w.typedKey(k);
      detail += *keys;
      // While cities read alike wait, the keys go on with no tap.
      if (kind == Take::readAlike && !last) continue;
    }
    const bool there = last ? w.line1() == level.head : w.line1().startsWith(level.head);
    if (!there && !w.pick(level.first, level.name)) {
      detail += QStringLiteral(": ") + w.line1();
      return last ? Outcome::notFound : Outcome::undrivable;
    }
  }
  const Outcome o = endOf(w, p.line1, QString());
  detail += QStringLiteral(" → ") + w.line1() + w.line2();
  return o;
}

// The shorter of two cities whose readings begin alike (its prefecture and
// reading), of every such pair in the country.
inline std::vector<std::pair<int, QString>> shorterReadAlike(const std::vector<Municipality>& all) {
  std::vector<std::pair<int, QString>> cities, shorter;
  for (const Municipality& m : all)
    if (cities.empty() || cities.back() != std::pair{m.pref, m.cityReading}) cities.push_back({m.pref, m.cityReading});
  for (size_t a = 0; a < cities.size(); ++a)
    for (size_t b = 0; b < cities.size(); ++b)
      if (a != b && cities[b].second.startsWith(cities[a].second)) {
        shorter.push_back(cities[a]);
        break;
      }
  return shorter;
}

struct WrittenFigures {
  Ends written[4][2];  // [method - 1][pasted]
  Ends longVowel[kTakes];
  int municipalities = 0, placesWritten = 0, towns = 0;
};

// The municipalities written without their prefecture, and the towns with ー
// after every kind of take: every one with TAVIMO_NATIONAL_TYPING=full, else
// a few of each.
inline WrittenFigures writtenAndLongVowels(Window& w, const QString& progDb) {
  const bool full = nationaltowns::fullPopulation();
  const std::vector<Municipality> all = municipalities(progDb);
  WrittenFigures f;
  std::vector<Municipality> sample = everyNth(all, full ? 1 : 150);
  if (!full) {
    // And a few whose name two prefectures write alike (府中市, 伊達市, 美里町).
    std::map<QString, int> prefsOf;
    const auto bare = [](const Municipality& m) { return m.bare.mid(lookupdata::prefectureName(m.pref).size()); };
    for (const Municipality& m : all) ++prefsOf[bare(m)];
    int shared = 0;
    for (const Municipality& m : all)
      if (shared < 6 && prefsOf[bare(m)] > 1) {
        sample.push_back(m);
        ++shared;
      }
  }
  f.municipalities = int(sample.size());
  for (const Municipality& m : sample) {
    // A county's town or village with its county, and without (美里町 of
    // three prefectures).
    const qsizetype pref = lookupdata::prefectureName(m.pref).size();
    QStringList places{m.written.mid(pref)};
    if (m.bare != m.written) places << m.bare.mid(pref);
    f.placesWritten += int(places.size());
    for (const QString& place : places)
      for (int method = 1; method <= 4; ++method)
        for (int paste = 0; paste < 2; ++paste) {
          QString detail;
          const nationaltowns::Outcome o = writtenWithoutPrefecture(w, m, place, method, paste, detail);
          f.written[method - 1][paste].note(o, detail);
        }
  }
  const auto shorter = shorterReadAlike(all);
  const nationaltowns::Places places = nationaltowns::allPlaces(progDb);
  int inSample = 0, readAlikeInSample = 0, wardsInSample = 0;
  for (const nationaltowns::Place& p : places.towns) {
    if (!p.said.contains(u'ー')) continue;
    const bool readAlike =
        std::find(shorter.begin(), shorter.end(), std::pair{p.pref, p.cityReading}) != shorter.end();
    const bool ward = !p.wardName.isEmpty();
    // A few of them in the suite, some of wards and of cities read alike among them.
    if (!full && inSample >= 4 && (!readAlike || readAlikeInSample >= 3) && (!ward || wardsInSample >= 2))
      continue;
    ++inSample;
    readAlikeInSample += readAlike;
    wardsInSample += ward;
    ++f.towns;
    for (int t = 0; t < kTakes; ++t) {
      const Take kind = Take(t);
      if ((kind == Take::city && !p.wardName.isEmpty()) || (kind == Take::ward && p.wardName.isEmpty()) ||
          (kind == Take::readAlike && !readAlike))
        continue;
      QString detail;
      const nationaltowns::Outcome o = afterTake(w, p, kind, detail);
      f.longVowel[t].note(o, p.line1 + QStringLiteral(" (") + p.said + QStringLiteral("): ") + detail);
    }
  }
  return f;
}

inline QString report(const WrittenFigures& f) {
  QString r = QStringLiteral(
                  "%1 municipalities written without their prefecture (%2 ways to write them), %3 towns with ー\n")
                  .arg(f.municipalities)
                  .arg(f.placesWritten)
                  .arg(f.towns);
  auto line = [&](const QString& what, const Ends& e) {
    r += QStringLiteral("  %1: %2\n").arg(what, nationaltowns::countsOf(e.counts));
    for (const QString& m : e.examples) r += QStringLiteral("    ") + m + u'\n';
  };
  for (int m = 0; m < 4; ++m)
    for (int p = 0; p < 2; ++p)
      line(QStringLiteral("written without its prefecture, %1, method %2").arg(p ? "pasted" : "committed").arg(m + 1),
           f.written[m][p]);
  for (int t = 0; t < kTakes; ++t)
    line(QStringLiteral("town with ー after %1").arg(QString::fromLatin1(takeName(Take(t)))), f.longVowel[t]);
  return r;
}

// Every municipality written without its prefecture and every town with ー
// ends as the look-up wrote it; the figures printed.
inline void expectWrittenAndLongVowels(const char* window, Window& w) {
  const auto dir = nationaltowns::progDb();
  ASSERT_TRUE(dir);
  const WrittenFigures f = writtenAndLongVowels(w, *dir);
  std::cout << window << ":\n" << report(f).toStdString();
  EXPECT_GT(f.municipalities, 0);
  EXPECT_GT(f.towns, 0);
  for (const auto& methods : f.written)
    for (const Ends& e : methods) EXPECT_EQ(e.failures(), 0);
  for (const Ends& e : f.longVowel) EXPECT_EQ(e.failures(), 0);
}

}  // namespace nationalplaces
