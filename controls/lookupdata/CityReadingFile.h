// The city-reading file ("VAdrNameDB4.sdb"): the cities, county towns and villages
// and designated cities of the country with their katakana readings, three
// indexes into them, and the wards of the designated cities.
//
// Layout (serialized values at 1-based byte positions; digit fields read with
// fieldNumber()):
//   11, 21, 31, 41   numbers: positions P11 (per-prefecture index), P21 (leading-
//                    kanji index), P31 (leading-kana index), P41 (ward table)
//   P11              count, then prefecture p's entry at P11+10+20*(p-1), text:
//                    1-7 position of its first city record | last 3 how many
//   P21, P31         count N, then N entries at P+10+30*k, text: 1 key character
//                    (a kanji; a full-width katakana) | 3-5 how many records |
//                    last 7 position of the first of them
//   city records     80-byte text slots, consecutive per run; fields separated by
//                    ",", one of them a list of sub-fields separated by "/":
//                      reading-first (per-prefecture and kana indexes):
//                        reading,sub-fields[,first ward,ward count]
//                      name-first (kanji index): sub-fields,...
//                    sub-fields: name/position/pref       a city without wards
//                                name/position/pref/county  a county town or village
//                                name/pref                 a designated city (fields
//                                                          3 and 4: first ward number
//                                                          and ward count)
//                    position: the directory slot in the address file
//   P41              ward w (from 1) at P41+60*(w-1), text: "ward name/position,
//                    reading"
//
// A CityReadingFile keeps the pick rows of one search: CityRows (everything the
// last load read) and FilteredCityRows (the rows on offer). Each list holds
// exactly the rows stored and grows as far as the file goes. A record that cannot
// be read, or whose sub-field list is not one of the three kinds above, is left
// out; nothing of an earlier record is carried into a later row.
#pragma once

#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

#include "controls/lookupdata/DataImage.h"

namespace lookupdata {

namespace cityfile {
inline constexpr int kHeaderSlot = 10;
inline constexpr int kPrefEntrySlot = 20;
inline constexpr int kHeadEntrySlot = 30;
inline constexpr int kCitySlot = 80;
inline constexpr int kWardSlot = 60;
}  // namespace cityfile

struct CityRow {
  QString Reading;  // the reading; the name after LoadCitiesByNameHead
  QString Name;
  qint64 Position = 0;  // directory slot; the first ward's number for a designated city
  int Number = 0;       // ward count of a designated city, else 0
  QString County;       // county of a county town or village, else empty
  QString PrefLabel;    // prefecture name, followed directly by the county
  int PrefNo = 0;
};

struct WardRow {
  QString Reading;
  QString Name;
  qint64 Position = 0;  // directory slot of the ward in the address file
};

class CityReadingFile {
 public:
  CityReadingFile() = default;
  explicit CityReadingFile(QString path) : file_(std::move(path)) {}

  const QString& path() const { return file_.path(); }
  void setPath(QString path) { file_.setPath(std::move(path)); }
  // Takes the file as it is now for the reads that follow (one search), see
  // DataFile; without it each read takes the file as it is then.
  void refresh() { file_.refresh(); }
  // Reads the file ahead on a worker thread.
  void preload() const { file_.preload(); }

  // All records under the first character of `text` in the leading-kana index
  // (the first entry with that key), into CityRows and FilteredCityRows.
  void LoadCitiesByKanaHead(QStringView text);
  // The same through the leading-kanji index, for name-first records: Reading
  // then holds the name.
  void LoadCitiesByNameHead(QStringView text);
  // The rows of CityRows whose Reading begins with `prefix` into FilteredCityRows.
  void FilterKanaCityRows(QStringView prefix);
  void FilterNameCityRows(QStringView prefix);
  // All records of prefecture `prefNo` into CityRows; those whose Reading (by
  // kana) or Name (by name) begins with `prefix` into FilteredCityRows.
  void LoadPrefCitiesByKana(qint64 prefNo, QStringView prefix);
  void LoadPrefCitiesByName(qint64 prefNo, QStringView prefix);

  const std::vector<CityRow>& CityRows() const { return rows_; }
  const std::vector<CityRow>& FilteredCityRows() const { return filtered_; }
  int CityCount() const { return int(rows_.size()); }
  int FilteredCityCount() const { return int(filtered_.size()); }

  // The city records of prefecture `prefNo` in file order, without touching the
  // pick rows (read once per version of the file and kept with it).
  std::shared_ptr<const std::vector<CityRow>> prefectureCityRows(qint64 prefNo) const;
  std::vector<CityRow> prefectureCities(qint64 prefNo) const;

  // Position of ward number `wardNo` (from 1) in this file; 0 when the file or
  // its ward table cannot be read.
  qint64 wardPosition(qint64 wardNo) const;
  // `count` wards from the one at `position`, 60 bytes apart (unreadable wards
  // are left out).
  std::vector<WardRow> readWards(qint64 count, qint64 position) const;

 private:
  void loadByHead(QStringView text, qint64 indexHeader, bool nameFirst);
  void loadByPrefecture(qint64 prefNo, QStringView prefix, bool byName);
  void filter(QStringView prefix);

  DataFile file_;
  std::vector<CityRow> rows_;
  std::vector<CityRow> filtered_;
};

// One city record decoded; false when its sub-fields are none of the three kinds.
bool decodeCityRecord(QStringView record, bool nameFirst, CityRow& row);

}  // namespace lookupdata
