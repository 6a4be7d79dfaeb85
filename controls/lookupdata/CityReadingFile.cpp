#include "controls/lookupdata/CityReadingFile.h"

#include "common/FieldSplitter.h"
#include "controls/lookupdata/AddressDataFile.h"
#include "controls/lookupdata/AddressTables.h"

namespace lookupdata {

using namespace cityfile;
using addressfile::slotsThatFit;

namespace {

constexpr qint64 kPrefIndexHeader = 11;
constexpr qint64 kKanjiIndexHeader = 21;
constexpr qint64 kKanaIndexHeader = 31;
constexpr qint64 kWardTableHeader = 41;

QStringList subFields(QStringView list) {
  QStringList parts;
  for (QStringView part : list.split(u'/')) parts.append(fieldsplit::trimSpaces(part));
  return parts;
}

bool startsWith(const QString& text, QStringView prefix) {
  return QStringView(text).left(prefix.size()) == prefix && text.size() >= prefix.size();
}

}  // namespace

bool decodeCityRecord(QStringView record, bool nameFirst, CityRow& row) {
  const fieldsplit::Split fields =
      fieldsplit::split(record, u",", fieldsplit::SpaceRule::IdeographicAlwaysToo);
  auto field = [&](int i) { return i < fields.fields.size() ? fields.fields[i] : QString(); };
  const QStringList sub = subFields(field(nameFirst ? 0 : 1));
  row = CityRow{};
  row.Reading = nameFirst ? sub.value(0) : field(0);
  row.Name = sub.value(0);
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
    case 2:  // a designated city: its wards in fields 3 and 4
      row.PrefNo = int(fieldNumber(sub[1]));
      row.Position = fieldNumber(field(2));
      row.Number = int(fieldNumber(field(3)));
      break;
    default: row = CityRow{}; return false;
  }
  row.PrefLabel = prefectureName(row.PrefNo) + row.County;
  return true;
}

void CityReadingFile::loadByHead(QStringView text, qint64 indexHeader, bool nameFirst) {
  rows_.clear();
  filtered_.clear();
  auto img = DataImage::load(path_);
  if (!img || text.isEmpty()) return;
  const QStringView key = text.left(1);
  const qint64 index = img->number(indexHeader).value_or(0);
  const qint64 entries =
      slotsThatFit(img->number(index).value_or(0), index + kHeaderSlot, kHeadEntrySlot, img->size());
  for (qint64 k = 0; k < entries; ++k) {
    auto entry = img->text(index + kHeaderSlot + kHeadEntrySlot * k, kHeadEntrySlot);
    if (!entry || QStringView(*entry).left(1) != key) continue;
    const qint64 first = fieldNumber(lastColumns(*entry, 7));
    const qint64 n = slotsThatFit(fieldNumber(columns(*entry, 3, 5)), first, kCitySlot, img->size());
    for (qint64 i = 0; i < n; ++i) {
      CityRow row;
      auto record = img->text(first + kCitySlot * i, kCitySlot);
      if (record && decodeCityRecord(*record, nameFirst, row)) rows_.push_back(std::move(row));
    }
    break;
  }
  filtered_ = rows_;
}

void CityReadingFile::LoadCitiesByKanaHead(QStringView text) { loadByHead(text, kKanaIndexHeader, false); }
void CityReadingFile::LoadCitiesByNameHead(QStringView text) { loadByHead(text, kKanjiIndexHeader, true); }

void CityReadingFile::filter(QStringView prefix) {
  filtered_.clear();
  for (const CityRow& row : rows_)
    if (startsWith(row.Reading, prefix)) filtered_.push_back(row);
}

void CityReadingFile::FilterKanaCityRows(QStringView prefix) { filter(prefix); }
void CityReadingFile::FilterNameCityRows(QStringView prefix) { filter(prefix); }

std::vector<CityRow> CityReadingFile::prefectureCities(qint64 prefNo) const {
  std::vector<CityRow> rows;
  auto img = DataImage::load(path_);
  if (!img || prefNo < 1 || prefNo > kPrefectureCount) return rows;
  const qint64 index = img->number(kPrefIndexHeader).value_or(0);
  if (index < 1) return rows;
  auto entry = img->text(index + kHeaderSlot + kPrefEntrySlot * (prefNo - 1), kPrefEntrySlot);
  if (!entry) return rows;
  const qint64 first = fieldNumber(columns(*entry, 1, 7));
  const qint64 n = slotsThatFit(fieldNumber(lastColumns(*entry, 3)), first, kCitySlot, img->size());
  for (qint64 i = 0; i < n; ++i) {
    CityRow row;
    auto record = img->text(first + kCitySlot * i, kCitySlot);
    if (record && decodeCityRecord(*record, false, row)) rows.push_back(std::move(row));
  }
  return rows;
}

void CityReadingFile::loadByPrefecture(qint64 prefNo, QStringView prefix, bool byName) {
  rows_ = prefectureCities(prefNo);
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
  auto img = DataImage::load(path_);
  if (!img || wardNo < 1) return 0;
  const qint64 table = img->number(kWardTableHeader).value_or(0);
  return table < 1 ? 0 : table + kWardSlot * (wardNo - 1);
}

std::vector<WardRow> CityReadingFile::readWards(qint64 count, qint64 position) const {
  std::vector<WardRow> wards;
  auto img = DataImage::load(path_);
  if (!img) return wards;
  const qint64 n = slotsThatFit(count, position, kWardSlot, img->size());
  for (qint64 i = 0; i < n; ++i) {
    auto record = img->text(position + kWardSlot * i, kWardSlot);
    if (!record) continue;
    const fieldsplit::Split fields =
        fieldsplit::split(*record, u",", fieldsplit::SpaceRule::IdeographicAlwaysToo);
    const QStringList sub = subFields(fields.fields.value(0));
    if (sub.size() != 2) continue;
    wards.push_back({fields.fields.value(1), sub[0], fieldNumber(sub[1])});
  }
  return wards;
}

}  // namespace lookupdata
