/*
 * Turns a kana reading into kanji candidates from the reading-to-kanji tables and tests town names
 * against them. Each look-up starts at the record of the reading's first kana and walks its
 * second-kana records. splits cuts the reading by a fixed table of part lengths, looks each part
 * up exactly, and fills one list per part position. KanjiFinder puts a per-table cache in front of
 * those look-ups. TownNameMatcher turns the lists into sorted sets of single characters, so that a
 * name is tested by binary search.
 */
#include "controls/address/KanjiCandidates.h"

#include <algorithm>
#include <functional>

namespace address {

namespace {

enum class Member { One, Two, Three, Exact };

void append(QStringList& list, const QString& kanji) {
  if (list.size() < kCandidateBound) list.append(kanji);
}

QStringList find(const KanaKanjiTables& t, QStringView reading, Member m) {
  QStringList found;
  // The head is found by the first kana alone; an empty reading, or one whose first kana has no
  // head, gives an empty list.
  const lookupdata::KanaKanjiHead* head = reading.isEmpty() ? nullptr : t.findHead(reading.left(1));
  if (!head) return found;
  const QString dash = QStringLiteral("-");
  // Records are keyed by the second kana, with "-" for those of a head alone. ミナミ under Three
  // walks head ミ, key ナ, and keeps the readings that begin with ミナミ; ミ under Exact walks the "-"
  // records.
  const QString key = m == Member::One || (m == Member::Exact && reading.size() == 1)
                          ? dash
                          : (reading.size() > 1 ? reading.mid(1, 1).toString() : QString());
  bool taken = false;
  for (const lookupdata::KanaKanjiSecond& s : t.secondsOf(*head)) {
    if (s.kana != key) {
      // The records of one key stand together; the exact look-up of a one-kana
      // reading goes on through every "-" record of the head.
      if (taken && !(m == Member::Exact && key == dash)) break;
      continue;
    }
    taken = true;
    for (const lookupdata::KanaKanjiReading& r : t.readingsOf(s)) {
      const bool passes = m == Member::One || m == Member::Two ||
                          (m == Member::Three && QStringView(r.reading).startsWith(reading)) ||
                          (m == Member::Exact && r.reading == reading);
      if (passes) append(found, r.kanji);
    }
    // An exact look-up with a second-kana key stops after the first record carrying that key.
    if (m == Member::Exact && key != dash) break;
  }
  return found;
}

// The cuts tried for a reading of n kana: part lengths, in the order tried.
struct Cuts {
  std::vector<std::vector<int>> two, three;
};

const Cuts& cutsFor(int n) {
  static const Cuts table[9] = {
      {},
      {},
      {{{1, 1}}, {}},
      {{{2, 1}, {1, 2}}, {{1, 1, 1}}},
      {{{3, 1}, {2, 2}, {1, 3}}, {{2, 1, 1}, {1, 2, 1}, {1, 1, 2}}},
      {{{3, 2}, {2, 3}}, {{2, 2, 1}, {2, 1, 2}, {1, 2, 2}}},
      {{{3, 3}}, {{3, 2, 1}, {3, 1, 2}, {2, 2, 2}, {2, 1, 3}, {2, 3, 1}, {1, 3, 2}, {1, 2, 3}}},
      {{}, {{3, 3, 1}, {3, 2, 2}, {3, 1, 3}, {2, 3, 2}, {2, 2, 3}, {1, 3, 3}}},
      {{}, {{3, 3, 2}, {3, 2, 3}, {2, 3, 3}}},
  };
  // Lengths below 2 or above 8 get no cuts, and each part is one to three kana: 4 kana try 3+1,
  // 2+2, 1+3 and then 2+1+1, 1+2+1, 1+1+2.
  return table[std::clamp(n, 0, 8)];
}

using LookUp = std::function<QStringList(Member, QStringView)>;

// The parts of a cut each have kanji: every part's kanji go to its list. A cut
// with a part that has none adds nothing.
void addCut(const LookUp& find, QStringView reading, const std::vector<int>& lengths,
            std::initializer_list<QStringList*> lists) {
  std::vector<QStringList> parts;
  int at = 0;
  for (int len : lengths) {
    // Each part is looked up exactly; the first part with no kanji abandons the cut before any
    // list is touched.
    QStringList found = find(Member::Exact, reading.mid(at, len));
    if (found.isEmpty()) return;
    parts.push_back(std::move(found));
    at += len;
  }
  size_t i = 0;
  for (QStringList* list : lists)
    for (const QString& k : parts[i++]) append(*list, k);
}

KanjiCandidates splits(const LookUp& find, QStringView reading) {
  KanjiCandidates c;
  const int n = int(reading.size());
  if (n < 1 || n > 8) return c;
  // Readings of one to three kana also get whole-reading candidates; longer readings get only the
  // cuts.
  if (n == 1) c.OnePartKanji = find(Member::One, reading);
  if (n == 2) c.OnePartKanji = find(Member::Two, reading);
  if (n == 3) c.OnePartKanji = find(Member::Three, reading);
  const Cuts& cuts = cutsFor(n);
  for (const auto& cut : cuts.two) addCut(find, reading, cut, {&c.TwoPartKanji1, &c.TwoPartKanji2});
  for (const auto& cut : cuts.three)
    addCut(find, reading, cut, {&c.ThreePartKanji1, &c.ThreePartKanji2, &c.ThreePartKanji3});
  return c;
}

}  // namespace

QStringList FindKanjiForReading1(const KanaKanjiTables& t, QStringView reading) {
  return find(t, reading, Member::One);
}
QStringList FindKanjiForReading2(const KanaKanjiTables& t, QStringView reading) {
  return find(t, reading, Member::Two);
}
QStringList FindKanjiForReading3(const KanaKanjiTables& t, QStringView reading) {
  return find(t, reading, Member::Three);
}
QStringList FindKanjiForReading(const KanaKanjiTables& t, QStringView reading) {
  return find(t, reading, Member::Exact);
}

KanjiCandidates SearchTownKanjiBySplits(const KanaKanjiTables& t, QStringView reading) {
  return splits([&t](Member m, QStringView part) { return find(t, part, m); }, reading);
}

KanjiCandidates KanjiFinder::SearchTownKanjiBySplits(const std::shared_ptr<const KanaKanjiTables>& table,
                                                     QStringView reading) {
  // A different table, or none, drops every remembered look-up.
  if (table != table_) {
    table_ = table;
    found_.clear();
  }
  if (!table_) return {};
  // The parts are few (one to three kana) and come back keystroke after
  // keystroke; what the table gives for one stays the same.
  if (found_.size() > kRemembered) found_.clear();
  return splits(
      [this](Member m, QStringView part) {
        // The key is the look-up kind's number in front of the part, so one part looked up as One
        // and as Exact is remembered apart.
        const QString key = QString::number(int(m)) + part.toString();
        auto it = found_.constFind(key);
        if (it == found_.cend()) it = found_.insert(key, find(*table_, part, m));
        return *it;
      },
      reading);
}

namespace {
// Only one-character candidates enter a set, sorted and without duplicates, as binary_search
// needs.
std::vector<char16_t> unitsOf(const QStringList& list) {
  std::vector<char16_t> units;
  for (const QString& k : list)
    if (k.size() == 1) units.push_back(k[0].unicode());
  std::sort(units.begin(), units.end());
  units.erase(std::unique(units.begin(), units.end()), units.end());
  return units;
}
bool has(const std::vector<char16_t>& set, QChar ch) {
  return std::binary_search(set.begin(), set.end(), ch.unicode());
}
}  // namespace

TownNameMatcher::TownNameMatcher(const KanjiCandidates& c)
    : one_(unitsOf(c.OnePartKanji)),
      two1_(unitsOf(c.TwoPartKanji1)),
      two2_(unitsOf(c.TwoPartKanji2)),
      three1_(unitsOf(c.ThreePartKanji1)),
      three2_(unitsOf(c.ThreePartKanji2)),
      three3_(unitsOf(c.ThreePartKanji3)) {
  std::vector<char16_t> lead = one_;
  // Two-part first characters may lead only when second parts have candidates, and three-part
  // first characters only when both later parts do, since matches needs every part.
  if (!two2_.empty()) lead.insert(lead.end(), two1_.begin(), two1_.end());
  if (!three2_.empty() && !three3_.empty()) lead.insert(lead.end(), three1_.begin(), three1_.end());
  std::sort(lead.begin(), lead.end());
  lead.erase(std::unique(lead.begin(), lead.end()), lead.end());
  lead_ = std::move(lead);
}

bool TownNameMatcher::canLead(QChar ch) const { return has(lead_, ch); }

bool TownNameMatcher::matches(QStringView name) const {
  if (name.isEmpty()) return false;
  if (has(one_, name[0])) return true;
  if (name.size() >= 2 && has(two1_, name[0]) && has(two2_, name[1])) return true;
  return name.size() >= 3 && has(three1_, name[0]) && has(three2_, name[1]) && has(three3_, name[2]);
}

}  // namespace address
