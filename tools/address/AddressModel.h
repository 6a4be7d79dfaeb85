// The address data as the look-up files hold it, made from the merged sources:
// prefectures, their municipalities (cities, county towns and villages, wards of
// designated cities) in municipality-code order, and each municipality's towns,
// office buildings as runs of one record per floor.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

#include "tools/address/AddressSources.h"

namespace addressdata {

struct Town {
  QString name;        // as stored: code page 932 forms, notes in half-width "()"
  QString plainName;   // Japan Post's name without its notes (for the kanji table)
  QString reading;     // full-width katakana, without the notes
  QString postNum;     // "NNN-NNNN"
  QString areaCode;    // without the leading 0; empty when none is known
  int floorCount = 0;  // on the first record of a building: records in its run
};

struct Municipality {
  QString jis;
  int prefNo = 0;
  QString name;      // as Japan Post writes it: 札幌市中央区, 岩手郡雫石町, 函館市
  QString reading;   // full-width katakana of the whole name
  QString areaCode;  // the code of the whole municipality; empty when none
  // A ward of a designated city: the city and the ward apart.
  QString designatedCity, designatedReading, wardName, wardReading;
  // A town or village of a county: the county and the town apart.
  QString county, countyTownName, countyTownReading;
  std::vector<Town> towns;  // in file order, building runs together
};

// The kinds of note Japan Post writes into its town names.
enum class NoteKind {
  NextNumber,       // 「岡谷市の次に番地がくる場合」: the city, then a lot number
  WholeVillage,     // 「南箕輪村一円」: the whole village (or town) has one number
  ExceptBuildings,  // 「(次のビルを除く)」, and the other exceptions 「(…を除く)」
  Others,           // 「(その他)」: the rest of the town
  Unit,             // 「(丁目)」, 「(番地)」: a lot or block number follows
  Range,            // 「(1～19丁目)」, 「(1、2丁目)」: the blocks or lots of this number
  Places,           // 「(中島)」, 「(大字…、…)」: the places of this number
  FloorUnknown,     // a building's lookupdata::kFloorNote: the building as a whole
};
inline constexpr int kNoteKinds = 8;
// How the report names each kind.
QString noteKindName(NoteKind kind);
// The kind of a note of a town's name (Japan Post's text inside its parentheses).
NoteKind kindOfNote(const QString& note);

// What the build did, for its printed report.
struct BuildReport {
  int jpostalRows = 0, japanPostRows = 0, sourceRowsSkipped = 0;
  int mergedRows = 0;         // town rows after the merge
  int fromJpostalOnly = 0;    // rows that only the first list has
  int fromJapanPostOnly = 0;  // rows that only Japan Post's list has
  int notListedRows = 0;      // "以下に掲載がない場合": the city with an empty town
  // Japan Post's notes in its town names, by kind: no part of an address, the
  // address look-ups leave them out of what they write (the pick lists show
  // them, in half-width parentheses).
  std::array<int, kNoteKinds> notes{};
  // Town names that are a range of lots or a list of places (lookupdata::
  // TownNameKind): the pick lists show them whole, the look-ups write only the
  // place their items share, or nothing.
  int townRanges = 0, townLists = 0;
  int repeatedRows = 0;  // rows that say what a row of the same number said before, left out
  int buildings = 0, floors = 0;
  int substitutedCharacters = 0;  // characters without a code page 932 form
  int namesCut = 0;               // town names cut to fit their record
  int namesCutForReadings = 0;    // of which notes cut further to leave room for the reading
  int townsWithZoneCode = 0;      // towns whose area code a zone names
  int municipalitiesWithoutCode = 0;
  QStringList unplaced;  // source rows that could not be placed
};

struct AddressModel {
  std::map<int, std::vector<Municipality>> prefectures;  // by prefecture number
};

// Merges the two town lists by postal number and town, and builds the model.
AddressModel buildModel(const std::vector<JpostalRow>& jpostal, const std::vector<JapanPostRow>& japanPost,
                        const std::vector<AreaCodeRow>& areaCodes, BuildReport& report);

// The text in code page 932 forms: JIS forms become their code page twins, a
// character with no form becomes "〓" (counted in `substituted`).
QString codePageText(const QString& text, int* substituted);

// The longest head of `text` whose code page 932 bytes fit in `bytes`; when it is
// cut, it ends in "…" (and ")" when a parenthesised note was open).
QString fitToBytes(const QString& text, int bytes, bool* cut);

// The bytes a town record's name may take (its slot less the record's fixed
// columns and the value's header).
inline constexpr int kNameBytes = 140 - 4 - 31;

// Cuts the notes of a town's name (its parenthesised part) so that its reading
// fits after the record, in half-width kana at least, when it would not fit
// otherwise and the town's own name stays whole; true when it cut them.
bool roomForReading(Town& t);

}  // namespace addressdata
