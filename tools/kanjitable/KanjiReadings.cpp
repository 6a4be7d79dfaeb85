#include "tools/kanjitable/KanjiReadings.h"

#include <zlib.h>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace kanjitable {

namespace {

// The voiced forms of a kana (カ: ガ; ハ: バ, パ), as a reading sounds inside a word.
QString voiced(QChar c) {
  static const QString plain = QStringLiteral(u"カキクケコサシスセソタチツテトハヒフヘホ");
  static const QString voicedForms = QStringLiteral(u"ガギグゲゴザジズゼゾダヂヅデドバビブベボ");
  static const QString semi = QStringLiteral(u"パピプペポ");
  const qsizetype i = plain.indexOf(c);
  if (i < 0) return {};
  QString out(voicedForms[i]);
  if (i >= 15) out += semi[i - 15];
  return out;
}

bool isKana(QChar c) { return (c >= u'ぁ' && c <= u'ゖ') || (c >= u'ァ' && c <= u'ヺ') || c == u'ー'; }

}  // namespace

bool loadKanjiReadings(const QString& path, QHash<QChar, QStringList>& readings, QString& error,
                       QSet<QChar>* nameKanji) {
  gzFile in = gzopen(QFile::encodeName(path).constData(), "rb");
  if (!in) {
    error = QStringLiteral("cannot read %1").arg(path);
    return false;
  }
  QByteArray xml;
  char buffer[1 << 16];
  int n;
  while ((n = gzread(in, buffer, sizeof buffer)) > 0) xml.append(buffer, n);
  gzclose(in);
  static const QRegularExpression reading(
      QStringLiteral("<(?:reading r_type=\"(ja_on|ja_kun)\"|nanori)>([^<]+)</"));
  static const QRegularExpression grade(QStringLiteral("<grade>(\\d+)</grade>"));
  const QString text = QString::fromUtf8(xml);
  qsizetype at = 0;
  const QString open = QStringLiteral("<literal>");
  while (true) {
    const qsizetype lit = text.indexOf(open, at);
    if (lit < 0 || lit + open.size() >= text.size()) break;
    const qsizetype body = lit + open.size() + 1;
    const qsizetype next = text.indexOf(QStringLiteral("</character>"), body);
    const QChar kanji = text[lit + open.size()];
    if (kanji.isSurrogate()) {  // outside the code page: in no name of the files
      at = body;
      continue;
    }
    const QStringView entry = QStringView(text).mid(body, next < 0 ? -1 : next - body);
    if (nameKanji) {
      const auto g = grade.match(entry);
      if (g.hasMatch() && g.capturedView(1).toInt() <= 10) nameKanji->insert(kanji);
    }
    QStringList& list = readings[kanji];
    auto it = reading.globalMatch(entry);
    while (it.hasNext()) {
      QString r = it.next().captured(2);
      r.remove(u'-');
      const qsizetype dot = r.indexOf(u'.');
      for (const QString& form : {QString(r).remove(u'.'), dot < 0 ? QString() : r.left(dot)}) {
        const QString k = katakanaOf(form);
        if (!k.isEmpty() && !list.contains(k)) list.append(k);
      }
    }
    if (next < 0) break;
    at = next;
  }
  if (readings.isEmpty()) {
    error = QStringLiteral("%1 holds no kanji").arg(path);
    return false;
  }
  return true;
}

QString katakanaOf(const QString& text) {
  QString out = text;
  for (QChar& c : out)
    if (c.unicode() >= 0x3041 && c.unicode() <= 0x3096) c = QChar(c.unicode() + 0x60);
  return out;
}

QStringList readingFormsInWord(const QString& reading, bool first) {
  QStringList forms{reading};
  if (!first)
    for (QChar v : voiced(reading[0])) forms << QString(v) + reading.mid(1);
  const int n = int(forms.size());
  for (int i = 0; i < n; ++i) {
    const QString& f = forms[i];
    if (f.size() > 1 && QStringLiteral("ツチキクリ").contains(f.back())) forms << f.chopped(1) + u'ッ';
  }
  // Japan Post and the name lists write ヂ and ヅ as ジ and ズ in many names.
  for (int i = 0; i < int(forms.size()); ++i) {
    QString f = forms[i];
    if (f.contains(u'ヂ') || f.contains(u'ヅ')) forms << f.replace(u'ヂ', u'ジ').replace(u'ヅ', u'ズ');
  }
  return forms;
}

std::optional<std::vector<AlignedPiece>> alignWithReading(QStringView written, QStringView reading,
                                                          const QHash<QChar, QStringList>& kanjiReadings) {
  const qsizetype n = written.size(), m = reading.size();
  // dead[i * (m + 1) + j]: the rest from character i and reading position j was
  // tried and does not align.
  std::vector<bool> dead(size_t((n + 1) * (m + 1)), false);
  std::vector<AlignedPiece> pieces;
  // What character i may read as, given the characters before it.
  auto choices = [&](qsizetype i) {
    QStringList out;
    QChar c = written[i];
    if (c == u'々' && i > 0) c = written[i - 1];
    if ((c == u'ゝ' || c == u'ゞ' || c == u'ヽ' || c == u'ヾ') && i > 0 && isKana(written[i - 1])) {
      const QString before = katakanaOf(QString(written[i - 1]));
      out << before;
      if (c == u'ゞ' || c == u'ヾ') out << voiced(before[0]);
      return out;
    }
    // The small ヶ, and the ケ that stands for it in many names (霞ケ関 カスミガセキ).
    if (c == u'ヶ' || c == u'ヵ' || c == u'ケ') return QStringList{u"ケ"_qs, u"カ"_qs, u"ガ"_qs};
    if (isKana(c)) return QStringList{katakanaOf(QString(c))};
    for (const QString& base : kanjiReadings.value(c))
      for (const QString& form : readingFormsInWord(base, i == 0))
        if (!out.contains(form)) out << form;
    // Longest first, so that the first way found gives the earlier characters
    // the longest readings.
    std::stable_sort(out.begin(), out.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return out;
  };
  std::function<bool(qsizetype, qsizetype)> go = [&](qsizetype i, qsizetype j) -> bool {
    if (i == n) return j == m;
    if (dead[size_t(i * (m + 1) + j)]) return false;
    for (const QString& form : choices(i)) {
      if (form.isEmpty() || !reading.mid(j).startsWith(form)) continue;
      pieces.push_back({written[i], form});
      if (go(i + 1, j + form.size())) return true;
      // An unwritten ノ after it, before the next character.
      if (i + 1 < n && j + form.size() < m && reading[j + form.size()] == u'ノ') {
        pieces.back().second += u'ノ';
        if (go(i + 1, j + form.size() + 1)) return true;
      }
      pieces.pop_back();
    }
    dead[size_t(i * (m + 1) + j)] = true;
    return false;
  };
  if (n == 0 || !go(0, 0)) return std::nullopt;
  return pieces;
}

}  // namespace kanjitable
