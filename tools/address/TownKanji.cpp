#include "tools/address/TownKanji.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <span>

#include "controls/address/AddressText.h"
#include "controls/address/KanjiCandidates.h"
#include "controls/address/TownMatching.h"
#include "tools/kanjitable/KanjiReadings.h"

namespace addressdata {

namespace {

bool isKana(QChar c) { return (c >= u'ぁ' && c <= u'ゖ') || (c >= u'ァ' && c <= u'ヺ') || c == u'ー'; }
bool isKanji(QChar c) { return (c >= u'\x4E00' && c <= u'\x9FFF') || (c >= u'\x3400' && c <= u'\x4DBF'); }

}  // namespace

std::vector<std::pair<QString, QChar>> alignTownName(const QString& name, const QString& reading,
                                                     const QHash<QChar, QStringList>& kanjiReadings,
                                                     int depth, bool kanjiOnly) {
  std::vector<std::pair<QString, QChar>> pairs;
  qsizetype at = 0;
  QChar previous;
  for (int i = 0; i < depth && i < name.size() && at < reading.size(); ++i) {
    QChar c = name[i];
    if (c == u'々') c = previous;
    if (isKana(c)) {
      QString k = kanjitable::katakanaOf(QString(c));
      if (c == u'ヶ' || c == u'ケ') k = u"ケ"_qs;
      const QChar r = reading[at];
      const bool small = c == u'ヶ' && (r == u'ガ' || r == u'カ' || r == u'ケ' || r == u'ゲ');
      if (r != k[0] && !small) break;
      if (!kanjiOnly) pairs.push_back({QString(r), c});
      ++at;
      previous = c;
      continue;
    }
    if (!isKanji(c)) break;
    QString best;
    for (const QString& base : kanjiReadings.value(c))
      for (const QString& form : kanjitable::readingFormsInWord(base, i == 0))
        if (form.size() > best.size() && QStringView(reading).mid(at).startsWith(form)) best = form;
    if (best.isEmpty()) break;
    pairs.push_back({best, c});
    at += best.size();
    previous = c;
  }
  return pairs;
}

namespace {

// The pairs of the cuts of a whole reading into two or three parts of one to
// three kana: the first parts those of the name's first characters (`pieces`,
// from its alignment), the last part the rest of the reading.
void addCutPairs(const QString& name, const QString& reading,
                 const std::vector<kanjitable::AlignedPiece>& pieces,
                 std::map<std::pair<QString, QChar>, int>& counts) {
  const qsizetype n = reading.size();
  if (n > 8) return;
  // A name of one character: its reading whole (the whole-reading look-up).
  if (name.size() == 1 && n <= 3) ++counts[{reading, name[0]}];
  qsizetype at = 0;
  for (size_t k = 1; k <= 2 && qsizetype(k) < name.size() && k <= pieces.size(); ++k) {
    at += pieces[k - 1].second.size();
    const QString rest = reading.mid(at);
    if (rest.isEmpty() || rest.size() > 3) continue;
    bool fits = true;
    for (size_t i = 0; i < k; ++i) fits = fits && pieces[i].second.size() <= 3;
    if (!fits) continue;
    for (size_t i = 0; i < k; ++i) ++counts[{pieces[i].second, pieces[i].first}];
    ++counts[{rest, name[qsizetype(k)]}];
  }
}

}  // namespace

std::vector<KanjiPair> learnTownKanji(const AddressModel& model,
                                      const QHash<QChar, QStringList>& kanjiReadings, TownKanjiReport& report,
                                      TownKanjiLearning learning) {
  const bool whole = learning == TownKanjiLearning::WholeReadings;
  std::map<std::pair<QString, QChar>, int> counts;
  for (const auto& [p, list] : model.prefectures)
    for (const Municipality& m : list)
      for (const Town& t : m.towns) {
        if (t.plainName.isEmpty() || t.reading.isEmpty()) continue;
        ++report.towns;
        const auto pairs = alignTownName(t.plainName, t.reading, kanjiReadings, 3, !whole);
        if (!pairs.empty()) ++report.alignedTowns;
        for (const auto& pr : pairs) ++counts[pr];
        if (!whole) continue;
        // The cuts of the whole reading: from the whole name's alignment, or where
        // it has none, from its first characters', the rest of the reading going to
        // the character after them.
        std::vector<kanjitable::AlignedPiece> pieces;
        if (const auto aligned = kanjitable::alignWithReading(t.plainName, t.reading, kanjiReadings))
          pieces = *aligned;
        else
          for (const auto& [part, c] : pairs) pieces.push_back({c, part});
        addCutPairs(t.plainName, t.reading, pieces, counts);
      }
  std::vector<KanjiPair> out;
  for (const auto& [pr, n] : counts) out.push_back({pr.first, pr.second, n});
  std::stable_sort(out.begin(), out.end(),
                   [](const KanjiPair& a, const KanjiPair& b) { return a.count > b.count; });
  report.pairs = int(out.size());
  return out;
}

TownsFound townsFoundByReading(const AddressModel& model, const lookupdata::KanaKanjiTable& table) {
  TownsFound found;

  // The towns a typed reading finds depend on the reading alone: each reading's
  // candidates are worked out once.
  QHash<QString, std::shared_ptr<const address::TownNameMatcher>> matchers;
  auto matcherOf = [&](const QString& reading) {
    auto it = matchers.constFind(reading);
    if (it == matchers.cend())
      it = matchers.insert(reading, std::make_shared<const address::TownNameMatcher>(
                                        address::SearchTownKanjiBySplits(table, reading)));
    return *it;
  };
  for (const auto& [p, list] : model.prefectures)
    for (const Municipality& m : list)
      for (size_t i = 0; i < m.towns.size(); ++i) {
        const Town& t = m.towns[i];
        if (t.floorCount > 1) i += size_t(t.floorCount - 1);  // a building once, by its own record
        if (t.plainName.isEmpty() || t.reading.isEmpty() || t.reading.size() > 8) continue;
        ++found.towns;
        if (matcherOf(t.reading)->matches(t.name)) ++found.byWholeReading;
        bool atPrefix = false;
        for (qsizetype k = 1; k <= t.reading.size() && !atPrefix; ++k)
          atPrefix = matcherOf(t.reading.left(k))->matches(t.name);
        if (atPrefix) ++found.atSomePrefix;
        const QChar first = t.plainName.front();
        if ((first >= u'ぁ' && first <= u'ゖ') || (first >= u'ァ' && first <= u'ヺ')) {
          ++found.kanaFirst;
          if (!atPrefix) ++found.kanaFirstNeverFound;
        }
      }
  return found;
}

}  // namespace addressdata
