/*
 * Decodes the fixed-column text records of the address image into directory slots and town
 * records, and builds the town lists that searches pick from. Each list is built once per image
 * and kept in an AddressCache attached to that image through derived(), keyed by the position and
 * count it was read from. Directory slots are kept one by one, under the cache's mutex. Each
 * instance method takes the current image from file_ once and passes it to a static form, so all
 * reads in one call see one version of the file. prefectureTowns rests on townGroups and
 * groupTowns, townRows on runOf, and townOfBuilding on runOf and the name helpers further down.
 */
#include "controls/lookupdata/AddressDataFile.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "common/KanaAsTyped.h"
#include "controls/lookupdata/AddressTables.h"

namespace lookupdata {

namespace addressfile {
// Counts the slots whose first byte lies inside the file. For example, size 1000, first 201 and
// slot 120 give 799 / 120 + 1 = 7, so a count of 10 becomes 7. A count of zero or less, or a first
// outside 1..size, gives 0.
qint64 slotsThatFit(qint64 count, qint64 first, int slot, qint64 size) {
  if (count <= 0 || first < 1 || first > size) return 0;
  return std::min(count, (size - first) / slot + 1);
}
}  // namespace addressfile

using namespace addressfile;

namespace {

// What the searches read of one image, each decoded once: directory slots (by
// position), the town records of a city's or ward's run, the town rows a walk
// over a run gives, the town groups of a prefecture, and the towns of a group.
struct AddressCache {
  // Reads nothing from the image; each table is filled on its first request.
  explicit AddressCache(const DataImage&) {}
  using Span = std::pair<qint64, qint64>;  // first position, records
  // Guards the directory map, which readDirRecord fills from const access; hence mutable.
  mutable std::mutex mutex;
  // Positions that read as nothing are kept too, as unread records, so they are not decoded again.
  mutable std::unordered_map<qint64, AddressDirRecord> directory;
  KeptTables<Span, std::vector<TownRecord>> runs;
  KeptTables<Span, std::vector<TownRow>> walks;
  KeptTables<qint64, std::vector<TownGroup>> groups;
  KeptTables<Span, std::vector<GroupTown>> groupTowns;
  KeptTables<qint64, PrefectureTowns> prefectureTowns;
};

// Decodes both slot layouts from the same text; the caller uses the fields of the kind it asked
// for. No text at the position gives the default, unread record.
AddressDirRecord decodeDirRecord(const DataImage& image, qint64 position) {
  AddressDirRecord r;
  auto text = image.text(position, kDirectorySlot);
  if (!text) return r;
  const QStringView t(*text);
  r.read = true;
  r.prefNo = int(fieldNumber(columns(t, 1, 3)));
  r.cityNo = int(fieldNumber(columns(t, 5, 7)));
  r.townCount = int(fieldNumber(columns(t, 9, 12)));
  r.areaCode = columns(t, 13, 18).toString();
  r.firstTownPosition = fieldNumber(columns(t, 20, 27));
  // Columns 5-12 are the city-run position of a prefecture slot; in a city slot they span cityNo
  // and townCount.
  r.cityRunPosition = fieldNumber(columns(t, 5, 12));
  r.groupCount = int(fieldNumber(columns(t, 27, 31)));
  r.groupTablePosition = fieldNumber(columns(t, 33, 40));
  r.name = columns(t, 42).toString();
  return r;
}

}  // namespace

void AddressDataFile::preload() const { file_.preload(); }

// A null image gives an unread record and touches no cache. The lock is held while decoding, so
// the map is never changed by two threads at once.
AddressDirRecord AddressDataFile::readDirRecord(const DataImage* image, qint64 position) {
  if (!image) return {};
  const AddressCache& cache = image->derived<AddressCache>();
  std::lock_guard lock(cache.mutex);
  auto it = cache.directory.find(position);
  if (it == cache.directory.end())
    it = cache.directory.emplace(position, decodeDirRecord(*image, position)).first;
  return it->second;
}

// Not cached here; runOf keeps whole runs.
TownRecord AddressDataFile::readTownRecord(const DataImage* image, qint64 position) {
  TownRecord r;
  if (!image) return r;
  auto text = image->text(position, kTownSlot);
  if (!text) return r;
  const QStringView t(*text);
  r.read = true;
  r.prefNo = int(fieldNumber(columns(t, 1, 3)));
  r.cityNo = int(fieldNumber(columns(t, 5, 7)));
  r.floorCount = int(fieldNumber(columns(t, 13, 14)));
  r.postNum = columns(t, 16, 23).toString();
  r.areaCode = columns(t, 25, 30).toString();
  r.name = columns(t, 32).toString();
  // The reading is the second text value after the slot, widened to full-width kana; without one,
  // the reading stays empty.
  r.reading = fullWidthReading(image->textAfter(position, kTownSlot).value_or(QString()));
  return r;
}

AddressDirRecord AddressDataFile::readDirRecord(qint64 position) const {
  auto img = image();
  return readDirRecord(img.get(), position);
}

// An out-of-range number gives an unread record without reading the file.
AddressDirRecord AddressDataFile::readPrefectureSlot(qint64 prefNo) const {
  if (prefNo < 1 || prefNo > kPrefectureCount) return {};
  return readDirRecord(prefectureSlotPosition(prefNo));
}

// Example: a city run at 5000 and city 3 give 5000 + 120 * 2 = 5240.
AddressDirRecord AddressDataFile::readCitySlot(const AddressDirRecord& prefecture, qint64 cityNo) const {
  if (!prefecture.read || cityNo < 1 || prefecture.cityRunPosition < 1) return {};
  return readDirRecord(prefecture.cityRunPosition + kDirectorySlot * (cityNo - 1));
}

TownRecord AddressDataFile::readTownRecord(qint64 position) const {
  auto img = image();
  return readTownRecord(img.get(), position);
}

// Does the same arithmetic as readCitySlot, on the given image. The city stays unread when the
// prefecture is unread, cityNo < 1, or the run position is unset.
AddressDataFile::PrefectureAndCity AddressDataFile::prefectureAndCity(const DataImage* image, qint64 prefNo,
                                                                      qint64 cityNo) {
  PrefectureAndCity r;
  if (prefNo < 1 || prefNo > kPrefectureCount) return r;
  r.prefecture = readDirRecord(image, prefectureSlotPosition(prefNo));
  if (r.prefecture.read && cityNo >= 1 && r.prefecture.cityRunPosition >= 1)
    r.city = readDirRecord(image, r.prefecture.cityRunPosition + kDirectorySlot * (cityNo - 1));
  return r;
}

// The names stay empty when their slots are unread; the telephone prefix comes from the town's own
// area code, not the city's.
TownPlace AddressDataFile::placeOfTown(const DataImage* image, const TownRecord& town) {
  TownPlace place;
  if (!town.read) return place;
  place.postNum = town.postNum;
  place.telNum = telephonePrefix(town.areaCode);
  const PrefectureAndCity dir = prefectureAndCity(image, town.prefNo, town.cityNo);
  place.prefecture = dir.prefecture.name;
  place.city = dir.city.name;
  return place;
}

TownPlace AddressDataFile::placeOfTown(const TownRecord& town) const {
  auto img = image();
  return placeOfTown(img.get(), town);
}

// The record and its directory slots are read from one image, so a file change between the reads
// cannot mix versions.
TownPlace AddressDataFile::placeOfTown(qint64 position) const {
  auto img = image();
  return placeOfTown(img.get(), readTownRecord(img.get(), position));
}

namespace {

// The half-width katakana block, including its punctuation and the two sound marks.
bool isHalfWidthKana(QChar c) { return c >= u'\xFF61' && c <= u'\xFF9F'; }

// Each full-width form that has a half-width form, with that form: a letter,
// or a letter and its voiced or semi-voiced mark.
const QHash<QChar, QString>& halfWidthForms() {
  // Built on the first call, once. Each half-width letter is tried alone, then with the voiced
  // mark and then with the semi-voiced mark. A form counts only when NFKC composes it into one
  // character. The first form found wins, so ｶ maps カ and ｶﾞ maps ガ.
  static const QHash<QChar, QString> forms = [] {
    QHash<QChar, QString> f;
    for (char16_t h = 0xFF66; h <= 0xFF9D; ++h) {
      const QString letter(QChar{h});
      for (const QString& form : {letter, letter + QChar(0xFF9E), letter + QChar(0xFF9F)}) {
        const QString full = form.normalized(QString::NormalizationForm_KC);
        if (full.size() == 1 && !f.contains(full.front())) f.insert(full.front(), form);
      }
    }
    return f;
  }();
  return forms;
}

}  // namespace

// Characters with no entry (kanji, hiragana, digits) are copied unchanged. A voiced letter becomes
// two characters, so the output can be longer than the input.
QString halfWidthReading(QStringView reading) {
  const QHash<QChar, QString>& forms = halfWidthForms();
  QString out;
  out.reserve(reading.size());
  for (QChar c : reading) {
    auto it = forms.constFind(c);
    if (it != forms.cend())
      out += *it;
    else
      out += c;
  }
  return out;
}

// When there is no half-width kana, a plain copy is returned.
QString fullWidthReading(QStringView stored) {
  qsizetype i = 0;
  while (i < stored.size() && !isHalfWidthKana(stored[i])) ++i;
  if (i == stored.size()) return stored.toString();
  QString out = stored.left(i).toString();
  while (i < stored.size()) {
    qsizetype j = i;
    if (isHalfWidthKana(stored[i])) {
      while (j < stored.size() && isHalfWidthKana(stored[j])) ++j;
      // Each half-width run is normalized whole, so a letter and the mark after it compose (ｶﾞ
      // into ガ). Text outside these runs is not normalized, which keeps its full-width digits and
      // letters from turning half-width.
      out += stored.mid(i, j - i).toString().normalized(QString::NormalizationForm_KC);
    } else {
      while (j < stored.size() && !isHalfWidthKana(stored[j])) ++j;
      out += stored.mid(i, j - i);
    }
    i = j;
  }
  return out;
}

namespace {

// Trims only the half-width space.
QStringView trimmedBlanks(QStringView part) {
  while (!part.isEmpty() && part.front() == u' ') part = part.mid(1);
  while (!part.isEmpty() && part.back() == u' ') part.chop(1);
  return part;
}

// Where the floor's "(" stands in a building record's name: the last "(", when
// the name ends in its ")"; -1 when it does not.
qsizetype floorOpen(QStringView recordName) {
  // Also gives -1 when the name holds no "(" at all, since lastIndexOf returns -1.
  if (!recordName.endsWith(u')')) return -1;
  return recordName.lastIndexOf(u'(');
}

// The name without its parts in half-width parentheses, trimmed.
QString withoutNotes(QStringView recordName) {
  QString out;
  out.reserve(recordName.size());
  // An unmatched ")" does not drive the depth below zero, so text after it is kept.
  int depth = 0;
  for (QChar c : recordName) {
    if (c == u'(')
      ++depth;
    else if (c == u')')
      depth = std::max(0, depth - 1);
    else if (depth == 0)
      out += c;
  }
  return out.trimmed();
}

// The marks of a range (～, and the wave dash of Japan Post's UTF-8 file) and of a list.
bool isRangeMark(QChar c) { return c == u'～' || c == u'〜'; }
bool isListMark(QChar c) { return c == u'、'; }

TownNameKind kindOfBareName(QStringView name) {
  // A name with both marks counts as a range.
  if (std::any_of(name.begin(), name.end(), isRangeMark)) return TownNameKind::Range;
  if (std::any_of(name.begin(), name.end(), isListMark)) return TownNameKind::List;
  return TownNameKind::Town;
}

// The place an item of a range or list names: the item before its lot number
// (種市第８地割 is 種市, 湯本２９地割 湯本); an item that is a lot number alone
// (第１４地割) names none of its own.
QStringView placeOfItem(QStringView item) {
  // Trace: 種市第８地割 stops at ８, leaves 種市第, and chops 第 to give 種市. 第１４地割 leaves 第, chopped to
  // empty. An item without a digit is kept whole, 第 included.
  qsizetype digit = 0;
  while (digit < item.size() && !isDigitOfEitherWidth(item[digit])) ++digit;
  QStringView place = item.left(digit);
  if (digit < item.size() && place.endsWith(u'第')) place.chop(1);
  return trimmedBlanks(place);
}

// The place every item of a range or list names (an item with none of its own
// continues the one before it), or nothing when they name different places.
QString sharedPlace(QStringView name) {
  std::optional<QStringView> shared;  // the first item's place
  qsizetype start = 0;
  // Runs to i == size so that the last item, which no mark ends, is checked too.
  for (qsizetype i = 0; i <= name.size(); ++i) {
    if (i < name.size() && !isRangeMark(name[i]) && !isListMark(name[i])) continue;
    const QStringView place = placeOfItem(name.mid(start, i - start));
    start = i + 1;
    // Trace: 種市第８地割～第１４地割 gives 種市, then an empty place that is let pass, so the result is 種市.
    // 井道、奥井道 differ, so the result is empty. An empty first place stays the shared one.
    if (!shared)
      shared = place;
    else if (!place.isEmpty() && place != *shared)
      return QString();
  }
  return shared ? shared->toString() : QString();
}

}  // namespace

QStringView floorPart(QStringView recordName) {
  const qsizetype open = floorOpen(recordName);
  // Takes the text between "(" and the final ")". For example, "A(03階)" has open 1, giving mid(2,
  // 6 - 1 - 2) = "03階".
  return open < 0 ? QStringView() : recordName.mid(open + 1, recordName.size() - open - 2);
}

QString buildingName(QStringView recordName) {
  const qsizetype open = floorOpen(recordName);
  // When the name does not end in ")", it is cut at its first "(" instead.
  const qsizetype paren = open >= 0 ? open : recordName.indexOf(u'(');
  return trimmedBlanks(paren < 0 ? recordName : recordName.left(paren)).toString();
}

bool isFloorNote(QStringView floor) { return floor == kFloorNote; }

QString floorText(QStringView recordName) {
  QStringView digits = trimmedBlanks(floorPart(recordName));
  while (digits.startsWith(u'0')) digits = digits.mid(1);
  return digits.toString();
}

// The floor line 2 writes after the building for a record: "(28階)"; nothing
// for kFloorNote (the building as a whole) or a name without a floor.
static QString writtenFloor(QStringView recordName) {
  const QStringView floor = floorPart(recordName);
  if (floor.isEmpty() || isFloorNote(floor)) return {};
  // Built from floorText, so the leading zeros are dropped: "(03階)" is written "(3階)".
  return u'(' + floorText(recordName) + u')';
}

BuildingLines buildingLines(const QString& building, const QString& town, QStringView recordName) {
  BuildingLines lines{building, {}};
  if (!town.isEmpty() && town.size() < building.size() && building.startsWith(town))
    lines = {town, building.mid(town.size())};
  lines.building += writtenFloor(recordName);
  return lines;
}

bool isFloorText(QStringView floor) { return floor.endsWith(u'階') || isFloorNote(floor); }

TownNameKind townNameKind(QStringView recordName) { return kindOfBareName(withoutNotes(recordName)); }

QString townAddress(QStringView recordName) {
  // Notes are removed before the kind is judged, so a ～ inside a note (大通西(1～19丁目)) does not make
  // the name a range.
  const QString bare = withoutNotes(recordName);
  return kindOfBareName(bare) == TownNameKind::Town ? bare : sharedPlace(bare);
}

bool isDigitOfEitherWidth(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'0' && u <= u'9') || (u >= u'０' && u <= u'９');
}

bool isLatinLetter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'Ａ' && u <= u'Ｚ') ||
         (u >= u'ａ' && u <= u'ｚ');
}

namespace {

// The key uses the cut count n, so requests cut to the same n share one entry. Record i is read at
// first + 140 * i.
std::shared_ptr<const std::vector<TownRecord>> runOf(const DataImage& img, qint64 count, qint64 first) {
  const qint64 n = slotsThatFit(count, first, kTownSlot, img.size());
  const AddressCache& cache = img.derived<AddressCache>();
  return cache.runs.get({first, n}, [&] {
    std::vector<TownRecord> records;
    records.reserve(size_t(n));
    for (qint64 i = 0; i < n; ++i)
      records.push_back(AddressDataFile::readTownRecord(&img, first + kTownSlot * i));
    return records;
  });
}

// Not cached. Unreadable entries and positions ≤ 0 are dropped, so the result can be shorter than
// townCount.
std::vector<qint64> pointersOf(const DataImage& img, const TownGroup& group) {
  std::vector<qint64> towns;
  const qint64 n = slotsThatFit(group.townCount, group.pointerListPosition, kNumberSlot, img.size());
  towns.reserve(size_t(n));
  for (qint64 j = 0; j < n; ++j) {
    auto pos = img.number(group.pointerListPosition + kNumberSlot * j);
    if (pos && *pos > 0) towns.push_back(*pos);
  }
  return towns;
}

}  // namespace

// The building-town list is checked first and needs a name strictly longer than the entry. Then
// the longest ordinary town of the city wins. An empty town address never wins, because its size
// must exceed the current best.
QString AddressDataFile::townOfBuilding(const DataImage* image, const TownRecord& building) {
  const QString name = buildingName(building.name);
  for (const QString& b : buildingTowns())
    if (!b.isEmpty() && name.size() > b.size() && name.startsWith(b)) return b;
  if (!image || !building.read) return {};
  const AddressDirRecord city = prefectureAndCity(image, building.prefNo, building.cityNo).city;
  if (!city.read) return {};
  QString town;
  for (const TownRecord& r : *runOf(*image, city.townCount, city.firstTownPosition)) {
    // Skips building records: records with a building count, and names whose last parentheses hold
    // a floor or the note.
    if (!r.read || r.floorCount > 0 || isFloorText(floorPart(r.name))) continue;
    const QString t = townAddress(r.name);
    if (t.size() > town.size() && t.size() < name.size() && name.startsWith(t)) town = t;
  }
  return town;
}

// With no image, returns a fresh empty list that is not cached.
std::shared_ptr<const std::vector<TownRecord>> AddressDataFile::townRun(qint64 count, qint64 first) const {
  auto img = image();
  if (!img) return std::make_shared<const std::vector<TownRecord>>();
  return runOf(*img, count, first);
}

std::shared_ptr<const std::vector<TownRow>> AddressDataFile::townRows(qint64 count, qint64 first) const {
  auto img = image();
  if (!img) return std::make_shared<const std::vector<TownRow>>();
  const qint64 n = slotsThatFit(count, first, kTownSlot, img->size());
  const AddressCache& cache = img->derived<AddressCache>();
  return cache.walks.get({first, n}, [&] {
    // Reads with the cut count n, so this run shares runOf's cache entry.
    const auto records = runOf(*img, n, first);
    std::vector<TownRow> rows;
    // Trace for F = 3: the building's row sets run to 3 and skip to 1. The next record makes skip
    // 2; the one after makes it 3 == run, which resets it. So F-1 = 2 floors are passed over. With
    // F = 1, none are.
    int skip = 0, run = 0;
    for (qint64 i = 0; i < qint64(records->size()); ++i) {
      const qint64 pos = first + kTownSlot * i;
      // Checked before read, so floor records are passed over even when unreadable.
      if (skip > 0) {
        // A floor record of the open building run, readable or not.
        if (++skip == run) skip = 0;
        continue;
      }
      const TownRecord& town = (*records)[size_t(i)];
      if (!town.read) continue;
      if (town.floorCount <= 0) {
        rows.push_back({town.name, pos, 0, town.reading});
        continue;
      }
      rows.push_back({buildingName(town.name), pos, town.floorCount, town.reading});
      run = town.floorCount;
      skip = run == 1 ? 0 : 1;
    }
    // The record without a town name ("not listed below") stands for the city as
    // a whole: a pick list shows it only when the city has nothing else to offer,
    // never as a blank row above the city's towns.
    if (rows.size() > 1)
      std::erase_if(rows, [](const TownRow& row) { return row.floorCount == 0 && row.name.isEmpty(); });
    return rows;
  });
}

// Copies the shared list.
std::vector<TownRow> AddressDataFile::walkTowns(qint64 count, qint64 first) const {
  return *townRows(count, first);
}

std::shared_ptr<const std::vector<TownGroup>> AddressDataFile::townGroups(qint64 prefNo) const {
  auto img = image();
  // An out-of-range prefecture gives an empty list and is not cached.
  if (!img || prefNo < 1 || prefNo > kPrefectureCount)
    return std::make_shared<const std::vector<TownGroup>>();
  const AddressCache& cache = img->derived<AddressCache>();
  return cache.groups.get(prefNo, [&] {
    std::vector<TownGroup> groups;
    const AddressDirRecord pref = readDirRecord(img.get(), prefectureSlotPosition(prefNo));
    const qint64 n =
        pref.read ? slotsThatFit(pref.groupCount, pref.groupTablePosition, kGroupSlot, img->size()) : 0;
    for (qint64 k = 0; k < n; ++k) {
      auto text = img->text(pref.groupTablePosition + kGroupSlot * k, kGroupSlot);
      if (!text || text->isEmpty()) continue;
      const QStringView t(*text);
      // Key is column 1, count is columns 3-7, and the pointer-list position is the last 8
      // columns.
      groups.push_back(
          {t.left(1).toString(), int(fieldNumber(columns(t, 3, 7))), fieldNumber(lastColumns(t, 8))});
    }
    return groups;
  });
}

std::shared_ptr<const std::vector<GroupTown>> AddressDataFile::groupTowns(const TownGroup& group) const {
  auto img = image();
  if (!img) return std::make_shared<const std::vector<GroupTown>>();
  const AddressCache& cache = img->derived<AddressCache>();
  return cache.groupTowns.get({group.pointerListPosition, group.townCount}, [&] {
    std::vector<GroupTown> towns;
    qint64 runFirst = 0, runLast = 0;
    for (qint64 pos : pointersOf(*img, group)) {
      // Only the floors of the last building met are passed over. A floor named before its
      // building's record, or after another building, is kept. A second pointer to the building's
      // own position is read again.
      if (pos > runFirst && pos <= runLast) continue;
      TownRecord town = readTownRecord(img.get(), pos);
      if (!town.read) continue;
      if (town.floorCount > 1) {
        runFirst = pos;
        // Example: F = 3 at position P covers floors at P + 140 and P + 280.
        runLast = pos + qint64(kTownSlot) * (town.floorCount - 1);
      }
      towns.push_back({pos, std::move(town)});
    }
    return towns;
  });
}

// Needs byReading sorted by the same QString order (UTF-16 units) that prefectureTowns uses. All
// readings that begin with typed then follow the lower bound in one run. An empty typed text
// matches from the start to the end.
std::pair<size_t, size_t> PrefectureTowns::readAs(QStringView typed) const {
  const auto reading = [](const GroupTown& t) { return QStringView(t.record.reading); };
  const auto first = std::lower_bound(byReading.begin(), byReading.end(), typed,
                                      [&](const GroupTown& t, QStringView r) { return reading(t) < r; });
  auto last = first;
  while (last != byReading.end() && reading(*last).startsWith(typed)) ++last;
  return {size_t(first - byReading.begin()), size_t(last - byReading.begin())};
}

std::shared_ptr<const PrefectureTowns> AddressDataFile::prefectureTowns(qint64 prefNo) const {
  auto img = image();
  if (!img) return std::make_shared<const PrefectureTowns>();
  const AddressCache& cache = img->derived<AddressCache>();
  // prefNo is not range-checked here; townGroups gives an empty list for it, and that empty result
  // is kept under this key.
  return cache.prefectureTowns.get(prefNo, [&] {
    PrefectureTowns towns;
    for (const TownGroup& group : *townGroups(prefNo))
      for (const GroupTown& town : *groupTowns(group))
        (town.record.reading.isEmpty() ? towns.unread : towns.byReading).push_back(town);
    // A stable sort keeps the group order among equal readings.
    std::stable_sort(
        towns.byReading.begin(), towns.byReading.end(),
        [](const GroupTown& a, const GroupTown& b) { return a.record.reading < b.record.reading; });
    // Computed after sorting, because the entries are indexes into the sorted byReading. isDigit
    // also counts full-width digits.
    for (size_t i = 0; i < towns.byReading.size(); ++i)
      if (std::any_of(
              towns.byReading[i].record.reading.cbegin(), towns.byReading[i].record.reading.cend(),
              [](QChar c) { return c.isDigit() || c == u'・' || isLatinLetter(c) || typedOtherwise(c); }))
        towns.writtenOtherwise.push_back(i);
    return towns;
  });
}

// Not cached; an absent image gives an empty list.
std::vector<qint64> AddressDataFile::townsOfGroup(const TownGroup& group) const {
  auto img = image();
  return img ? pointersOf(*img, group) : std::vector<qint64>();
}

}  // namespace lookupdata
