#include "controls/address/SpokenReading.h"

#include <array>
#include <vector>

#include "common/KanaAsTyped.h"

namespace address {

namespace {

constexpr char16_t kDot = u'・', kHalfDot = u'･';

bool isDot(QChar c) { return c == kDot || c == kHalfDot; }

// A digit in either width, and its value (-1 for none).
int digitOf(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'０' && u <= u'９') return u - u'０';
  return -1;
}

// A Latin letter in either width and case, as the full-width capital the
// address file writes it (Ｘ); a null character for any other.
QChar letterOf(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'A' && u <= u'Z') return QChar(char16_t(u'Ａ' + (u - u'A')));
  if (u >= u'a' && u <= u'z') return QChar(char16_t(u'Ａ' + (u - u'a')));
  if (u >= u'Ａ' && u <= u'Ｚ') return c;
  if (u >= u'ａ' && u <= u'ｚ') return QChar(char16_t(u'Ａ' + (u - u'ａ')));
  return {};
}

// The names a letter is said by (Ａ エー, Ｘ エックス).
const QStringList& letterNames(QChar letter) {
  static const std::array<QStringList, 26> names{{
      {u"エー"_qs, u"エイ"_qs},
      {u"ビー"_qs},
      {u"シー"_qs},
      {u"ディー"_qs, u"デー"_qs},
      {u"イー"_qs},
      {u"エフ"_qs},
      {u"ジー"_qs},
      {u"エイチ"_qs, u"エッチ"_qs},
      {u"アイ"_qs},
      {u"ジェー"_qs, u"ジェイ"_qs},
      {u"ケー"_qs, u"ケイ"_qs},
      {u"エル"_qs},
      {u"エム"_qs},
      {u"エヌ"_qs},
      {u"オー"_qs},
      {u"ピー"_qs},
      {u"キュー"_qs},
      {u"アール"_qs},
      {u"エス"_qs},
      {u"ティー"_qs, u"テー"_qs},
      {u"ユー"_qs},
      {u"ブイ"_qs, u"ヴィー"_qs},
      {u"ダブリュー"_qs, u"ダブリュ"_qs},
      {u"エックス"_qs},
      {u"ワイ"_qs},
      {u"ゼット"_qs, u"ゼッド"_qs, u"ズィー"_qs},
  }};
  return names[size_t(letterOf(letter).unicode() - u'Ａ')];
}

bool inRow(QChar c, char16_t first) {
  // The unvoiced kana of a row stand every second code (カ ガ キ ギ ...), but for
  // ツ, which follows the small ッ.
  static constexpr std::array<int, 5> kOffsets{0, 2, 4, 6, 8};
  static constexpr std::array<int, 5> kTaOffsets{0, 2, 5, 7, 9};
  const auto& offsets = first == u'タ' ? kTaOffsets : kOffsets;
  for (int o : offsets)
    if (c.unicode() == first + o) return true;
  return false;
}
bool isKaRow(QChar c) { return inRow(c, u'カ'); }
bool isSaRow(QChar c) { return inRow(c, u'サ'); }
bool isTaRow(QChar c) { return inRow(c, u'タ'); }
// ハ ヒ フ ヘ ホ stand three apart (ハ バ パ ヒ ビ ピ ...).
bool isHaRow(QChar c) {
  const int d = c.unicode() - u'ハ';
  return d >= 0 && d <= 12 && d % 3 == 0;
}
bool isPaRow(QChar c) {
  const int d = c.unicode() - u'パ';
  return d >= 0 && d <= 12 && d % 3 == 0;
}

// How the word before a kana may change it as it is said.
enum class Before { Nothing, Run, Nasal };

Before beforeOf(QStringView word) {
  if (word.endsWith(u'ッ')) return Before::Run;
  if (word.endsWith(u'ン')) return Before::Nasal;
  return Before::Nothing;
}

// Whether the reading's kana `written` may be typed as `typed` after a word that
// ends as `before` says: ホ as ポ after a run, カ as ガ, サ as ザ, ハ as バ after ン.
bool saidAs(QChar written, QChar typed, Before before) {
  if (kanaAsTyped(written) == kanaAsTyped(typed)) return true;
  if (before == Before::Run) return isHaRow(written) && typed.unicode() == written.unicode() + 2;
  if (before == Before::Nasal)
    return (isKaRow(written) || isSaRow(written) || isHaRow(written)) &&
           typed.unicode() == written.unicode() + 1;
  return false;
}

using Words = QStringList;

// The words of digit d (0-9) at each place of a number: units, tens, hundreds,
// thousands. A 0 says nothing but as the whole number.
const Words& placeWords(int place, int d) {
  static const std::array<std::array<Words, 10>, 4> words{{
      {Words{u"ゼロ"_qs, u"レイ"_qs}, Words{u"イチ"_qs}, Words{u"ニ"_qs}, Words{u"サン"_qs},
       Words{u"ヨン"_qs, u"シ"_qs, u"ヨ"_qs}, Words{u"ゴ"_qs}, Words{u"ロク"_qs},
       Words{u"ナナ"_qs, u"シチ"_qs}, Words{u"ハチ"_qs}, Words{u"キュウ"_qs, u"ク"_qs}},
      {Words{}, Words{u"ジュウ"_qs}, Words{u"ニジュウ"_qs}, Words{u"サンジュウ"_qs},
       Words{u"ヨンジュウ"_qs, u"シジュウ"_qs}, Words{u"ゴジュウ"_qs}, Words{u"ロクジュウ"_qs},
       Words{u"ナナジュウ"_qs, u"シチジュウ"_qs}, Words{u"ハチジュウ"_qs}, Words{u"キュウジュウ"_qs}},
      {Words{}, Words{u"ヒャク"_qs}, Words{u"ニヒャク"_qs}, Words{u"サンビャク"_qs}, Words{u"ヨンヒャク"_qs},
       Words{u"ゴヒャク"_qs}, Words{u"ロッピャク"_qs}, Words{u"ナナヒャク"_qs}, Words{u"ハッピャク"_qs},
       Words{u"キュウヒャク"_qs}},
      {Words{}, Words{u"セン"_qs, u"イッセン"_qs}, Words{u"ニセン"_qs}, Words{u"サンゼン"_qs},
       Words{u"ヨンセン"_qs}, Words{u"ゴセン"_qs}, Words{u"ロクセン"_qs}, Words{u"ナナセン"_qs},
       Words{u"ハッセン"_qs}, Words{u"キュウセン"_qs}},
  }};
  return words[size_t(place)][size_t(d)];
}

// The last word of a number run into a kana of the カ, サ, タ or ハ row: イチ
// イッ, ハチ ハッ, ジュウ ジッ and ジュッ before any of them; ロク ロッ and ヒャク
// ヒャッ before the カ and ハ rows. The plain word stays too.
Words runInto(const Words& words, QChar next) {
  const bool ka = isKaRow(next), ha = isHaRow(next) || isPaRow(next);
  const bool any = ka || ha || isSaRow(next) || isTaRow(next);
  Words out = words;
  for (const QString& w : words) {
    if (any && (w.endsWith(u"イチ") || w.endsWith(u"ハチ"))) out << w.chopped(1) + u'ッ';
    if (any && w.endsWith(u"ジュウ")) out << w.chopped(3) + u"ジッ"_qs << w.chopped(3) + u"ジュッ"_qs;
    if ((ka || ha) && (w.endsWith(u"ロク") || w.endsWith(u"ャク"))) out << w.chopped(1) + u'ッ';
  }
  return out;
}

// The ways a run of digits is said before the kana `next` (none at the end of a
// reading). Up to four digits without a leading 0 are one number; a longer run,
// or one led by 0, is said digit by digit.
Words numberWords(QStringView digits, QChar next) {
  std::vector<const Words*> parts;
  const bool whole = digits.size() <= 4 && !(digits.size() > 1 && digitOf(digits[0]) == 0);
  if (whole) {
    int n = 0;
    for (QChar c : digits) n = n * 10 + digitOf(c);
    if (n == 0) parts.push_back(&placeWords(0, 0));
    for (int place = 3, scale = 1000; place >= 0; --place, scale /= 10)
      if (n / scale % 10) parts.push_back(&placeWords(place, n / scale % 10));
  } else {
    for (QChar c : digits) parts.push_back(&placeWords(0, digitOf(c)));
  }
  Words said{QString()};
  for (size_t i = 0; i < parts.size(); ++i) {
    const Words& words = i + 1 == parts.size() && !next.isNull() ? runInto(*parts[i], next) : *parts[i];
    Words longer;
    for (const QString& s : said)
      for (const QString& w : words) longer << s + w;
    said = std::move(longer);
  }
  return said;
}

// The digits from `at` on, and the kana said after them (passing ・).
QStringView digitRun(QStringView reading, qsizetype at, QChar& next) {
  qsizetype end = at;
  while (end < reading.size() && digitOf(reading[end]) >= 0) ++end;
  qsizetype k = end;
  while (k < reading.size() && isDot(reading[k])) ++k;
  next = k < reading.size() ? reading[k] : QChar();
  return reading.mid(at, end - at);
}

bool begins(QStringView reading, qsizetype r, QStringView typed, qsizetype t, Before before) {
  while (t < typed.size()) {
    if (r >= reading.size()) return false;
    const QChar c = reading[r];
    if (isDot(c)) {
      ++r;
      continue;
    }
    if (const QChar letter = letterOf(c); !letter.isNull()) {
      // A letter typed as a letter, or said by its name.
      if (letterOf(typed[t]) == letter) {
        ++r;
        ++t;
        before = Before::Nothing;
        continue;
      }
      const QStringView rest = typed.mid(t);
      for (const QString& w : letterNames(letter)) {
        if (QStringView(w).startsWith(rest)) return true;
        if (rest.startsWith(w) && begins(reading, r + 1, typed, t + w.size(), beforeOf(w))) return true;
      }
      return false;
    }
    if (digitOf(c) < 0) {
      if (!saidAs(c, typed[t], before)) return false;
      ++r;
      ++t;
      before = Before::Nothing;
      continue;
    }
    QChar next;
    const QStringView digits = digitRun(reading, r, next);
    const qsizetype after = r + digits.size();
    if (digitOf(typed[t]) >= 0) {
      // Digits typed as digits.
      for (QChar d : digits) {
        if (t == typed.size()) return true;
        if (digitOf(typed[t]) != digitOf(d)) return false;
        ++t;
      }
      r = after;
      before = Before::Nothing;
      continue;
    }
    const QStringView rest = typed.mid(t);
    for (const QString& w : numberWords(digits, next)) {
      if (QStringView(w).startsWith(rest)) return true;
      if (rest.startsWith(w) && begins(reading, after, typed, t + w.size(), beforeOf(w))) return true;
    }
    return false;
  }
  return true;
}

}  // namespace

QString typedReading(QStringView typed) {
  QString out;
  out.reserve(typed.size());
  for (QChar c : typed) {
    if (isDot(c)) continue;
    const int d = digitOf(c);
    const QChar letter = letterOf(c);
    out += d >= 0 ? QChar(char16_t(u'０' + d)) : !letter.isNull() ? letter : kanaAsTyped(c);
  }
  return out;
}

bool readingSaidOtherwise(QStringView reading) {
  for (QChar c : reading)
    if (isDot(c) || digitOf(c) >= 0 || !letterOf(c).isNull() || typedOtherwise(c)) return true;
  return false;
}

bool readingBegins(QStringView reading, QStringView typed) {
  if (typed.isEmpty()) return true;
  if (beginsAsTyped(reading, typed)) return true;
  return readingSaidOtherwise(reading) && begins(reading, 0, typed, 0, Before::Nothing);
}

QStringList readingsAsTyped(QStringView reading, QStringView typed) {
  const QString said = typedReading(typed);
  if (said.isEmpty()) return {reading.toString()};
  QStringList forms{reading.toString()};
  forms << spokenForms(reading, 64, true);
  QStringList asTyped;
  for (const QString& form : forms) {
    // Where `said` ends in the form, its ・ passed over.
    qsizetype f = 0, s = 0;
    while (s < said.size() && f < form.size()) {
      if (isDot(form[f])) {
        ++f;
        continue;
      }
      if (typedReading(QStringView(form).mid(f, 1)) != said.mid(s, 1)) break;
      ++f;
      ++s;
    }
    if (s == said.size()) asTyped << typed.toString() + form.mid(f);
  }
  asTyped.removeDuplicates();
  return asTyped.isEmpty() ? QStringList{reading.toString()} : asTyped;
}

QStringList spokenForms(QStringView reading, int limit, bool keepDots) {
  // Each form with how its last word meets the kana after it: a run into the
  // ハ row says it as the パ row (６ホン ロッポン).
  std::vector<std::pair<QString, Before>> forms{{QString(), Before::Nothing}};
  qsizetype r = 0;
  while (r < reading.size()) {
    const QChar c = reading[r];
    if (isDot(c) && !keepDots) {
      ++r;
      continue;
    }
    if (const QChar letter = letterOf(c); !letter.isNull()) {
      std::vector<std::pair<QString, Before>> longer;
      for (const auto& f : forms)
        for (const QString& w : letterNames(letter))
          if (int(longer.size()) < limit) longer.emplace_back(f.first + w, beforeOf(w));
      forms = std::move(longer);
      ++r;
      continue;
    }
    if (digitOf(c) < 0) {
      for (auto& [f, before] : forms) {
        f += before == Before::Run && isHaRow(c) ? QChar(char16_t(c.unicode() + 2)) : c;
        before = Before::Nothing;
      }
      ++r;
      continue;
    }
    QChar next;
    const QStringView digits = digitRun(reading, r, next);
    r += digits.size();
    std::vector<std::pair<QString, Before>> longer;
    for (const auto& f : forms)
      for (const QString& w : numberWords(digits, next))
        if (int(longer.size()) < limit) longer.emplace_back(f.first + w, beforeOf(w));
    forms = std::move(longer);
  }
  QStringList out;
  for (const auto& f : forms) out << f.first;
  return out;
}

}  // namespace address
