// The romaji a user types for a katakana reading with the input method off,
// as the input method's romaji table takes it: in Hepburn (shi, chi, tsu, fu,
// ji, ja, sha, cha) or kunrei (si, ti, tu, hu, zi, zya, sya, tya) spelling,
// ン typed as a single n wherever the table allows it (before a consonant
// other than n and y, before ー and at the reading's end) or always as nn, ッ
// as the next consonant doubled, ー as "-". The kana users type otherwise than
// Japan Post writes them are typed as users say them (ヅ zu, ヂ ji or zi, ヲ o
// or wo), and the sounds of loanwords as the table has them (ティ thi, ディ dhi,
// トゥ twu, ドゥ dwu, ファ fa, ウィ wi, ウォ who, ヴ vu, ツァ tsa, クァ kwa).
// Or every small kana spelt by itself, by the table's x or l row (ティ texi or
// teli, キャ kixya, ッ xtu or ltu before any kana, ヶ xke or lke).
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace romajispell {

enum class Spelling { hepburn, kunrei };
enum class Nasal { single, doubled };
// How a small kana is typed: with the kana before it where the table has the
// two as one syllable (ッ by the next consonant doubled), or by itself by
// its x or l spelling.
enum class Small { withSyllable, x, l };

// The small kana and the romaji of each after its x or l.
inline QString smallKanaOf(const QString& kana) {
  static const struct {
    char16_t kana;
    const char* rest;
  } rows[] = {{u'ァ', "a"},  {u'ィ', "i"},  {u'ゥ', "u"},  {u'ェ', "e"},  {u'ォ', "o"},  {u'ャ', "ya"},
              {u'ュ', "yu"}, {u'ョ', "yo"}, {u'ッ', "tu"}, {u'ヮ', "wa"}, {u'ヵ', "ka"}, {u'ヶ', "ke"}};
  if (kana.size() == 1)
    for (const auto& r : rows)
      if (kana[0] == QChar(r.kana)) return QString::fromLatin1(r.rest);
  return {};
}
inline bool holdsSmallKana(const QString& kana) {
  return std::any_of(kana.begin(), kana.end(), [](QChar c) { return !smallKanaOf(QString(c)).isEmpty(); });
}

// The romaji of one syllable (a kana, or a kana and the small kana after it
// that the table types with it); nothing for one the table gives no way to.
inline QString syllableOf(const QString& kana, Spelling s) {
  const bool h = s == Spelling::hepburn;
  struct Row {
    const char16_t* kana;
    const char* hepburn;
    const char* kunrei;  // null: as in Hepburn
  };
  // clang-format off
  static const Row rows[] = {
      // Two kana typed as one syllable.
      {u"キャ", "kya", nullptr}, {u"キュ", "kyu", nullptr}, {u"キョ", "kyo", nullptr}, {u"キェ", "kye", nullptr},
      {u"ギャ", "gya", nullptr}, {u"ギュ", "gyu", nullptr}, {u"ギョ", "gyo", nullptr}, {u"ギェ", "gye", nullptr},
      {u"シャ", "sha", "sya"}, {u"シュ", "shu", "syu"}, {u"ショ", "sho", "syo"}, {u"シェ", "she", "sye"},
      {u"ジャ", "ja", "zya"}, {u"ジュ", "ju", "zyu"}, {u"ジョ", "jo", "zyo"}, {u"ジェ", "je", "zye"},
      {u"チャ", "cha", "tya"}, {u"チュ", "chu", "tyu"}, {u"チョ", "cho", "tyo"}, {u"チェ", "che", "tye"},
      {u"ヂャ", "ja", "zya"}, {u"ヂュ", "ju", "zyu"}, {u"ヂョ", "jo", "zyo"}, {u"ヂェ", "je", "zye"},
      {u"ニャ", "nya", nullptr}, {u"ニュ", "nyu", nullptr}, {u"ニョ", "nyo", nullptr}, {u"ニェ", "nye", nullptr},
      {u"ヒャ", "hya", nullptr}, {u"ヒュ", "hyu", nullptr}, {u"ヒョ", "hyo", nullptr}, {u"ヒェ", "hye", nullptr},
      {u"ビャ", "bya", nullptr}, {u"ビュ", "byu", nullptr}, {u"ビョ", "byo", nullptr}, {u"ビェ", "bye", nullptr},
      {u"ピャ", "pya", nullptr}, {u"ピュ", "pyu", nullptr}, {u"ピョ", "pyo", nullptr}, {u"ピェ", "pye", nullptr},
      {u"ミャ", "mya", nullptr}, {u"ミュ", "myu", nullptr}, {u"ミョ", "myo", nullptr}, {u"ミェ", "mye", nullptr},
      {u"リャ", "rya", nullptr}, {u"リュ", "ryu", nullptr}, {u"リョ", "ryo", nullptr}, {u"リェ", "rye", nullptr},
      {u"ファ", "fa", nullptr}, {u"フィ", "fi", nullptr}, {u"フェ", "fe", nullptr}, {u"フォ", "fo", nullptr},
      {u"フュ", "fyu", nullptr},
      {u"ヴァ", "va", nullptr}, {u"ヴィ", "vi", nullptr}, {u"ヴェ", "ve", nullptr}, {u"ヴォ", "vo", nullptr},
      {u"ヴュ", "vyu", nullptr},
      {u"ティ", "thi", nullptr}, {u"テュ", "thu", nullptr}, {u"ディ", "dhi", nullptr}, {u"デュ", "dhu", nullptr},
      {u"トゥ", "twu", nullptr}, {u"ドゥ", "dwu", nullptr},
      {u"ウィ", "wi", nullptr}, {u"ウェ", "we", nullptr}, {u"ウォ", "who", nullptr}, {u"ウァ", "wha", nullptr},
      {u"イェ", "ye", nullptr},
      {u"ツァ", "tsa", nullptr}, {u"ツィ", "tsi", nullptr}, {u"ツェ", "tse", nullptr}, {u"ツォ", "tso", nullptr},
      {u"クァ", "kwa", nullptr}, {u"クィ", "kwi", nullptr}, {u"クェ", "kwe", nullptr}, {u"クォ", "kwo", nullptr},
      {u"グァ", "gwa", nullptr},
      // One kana.
      {u"ア", "a", nullptr}, {u"イ", "i", nullptr}, {u"ウ", "u", nullptr}, {u"エ", "e", nullptr}, {u"オ", "o", nullptr},
      {u"カ", "ka", nullptr}, {u"キ", "ki", nullptr}, {u"ク", "ku", nullptr}, {u"ケ", "ke", nullptr}, {u"コ", "ko", nullptr},
      {u"ガ", "ga", nullptr}, {u"ギ", "gi", nullptr}, {u"グ", "gu", nullptr}, {u"ゲ", "ge", nullptr}, {u"ゴ", "go", nullptr},
      {u"サ", "sa", nullptr}, {u"シ", "shi", "si"}, {u"ス", "su", nullptr}, {u"セ", "se", nullptr}, {u"ソ", "so", nullptr},
      {u"ザ", "za", nullptr}, {u"ジ", "ji", "zi"}, {u"ズ", "zu", nullptr}, {u"ゼ", "ze", nullptr}, {u"ゾ", "zo", nullptr},
      {u"タ", "ta", nullptr}, {u"チ", "chi", "ti"}, {u"ツ", "tsu", "tu"}, {u"テ", "te", nullptr}, {u"ト", "to", nullptr},
      {u"ダ", "da", nullptr}, {u"ヂ", "ji", "zi"}, {u"ヅ", "zu", nullptr}, {u"デ", "de", nullptr}, {u"ド", "do", nullptr},
      {u"ナ", "na", nullptr}, {u"ニ", "ni", nullptr}, {u"ヌ", "nu", nullptr}, {u"ネ", "ne", nullptr}, {u"ノ", "no", nullptr},
      {u"ハ", "ha", nullptr}, {u"ヒ", "hi", nullptr}, {u"フ", "fu", "hu"}, {u"ヘ", "he", nullptr}, {u"ホ", "ho", nullptr},
      {u"バ", "ba", nullptr}, {u"ビ", "bi", nullptr}, {u"ブ", "bu", nullptr}, {u"ベ", "be", nullptr}, {u"ボ", "bo", nullptr},
      {u"パ", "pa", nullptr}, {u"ピ", "pi", nullptr}, {u"プ", "pu", nullptr}, {u"ペ", "pe", nullptr}, {u"ポ", "po", nullptr},
      {u"マ", "ma", nullptr}, {u"ミ", "mi", nullptr}, {u"ム", "mu", nullptr}, {u"メ", "me", nullptr}, {u"モ", "mo", nullptr},
      {u"ヤ", "ya", nullptr}, {u"ユ", "yu", nullptr}, {u"ヨ", "yo", nullptr},
      {u"ラ", "ra", nullptr}, {u"リ", "ri", nullptr}, {u"ル", "ru", nullptr}, {u"レ", "re", nullptr}, {u"ロ", "ro", nullptr},
      {u"ワ", "wa", nullptr}, {u"ヰ", "wyi", nullptr}, {u"ヱ", "wye", nullptr}, {u"ヲ", "o", "wo"},
      {u"ヴ", "vu", nullptr}, {u"ヵ", "ka", nullptr}, {u"ヶ", "ke", nullptr},
      // A small kana the table types with no kana before it.
      {u"ァ", "xa", nullptr}, {u"ィ", "xi", nullptr}, {u"ゥ", "xu", nullptr}, {u"ェ", "xe", nullptr}, {u"ォ", "xo", nullptr},
      {u"ャ", "xya", nullptr}, {u"ュ", "xyu", nullptr}, {u"ョ", "xyo", nullptr}, {u"ヮ", "xwa", nullptr},
  };
  // clang-format on
  for (const Row& r : rows)
    if (kana == QString::fromUtf16(r.kana)) return QString::fromLatin1(h || !r.kunrei ? r.hepburn : r.kunrei);
  return {};
}

// The romaji of a katakana reading, typed as one word; nothing where a kana of
// it has no romaji.
inline std::optional<QString> romajiOf(const QString& kana, Spelling s, Nasal n,
                                       Small small = Small::withSyllable) {
  // The syllables, ン, ッ and ー as themselves.
  QStringList syllables;
  for (qsizetype i = 0; i < kana.size();) {
    if (small != Small::withSyllable && !smallKanaOf(kana.mid(i, 1)).isEmpty()) {
      syllables << (small == Small::x ? u"x"_qs : u"l"_qs) + smallKanaOf(kana.mid(i, 1));
      ++i;
      continue;
    }
    const QString two = kana.mid(i, 2);
    if (small == Small::withSyllable && two.size() == 2 && !syllableOf(two, s).isEmpty()) {
      syllables << syllableOf(two, s);
      i += 2;
      continue;
    }
    const QString one = kana.mid(i, 1);
    ++i;
    if (one == u"ン" || one == u"ッ" || one == u"ー") {
      syllables << one;
      continue;
    }
    const QString r = syllableOf(one, s);
    if (r.isEmpty()) return std::nullopt;
    syllables << r;
  }
  QString romaji;
  for (qsizetype k = 0; k < syllables.size(); ++k) {
    const QString& syllable = syllables[k];
    const QString next = k + 1 < syllables.size() ? syllables[k + 1] : QString();
    const QChar first = next.isEmpty() ? QChar() : next[0];
    const bool consonant =
        !first.isNull() && first.unicode() < 128 && !QStringLiteral("aiueo").contains(first);
    if (syllable == u"ン") {
      // A single n where the table reads it as ン: before a consonant other
      // than n and y, before ー, at the end.
      const bool once =
          n == Nasal::single &&
          (next.isEmpty() || next == u"ー" || (consonant && first != u'n' && first != u'y' && next != u"ン"));
      romaji += once ? QStringLiteral("n") : QStringLiteral("nn");
    } else if (syllable == u"ッ") {
      // The next consonant doubled ("cch" of ッチ in Hepburn, as the table
      // doubles the c of chi); xtu before a vowel, an n or nothing.
      romaji += consonant && first != u'n' ? QString(first) : QStringLiteral("xtu");
    } else if (syllable == u"ー") {
      romaji += u'-';
    } else {
      romaji += syllable;
    }
  }
  return romaji;
}

// Hiragana for katakana (what an input method commits for a reading).
inline QString hiraganaOf(const QString& katakana) {
  QString out = katakana;
  for (QChar& c : out)
    if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6) c = QChar(char16_t(c.unicode() - 0x60));
  return out;
}

}  // namespace romajispell
