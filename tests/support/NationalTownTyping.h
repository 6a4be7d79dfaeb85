// Towns and buildings of Japan Post's data, the national address file the build
// writes, typed into address line 1 of a window key by key to the end of their
// reading, to count those that the look-up takes before their last key and that
// end with anything more than the take wrote. A town is typed as a user says
// its reading (its numbers in words, its letters by their names, no ・), on the
// on-screen kana keys and as romaji on the physical keyboard; by method 4 (the
// towns of its prefecture) and after its city or ward written as the directory
// names it (committed in kanji, as an input method writes it). The sample is
// drawn the same way in every window: the towns and buildings of the file in a
// fixed shuffled order, each pool to its quota of towns taken before their last
// kana key.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <vector>

#include "controls/address/SpokenReading.h"
#include "controls/lookupdata/AddressDataFile.h"
#include "support/AddressFixture.h"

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

struct Town {
  int pref = 0;
  QString written;  // its prefecture and city or ward, as the directory names them
  QString name;     // the town record's name (for the report)
  QString said;     // its reading as a user says it
  bool building = false;
};

// Every town and building whose reading the file keeps, long enough to be taken
// before its last kana (more than four kana in method 4, three after the city:
// at least six kana), in a fixed shuffled order: towns and buildings apart.
struct Pools {
  std::vector<Town> towns, buildings;
};
inline Pools pools(const QString& progDb) {
  lookupdata::AddressDataFile file(progDb + "/JpnAdrDB4.sdb");
  Pools p;
  for (int pref = 1; pref <= 47; ++pref) {
    const auto towns = file.prefectureTowns(pref);
    if (!towns) continue;
    for (const lookupdata::GroupTown& t : towns->byReading) {
      const QStringList forms = address::spokenForms(t.record.reading, 1);
      if (t.record.name.isEmpty() || forms.isEmpty() || forms.front().size() < 6) continue;
      const lookupdata::TownPlace place = file.placeOfTown(t.record);
      Town town{pref, place.prefecture + place.city, t.record.name, forms.front(), t.record.floorCount > 0};
      (town.building ? p.buildings : p.towns).push_back(town);
    }
  }
  std::mt19937 shuffle(74);
  std::shuffle(p.towns.begin(), p.towns.end(), shuffle);
  std::shuffle(p.buildings.begin(), p.buildings.end(), shuffle);
  return p;
}

// The romaji a user types for katakana, as an input method takes it (an n
// before a consonant other than y and h typed once, ー as "-", ッ as the
// consonant doubled); empty for kana the romaji table gives no way to type
// (ティ, ウィ, a ヴ of its own, ヶ).
inline QString romajiOf(const QString& kana) {
  static const QStringList plain = {
      u"アa"_qs,  u"イi"_qs,  u"ウu"_qs,  u"エe"_qs,  u"オo"_qs,  u"カka"_qs, u"キki"_qs, u"クku"_qs,
      u"ケke"_qs, u"コko"_qs, u"サsa"_qs, u"シsi"_qs, u"スsu"_qs, u"セse"_qs, u"ソso"_qs, u"タta"_qs,
      u"チti"_qs, u"ツtu"_qs, u"テte"_qs, u"トto"_qs, u"ナna"_qs, u"ニni"_qs, u"ヌnu"_qs, u"ネne"_qs,
      u"ノno"_qs, u"ハha"_qs, u"ヒhi"_qs, u"フhu"_qs, u"ヘhe"_qs, u"ホho"_qs, u"マma"_qs, u"ミmi"_qs,
      u"ムmu"_qs, u"メme"_qs, u"モmo"_qs, u"ヤya"_qs, u"ユyu"_qs, u"ヨyo"_qs, u"ラra"_qs, u"リri"_qs,
      u"ルru"_qs, u"レre"_qs, u"ロro"_qs, u"ワwa"_qs, u"ヲwo"_qs, u"ガga"_qs, u"ギgi"_qs, u"グgu"_qs,
      u"ゲge"_qs, u"ゴgo"_qs, u"ザza"_qs, u"ジzi"_qs, u"ズzu"_qs, u"ゼze"_qs, u"ゾzo"_qs, u"ダda"_qs,
      u"ヂdi"_qs, u"ヅdu"_qs, u"デde"_qs, u"ドdo"_qs, u"バba"_qs, u"ビbi"_qs, u"ブbu"_qs, u"ベbe"_qs,
      u"ボbo"_qs, u"パpa"_qs, u"ピpi"_qs, u"プpu"_qs, u"ペpe"_qs, u"ポpo"_qs, u"ーー"_qs,
  };
  // Two kana typed as one syllable.
  static const QStringList pairs = {
      u"キャkya"_qs, u"キュkyu"_qs, u"キョkyo"_qs, u"シャsya"_qs, u"シュsyu"_qs, u"ショsyo"_qs, u"シェsye"_qs,
      u"チャtya"_qs, u"チュtyu"_qs, u"チョtyo"_qs, u"チェtye"_qs, u"ニャnya"_qs, u"ニュnyu"_qs, u"ニョnyo"_qs,
      u"ヒャhya"_qs, u"ヒュhyu"_qs, u"ヒョhyo"_qs, u"ミャmya"_qs, u"ミュmyu"_qs, u"ミョmyo"_qs, u"リャrya"_qs,
      u"リュryu"_qs, u"リョryo"_qs, u"ギャgya"_qs, u"ギュgyu"_qs, u"ギョgyo"_qs, u"ジャzya"_qs, u"ジュzyu"_qs,
      u"ジョzyo"_qs, u"ジェzye"_qs, u"ヂャdya"_qs, u"ヂュdyu"_qs, u"ヂョdyo"_qs, u"ビャbya"_qs, u"ビュbyu"_qs,
      u"ビョbyo"_qs, u"ピャpya"_qs, u"ピュpyu"_qs, u"ピョpyo"_qs, u"ファfa"_qs,  u"フィfi"_qs,  u"フェfye"_qs,
      u"フォfo"_qs,  u"ヴァva"_qs,  u"ヴィvi"_qs,  u"ヴェve"_qs,  u"ヴォvo"_qs,  u"ディdhi"_qs, u"デュdhu"_qs,
      u"クァqa"_qs,  u"クィqi"_qs,  u"クェqe"_qs,  u"クォqo"_qs,
  };
  QStringList syllables;  // the romaji of each syllable, ン and ッ as themselves
  for (qsizetype i = 0; i < kana.size();) {
    const QString two = kana.mid(i, 2);
    const auto pair =
        std::find_if(pairs.begin(), pairs.end(), [&](const QString& p) { return p.left(2) == two; });
    if (two.size() == 2 && pair != pairs.end()) {
      syllables << pair->mid(2);
      i += 2;
      continue;
    }
    const QChar k = kana[i++];
    if (k == u'ン' || k == u'ッ') {
      syllables << QString(k);
      continue;
    }
    const auto one = std::find_if(plain.begin(), plain.end(), [&](const QString& p) { return p[0] == k; });
    if (one == plain.end()) return QString();
    syllables << (k == u'ー' ? QStringLiteral("-") : one->mid(1));
  }
  QString romaji;
  for (qsizetype s = 0; s < syllables.size(); ++s) {
    const QString next = s + 1 < syllables.size() ? syllables[s + 1] : QString();
    const QChar first = next.isEmpty() ? QChar() : next[0];
    if (syllables[s] == u"ン") {
      // Once before a consonant; nn before a vowel, y, n, h, ー or at the end.
      const bool once = !first.isNull() && first.isLetter() && first.unicode() < 128 &&
                        !QStringLiteral("aiueonyh").contains(first) && next != u"ン";
      romaji += once ? QStringLiteral("n") : QStringLiteral("nn");
    } else if (syllables[s] == u"ッ") {
      const bool doubles = !first.isNull() && first.unicode() < 128 && first.isLetter() &&
                           !QStringLiteral("aiueon").contains(first);
      romaji += doubles ? QString(first) : QStringLiteral("xtu");
    } else {
      romaji += syllables[s];
    }
  }
  return romaji;
}

// What a window does for the check: address line 1 emptied with the boxes a
// take writes, the search method and prefecture set, and `written` put in
// before the reading; a key of the on-screen kana keys, or typed on the
// physical keyboard; the boxes read back.
struct Window {
  std::function<void(int method, int pref, const QString& written)> start;
  std::function<void(QChar kana)> kanaKey;
  std::function<void(QChar key)> typedKey;
  std::function<QString()> line1, line2, postNum;
};

struct Tally {
  int typed = 0;       // towns typed to the end of their reading
  int takenEarly = 0;  // taken before their last key
  int appended = 0;    // of those, ending with anything more than the take wrote
  QStringList examples;
};

// Types `town` by `way` (kana keys, or romaji typed) into `w`: whether the
// look-up took it before the last key, and what line 1 and line 2 held after
// the take and at the end.
inline void typeTown(Window& w, const Town& town, int method, bool romaji, Tally& tally) {
  const QString keys = romaji ? romajiOf(town.said) : town.said;
  if (keys.isEmpty()) return;
  w.start(method, town.pref, method == 4 ? QString() : town.written);
  ++tally.typed;
  int takenAt = -1;
  QString line1AtTake, line2AtTake;
  for (int i = 0; i < keys.size(); ++i) {
    if (romaji)
      w.typedKey(keys[i]);
    else
      w.kanaKey(keys[i]);
    if (takenAt < 0 && (!w.postNum().isEmpty() || !w.line2().isEmpty())) {
      takenAt = i;
      line1AtTake = w.line1();
      line2AtTake = w.line2();
    }
  }
  if (takenAt < 0 || takenAt == keys.size() - 1) return;
  ++tally.takenEarly;
  if (w.line1() == line1AtTake && w.line2() == line2AtTake) return;
  ++tally.appended;
  if (tally.examples.size() < 8)
    tally.examples << QStringLiteral("%1 %2 (%3, %4): %5 | %6 after the take, %7 | %8 at the end")
                          .arg(town.written, town.name, town.said, keys, line1AtTake, line2AtTake, w.line1(),
                               w.line2());
}

// The figures of one window: the sample (towns and buildings taken before
// their last kana key, by method 4 and after their city), typed again as
// romaji.
struct Figures {
  Tally kana[2], romaji[2];  // [0] method 4, [1] after the written city
  QStringList sample;        // the towns of the sample, to compare windows by
};

inline constexpr int kTownsEach = 70, kBuildingsEach = 30;

inline Figures typeSample(Window& w, const Pools& pools) {
  Figures f;
  for (int scene = 0; scene < 2; ++scene) {
    const int method = scene == 0 ? 4 : 2;
    for (const auto& [pool, quota] :
         {std::pair{&pools.towns, kTownsEach}, std::pair{&pools.buildings, kBuildingsEach}}) {
      int chosen = 0;
      for (const Town& town : *pool) {
        if (chosen == quota) break;
        Tally probe;
        typeTown(w, town, method, false, probe);
        if (probe.takenEarly == 0) continue;
        ++chosen;
        f.sample << QString::number(method) + u' ' + town.written + town.name;
        Tally& k = f.kana[scene];
        ++k.typed;
        ++k.takenEarly;
        k.appended += probe.appended;
        k.examples << probe.examples;
        typeTown(w, town, method, true, f.romaji[scene]);
      }
    }
  }
  return f;
}

inline QString report(const Figures& f) {
  QString r;
  const char* scenes[] = {"method 4", "after the written city"};
  for (int s = 0; s < 2; ++s) {
    r += QStringLiteral(
             "%1: kana keys: %2 taken before their last key, %3 with anything appended; romaji: %4 of "
             "them typed, %5 taken before their last key, %6 with anything appended\n")
             .arg(QString::fromLatin1(scenes[s]))
             .arg(f.kana[s].takenEarly)
             .arg(f.kana[s].appended)
             .arg(f.romaji[s].typed)
             .arg(f.romaji[s].takenEarly)
             .arg(f.romaji[s].appended);
    for (const QString& e : f.kana[s].examples + f.romaji[s].examples) r += QStringLiteral("  ") + e + u'\n';
  }
  return r;
}

// The sample of `window` typed: 100 by method 4 and 100 after the city, taken
// before their last kana key, and none of them, by either way, ending with
// anything the take did not write. The figures are printed, the sample kept
// as the test's property, to compare the windows by.
inline void expectNothingAppended(const char* window, Window& w) {
  const auto dir = progDb();
  ASSERT_TRUE(dir);
  const Figures f = typeSample(w, pools(*dir));
  std::cout << window << ":\n" << report(f).toStdString();
  testing::Test::RecordProperty("sample", f.sample.join(u'|').toStdString());
  for (int scene = 0; scene < 2; ++scene) {
    EXPECT_EQ(f.kana[scene].takenEarly, kTownsEach + kBuildingsEach);
    EXPECT_EQ(f.kana[scene].appended, 0);
    EXPECT_EQ(f.romaji[scene].appended, 0);
  }
}

}  // namespace nationaltowns
