#include "tools/address/TownKanji.h"

#include <algorithm>
#include <map>

namespace addressdata {

namespace {

// The voiced forms of a kana (カ: ガ; ハ: バ, パ), as a reading sounds inside a name.
QString voiced(QChar c) {
  static const QString plain = u"カキクケコサシスセソタチツテトハヒフヘホ"_qs;
  static const QString voicedForms = u"ガギグゲゴザジズゼゾダヂヅデドバビブベボ"_qs;
  static const QString semi = u"パピプペポ"_qs;
  const qsizetype i = plain.indexOf(c);
  if (i < 0) return {};
  QString out(voicedForms[i]);
  if (i >= 15) out += semi[i - 15];
  return out;
}

// The forms a reading takes inside a name: itself; voiced at its start (not for
// the first character); its last kana shortened to ッ.
QStringList formsOf(const QString& reading, bool first) {
  QStringList forms{reading};
  if (!first)
    for (QChar v : voiced(reading[0])) forms << QString(v) + reading.mid(1);
  const int n = int(forms.size());
  for (int i = 0; i < n; ++i) {
    const QString& f = forms[i];
    if (f.size() > 1 && QStringLiteral("ツチキクリ").contains(f.back())) forms << f.chopped(1) + u'ッ';
  }
  // Japan Post writes ヂ and ヅ as ジ and ズ in many names.
  for (int i = 0; i < int(forms.size()); ++i) {
    QString f = forms[i];
    if (f.contains(u'ヂ') || f.contains(u'ヅ')) forms << f.replace(u'ヂ', u'ジ').replace(u'ヅ', u'ズ');
  }
  return forms;
}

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
      QString k = katakanaOf(QString(c));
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
      for (const QString& form : formsOf(base, i == 0))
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
