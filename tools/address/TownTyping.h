// What the address control's town lists offer a user who types a town's reading
// kana by kana, over every town of the address file: by method 4 (the towns of
// the prefecture) and after the town's city or ward written as the file's
// directory names it (a county town with its county: 北海道上川郡東神楽町), with
// the control's rules and with the rules of earlier builds.
//
// A town is offered at a typed text when the list shown holds it, or when the
// control takes it without a pick. A town is typed as a user says its reading:
// every way of saying the numbers its reading writes in digits (ミナミ１ジョウ as
// ミナミイチジョウ) and the letters by their names (タワーＸ as タワーエックス), and
// as it is written (its digits and letters typed as such), a reading with ・
// with and without them. Only texts the control reads as readings (ending in a
// katakana or ー, or in a digit, ・ or letter typed after one, or digits alone
// where the reading begins) are searched as readings (the control reads any other text as written names), so
// the texts typed are the prefixes of each form that are such texts; the whole form is the longest of them.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "controls/lookupdata/AddressDataFile.h"
#include "controls/lookupdata/CityReadingFile.h"
#include "controls/lookupdata/KanaKanjiTable.h"
#include "tools/address/AddressModel.h"
#include "tools/progress/Progress.h"

namespace addressdata {

// The towns of one kind (their readings holding digits, ー or ・) apart.
struct KindTally {
  int towns = 0;
  int atWhole = 0, atEvery = 0;
  int wrong = 0;  // towns another town was taken for
};

struct TypingTally {
  int towns = 0;      // towns typed: every town with a name and a reading, a building once
  int townsKept = 0;  // of them, the towns whose reading the file keeps
  // Offered at the whole reading, and at every text typed on the way to it.
  int atWhole = 0, atEvery = 0;
  int atWholeKept = 0, atEveryKept = 0;
  int headNotFound = 0;  // towns whose written city the parser does not reach
  // The lists of the distinct texts typed, and those of them that show a town
  // whose reading does not begin with the text, with how many such rows.
  int lists = 0, listsContradicting = 0, rowsContradicting = 0;
  // Towns taken without a pick on the way (the first take), and of them the
  // takes of another town.
  int taken = 0, wrong = 0;
  // Texts typed that end in ー, and the lists of them that contradict it.
  int longVowelTexts = 0, longVowelContradicting = 0;
  KindTally spoken, longVowel, dotted, lettered;  // readings with digits, ー, ・, Latin letters
  QStringList lostExamples;                       // towns not offered at some text
  QStringList contradictingExamples;              // a list row whose reading contradicts the text
  QStringList wrongExamples;                      // a take of another town
};

struct TypingReport {
  TypingTally prefTowns, prefTownsBefore;  // method 4
  TypingTally cityTowns, cityTownsBefore;  // after the written city or ward
  int countyTowns = 0;                     // towns of county towns and villages typed
  int countyTownsAtEvery = 0, countyTownsAtEveryBefore = 0;
};

// Types every town of `model` into the files just written (the address file and
// the city-reading file) with the reading-to-kanji table `table`, telling
// `progress` (when given) how many prefectures are done.
TypingReport typeEveryTown(const AddressModel& model, const lookupdata::AddressDataFile& addresses,
                           const lookupdata::CityReadingFile& cities,
                           const std::shared_ptr<const lookupdata::KanaKanjiTable>& table,
                           builders::Progress* progress = nullptr);

}  // namespace addressdata
