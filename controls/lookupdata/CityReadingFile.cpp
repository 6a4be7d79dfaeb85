/*
 * Reads city records from a DataImage through three indexes (per prefecture, leading kanji,
 * leading kana) and a ward table. Each fixed 80-byte record is decoded into a CityRow. The decoded
 * lists are kept in a CityCache attached to the image, so each list is decoded once per image. The
 * load methods replace rows_ and refill filtered_, and the filter methods rebuild filtered_ from
 * rows_, so a filter works only on what the last load read. Counts taken from index entries are
 * passed through slotsThatFit with the image size before any record is read.
 */
#include "controls/lookupdata/CityReadingFile.h"

#include <map>
#include <memory>
#include <mutex>

#include "common/FieldSplitter.h"
#include "common/KanaAsTyped.h"
#include "controls/lookupdata/AddressDataFile.h"
#include "controls/lookupdata/AddressTables.h"

namespace lookupdata {

using namespace cityfile;
using addressfile::slotsThatFit;

namespace {

// Positions of the numbers that hold P11, P21, P31 and P41. An unreadable number becomes 0, which
// makes the index yield no rows.
constexpr qint64 kPrefIndexHeader = 11;
constexpr qint64 kKanjiIndexHeader = 21;
constexpr qint64 kKanaIndexHeader = 31;
constexpr qint64 kWardTableHeader = 41;

// An empty field gives one empty part; decodeCityRecord rejects that as none of the three kinds.
QStringList subFields(QStringView list) {
  QStringList parts;
  for (QStringView part : list.split(u'/')) parts.append(fieldsplit::trimSpaces(part));
  return parts;
}

// A reading (or a name) that begins with the prefix, its kana compared as
// users type them (ヌマズ reads ヌマヅシ).
bool startsWith(const QString& text, QStringView prefix) { return beginsAsTyped(text, prefix); }

// The record lists of one image, each decoded once: the cities of a prefecture,
// the records under a key of a head index, the wards of a designated city.
struct CityCache {
  // The image is not used; the tables start empty and are filled by their first get.
  explicit CityCache(const DataImage&) {}
  KeptTables<qint64, std::vector<CityRow>> prefectures;
  // The key holds the index header as well as the character, so kana and kanji lookups of the same
  // character are cached apart.
  KeptTables<std::pair<qint64, QString>, std::vector<CityRow>> heads;
  // The key holds the clamped count as well as the position, so two reads from one position with
  // different counts are kept apart.
  KeptTables<std::pair<qint64, qint64>, std::vector<WardRow>> wards;
};

// `n` city records from `first`, 80 bytes apart (those that decode).
std::vector<CityRow> decodeRecords(const DataImage& img, qint64 first, qint64 n, bool nameFirst) {
  std::vector<CityRow> rows;
  for (qint64 i = 0; i < n; ++i) {
    CityRow row;
    // Record i starts 80*i bytes after first; for example, first 1001 and i 2 give 1161. Skipped
    // records make the row count smaller than n.
    auto record = img.text(first + kCitySlot * i, kCitySlot);
    if (record && decodeCityRecord(*record, nameFirst, row)) rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

bool decodeCityRecord(QStringView record, bool nameFirst, CityRow& row) {
  const fieldsplit::Split fields =
      fieldsplit::split(record, u",", fieldsplit::SpaceRule::IdeographicAlwaysToo);
  // A missing field reads as an empty string instead of going out of range.
  auto field = [&](int i) { return i < fields.fields.size() ? fields.fields[i] : QString(); };
  // Reading-first records keep the sub-field list in field 1, name-first records in field 0.
  const QStringList sub = subFields(field(nameFirst ? 0 : 1));
  row = CityRow{};
  // In a name-first record, Reading receives the name.
  row.Reading = nameFirst ? sub.value(0) : field(0);
  row.Name = sub.value(0);
  // The kind is told only by the count of parts; for example, 名/123/13 has 3 parts and gives
  // Position 123 and PrefNo 13.
  switch (sub.size()) {
    case 4:  // a county town or village
      row.Position = fieldNumber(sub[1]);
      row.PrefNo = int(fieldNumber(sub[2]));
      row.County = sub[3];
      break;
    case 3:  // a city without wards
      row.Position = fieldNumber(sub[1]);
      row.PrefNo = int(fieldNumber(sub[2]));
      break;
    // Position takes field 2 (the first ward's number) and Number takes field 3 (the ward count).
    case 2:  // a designated city: its wards in fields 3 and 4
      row.PrefNo = int(fieldNumber(sub[1]));
      row.Position = fieldNumber(field(2));
      row.Number = int(fieldNumber(field(3)));
      break;
    // Cleared again so that a caller gets an empty row on false.
    default: row = CityRow{}; return false;
  }
  // For example, PrefNo 1 with county X gives 北海道X; an out-of-range PrefNo leaves only the county.
  row.PrefLabel = prefectureName(row.PrefNo) + row.County;
  return true;
}

void CityReadingFile::loadByHead(QStringView text, qint64 indexHeader, bool nameFirst) {
  rows_.clear();
  filtered_.clear();
  auto img = file_.image();
  // With no image or an empty text, both lists stay empty.
  if (!img || text.isEmpty()) return;
  const CityCache& cache = img->derived<CityCache>();
  // Only the first character selects the records; the rest of the text plays no part here.
  rows_ = *cache.heads.get({indexHeader, text.left(1).toString()}, [&] {
    const QStringView key = text.left(1);
    const qint64 index = img->number(indexHeader).value_or(0);
    // The count stored at the index position is clamped so that the entries, which start after its
    // 10-byte header, stay inside the image.
    const qint64 entries =
        slotsThatFit(img->number(index).value_or(0), index + kHeaderSlot, kHeadEntrySlot, img->size());
    for (qint64 k = 0; k < entries; ++k) {
      // Entry k starts at index+10+30*k; for example, index 5001 and k 3 give 5101.
      auto entry = img->text(index + kHeaderSlot + kHeadEntrySlot * k, kHeadEntrySlot);
      // The lambda returns at the first entry whose key matches, so any later entry with the same
      // key is never read.
      if (!entry || QStringView(*entry).left(1) != key) continue;
      const qint64 first = fieldNumber(lastColumns(*entry, 7));
      return decodeRecords(*img, first,
                           slotsThatFit(fieldNumber(columns(*entry, 3, 5)), first, kCitySlot, img->size()),
                           nameFirst);
    }
    // An unmatched key is cached as an empty list too, so a repeated miss does not scan the index
    // again.
    return std::vector<CityRow>();
  });
  // Every loaded row is on offer until a filter narrows them.
  filtered_ = rows_;
}

void CityReadingFile::LoadCitiesByKanaHead(QStringView text) { loadByHead(text, kKanaIndexHeader, false); }
void CityReadingFile::LoadCitiesByNameHead(QStringView text) { loadByHead(text, kKanjiIndexHeader, true); }

// Both filter methods compare Reading, which after LoadCitiesByNameHead holds the name. Starting
// again from rows_ lets a shorter prefix widen the offer again.
void CityReadingFile::filter(QStringView prefix) {
  filtered_.clear();
  for (const CityRow& row : rows_)
    if (startsWith(row.Reading, prefix)) filtered_.push_back(row);
}

void CityReadingFile::FilterKanaCityRows(QStringView prefix) { filter(prefix); }
void CityReadingFile::FilterNameCityRows(QStringView prefix) { filter(prefix); }

std::shared_ptr<const std::vector<CityRow>> CityReadingFile::prefectureCityRows(qint64 prefNo) const {
  auto img = file_.image();
  // An out-of-range number gets a fresh empty list that is not cached.
  if (!img || prefNo < 1 || prefNo > kPrefectureCount) return std::make_shared<const std::vector<CityRow>>();
  const CityCache& cache = img->derived<CityCache>();
  return cache.prefectures.get(prefNo, [&] {
    const qint64 index = img->number(kPrefIndexHeader).value_or(0);
    // Prefecture p's entry starts at index+10+20*(p-1); for example, index 101 and p 13 give 351.
    auto entry = index < 1 ? std::nullopt
                           : img->text(index + kHeaderSlot + kPrefEntrySlot * (prefNo - 1), kPrefEntrySlot);
    if (!entry) return std::vector<CityRow>();
    const qint64 first = fieldNumber(columns(*entry, 1, 7));
    return decodeRecords(
        *img, first, slotsThatFit(fieldNumber(lastColumns(*entry, 3)), first, kCitySlot, img->size()), false);
  });
}

std::vector<CityRow> CityReadingFile::prefectureCities(qint64 prefNo) const {
  // Copies the cached list so that the caller can change it.
  return *prefectureCityRows(prefNo);
}

void CityReadingFile::loadByPrefecture(qint64 prefNo, QStringView prefix, bool byName) {
  // Unlike loadByHead, this replaces rows_ even when the image is missing, leaving both lists
  // empty.
  rows_ = *prefectureCityRows(prefNo);
  filtered_.clear();
  for (const CityRow& row : rows_)
    if (startsWith(byName ? row.Name : row.Reading, prefix)) filtered_.push_back(row);
}

void CityReadingFile::LoadPrefCitiesByKana(qint64 prefNo, QStringView prefix) {
  loadByPrefecture(prefNo, prefix, false);
}
void CityReadingFile::LoadPrefCitiesByName(qint64 prefNo, QStringView prefix) {
  loadByPrefecture(prefNo, prefix, true);
}

qint64 CityReadingFile::wardPosition(qint64 wardNo) const {
  auto img = file_.image();
  if (!img || wardNo < 1) return 0;
  const qint64 table = img->number(kWardTableHeader).value_or(0);
  // For example, table 20001 and ward 3 give 20121.
  return table < 1 ? 0 : table + kWardSlot * (wardNo - 1);
}

std::vector<WardRow> CityReadingFile::readWards(qint64 count, qint64 position) const {
  auto img = file_.image();
  if (!img) return {};
  // The count is clamped before the cache key is made, so the key holds the count actually read.
  const qint64 n = slotsThatFit(count, position, kWardSlot, img->size());
  const CityCache& cache = img->derived<CityCache>();
  return *cache.wards.get({position, n}, [&] {
    std::vector<WardRow> wards;
    for (qint64 i = 0; i < n; ++i) {
      auto record = img->text(position + kWardSlot * i, kWardSlot);
      if (!record) continue;
      const fieldsplit::Split fields =
          fieldsplit::split(*record, u",", fieldsplit::SpaceRule::IdeographicAlwaysToo);
      const QStringList sub = subFields(fields.fields.value(0));
      // A ward whose first field is not exactly name/position is left out.
      if (sub.size() != 2) continue;
      // Reading comes from field 1, Name from the first sub-field, and Position from the second.
      wards.push_back({fields.fields.value(1), sub[0], fieldNumber(sub[1])});
    }
    return wards;
  });
}

}  // namespace lookupdata
