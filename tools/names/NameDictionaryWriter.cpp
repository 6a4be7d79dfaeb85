#include "tools/names/NameDictionaryWriter.h"

#include <QSet>
#include <algorithm>
#include <map>

#include "common/SerializedValue.h"
#include "controls/kanjiname/NameDictionaryFormat.h"
#include "platform/text/Cp932.h"
#include "tools/names/NameSources.h"

namespace namedict {

EvidenceKey evidenceKey(const NameEntry& e) {
  return {e.common, e.cost, cp932::orderKey(e.spelling, true), e.spelling};
}

namespace {

// Sorts `items` in the order of evidence of the name each stands for (`nameOf`).
template <typename T, typename NameOf>
void sortByEvidence(QList<T>& items, NameOf nameOf) {
  std::vector<std::pair<EvidenceKey, T>> keyed;
  keyed.reserve(size_t(items.size()));
  for (T& item : items) keyed.push_back({evidenceKey(nameOf(item)), std::move(item)});
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (qsizetype i = 0; i < items.size(); ++i) items[i] = std::move(keyed[size_t(i)].second);
}

}  // namespace

void inOrderOfEvidence(QList<NameEntry>& names) {
  sortByEvidence(names, [](const NameEntry& e) -> const NameEntry& { return e; });
}

namespace {

constexpr qint64 kFirstDataPos = 201;
// The spellings of a reading on the grid's first two screens (15 rows each, the
// reading in the first).
constexpr qsizetype kTwoScreens = 29;

// Of two rows of one spelling, the one its evidence places first.
bool moreCommon(const NameEntry& a, const NameEntry& b) {
  return a.common != b.common ? a.common < b.common : a.cost < b.cost;
}

// `bits` low bits of `i` in reverse order: taken in this order, the indices of a
// run stand evenly spread over it, whatever prefix of them is taken.
quint32 spreadKey(quint32 i, int bits) {
  quint32 out = 0;
  for (int b = 0; b < bits; ++b, i >>= 1) out = out << 1 | (i & 1);
  return out;
}

bool isReadingKana(QChar ch) { return (ch >= u'\u30A1' && ch <= u'\u30F6') || ch == u'\u30FC'; }

bool encodable(const QString& text) {
  for (QChar ch : text)
    if (ch.isSurrogate() || cp932::codeOf(ch.unicode()) < 0) return false;
  return true;
}

// Why a name cannot be stored at all, or the empty text.
QString unfit(const NameEntry& e) {
  if (e.reading.isEmpty() || !std::all_of(e.reading.begin(), e.reading.end(), isReadingKana))
    return QStringLiteral("reading not in katakana");
  if (cp932::byteCount(e.reading) > 2 * kMaxReadingChars) return QStringLiteral("reading longer than 7 kana");
  if (e.spelling.isEmpty() || !encodable(e.spelling)) return QStringLiteral("spelling outside code page 932");
  if (cp932::byteCount(e.spelling) > 2 * kMaxSpellingChars)
    return QStringLiteral("spelling longer than 9 characters");
  return {};
}

struct Reading {
  QString text;
  QList<NameEntry> spellings;  // in the order of evidence (evidenceKey)
  // Spellings the file had no room to list under the reading, kept under their
  // first kanji alone, apart from the reading's run.
  QList<NameEntry> indexed;
  // Spellings of the run that the head-kanji index does not list (their slot is full).
  QSet<QString> unindexed;
  qint64 recordPos = 0;
  qint64 spellingPos = 0;
  qint64 indexedPos = 0;
};

// The kana of a reading at a level (0-2), or the placeholder.
QChar levelKana(const QString& reading, int level) {
  return level < reading.size() ? reading[level] : QChar(kNoKana);
}

// The tree of one part: head kana -> second -> third -> readings, in code order
// (the placeholder first, so a shorter reading comes before longer ones).
using ThirdLevel = std::map<QChar, QList<Reading*>>;
using SecondLevel = std::map<QChar, ThirdLevel>;
using Tree = std::map<QChar, SecondLevel>;

// A spelling record the head-kanji index lists: the `s`th of its reading's run,
// or of the reading's spellings kept under their first kanji alone.
struct IndexedRecord {
  const Reading* reading;
  qsizetype s;
  bool indexed;
  const NameEntry& name() const { return (indexed ? reading->indexed : reading->spellings)[s]; }
  qint64 pos() const { return (indexed ? reading->indexedPos : reading->spellingPos) + kSlot * s; }
};

struct PartPlan {
  std::map<QString, Reading> readings;
  Tree tree;
  // Where the tables of the tree stand.
  qint64 root = 0;  // the head-kana table
  std::map<QChar, qint64> secondTable;
  std::map<std::pair<QChar, QChar>, qint64> thirdTable;
  std::map<std::tuple<QChar, QChar, QChar>, qint64> readingRun;
  std::map<int, QList<IndexedRecord>> headKanji;  // slot -> the records it lists
  std::map<int, qint64> lists;                    // slot -> position of its pointer list
  qint64 base = 0;                                // the head-kanji slots
};

QString digits(qint64 v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); }
QString treeRecord(QChar kana, qint64 count, qint64 pos) {
  return QString(kana) + u' ' + digits(count, kCountDigits) + u' ' + digits(pos, kPosDigits);
}

const QString kNoSlotRoom = QStringLiteral("more than 999 names under one head-kanji slot");

// Validates and merges the names of one part: each spelling once under each
// reading, its most common row, the spellings of a reading in the order of
// evidence and as many as a reading record can count; those that cannot be
// stored at all go to the report's cuts.
QList<Reading> mergeNames(const QList<NameEntry>& names, PartReport& report) {
  report.namesIn = int(names.size());
  std::map<QString, std::map<QString, NameEntry>> merged;
  for (const NameEntry& e : names) {
    const QString why = unfit(e);
    if (!why.isEmpty()) {
      report.cuts.append(CutName{why, e});
      continue;
    }
    auto [it, fresh] = merged[e.reading].try_emplace(e.spelling, e);
    if (!fresh && moreCommon(e, it->second)) it->second = e;
  }
  QList<Reading> all;
  for (const auto& [text, spellings] : merged) {
    Reading r;
    r.text = text;
    for (const auto& [s, e] : spellings) r.spellings.append(e);
    inOrderOfEvidence(r.spellings);
    report.distinctNames += int(r.spellings.size());
    while (r.spellings.size() > kMaxCount)
      report.cuts.append(
          CutName{QStringLiteral("more than 999 spellings of one reading"), r.spellings.takeLast()});
    all.append(std::move(r));
  }
  return all;
}

// What the file has taken so far, to tell whether one more name fits the readers'
// tables, the digit fields and the file's positions.
struct Admission {
  struct HeadUse {
    int readings = 0;
    QSet<QString> two, three;
    QMap<QString, int> underThree;
  };
  QMap<QChar, HeadUse> heads;
  std::map<QString, QString> refused;  // reading -> why
  std::map<int, int> slotNames;        // head-kanji slot -> names listed under it
};

// Why `reading` cannot join the tree, or the empty text; `bytes` the records it
// adds when it can.
QString treeRoom(const Admission& a, const QString& reading, qint64& bytes) {
  const QString two = QString(levelKana(reading, 0)) + levelKana(reading, 1);
  const QString three = two + levelKana(reading, 2);
  const auto head = a.heads.find(reading.front());
  if (head == a.heads.end()) {
    // Second and third entries and the reading record (the head-kana entry stands
    // beyond the 7-digit fields' reach).
    bytes = 3 * kSlot;
    return {};
  }
  const Admission::HeadUse& u = *head;
  if (u.readings >= kReadingEntries)
    return QStringLiteral("more than %1 readings under one head kana").arg(kReadingEntries);
  if (!u.three.contains(three) && u.three.size() >= kKana3Entries)
    return QStringLiteral("more than %1 three-kana prefixes under one head kana").arg(kKana3Entries);
  if (!u.two.contains(two) && u.two.size() >= kKana2Entries)
    return QStringLiteral("more than %1 two-kana prefixes under one head kana").arg(kKana2Entries);
  if (u.underThree.value(three) >= kMaxCount)
    return QStringLiteral("more than 999 readings under one prefix");
  bytes = kSlot * (1 + (u.two.contains(two) ? 0 : 1) + (u.three.contains(three) ? 0 : 1));
  return {};
}

void takeIntoTree(Admission& a, const QString& reading) {
  const QString two = QString(levelKana(reading, 0)) + levelKana(reading, 1);
  const QString three = two + levelKana(reading, 2);
  Admission::HeadUse& u = a.heads[reading.front()];
  ++u.readings;
  u.two.insert(two);
  u.three.insert(three);
  ++u.underThree[three];
}

struct Item {
  int part;
  qsizetype reading, spelling;  // the spelling's place among its reading's, in the order of evidence
};

const NameEntry& entryOf(const QList<Reading> (&merged)[2], const Item& i) {
  return merged[i.part][i.reading].spellings[i.spelling];
}

// The order in which the names of both parts take the file's room, the first to
// take it first; where the file is full, the cut runs from the end of it. One
// order of evidence decides across both parts: the attested
// (NameEntry::attested: two name sources, a graded source or a ranking give it
// as a name of its part) before every other; then the kind of commonness
// (Commonness), the commonest first; within a kind, the spellings a reading
// lists on the grid's first two screens (kTwoScreens) before those further
// down, so that the room goes to more readings before a reading's far end;
// then the commonest first (NameEntry::common, then the cost). Names of one
// turn take the room spread evenly over their readings in kana order, so that
// a room that ends among them leaves out as many from the end of the kana as
// from its start, not every such name from ハ on.
std::vector<Item> admissionOrder(const QList<Reading> (&merged)[2]) {
  using Turn = std::tuple<bool, int, bool, int, int>;
  std::vector<std::pair<Turn, Item>> items;
  for (int p = 0; p < 2; ++p)
    for (qsizetype r = 0; r < merged[p].size(); ++r) {
      const Reading& reading = merged[p][r];
      for (qsizetype s = 0; s < reading.spellings.size(); ++s) {
        const NameEntry& e = reading.spellings[s];
        items.push_back(
            {Turn(!e.attested, commonnessOf(e.common), s >= kTwoScreens, e.common, e.cost), Item{p, r, s}});
      }
    }
  // Readings run in kana order within each part, the family names' first.
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Item> order;
  order.reserve(items.size());
  for (auto run = items.begin(); run != items.end();) {
    const auto end = std::find_if(run, items.end(), [&](const auto& i) { return i.first != run->first; });
    const auto n = quint32(end - run);
    int bits = 0;
    while ((quint32(1) << bits) < n) ++bits;
    std::vector<std::pair<quint32, Item>> spread;
    for (quint32 i = 0; i < n; ++i) spread.push_back({spreadKey(i, bits), run[i].second});
    std::sort(spread.begin(), spread.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, item] : spread) order.push_back(item);
    run = end;
  }
  return order;
}

// The head-kanji slot a spelling is filed under: that of its first character.
int headKanjiSlotOf(Part part, const NameEntry& e) {
  return HeadKanjiSlot(part, cp932::asc(e.spelling.front()));
}
int headKanjiSlotOf(int part, const NameEntry& e) {
  return headKanjiSlotOf(part == 0 ? Part::Family : Part::Given, e);
}

// Admits the names of both parts one by one in their order (admissionOrder)
// while the readers' tables, the digit fields and the file's positions
// (`maxBytes`) hold them; the readings kept go into each part's tree, and a
// slot of the head-kanji index lists the first 999 of its names to come. A
// spelling the file has no room to list under its reading stays under its
// first kanji alone where its reading is in the file and the room left takes
// its pointer (its record stands beyond what the 7-digit fields reach).
void admit(QList<Reading> (&merged)[2], PartPlan* parts[2], PartReport* reports[2], qint64 maxBytes) {
  const std::vector<Item> items = admissionOrder(merged);

  Admission use[2];
  std::map<QString, Reading> kept[2];
  // The header; what only the header's numbers and the head-kanji pointer lists
  // reach (the head-kana tables, the records of the spellings kept under their
  // first kanji alone, the head-kanji slot tables) stands beyond what the
  // 7-digit fields reach and takes none of it.
  qint64 bytes = kFirstDataPos - 1;
  for (const Item& i : items) {
    const NameEntry& e = entryOf(merged, i);
    Admission& a = use[i.part];
    auto cut = [&](const QString& why) { reports[i.part]->cuts.append(CutName{why, e}); };
    if (auto r = a.refused.find(e.reading); r != a.refused.end()) {
      cut(r->second);
      continue;
    }
    const bool fresh = !kept[i.part].count(e.reading);
    qint64 need = 0;
    if (fresh) {
      const QString why = treeRoom(a, e.reading, need);
      if (!why.isEmpty()) {
        a.refused[e.reading] = why;
        cut(why);
        continue;
      }
    }
    const int slot = headKanjiSlotOf(i.part, e);
    const bool listed = slot && a.slotNames[slot] < kMaxCount;
    need += kSlot + (listed ? kNumberStep : 0);
    if (bytes + need > maxBytes) {
      // No room under its reading: its pointer alone, where the index lists it.
      if (fresh || !listed || bytes + kNumberStep > maxBytes) {
        cut(kFileFull);
        continue;
      }
      bytes += kNumberStep;
      ++a.slotNames[slot];
      kept[i.part][e.reading].indexed.append(e);
      continue;
    }
    bytes += need;
    if (listed) ++a.slotNames[slot];
    if (fresh) takeIntoTree(a, e.reading);
    Reading& r = kept[i.part][e.reading];
    r.text = e.reading;
    r.spellings.append(e);
    if (slot && !listed) r.unindexed.insert(e.spelling);
  }

  for (int p = 0; p < 2; ++p) {
    PartPlan& plan = *parts[p];
    PartReport& report = *reports[p];
    plan.readings = std::move(kept[p]);
    // Within a reading, the spellings run in the order of evidence, whichever took the room first.
    for (auto& [text, r] : plan.readings) {
      inOrderOfEvidence(r.spellings);
      inOrderOfEvidence(r.indexed);
    }
    for (auto& [text, r] : plan.readings)
      plan.tree[levelKana(text, 0)][levelKana(text, 1)][levelKana(text, 2)].append(&r);
    for (auto& [head, second] : plan.tree)
      for (auto& [k2, third] : second)
        for (auto& [k3, list] : third)
          std::sort(list.begin(), list.end(),
                    [](const Reading* a, const Reading* b) { return a->text < b->text; });
    report.headKana = int(plan.tree.size());
    report.readingsOut = int(plan.readings.size());
    for (const auto& [text, r] : plan.readings) {
      report.spellingsOut += int(r.spellings.size());
      QStringList& spellings = report.spellings[text];
      for (const NameEntry& e : r.spellings) {
        ++report.spellingsByEvidence[e.evidence];
        spellings << e.spelling;
      }
      for (const NameEntry& e : r.indexed) report.underHeadKanji[text] << e.spelling;
    }
  }
}

class Layout {
 public:
  qint64 next = kFirstDataPos;
  QList<std::pair<qint64, Variant>> values;

  qint64 take(qint64 bytes) {
    const qint64 at = next;
    next += bytes;
    return at;
  }
  void put(qint64 pos, Variant v) { values.append({pos, std::move(v)}); }
};

// Places the tables of a part's kana tree below its head kana, its reading
// records and their runs of spellings: what the 7-digit fields point at.
void placeRuns(PartPlan& part, Layout& out) {
  // Positions of every table first, then the records that point at them.
  for (auto& [head, second] : part.tree) part.secondTable[head] = out.take(kSlot * qint64(second.size()));
  for (auto& [head, second] : part.tree)
    for (auto& [k2, third] : second) part.thirdTable[{head, k2}] = out.take(kSlot * qint64(third.size()));
  for (auto& [head, second] : part.tree)
    for (auto& [k2, third] : second)
      for (auto& [k3, list] : third) {
        part.readingRun[{head, k2, k3}] = out.next;
        for (Reading* r : list) r->recordPos = out.take(kSlot);
      }
  for (auto& [head, second] : part.tree)
    for (auto& [k2, third] : second)
      for (auto& [k3, list] : third)
        for (Reading* r : list) r->spellingPos = out.take(kSlot * qint64(r->spellings.size()));
}

// Files a part's spellings under the head-kanji slot of their first character,
// in the tree's order: those of the readings' runs, and those kept under their
// first kanji alone.
void fileUnderHeadKanji(PartPlan& part, namedict::Part which, PartReport& report) {
  for (auto& [head, second] : part.tree)
    for (auto& [k2, third] : second)
      for (auto& [k3, list] : third)
        for (const Reading* r : list) {
          for (qsizetype s = 0; s < r->spellings.size(); ++s) {
            const NameEntry& e = r->spellings[s];
            const int k = headKanjiSlotOf(which, e);
            if (!k)
              ++report.withoutHeadKanjiSlot;
            else if (r->unindexed.contains(e.spelling))
              report.cuts.append(CutName{kNoSlotRoom, e});
            else
              part.headKanji[k].append({r, s, false});
          }
          for (qsizetype s = 0; s < r->indexed.size(); ++s)
            part.headKanji[headKanjiSlotOf(which, r->indexed[s])].append({r, s, true});
        }
  // Each list runs in the order of evidence (the admission kept its 999 best).
  for (auto& [k, records] : part.headKanji)
    sortByEvidence(records, [](const IndexedRecord& r) -> const NameEntry& { return r.name(); });
  report.headKanjiSlots = int(part.headKanji.size());
}

// Places the pointer lists of a part's head-kanji index (a slot's 7-digit field
// points at its list).
void placeLists(PartPlan& part, Layout& out) {
  for (auto& [k, records] : part.headKanji) part.lists[k] = out.take(kNumberStep * qint64(records.size()));
}

// Places what only numbers reach, beyond the 7-digit fields' reach: a part's
// head-kana table and the slots of its head-kanji index (the header's numbers
// locate them; a slot for every slot number the rule can give, so that any slot
// read lands inside the index), and the records of the spellings kept under
// their first kanji alone (their pointers locate them).
void placeBeyond(PartPlan& part, namedict::Part which, Layout& out) {
  part.root = out.take(kNumberStep + kSlot * qint64(part.tree.size()));
  for (auto& [text, r] : part.readings) r.indexedPos = out.take(kSlot * qint64(r.indexed.size()));
  part.base = out.take(kSlot * (highestHeadKanjiSlot(which) + 1));
}

// Writes every record of a part where it was placed.
void writePart(const PartPlan& part, Layout& out) {
  out.put(part.root, double(part.tree.size()));
  int i = 0;
  for (const auto& [head, second] : part.tree) {
    const qint64 secondAt = part.secondTable.at(head);
    out.put(part.root + kNumberStep + kSlot * i++, treeRecord(head, qint64(second.size()), secondAt));
    int j = 0;
    for (const auto& [k2, third] : second) {
      const qint64 thirdAt = part.thirdTable.at({head, k2});
      out.put(secondAt + kSlot * j++, treeRecord(k2, qint64(third.size()), thirdAt));
      int m = 0;
      for (const auto& [k3, list] : third) {
        out.put(thirdAt + kSlot * m++, treeRecord(k3, list.size(), part.readingRun.at({head, k2, k3})));
        for (const Reading* r : list) {
          out.put(r->recordPos, r->text + u' ' + digits(r->spellings.size(), kCountDigits) + u' ' +
                                    digits(r->spellingPos, kPosDigits));
          for (qsizetype s = 0; s < r->spellings.size(); ++s)
            out.put(r->spellingPos + kSlot * s,
                    r->spellings[s].spelling + u' ' + digits(r->recordPos, kPosDigits));
          for (qsizetype s = 0; s < r->indexed.size(); ++s)
            out.put(r->indexedPos + kSlot * s,
                    r->indexed[s].spelling + u' ' + digits(r->recordPos, kPosDigits));
        }
      }
    }
  }
  for (const auto& [k, records] : part.headKanji) {
    const qint64 list = part.lists.at(k);
    for (qsizetype n = 0; n < records.size(); ++n) out.put(list + kNumberStep * n, double(records[n].pos()));
    out.put(part.base + kSlot * k, digits(records.size(), kCountDigits) + u' ' + digits(list, kPosDigits));
  }
}

}  // namespace

QByteArray layOutNameDictionary(const QList<NameEntry>& family, const QList<NameEntry>& given,
                                DictionaryReport* report, qint64 maxBytes) {
  DictionaryReport local;
  DictionaryReport& r = report ? *report : local;
  r = DictionaryReport{};
  PartPlan familyPart, givenPart;
  QList<Reading> merged[2] = {mergeNames(family, r.family), mergeNames(given, r.given)};
  PartPlan* parts[2] = {&familyPart, &givenPart};
  PartReport* reports[2] = {&r.family, &r.given};
  const namedict::Part which[2] = {namedict::Part::Family, namedict::Part::Given};
  const qint64 reach = std::min<qint64>(maxBytes, kMaxPos);
  admit(merged, parts, reports, reach);
  Layout out;
  // Below the 7-digit fields' reach: both parts' trees below their head kana
  // with their readings and runs of spellings, then the index's pointer lists.
  // Beyond it, what only the header's numbers and the pointer lists locate: the
  // head-kana tables, the spellings kept under their first kanji alone, the slots.
  for (int p = 0; p < 2; ++p) placeRuns(*parts[p], out);
  for (int p = 0; p < 2; ++p) fileUnderHeadKanji(*parts[p], which[p], *reports[p]);
  for (int p = 0; p < 2; ++p) placeLists(*parts[p], out);
  r.fieldBytes = out.next - 1;
  for (int p = 0; p < 2; ++p) placeBeyond(*parts[p], which[p], out);
  for (int p = 0; p < 2; ++p) writePart(*parts[p], out);
  out.put(kFamilyTreeRoot, double(familyPart.root));
  out.put(kFamilyHeadKanjiBase, double(familyPart.base));
  out.put(kGivenTreeRoot, double(givenPart.root));
  out.put(kGivenHeadKanjiBase, double(givenPart.base));
  out.put(kOrderNotePos, kOrderNote);
  for (PartReport* p : {&r.family, &r.given})
    sortByEvidence(p->cuts, [](const CutName& c) -> const NameEntry& { return c.name; });
  if (r.fieldBytes > reach) {  // the admission's count of bytes was wrong
    r.error = QStringLiteral("the names need %1 bytes; positions of 7 digits reach %2")
                  .arg(r.fieldBytes)
                  .arg(reach);
    return {};
  }
  r.roomLeft = reach - r.fieldBytes;
  QByteArray file(out.next - 1, '\0');
  for (const auto& [pos, v] : out.values) {
    const QByteArray bytes = SerializedFile::serialize(v);
    std::copy(bytes.begin(), bytes.end(), file.begin() + (pos - 1));
  }
  r.bytes = file.size();
  return file;
}

QString cutSummary(const QList<CutName>& cuts, int examples) {
  QMap<QString, QStringList> byReason;
  QMap<QString, int> counts;
  for (const CutName& c : cuts) {
    ++counts[c.reason];
    QStringList& list = byReason[c.reason];
    if (list.size() < examples) list << QStringLiteral("%1 %2").arg(c.name.spelling, c.name.reading);
  }
  QString text;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    text +=
        QStringLiteral("    %1: %2 (%3)\n").arg(it.key()).arg(it.value()).arg(byReason[it.key()].join(u", "));
  return text;
}

}  // namespace namedict
