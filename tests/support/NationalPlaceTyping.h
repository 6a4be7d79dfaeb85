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
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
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
};

// A town of a place: its record's name and its reading as a user says it.
struct Town {
  QString name, said;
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
    if (!said.isEmpty()) towns.push_back({row.name, said.front()});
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

}  // namespace nationalplaces
