#include "tools/address/TownKanji.h"

#include <algorithm>
#include <map>

#include "tools/kanjitable/KanjiReadings.h"

namespace addressdata {

namespace {

bool isKana(QChar c) { return (c >= u'ぁ' && c <= u'ゖ') || (c >= u'ァ' && c <= u'ヺ') || c == u'ー'; }
bool isKanji(QChar c) { return (c >= u'\x4E00' && c <= u'\x9FFF') || (c >= u'\x3400' && c <= u'\x4DBF'); }

}  // namespace

std::vector<std::pair<QString, QChar>> alignTownName(const QString& name, const QString& reading,
                                                     const QHash<QChar, QStringList>& kanjiReadings,
                                                     int depth) {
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

std::vector<KanjiPair> learnTownKanji(const AddressModel& model,
                                      const QHash<QChar, QStringList>& kanjiReadings,
                                      TownKanjiReport& report) {
  std::map<std::pair<QString, QChar>, int> counts;
  for (const auto& [p, list] : model.prefectures)
    for (const Municipality& m : list)
      for (const Town& t : m.towns) {
        if (t.plainName.isEmpty() || t.reading.isEmpty()) continue;
        ++report.towns;
        const auto pairs = alignTownName(t.plainName, t.reading, kanjiReadings);
        if (!pairs.empty()) ++report.alignedTowns;
        for (const auto& pr : pairs) ++counts[pr];
      }
  std::vector<KanjiPair> out;
  for (const auto& [pr, n] : counts) out.push_back({pr.first, pr.second, n});
  std::stable_sort(out.begin(), out.end(),
                   [](const KanjiPair& a, const KanjiPair& b) { return a.count > b.count; });
  report.pairs = int(out.size());
  return out;
}

}  // namespace addressdata
