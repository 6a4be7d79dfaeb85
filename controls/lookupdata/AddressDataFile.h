// The national address file ("JpnAdrDB4.sdb"): every prefecture, city, county
// town or village and ward as a directory slot, every town as a town record
// (office buildings with one record per floor), the towns of each prefecture
// grouped by the first character of their names, and the postal-number index
// (PostNumIndex.h reads that one).
//
// Layout (serialized values at 1-based byte positions; a record is one text
// value whose fields stand at fixed character columns, counted on the decoded
// text; digit fields are read with fieldNumber()):
//
//   header       1-200      numbers in 10-byte slots; 171 the position of the
//                           postal-number head table, 181 the number of town records
//   directory    201-       120-byte slots; prefecture p at 201 + 120*(p-1)
//       prefecture slot:  1-3 p | 5-12 first slot of its city run | 27-31 group
//                         count G | 33-40 group table position | 42- name
//       city/ward slot:   1-3 p | 5-7 city number c | 9-12 town-record count N |
//                         13-18 area code (no leading 0) | 20-27 first town
//                         record | 42- name
//                         (slot c of prefecture p is at run start + 120*(c-1));
//                         N takes column 12 only when it has four digits (a
//                         few cities have more than 999 town records)
//   town groups  30-byte slots, G per prefecture: 1 key character | 3-7 town count
//                M | last 8 the position of the group's pointer list
//   pointer lists  M numbers in 10-byte slots, each the position of a town record
//   town records 140-byte slots, each city's or ward's N records one after another:
//                1-3 p | 5-7 c | 13-14 building record count F (blank or 0 for
//                an ordinary town) | 16-23 postal number "NNN-NNNN" | 25-30 area
//                code | 32- town name
//                and in the bytes of the slot the record leaves free, a second
//                text value: the town's reading (full-width katakana, without
//                the notes of its name), on the town's and a building's own
//                record. Where the room does not hold it in full-width kana, it
//                is written in half-width kana (ｶﾞ for ガ), which need fewer
//                bytes, and read back in full-width kana; where that does not fit
//                either, the record keeps no reading. (Files of earlier builds
//                may keep the first 8 or more kana of a reading that did not fit.)
//
// A building and its floors are a run of F consecutive town records: the first is
// the building's own record, the F-1 after it are its floors; every name of the
// run is the building's name followed by "(" floor text ")". The floor is the
// last parenthesised part: a building's own name may hold parentheses
// (名駅ミッドランドスクエア(高層棟)(03階)).
//
// Every read goes through the in-memory image of the file (DataImage). A value
// that cannot be read, is not a text, or does not fit its slot gives a record
// marked unread; loops skip such records and never carry a previous record's
// values over; counts are cut to what the file can hold.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "controls/lookupdata/DataImage.h"

namespace lookupdata {

namespace addressfile {
inline constexpr qint64 kPostHeadTablePosition = 171;
inline constexpr qint64 kTownRecordCountPosition = 181;
inline constexpr qint64 kDirectoryStart = 201;
inline constexpr int kNumberSlot = 10;
inline constexpr int kDirectorySlot = 120;
inline constexpr int kGroupSlot = 30;
inline constexpr int kTownSlot = 140;
inline constexpr int kPostSlot = 30;
// Position of the directory slot of prefecture p.
constexpr qint64 prefectureSlotPosition(qint64 p) { return kDirectoryStart + kDirectorySlot * (p - 1); }
// How many slots of `slot` bytes from `first` a file of `size` bytes can hold: a
// count read from a damaged file is cut to it.
qint64 slotsThatFit(qint64 count, qint64 first, int slot, qint64 size);
}  // namespace addressfile

// A directory slot. Prefecture slots use cityRunPosition, groupCount and
// groupTablePosition; city and ward slots cityNo, townCount, areaCode and
// firstTownPosition.
struct AddressDirRecord {
  bool read = false;  // false: no directory text at the position
  int prefNo = 0;
  int cityNo = 0;
  int townCount = 0;
  QString areaCode;
  qint64 firstTownPosition = 0;
  qint64 cityRunPosition = 0;
  int groupCount = 0;
  qint64 groupTablePosition = 0;
  QString name;
};

struct TownRecord {
  bool read = false;  // false: no town text at the position
  int prefNo = 0;
  int cityNo = 0;
  int floorCount = 0;  // F: 0 for an ordinary town
  QString postNum;     // columns 16-23 as they stand
  QString areaCode;    // columns 25-30 as they stand
  QString name;        // from column 32
  QString reading;     // the reading after the record (full-width); empty when the file has none
};

// A town as the town lists show it: an ordinary town with its whole name, a
// building once, by the building it names (buildingName: its name before the
// floor's parenthesised part, its own parentheses kept).
struct TownRow {
  QString name;
  qint64 position = 0;  // of its town record
  int floorCount = 0;   // 0 for a town, F for a building
  QString reading;      // of its town record
};

struct TownGroup {
  QString key;  // the first character of every town name of the group
  int townCount = 0;
  qint64 pointerListPosition = 0;
};

// A town a group's pointer list names, with its record.
struct GroupTown {
  qint64 position = 0;
  TownRecord record;
};

// The towns of a prefecture's town groups, each once (a building by its own
// record): those whose reading the file keeps in the order of their readings,
// so that the towns a typed reading begins are one run of them, and the others
// in the order of their groups.
struct PrefectureTowns {
  std::vector<GroupTown> byReading;
  std::vector<GroupTown> unread;
  // The places in byReading of the readings that hold a digit, a ・, a Latin
  // letter or a kana users type otherwise (ヅ, ヂ, ヲ), which a user types
  // otherwise than they are written (a number in words, no ・, a letter by its
  // name, ズ for ヅ).
  std::vector<size_t> writtenOtherwise;
  // The run of byReading whose readings begin with `typed` (all of them for an
  // empty text).
  std::pair<size_t, size_t> readAs(QStringView typed) const;
};

// Where a town record lies: its prefecture and city (or ward) names and its
// telephone prefix, taken from the town record's own area code.
struct TownPlace {
  QString prefecture;
  QString city;
  QString postNum;
  QString telNum;  // "0" & area code & "-"; empty when the record has no code
};

class AddressDataFile {
 public:
  AddressDataFile() = default;
  explicit AddressDataFile(QString path) : file_(std::move(path)) {}

  const QString& path() const { return file_.path(); }
  void setPath(QString path) { file_.setPath(std::move(path)); }
  // Takes the file as it is now for the reads that follow (one search), see
  // DataFile; without it each read takes the file as it is then.
  void refresh() { file_.refresh(); }
  // Reads the file ahead on a worker thread, with the tables the searches use.
  void preload() const;

  // The file's image (the one held, or read again only when the file changed);
  // nullptr when the file cannot be read.
  std::shared_ptr<const DataImage> image() const { return file_.image(); }

  AddressDirRecord readDirRecord(qint64 position) const;
  AddressDirRecord readPrefectureSlot(qint64 prefNo) const;
  // City slot c of a prefecture: run start + 120*(c-1); unread for c < 1.
  AddressDirRecord readCitySlot(const AddressDirRecord& prefecture, qint64 cityNo) const;
  TownRecord readTownRecord(qint64 position) const;

  // From a town record to its prefecture, city and telephone prefix.
  TownPlace placeOfTown(qint64 position) const;
  TownPlace placeOfTown(const TownRecord& town) const;

  // The lists below are read once per version of the file and kept with it, so
  // a search only picks from them; they are shared, read-only.

  // The `count` town records of a city's or ward's run from `first`, 140 bytes
  // apart (an unreadable one marked unread), as far as the file goes.
  std::shared_ptr<const std::vector<TownRecord>> townRun(qint64 count, qint64 first) const;
  // The towns of a city or ward: `count` records from `first`, 140 bytes apart;
  // each building run gives one row (its first record) and its floor records none,
  // whatever their own building counts say. Unreadable records give no row, and
  // a record without a town name gives one only when it is the only row.
  std::shared_ptr<const std::vector<TownRow>> townRows(qint64 count, qint64 first) const;
  std::vector<TownRow> walkTowns(qint64 count, qint64 first) const;

  // The town groups of prefecture `prefNo`, and the town records a group points to
  // (positions that read as 0 or less are left out).
  std::shared_ptr<const std::vector<TownGroup>> townGroups(qint64 prefNo) const;
  std::vector<qint64> townsOfGroup(const TownGroup& group) const;
  // The towns a group's pointer list names, each building once by its first
  // record: an entry that is one of the floor records of the building just met
  // is passed over (a pointer list may or may not name the floors), and an
  // unreadable record names no town.
  std::shared_ptr<const std::vector<GroupTown>> groupTowns(const TownGroup& group) const;
  // Every town of prefecture `prefNo`'s groups, by reading (see PrefectureTowns).
  std::shared_ptr<const PrefectureTowns> prefectureTowns(qint64 prefNo) const;

  // Static forms for callers that already hold an image.
  static AddressDirRecord readDirRecord(const DataImage* image, qint64 position);
  static TownRecord readTownRecord(const DataImage* image, qint64 position);
  static TownPlace placeOfTown(const DataImage* image, const TownRecord& town);
  // The slots of prefecture `prefNo` and of its city `cityNo` (each unread when
  // it cannot be read or its number is out of range).
  struct PrefectureAndCity {
    AddressDirRecord prefecture;
    AddressDirRecord city;
  };
  static PrefectureAndCity prefectureAndCity(const DataImage* image, qint64 prefNo, qint64 cityNo);
  // The town a building (any record of its run) stands in: the building town
  // its name begins with (buildingTowns), or else the longest town of its own
  // city (an ordinary town, without its notes) that its name begins with and
  // goes on past (桜丘町 of 桜丘町渋谷サクラステージ…); empty where none.
  static QString townOfBuilding(const DataImage* image, const TownRecord& building);

 private:
  DataFile file_;
};

// The floor of a building record's name: the text inside its last half-width
// parentheses, which end the name (「名駅ミッドランドスクエア(高層棟)(03階)」 gives
// 03階); empty when the name does not end in one.
QStringView floorPart(QStringView recordName);

// The building a building record names: all of its name before the floor (its
// last parenthesised part), the parentheses of the building's own name and all
// (「名駅ミッドランドスクエア(高層棟)(03階)」 is 名駅ミッドランドスクエア(高層棟)),
// trimmed of blanks. A name without parentheses is the building whole.
QString buildingName(QStringView recordName);

// Japan Post's note that stands where a building's floor would: the basement,
// or a floor not known. Its record names the building as a whole.
inline constexpr QStringView kFloorNote = u"地階・階層不明";

// The floor text of a building record's name: the part inside its last
// parentheses (floorPart), without leading "0" characters ("(03階)" gives
// "3階", "(10階)" "10階", "(高層棟)(01階)" "1階").
QString floorText(QStringView recordName);

// A building in the address lines, as both look-ups write it: line 1 ends
// with the town it stands in (AddressDataFile::townOfBuilding: 六本木 of
// 六本木六本木ヒルズ森タワー, 大崎 of 大崎ＴｈｉｎｋＰａｒｋＴｏｗｅｒ), line 2 holds the
// rest of its name and its floor (六本木ヒルズ森タワー(20階)). A building in no
// town is its own town, whole, and line 2 holds its floor alone.
struct BuildingLines {
  QString town;      // the end of line 1
  QString building;  // line 2: the building's name past its town, its floor
};
// `building`: the building's name (buildingName); `town`: the town it stands
// in; `recordName`: the record whose floor line 2 takes ("(28階)"; none for
// kFloorNote, nor for the building's own record).
BuildingLines buildingLines(const QString& building, const QString& town, QStringView recordName = {});

// Whether a floor text (what a building record holds in its last parentheses)
// is the note kFloorNote rather than a floor.
bool isFloorNote(QStringView floor);

// Whether a floor text is a floor (「12階」, 「03階」) or the note kFloorNote: what
// tells a building's record from a town's.
bool isFloorText(QStringView floor);

// Japan Post writes a few town names as a range of lots or a list of places
// (outside parentheses, so no note): 「種市第８地割～第１４地割」,
// 「湯本２９地割、湯本３０地割」, 「井道、奥井道、内井道」, 「甲、乙」. Neither is an
// address; an address writes the place the items share (種市, 湯本), or nothing.
enum class TownNameKind { Town, Range, List };
// The kind of a town record's name, its notes left out.
TownNameKind townNameKind(QStringView recordName);

// A town record's name as an address writes it: without its notes, the parts in
// half-width parentheses (「赤坂(次のビルを除く)」 is 赤坂, 「大通西(1～19丁目)」 大通西,
// 「(岡谷市の次に番地がくる場合)」 nothing), trimmed of blanks; a range or a list
// (above) as the place its items share, or nothing. The pick lists show the
// notes, ranges and lists; they tell apart towns of one name and say which
// postal number a record has, but they are no part of the address.
QString townAddress(QStringView recordName);

// A Latin letter, in either width and case (a building's reading may hold one:
// ハルミオフィスタワーＸ).
bool isLatinLetter(QChar c);
// A digit, half-width or full-width.
bool isDigitOfEitherWidth(QChar c);

// A reading as the address file keeps it where the room is short: each
// full-width katakana that has a half-width form in it (ガ as ｶﾞ, ー as ｰ), the
// rest as it stands. fullWidthReading() gives the full-width reading back.
QString halfWidthReading(QStringView reading);
QString fullWidthReading(QStringView stored);

}  // namespace lookupdata
