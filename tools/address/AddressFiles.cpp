/*
 * Lays out two fixed-slot data files in memory from an address model. The first is the address
 * file: a directory, town records, town groups keyed by first character and a postal-number index,
 * each read by position. The second is the city reading file, which lists municipalities by
 * reading and by name. Each builder first walks the model to give every record a 1-based byte
 * position, moving one cursor on by slot sizes, and only then serializes values into a SlotImage,
 * so a record can hold the position of one that comes later. cityReadingFileBytes repeats the
 * address file's directory walk so that its positions name the same directory slots; writeFile
 * stores either result.
 */
#include "tools/address/AddressFiles.h"

#include <QSaveFile>
#include <map>
#include <set>

#include "common/SerializedValue.h"
#include "controls/lookupdata/AddressDataFile.h"
#include "controls/lookupdata/AddressTables.h"
#include "controls/lookupdata/CityReadingFile.h"

namespace addressdata {

using namespace lookupdata::addressfile;
using namespace lookupdata::cityfile;

namespace {

// A record text: each field starts at its 1-based column, gaps are blanks.
class Record {
 public:
  // Pads with blanks up to the column, then cuts the text back to column - 1 characters, so a
  // field overwrites whatever an earlier, wider field left there: at(1, "12345") then at(3, "x")
  // gives "12x".
  Record& at(int column, const QString& text) {
    if (text_.size() < column - 1) text_ += QString(column - 1 - text_.size(), u' ');
    text_ = text_.left(column - 1) + text;
    return *this;
  }
  // rightJustified pads but never cuts, so a number wider than width runs on into the next columns
  // until the next at() cuts it: at(1, 7, 3) gives "  7", at(1, 1234, 3) gives "1234".
  Record& at(int column, qint64 number, int width) {
    return at(column, QString::number(number).rightJustified(width));
  }
  const QString& text() const { return text_; }

 private:
  QString text_;
};

// Positions and counts are stored as double values.
Variant position(qint64 p) { return Variant(double(p)); }

// A municipality's directory slot and, once the town records are laid out, the position of its
// first town; cityNo counts from 1 within its prefecture.
struct Placed {
  const Municipality* muni;
  int prefNo;
  int cityNo;
  qint64 slot;
  qint64 firstTown;
};

}  // namespace

// A value whose serialized bytes exceed the slot, or a position below 1, is refused and counted;
// otherwise the image grows with zero bytes up to the value's end and the bytes are copied in at
// the 1-based position, so gaps between values stay zero.
bool SlotImage::put(qint64 pos, const Variant& value, int slot) {
  const QByteArray b = SerializedFile::serialize(value);
  if (b.size() > slot || pos < 1) {
    ++refused_;
    return false;
  }
  const qint64 end = pos - 1 + b.size();
  if (bytes_.size() < end) bytes_.append(QByteArray(end - bytes_.size(), '\0'));
  std::copy(b.begin(), b.end(), bytes_.begin() + (pos - 1));
  return true;
}

QByteArray addressFileBytes(const AddressModel& model, FilesReport& report) {
  SlotImage img;
  // Directory: the prefectures, then each prefecture's run of municipalities.
  qint64 cur = prefectureSlotPosition(lookupdata::kPrefectureCount + 1);
  // A prefecture without municipalities still gets a run start: the position where its run would
  // begin, with no slots in it.
  std::map<int, qint64> runStart;
  std::vector<Placed> placed;
  for (int p = 1; p <= lookupdata::kPrefectureCount; ++p) {
    runStart[p] = cur;
    auto it = model.prefectures.find(p);
    if (it == model.prefectures.end()) continue;
    int c = 0;
    for (const Municipality& m : it->second) {
      placed.push_back({&m, p, ++c, cur, 0});
      cur += kDirectorySlot;
    }
  }
  // Town records.
  struct TownAt {
    const Town* town;
    const Placed* city;
    qint64 pos;
  };
  std::vector<TownAt> towns;
  // towns keeps pointers into placed, so placed must get no new elements from here on.
  for (Placed& pl : placed) {
    pl.firstTown = cur;
    for (const Town& t : pl.muni->towns) {
      towns.push_back({&t, &pl, cur});
      cur += kTownSlot;
    }
  }
  // Town groups per prefecture: towns (and buildings, by their own record) by the
  // first character of their names, in record order.
  std::map<int, std::map<QString, std::vector<qint64>>> groups;
  {
    // A record with floorCount n > 0 is a building followed by n - 1 floor records: the building
    // is grouped and its floors are passed over, so for n = 3 the next two records are skipped.
    int skip = 0;
    for (const TownAt& t : towns) {
      if (skip > 0) {
        --skip;
        continue;
      }
      if (t.town->floorCount > 0) skip = t.town->floorCount - 1;
      if (!t.town->name.isEmpty()) groups[t.city->prefNo][t.town->name.left(1)].push_back(t.pos);
    }
  }
  std::map<int, qint64> groupTable;
  for (auto& [p, g] : groups) {
    groupTable[p] = cur;
    cur += kGroupSlot * qint64(g.size());
  }
  std::map<std::pair<int, QString>, qint64> pointerList;
  for (auto& [p, g] : groups)
    for (auto& [key, list] : g) {
      pointerList[{p, key}] = cur;
      cur += kNumberSlot * qint64(list.size());
    }
  // Postal-number index: heads in number order, then each head's numbers, one
  // entry per town record.
  std::map<QString, std::vector<const TownAt*>> byNumber;
  for (const TownAt& t : towns) byNumber[t.town->postNum].push_back(&t);
  std::map<QString, std::vector<std::pair<QString, qint64>>> heads;
  for (auto& [number, list] : byNumber)
    for (const TownAt* t : list) heads[number.left(3)].push_back({number, t->pos});
  const qint64 headTable = cur;
  // One number slot for the head count, then one post slot per head; the entries themselves go
  // from cur onward, after this table.
  cur += kNumberSlot + kPostSlot * qint64(heads.size());

  // Now the values.
  img.put(kPostHeadTablePosition, position(headTable), kNumberSlot);
  img.put(kTownRecordCountPosition, position(qint64(towns.size())), kNumberSlot);
  for (int p = 1; p <= lookupdata::kPrefectureCount; ++p) {
    // Checked with count first so that groups[p] never adds an empty prefecture; a prefecture
    // without groups gets 0 as its table position.
    const int g = groups.count(p) ? int(groups[p].size()) : 0;
    Record r;
    r.at(1, p, 3)
        .at(5, runStart[p], 8)
        .at(27, g, 5)
        .at(33, g ? groupTable[p] : 0, 8)
        .at(42, lookupdata::prefectureName(p));
    img.put(prefectureSlotPosition(p), r.text(), kDirectorySlot);
  }
  for (const Placed& pl : placed) {
    const Municipality& m = *pl.muni;
    Record r;
    // The town-record count takes column 12 as well when it has four digits.
    r.at(1, pl.prefNo, 3)
        .at(5, pl.cityNo, 3)
        .at(9, qint64(m.towns.size()), 3)
        .at(13, m.areaCode.rightJustified(6))
        .at(20, pl.firstTown, 8)
        .at(42, m.name);
    img.put(pl.slot, r.text(), kDirectorySlot);
    // A municipality with a designated city counts as a ward, one with a county as a county town,
    // any other as a city.
    if (!m.designatedCity.isEmpty())
      ++report.wards;
    else if (!m.county.isEmpty())
      ++report.countyTowns;
    else
      ++report.cities;
  }
  {
    int floorsLeft = 0;
    // floorsLeft follows the same building and floor rule as the grouping above.
    for (const TownAt& t : towns) {
      Record r;
      r.at(1, t.city->prefNo, 3)
          .at(5, t.city->cityNo, 3)
          .at(13, t.town->floorCount > 0 ? QString::number(t.town->floorCount).rightJustified(2) : u"  "_qs)
          .at(16, t.town->postNum)
          .at(25, t.town->areaCode.rightJustified(6))
          .at(32, t.town->name);
      // Measured before the put: the record's byte count fixes where the reading starts, at t.pos
      // + taken, and how much room it gets.
      const int taken = int(SerializedFile::serialize(r.text()).size());
      // A record too long for its slot is refused and gets no reading.
      if (!img.put(t.pos, r.text(), kTownSlot)) continue;
      // The reading of a town and of a building's own record (not of its
      // floors), in the bytes of the slot the record leaves free: the address
      // control takes a town without a pick only when its reading begins with
      // what was typed.
      const bool floor = floorsLeft > 0;
      if (floor) --floorsLeft;
      if (t.town->floorCount > 0) floorsLeft = t.town->floorCount - 1;
      if (floor || t.town->reading.isEmpty()) continue;
      // A reading the room does not hold in full-width kana is kept in half-width
      // kana, which need fewer bytes (the reader gives them back in full-width);
      // a reading neither holds is not kept (its town is then found by the kanji
      // of its name).
      const int room = kTownSlot - taken;
      const auto fits = [&](const QString& r) {
        return SerializedFile::serialize(Variant(r)).size() <= room;
      };
      const QString& reading = t.town->reading;
      const QString half = lookupdata::halfWidthReading(reading);
      // The half-width form is tried only when turning it back to full-width gives the same
      // reading exactly.
      if (fits(reading) && img.put(t.pos + taken, Variant(reading), room))
        ++report.readingsKept;
      else if (fits(half) && lookupdata::fullWidthReading(half) == reading &&
               img.put(t.pos + taken, Variant(half), room))
        ++report.readingsHalfWidth;
      else
        ++report.readingsNotKept;
    }
  }
  for (auto& [p, g] : groups) {
    qint64 k = 0;
    for (auto& [key, list] : g) {
      Record r;
      // Group entry: the one-character key from column 1, its record count in five columns from
      // column 3, and the position of its pointer list from column 9.
      r.at(1, key).at(3, qint64(list.size()), 5).at(9, pointerList[{p, key}], 8);
      img.put(groupTable[p] + kGroupSlot * k++, r.text(), kGroupSlot);
      qint64 j = 0;
      // Each pointer is a town record's position, in the order the records were grouped.
      for (qint64 pos : list) img.put(pointerList[{p, key}] + kNumberSlot * j++, position(pos), kNumberSlot);
    }
    report.townGroups += int(g.size());
  }
  img.put(headTable, position(qint64(heads.size())), kNumberSlot);
  qint64 i = 0;
  for (auto& [head, entries] : heads) {
    Record r;
    // cur now lies past the head table, so each head's entries follow it in head order, and the
    // head's record holds where its entries start.
    r.at(1, head).at(5, qint64(entries.size()), 6).at(12, cur, 8);
    img.put(headTable + kNumberSlot + kPostSlot * i++, r.text(), kPostSlot);
    for (auto& [number, pos] : entries) {
      img.put(cur, Record().at(1, number).at(10, pos, 8).text(), kPostSlot);
      cur += kPostSlot;
      ++report.postEntries;
    }
  }
  // Prefectures are counted as the model holds them, and designated cities once each per
  // prefecture.
  for (auto& [p, list] : model.prefectures) {
    ++report.prefectures;
    std::set<QString> designated;
    for (const Municipality& m : list)
      if (!m.designatedCity.isEmpty()) designated.insert(m.designatedCity);
    report.designatedCities += int(designated.size());
  }
  report.townRecords = int(towns.size());
  report.postalNumbers = int(byNumber.size());
  report.postHeads = int(heads.size());
  report.valuesRefused += img.refused();
  return img.bytes();
}

QByteArray cityReadingFileBytes(const AddressModel& model, FilesReport& report) {
  // The directory position of each municipality, as the address file lays them out.
  std::map<const Municipality*, qint64> dirPos;
  // Same start, order and slot size as the directory walk in addressFileBytes, so each position
  // here names the same directory slot there.
  qint64 cur = prefectureSlotPosition(lookupdata::kPrefectureCount + 1);
  for (int p = 1; p <= lookupdata::kPrefectureCount; ++p) {
    auto it = model.prefectures.find(p);
    if (it == model.prefectures.end()) continue;
    for (const Municipality& m : it->second) {
      dirPos[&m] = cur;
      cur += kDirectorySlot;
    }
  }
  struct CityEntry {
    int prefNo;
    QString reading, name, county;
    qint64 position = 0;  // directory slot, or first ward number
    int wards = 0;        // a designated city's ward count
  };
  struct WardEntry {
    QString name, reading;
    qint64 position;
  };
  std::map<int, std::vector<CityEntry>> cities;
  std::vector<WardEntry> wards;
  for (auto& [p, list] : model.prefectures) {
    std::map<QString, size_t> designatedIndex;
    for (const Municipality& m : list) {
      if (!m.designatedCity.isEmpty()) {
        auto it = designatedIndex.find(m.designatedCity);
        if (it == designatedIndex.end()) {
          // A designated city gets one entry, made at its first ward. Its position is the 1-based
          // number that ward gets in wards, and each of its wards adds one to its count, so
          // position through position + wards - 1 are its wards when they come one after another
          // in the list.
          designatedIndex[m.designatedCity] = cities[p].size();
          cities[p].push_back(
              {p, m.designatedReading, m.designatedCity, QString(), qint64(wards.size()) + 1, 0});
          it = designatedIndex.find(m.designatedCity);
        }
        ++cities[p][it->second].wards;
        wards.push_back({m.wardName, m.wardReading, dirPos[&m]});
      } else if (!m.county.isEmpty()) {
        cities[p].push_back({p, m.countyTownReading, m.countyTownName, m.county, dirPos[&m], 0});
      } else {
        cities[p].push_back({p, m.reading, m.name, QString(), dirPos[&m], 0});
      }
    }
    // stable_sort keeps entries with equal readings in model order.
    std::stable_sort(cities[p].begin(), cities[p].end(),
                     [](const CityEntry& a, const CityEntry& b) { return a.reading < b.reading; });
  }
  // A designated city gives name/prefecture number; any other gives name/directory
  // position/prefecture number, plus /county for a county town.
  auto subFields = [](const CityEntry& c) {
    if (c.wards > 0) return c.name + u'/' + QString::number(c.prefNo);
    QString s = c.name + u'/' + QString::number(c.position) + u'/' + QString::number(c.prefNo);
    if (!c.county.isEmpty()) s += u'/' + c.county;
    return s;
  };
  auto wardFields = [](const CityEntry& c) {
    return c.wards > 0 ? u',' + QString::number(c.position) + u',' + QString::number(c.wards) : QString();
  };
  auto readingFirst = [&](const CityEntry& c) { return c.reading + u',' + subFields(c) + wardFields(c); };
  auto nameFirst = [&](const CityEntry& c) { return subFields(c) + u',' + c.reading + wardFields(c); };

  SlotImage img;
  // Header slots at 11, 21, 31 and 41 hold the positions of the prefecture index, the name index,
  // the reading index and the ward list; the prefecture index itself starts at 51 with its count.
  const qint64 prefIndex = 51;
  cur = prefIndex + kHeaderSlot + kPrefEntrySlot * lookupdata::kPrefectureCount;
  img.put(11, position(prefIndex), kHeaderSlot);
  img.put(prefIndex, position(lookupdata::kPrefectureCount), kHeaderSlot);
  std::vector<const CityEntry*> all;
  // cities[p] makes an empty list for a prefecture with no entries, whose index entry then has
  // count 0 and points at cur.
  for (int p = 1; p <= lookupdata::kPrefectureCount; ++p) {
    const auto& list = cities[p];
    img.put(prefIndex + kHeaderSlot + kPrefEntrySlot * (p - 1),
            Record().at(1, cur, 7).at(8, qint64(list.size()), 3).text(), kPrefEntrySlot);
    for (const CityEntry& c : list) {
      img.put(cur, readingFirst(c), kCitySlot);
      cur += kCitySlot;
      all.push_back(&c);
      ++report.cityRecords;
    }
  }
  // The two head indexes, each with its own copies of the records of a key.
  auto writeIndex = [&](qint64 header, bool byName) {
    std::map<QString, std::vector<const CityEntry*>> keys;
    for (const CityEntry* c : all) {
      const QString key = (byName ? c->name : c->reading).left(1);
      if (!key.isEmpty()) keys[key].push_back(c);
    }
    const qint64 index = cur;
    img.put(header, position(index), kHeaderSlot);
    img.put(index, position(qint64(keys.size())), kHeaderSlot);
    cur = index + kHeaderSlot + kHeadEntrySlot * qint64(keys.size());
    qint64 k = 0;
    for (auto& [key, list] : keys) {
      img.put(index + kHeaderSlot + kHeadEntrySlot * k++,
              Record().at(1, key).at(3, qint64(list.size()), 3).at(7, cur, 7).text(), kHeadEntrySlot);
      for (const CityEntry* c : list) {
        img.put(cur, byName ? nameFirst(*c) : readingFirst(*c), kCitySlot);
        cur += kCitySlot;
      }
    }
    return int(keys.size());
  };
  // The name index is written before the reading index and the ward list after both, so each
  // starts where the last one ended.
  report.kanjiKeys = writeIndex(21, true);
  report.kanaKeys = writeIndex(31, false);
  img.put(41, position(cur), kHeaderSlot);
  for (const WardEntry& w : wards) {
    // Ward record: name/directory position, then the reading; its 1-based place in this list is
    // the number a city entry's ward fields point at.
    img.put(cur, w.name + u'/' + QString::number(w.position) + u',' + w.reading, kWardSlot);
    cur += kWardSlot;
  }
  report.valuesRefused += img.refused();
  return img.bytes();
}

bool writeFile(const QString& path, const QByteArray& bytes, QString& error) {
  // QSaveFile replaces the file at path only on commit, so a failed write leaves any earlier file
  // as it was.
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
    error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
    return false;
  }
  return true;
}

}  // namespace addressdata
