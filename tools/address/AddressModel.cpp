#include "tools/address/AddressModel.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "controls/lookupdata/AddressDataFile.h"
#include "controls/lookupdata/AddressTables.h"
#include "platform/text/Cp932.h"

namespace addressdata {

namespace {

const QString kNotListed = u"以下に掲載がない場合"_qs;

// A source row placed in its municipality, before the town is made.
struct PlacedRow {
  QString postNum;  // seven digits
  QString jis;
  QString town;     // Japan Post's text, notes in full-width parentheses
  QString reading;  // full-width katakana
};

QString withoutNotes(QString text) {
  static const QRegularExpression notes(QStringLiteral("（[^）]*）|（.*$|\\([^)]*\\)|\\(.*$"));
  return text.remove(notes);
}

// A note's parentheses in half width, and the full-width digits inside it too.
QString halfWidthNotes(const QString& text) {
  QString out;
  int depth = 0;
  for (QChar c : text) {
    if (c == u'（' || c == u'(') {
      ++depth;
      out += u'(';
    } else if (c == u'）' || c == u')') {
      depth = std::max(0, depth - 1);
      out += u')';
    } else if (depth > 0 && c >= u'０' && c <= u'９') {
      out += QChar(u'0' + (c.unicode() - u'０'));
    } else {
      out += c;
    }
  }
  return out;
}

QString halfWidthDigits(QString text) {
  for (QChar& c : text)
    if (c >= u'０' && c <= u'９') c = QChar(u'0' + (c.unicode() - u'０'));
  return text;
}

// The notes of a Japan Post town name: the texts inside its outermost
// full-width parentheses.
QStringList notesOf(const QString& town) {
  QStringList notes;
  int depth = 0;
  QString note;
  for (QChar c : town) {
    if (c == u'（') {
      if (depth++ > 0) note += c;
    } else if (c == u'）' && depth > 0) {
      if (--depth > 0)
        note += c;
      else
        notes << std::exchange(note, QString());
    } else if (depth > 0) {
      note += c;
    }
  }
  if (depth > 0) notes << note;
  return notes;
}

// A note that stands where the town's name would, or follows it without
// parentheses: 「岡谷市の次に番地がくる場合」 and 「南箕輪村一円」 (in 上伊那郡南箕輪村) say
// it of the municipality, which is then all the address has; 「大島町の次に番地が
// くる場合」 (in 西海市) of its town 大島町. A town named 一円 (in 犬上郡多賀町) is a town.
struct NameNote {
  NoteKind kind;
  qsizetype townLength;  // the characters of the town before the note (0: none)
};
std::optional<NameNote> noteInName(const QString& town, const QString& municipality) {
  static const QRegularExpression next(QStringLiteral("^(.+)の次に[^（]*がくる場合(（.*）)?$"));
  if (const auto m = next.match(town); m.hasMatch())
    return NameNote{NoteKind::NextNumber, municipality.endsWith(m.captured(1)) ? 0 : m.capturedLength(1)};
  if (town.endsWith(u"一円"_qs) && town.size() > 2 && municipality.endsWith(town.chopped(2)))
    return NameNote{NoteKind::WholeVillage, 0};
  return std::nullopt;
}

bool sameTown(const QString& listed, const QString& japanPost) {
  if (listed == japanPost) return true;
  if (japanPost == kNotListed) return listed.isEmpty();
  if (listed == withoutNotes(japanPost)) return true;
  QString bare = japanPost;
  bare.remove(u'（').remove(u'）');
  return listed == bare;
}

// The code of a zone that names the town: the longest place name that begins the
// town's name, among the zones that name places (not "…を除く。").
struct ZoneCodes {
  QString wholeCode;
  std::vector<std::pair<QString, QString>> places;  // place name, code
};

QString foldSmallKe(QString s) { return s.replace(u'ヶ', u'ケ'); }

std::map<QString, ZoneCodes> zoneCodesOf(const std::vector<AreaCodeRow>& rows) {
  std::map<QString, ZoneCodes> out;
  for (const AreaCodeRow& r : rows) {
    ZoneCodes& z = out[r.jis];
    if (r.zone.isEmpty()) {
      z.wholeCode = r.areaCode;
    } else if (r.zone.endsWith(u"を除く。"_qs)) {
      if (z.wholeCode.isEmpty()) z.wholeCode = r.areaCode;
    } else {
      QString list = r.zone;
      if (list.endsWith(u"に限る。"_qs)) list.chop(4);
      list.replace(u"及び"_qs, u"、"_qs);
      for (const QString& place : list.split(u'、', Qt::SkipEmptyParts))
        z.places.push_back({foldSmallKe(place), r.areaCode});
    }
  }
  // A municipality whose rows all name places (one code for all): that code.
  for (auto& [jis, z] : out)
    if (z.wholeCode.isEmpty() && !z.places.empty()) z.wholeCode = z.places.front().second;
  return out;
}

QString zoneCodeOfTown(const ZoneCodes& z, const QString& plainTown) {
  const QString town = foldSmallKe(plainTown);
  QString best, code;
  for (const auto& [place, c] : z.places)
    if (place.size() > best.size() && town.startsWith(place)) {
      best = place;
      code = c;
    }
  return code;
}

// Splits a designated city's ward (札幌市中央区) and a county town (岩手郡雫石町).
void splitName(Municipality& m) {
  static const QRegularExpression ward(QStringLiteral("^(.+市)(.+区)$"));
  static const QRegularExpression county(QStringLiteral("^(.+?郡)(.+[町村])$"));
  if (auto w = ward.match(m.name); w.hasMatch()) {
    m.designatedCity = w.captured(1);
    m.wardName = w.captured(2);
  } else if (auto c = county.match(m.name); c.hasMatch()) {
    m.county = c.captured(1);
    m.countyTownName = c.captured(2);
    const qsizetype gun = m.reading.indexOf(u"グン"_qs, 1);
    m.countyTownReading = gun < 0 ? m.reading : m.reading.mid(gun + 2);
  }
}

// The reading of each designated city: the part its wards' readings share, up to
// the last "シ" (市) in it.
void splitDesignatedReadings(std::vector<Municipality>& munis) {
  std::map<QString, QString> common;
  for (const Municipality& m : munis) {
    if (m.designatedCity.isEmpty()) continue;
    auto [it, fresh] = common.emplace(m.designatedCity, m.reading);
    if (!fresh) {
      qsizetype n = 0;
      while (n < it->second.size() && n < m.reading.size() && it->second[n] == m.reading[n]) ++n;
      it->second.truncate(n);
    }
  }
  for (auto& [city, reading] : common) {
    const qsizetype shi = reading.lastIndexOf(u'シ');
    if (shi > 0) reading.truncate(shi + 1);
  }
  for (Municipality& m : munis) {
    if (m.designatedCity.isEmpty()) continue;
    m.designatedReading = common[m.designatedCity];
    m.wardReading = m.reading.mid(m.designatedReading.size());
  }
}

struct Item {  // a town, or a building with its floors
  QString sortKey;
  std::vector<Town> records;
  bool building = false;
};

int floorOrder(const QString& floor) {
  // The building's own record (the note lookupdata::kFloorNote) first, then the
  // floors upwards.
  bool ok = false;
  const int n = halfWidthDigits(floor).chopped(1).toInt(&ok);
  return ok ? n : -1;
}

}  // namespace

QString noteKindName(NoteKind kind) {
  switch (kind) {
    case NoteKind::NextNumber: return "\"…の次に番地がくる場合\" (the city, then a lot number)";
    case NoteKind::WholeVillage: return "\"…一円\" (the whole village or town)";
    case NoteKind::ExceptBuildings: return "\"(次のビルを除く)\" and the other \"(…を除く)\"";
    case NoteKind::Others: return "\"(その他)\"";
    case NoteKind::Unit: return "\"(丁目)\" and \"(番地)\"";
    case NoteKind::Range: return "blocks or lots of the number (\"(1～19丁目)\", \"(1、2丁目)\")";
    case NoteKind::Places: return "places of the number (\"(中島)\", \"(大字…、…)\")";
    case NoteKind::FloorUnknown: return QStringLiteral("a building's \"(%1)\"").arg(lookupdata::kFloorNote);
  }
  return QString();
}

NoteKind kindOfNote(const QString& note) {
  static const QRegularExpression range(
      QStringLiteral("[0-9０-９].*(丁目|番地|番|地割|号)|(丁目|番地|地割)"
                     ".*[0-9０-９]"));
  if (note.contains(u"を除く"_qs)) return NoteKind::ExceptBuildings;
  if (note == u"その他"_qs) return NoteKind::Others;
  if (note == u"丁目"_qs || note == u"番地"_qs) return NoteKind::Unit;
  if (lookupdata::isFloorNote(note)) return NoteKind::FloorUnknown;
  if (range.match(note).hasMatch()) return NoteKind::Range;
  return NoteKind::Places;
}

QString codePageText(const QString& text, int* substituted) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size()) {
      ++i;
      out += u'〓';
      if (substituted) ++*substituted;
      continue;
    }
    const QByteArray bytes = cp932::encode(QStringView(&c, 1));
    if (bytes == "?" && c != u'?') {
      out += u'〓';
      if (substituted) ++*substituted;
    } else {
      out += cp932::decode(bytes);  // the code page's own form of a JIS form
    }
  }
  return out;
}

QString fitToBytes(const QString& text, int bytes, bool* cut) {
  if (cut) *cut = false;
  if (cp932::byteCount(text) <= bytes) return text;
  if (cut) *cut = true;
  QString head = text;
  auto closing = [](const QString& s) { return s.count(u'(') > s.count(u')') ? u"…)"_qs : u"…"_qs; };
  while (!head.isEmpty() && cp932::byteCount(head + closing(head)) > bytes) head.chop(1);
  return head + closing(head);
}

bool roomForReading(Town& t) {
  if (t.reading.isEmpty()) return false;
  // The record's text (31 columns and the name) and the reading each take 4
  // bytes of the slot besides their own.
  const int readingBytes = 4 + int(cp932::byteCount(lookupdata::halfWidthReading(t.reading)));
  const qsizetype notes = t.name.indexOf(u'(');
  if (notes < 0 || cp932::byteCount(t.name) + readingBytes <= kNameBytes ||
      cp932::byteCount(t.name) + 4 + cp932::byteCount(t.reading) <= kNameBytes)
    return false;
  bool cut = false;
  const QString name = fitToBytes(t.name, kNameBytes - readingBytes, &cut);
  // The town's own name, before its notes, stays whole.
  if (!name.startsWith(QStringView(t.name).left(notes + 1))) return false;
  t.name = name;
  return true;
}

AddressModel buildModel(const std::vector<JpostalRow>& jpostal, const std::vector<JapanPostRow>& japanPost,
                        const std::vector<AreaCodeRow>& areaCodes, BuildReport& report) {
  report.jpostalRows = int(jpostal.size());
  report.japanPostRows = int(japanPost.size());

  std::map<QString, const JapanPostRow*> byNumber;
  std::map<QString, std::vector<const JpostalRow*>> listedByNumber;
  std::map<QString, Municipality> munis;                      // by code
  std::map<std::pair<QString, QString>, QString> codeOfName;  // (prefecture, city) -> code
  for (const JapanPostRow& r : japanPost) {
    byNumber[r.postNum] = &r;
    Municipality& m = munis[r.jis];
    if (m.jis.isEmpty()) {
      m.jis = r.jis;
      m.prefNo = lookupdata::prefectureNumber(r.prefecture);
      m.name = r.city;
      m.reading = r.cityReading;
    }
    codeOfName[{r.prefecture, r.city}] = r.jis;
  }
  for (const JpostalRow& r : jpostal) listedByNumber[r.postNum].push_back(&r);
  std::set<QString> numbers;
  for (const auto& [n, r] : byNumber) numbers.insert(n);
  for (const auto& [n, r] : listedByNumber) numbers.insert(n);

  // Merge by postal number and town.
  std::vector<PlacedRow> placed;
  for (const QString& number : numbers) {
    const JapanPostRow* jp = byNumber.count(number) ? byNumber[number] : nullptr;
    const auto listed =
        listedByNumber.count(number) ? listedByNumber[number] : std::vector<const JpostalRow*>{};
    bool jpUsed = false;
    // A row that repeats one of the same number (prefecture, city, town and
    // reading all the same: Japan Post's list has such rows) is one town.
    std::set<QStringList> seen;
    for (const JpostalRow* l : listed) {
      if (!seen.insert({l->prefecture, l->city, l->town, l->townKana}).second) {
        ++report.repeatedRows;
        continue;
      }
      if (jp && !jpUsed && (listed.size() == 1 || sameTown(l->town, jp->town))) {
        placed.push_back({number, jp->jis, jp->town, jp->townReading});
        jpUsed = true;
        continue;
      }
      QString code = jp && jp->prefecture == l->prefecture && jp->city == l->city ? jp->jis : QString();
      if (code.isEmpty()) {
        auto it = codeOfName.find({l->prefecture, l->city});
        if (it != codeOfName.end()) code = it->second;
      }
      if (code.isEmpty()) {
        // A municipality that Japan Post's list does not have: made from this list.
        code = QStringLiteral("N%1").arg(number);
        Municipality& m = munis[code];
        m.jis = code;
        m.prefNo = lookupdata::prefectureNumber(l->prefecture);
        m.name = l->city;
        m.reading = fullWidthKana(l->cityKana);
        codeOfName[{l->prefecture, l->city}] = code;
      }
      if (!jp) ++report.fromJpostalOnly;
      placed.push_back({number, code, l->town, fullWidthKana(l->townKana)});
    }
    if (jp && !jpUsed) {
      if (listed.empty()) ++report.fromJapanPostOnly;
      placed.push_back({number, jp->jis, jp->town, jp->townReading});
    }
  }
  report.mergedRows = int(placed.size());

  const auto zones = zoneCodesOf(areaCodes);
  // A building's record: its name, then a floor or the floor note in parentheses
  // that end it (the building's own name may hold parentheses too).
  static const QRegularExpression building(
      QStringLiteral("^(.+)（(%1|[０-９0-9]+階)）$")
          .arg(QRegularExpression::escape(lookupdata::kFloorNote.toString())));

  std::map<QString, std::vector<Item>> items;                  // by municipality code
  std::map<std::pair<QString, QString>, size_t> buildingItem;  // (code, building) -> item index
  for (const PlacedRow& r : placed) {
    auto mit = munis.find(r.jis);
    if (mit == munis.end() || mit->second.prefNo == 0) {
      report.unplaced << QStringLiteral("%1 %2: no municipality %3").arg(r.postNum, r.town, r.jis);
      continue;
    }
    const ZoneCodes* zone = zones.count(r.jis) ? &zones.at(r.jis) : nullptr;
    Town t;
    t.postNum = r.postNum.left(3) + u'-' + r.postNum.mid(3);
    t.reading = withoutNotes(r.reading);
    // A note in the name is kept as a note, for the pick list: the town before
    // it keeps its reading, a whole village the village's, so that its reading
    // finds it.
    const std::optional<NameNote> nameNote = noteInName(r.town, mit->second.name);
    QString noteTown;
    if (nameNote) {
      ++report.notes[size_t(nameNote->kind)];
      noteTown = r.town.left(nameNote->townLength);
      if (nameNote->kind == NoteKind::WholeVillage && t.reading.endsWith(u"イチエン"_qs))
        t.reading.chop(4);
      else if (const qsizetype at = t.reading.indexOf(u"ノツギニ"_qs); !noteTown.isEmpty() && at > 0)
        t.reading.truncate(at);
      else
        t.reading.clear();
    }
    t.plainName = r.town == kNotListed || nameNote ? noteTown : withoutNotes(r.town);
    if (zone) {
      t.areaCode = zoneCodeOfTown(*zone, t.plainName);
      if (!t.areaCode.isEmpty() && t.areaCode != zone->wholeCode) ++report.townsWithZoneCode;
      if (t.areaCode.isEmpty()) t.areaCode = zone->wholeCode;
    }
    auto& list = items[r.jis];
    if (r.town == kNotListed) {
      ++report.notListedRows;
      t.reading.clear();
      list.push_back({QString(), {t}, false});
      continue;
    }
    if (nameNote) {
      t.name = noteTown + halfWidthNotes(u'（' + r.town.mid(noteTown.size()) + u'）');
      list.push_back({t.reading + u'\x1f' + t.name, {t}, false});
      continue;
    }
    if (auto b = building.match(r.town); b.hasMatch()) {
      const QString base = b.captured(1), floor = b.captured(2);
      if (lookupdata::isFloorNote(floor)) ++report.notes[size_t(NoteKind::FloorUnknown)];
      const int order = floorOrder(floor);
      t.name = halfWidthNotes(base) + u'(' +
               (order < 0 ? floor : QString::number(order).rightJustified(2, u'0') + u'階') + u')';
      t.plainName = withoutNotes(base);
      t.floorCount = order;  // sort key until the run is laid out
      auto key = std::make_pair(r.jis, base);
      auto it = buildingItem.find(key);
      if (it == buildingItem.end()) {
        buildingItem[key] = list.size();
        list.push_back({t.reading + u'\x1f' + t.name, {t}, true});
      } else {
        list[it->second].records.push_back(t);
      }
      continue;
    }
    for (const QString& note : notesOf(r.town)) ++report.notes[size_t(kindOfNote(note))];
    t.name = halfWidthNotes(r.town);
    switch (lookupdata::townNameKind(t.name)) {
      case lookupdata::TownNameKind::Range: ++report.townRanges; break;
      case lookupdata::TownNameKind::List: ++report.townLists; break;
      case lookupdata::TownNameKind::Town: break;
    }
    list.push_back({t.reading + u'\x1f' + t.name, {t}, false});
  }

  AddressModel model;
  for (auto& [code, m] : munis) {
    if (m.prefNo == 0) continue;
    splitName(m);
    int sub = 0;
    m.name = codePageText(m.name, &sub);
    report.substitutedCharacters += sub;
    if (zones.count(code)) m.areaCode = zones.at(code).wholeCode;
    if (m.areaCode.isEmpty()) ++report.municipalitiesWithoutCode;
    auto& list = items[code];
    std::stable_sort(list.begin(), list.end(),
                     [](const Item& a, const Item& b) { return a.sortKey < b.sortKey; });
    for (Item& item : list) {
      if (item.building) {
        // Its own record first, then its floors upwards.
        std::stable_sort(item.records.begin(), item.records.end(),
                         [](const Town& a, const Town& b) { return a.floorCount < b.floorCount; });
        for (Town& t : item.records) t.floorCount = 0;
        item.records[0].floorCount = int(item.records.size());
        ++report.buildings;
        report.floors += int(item.records.size()) - 1;
      }
      for (size_t i = 0; i < item.records.size(); ++i) {
        Town& t = item.records[i];
        int s = 0;
        t.name = codePageText(t.name, &s);
        t.reading = codePageText(t.reading, &s);
        report.substitutedCharacters += s;
        bool cut = false;
        t.name = fitToBytes(t.name, kNameBytes, &cut);
        if (cut) ++report.namesCut;
        // A town's record (and a building's own, not its floors') keeps the
        // reading after it: where the name leaves too little room, its notes give
        // way.
        if ((!item.building || i == 0) && roomForReading(t)) ++report.namesCutForReadings;
        m.towns.push_back(t);
      }
    }
    model.prefectures[m.prefNo].push_back(m);
  }
  for (auto& [p, list] : model.prefectures) {
    std::sort(list.begin(), list.end(),
              [](const Municipality& a, const Municipality& b) { return a.jis < b.jis; });
    splitDesignatedReadings(list);
  }
  return model;
}

}  // namespace addressdata
