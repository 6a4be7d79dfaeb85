#include "core/Romaji.h"

#include <iterator>

#include "common/KanaAsTyped.h"
#include "core/TavimoBas.h"
#include "platform/text/CharClass.h"

namespace {

struct RomajiRow {
  const char* key;
  const char16_t* kana;
};

// The input method's romaji table: the blocks of the initial letters a-z, in
// order, one line or more each; the rows of a block in the order they are
// searched. Every key its default table turns into kana gives the same
// katakana here (its symbols aside: "-" for ー is read by the callers), and
// the keys fyi, fye and qya-qyo, which it lacks, keep their kana. A doubled
// consonant (a letter twice, "n" aside) is ッ before the syllable it doubles;
// an "n" before a consonant other than "n" and "y" is ン (romajiNasal).
// clang-format off
constexpr RomajiRow kRomaji[] = {
    {"a", u"ア"},
    {"ba", u"バ"}, {"bi", u"ビ"}, {"bu", u"ブ"}, {"be", u"ベ"}, {"bo", u"ボ"}, {"bya", u"ビャ"}, {"byi", u"ビィ"},
    {"byu", u"ビュ"}, {"bye", u"ビェ"}, {"byo", u"ビョ"},
    {"ca", u"カ"}, {"ci", u"シ"}, {"cu", u"ク"}, {"ce", u"セ"}, {"co", u"コ"}, {"cha", u"チャ"}, {"chi", u"チ"},
    {"chu", u"チュ"}, {"che", u"チェ"}, {"cho", u"チョ"}, {"cya", u"チャ"}, {"cyi", u"チィ"}, {"cyu", u"チュ"},
    {"cye", u"チェ"}, {"cyo", u"チョ"},
    {"da", u"ダ"}, {"di", u"ヂ"}, {"du", u"ヅ"}, {"de", u"デ"}, {"do", u"ド"}, {"dya", u"ヂャ"}, {"dyi", u"ヂィ"},
    {"dyu", u"ヂュ"}, {"dye", u"ヂェ"}, {"dyo", u"ヂョ"}, {"dha", u"デャ"}, {"dhi", u"ディ"}, {"dhu", u"デュ"},
    {"dhe", u"デェ"}, {"dho", u"デョ"}, {"d'i", u"ディ"}, {"d'yu", u"デュ"}, {"dwa", u"ドァ"}, {"dwi", u"ドィ"},
    {"dwu", u"ドゥ"}, {"dwe", u"ドェ"}, {"dwo", u"ドォ"}, {"d'u", u"ドゥ"},
    {"e", u"エ"},
    {"fa", u"ファ"}, {"fi", u"フィ"}, {"fu", u"フ"}, {"fe", u"フェ"}, {"fo", u"フォ"}, {"fya", u"フャ"},
    {"fyu", u"フュ"}, {"fyo", u"フョ"}, {"fyi", u"フィ"}, {"fye", u"フェ"},
    {"ga", u"ガ"}, {"gi", u"ギ"}, {"gu", u"グ"}, {"ge", u"ゲ"}, {"go", u"ゴ"}, {"gya", u"ギャ"}, {"gyi", u"ギィ"},
    {"gyu", u"ギュ"}, {"gye", u"ギェ"}, {"gyo", u"ギョ"}, {"gwa", u"グァ"},
    {"ha", u"ハ"}, {"hi", u"ヒ"}, {"hu", u"フ"}, {"he", u"ヘ"}, {"ho", u"ホ"}, {"hya", u"ヒャ"}, {"hyi", u"ヒィ"},
    {"hyu", u"ヒュ"}, {"hye", u"ヒェ"}, {"hyo", u"ヒョ"}, {"hwa", u"ファ"}, {"hwi", u"フィ"}, {"hwe", u"フェ"},
    {"hwo", u"フォ"}, {"hwyu", u"フュ"},
    {"i", u"イ"},
    {"ja", u"ジャ"}, {"ji", u"ジ"}, {"ju", u"ジュ"}, {"je", u"ジェ"}, {"jo", u"ジョ"}, {"jya", u"ジャ"},
    {"jyi", u"ジィ"}, {"jyu", u"ジュ"}, {"jye", u"ジェ"}, {"jyo", u"ジョ"},
    {"ka", u"カ"}, {"ki", u"キ"}, {"ku", u"ク"}, {"ke", u"ケ"}, {"ko", u"コ"}, {"kya", u"キャ"}, {"kyi", u"キィ"},
    {"kyu", u"キュ"}, {"kye", u"キェ"}, {"kyo", u"キョ"}, {"kwa", u"クァ"}, {"kwi", u"クィ"}, {"kwe", u"クェ"},
    {"kwo", u"クォ"},
    {"la", u"ァ"}, {"li", u"ィ"}, {"lu", u"ゥ"}, {"le", u"ェ"}, {"lo", u"ォ"}, {"lyi", u"ィ"}, {"lye", u"ェ"},
    {"lka", u"ヵ"}, {"lke", u"ヶ"}, {"ltu", u"ッ"}, {"ltsu", u"ッ"}, {"lya", u"ャ"}, {"lyu", u"ュ"},
    {"lyo", u"ョ"}, {"lwa", u"ヮ"},
    {"ma", u"マ"}, {"mi", u"ミ"}, {"mu", u"ム"}, {"me", u"メ"}, {"mo", u"モ"}, {"mya", u"ミャ"}, {"myi", u"ミィ"},
    {"myu", u"ミュ"}, {"mye", u"ミェ"}, {"myo", u"ミョ"},
    {"na", u"ナ"}, {"ni", u"ニ"}, {"nu", u"ヌ"}, {"ne", u"ネ"}, {"no", u"ノ"}, {"nya", u"ニャ"}, {"nyi", u"ニィ"},
    {"nyu", u"ニュ"}, {"nye", u"ニェ"}, {"nyo", u"ニョ"}, {"n'", u"ン"}, {"nn", u"ン"},
    {"o", u"オ"},
    {"pa", u"パ"}, {"pi", u"ピ"}, {"pu", u"プ"}, {"pe", u"ペ"}, {"po", u"ポ"}, {"pya", u"ピャ"}, {"pyi", u"ピィ"},
    {"pyu", u"ピュ"}, {"pye", u"ピェ"}, {"pyo", u"ピョ"},
    {"qa", u"クァ"}, {"qi", u"クィ"}, {"qu", u"ク"}, {"qe", u"クェ"}, {"qo", u"クォ"}, {"qya", u"クャ"},
    {"qyi", u"クィ"}, {"qyu", u"クュ"}, {"qye", u"クェ"}, {"qyo", u"クョ"},
    {"ra", u"ラ"}, {"ri", u"リ"}, {"ru", u"ル"}, {"re", u"レ"}, {"ro", u"ロ"}, {"rya", u"リャ"}, {"ryi", u"リィ"},
    {"ryu", u"リュ"}, {"rye", u"リェ"}, {"ryo", u"リョ"},
    {"sa", u"サ"}, {"si", u"シ"}, {"su", u"ス"}, {"se", u"セ"}, {"so", u"ソ"}, {"sya", u"シャ"}, {"syi", u"シィ"},
    {"syu", u"シュ"}, {"sye", u"シェ"}, {"syo", u"ショ"}, {"sha", u"シャ"}, {"shi", u"シ"}, {"shu", u"シュ"},
    {"she", u"シェ"}, {"sho", u"ショ"},
    {"ta", u"タ"}, {"ti", u"チ"}, {"tu", u"ツ"}, {"tsu", u"ツ"}, {"te", u"テ"}, {"to", u"ト"}, {"tya", u"チャ"},
    {"tyi", u"チィ"}, {"tyu", u"チュ"}, {"tye", u"チェ"}, {"tyo", u"チョ"}, {"tsa", u"ツァ"}, {"tsi", u"ツィ"},
    {"tse", u"ツェ"}, {"tso", u"ツォ"}, {"tha", u"テャ"}, {"thi", u"ティ"}, {"t'i", u"ティ"}, {"thu", u"テュ"},
    {"the", u"テェ"}, {"tho", u"テョ"}, {"t'yu", u"テュ"}, {"twa", u"トァ"}, {"twi", u"トィ"}, {"twu", u"トゥ"},
    {"twe", u"トェ"}, {"two", u"トォ"}, {"t'u", u"トゥ"},
    {"u", u"ウ"},
    {"va", u"ヴァ"}, {"vi", u"ヴィ"}, {"vu", u"ヴ"}, {"ve", u"ヴェ"}, {"vo", u"ヴォ"}, {"vya", u"ヴャ"},
    {"vyi", u"ヴィ"}, {"vyu", u"ヴュ"}, {"vye", u"ヴェ"}, {"vyo", u"ヴョ"},
    {"wa", u"ワ"}, {"wi", u"ウィ"}, {"wu", u"ウ"}, {"we", u"ウェ"}, {"wo", u"ヲ"}, {"wyi", u"ヰ"}, {"wye", u"ヱ"},
    {"wha", u"ウァ"}, {"whi", u"ウィ"}, {"whu", u"ウ"}, {"whe", u"ウェ"}, {"who", u"ウォ"},
    {"xa", u"ァ"}, {"xi", u"ィ"}, {"xu", u"ゥ"}, {"xe", u"ェ"}, {"xo", u"ォ"}, {"xyi", u"ィ"}, {"xye", u"ェ"},
    {"xka", u"ヵ"}, {"xke", u"ヶ"}, {"xtu", u"ッ"}, {"xtsu", u"ッ"}, {"xya", u"ャ"}, {"xyu", u"ュ"},
    {"xyo", u"ョ"}, {"xwa", u"ヮ"}, {"xn", u"ン"},
    {"ya", u"ヤ"}, {"yu", u"ユ"}, {"yo", u"ヨ"}, {"ye", u"イェ"},
    {"za", u"ザ"}, {"zi", u"ジ"}, {"zu", u"ズ"}, {"ze", u"ゼ"}, {"zo", u"ゾ"}, {"zya", u"ジャ"}, {"zyi", u"ジィ"},
    {"zyu", u"ジュ"}, {"zye", u"ジェ"}, {"zyo", u"ジョ"},
};
// clang-format on
static_assert(std::size(kRomaji) == TavimoBasModule::kRomajiRows, "TavimoBas holds every row of the table");

bool isKatakana(QChar c) { return cp932::isFullKatakana(c); }

// The katakana of the first row of a letter's block whose key is `key`, or the
// empty text.
QString lookUp(int letter, const QString& key) {
  const auto& tb = TavimoBas;
  const int start = tb.RomajiStart[letter].toInt32();
  const int count = tb.RomajiCount[letter].toInt32();
  for (int r = start; r < start + count; ++r)
    if (tb.RomajiKey[r].toString() == key) return tb.RomajiKana[r].toString();
  return {};
}

}  // namespace

void SetRomajiTable() {
  auto& tb = TavimoBas;
  int row = 0;
  for (int letter = 0; letter < 26; ++letter) {
    const char initial = static_cast<char>('a' + letter);
    tb.RomajiStart[letter] = Variant(row);
    int count = 0;
    for (const RomajiRow& r : kRomaji) {
      if (r.key[0] != initial) continue;
      tb.RomajiKey[row] = Variant(QString::fromLatin1(r.key));
      tb.RomajiKana[row] = Variant(QString::fromUtf16(r.kana));
      ++row;
      ++count;
    }
    tb.RomajiCount[letter] = Variant(count);
  }
}

int16_t RomajiToKana(const Variant& Text, int32_t& NewLen, QString& NewText) {
  const QString text = Text.toString();
  if (text.isEmpty()) return 0;
  QString letters, typed, others;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (isAsciiLetter(c)) {
      letters += c.toLower();
      typed += c;
    } else if (c == u'\'' && i > 0 && isAsciiLetter(text[i - 1]) && romajiMayGrow(letters + c)) {
      // The apostrophe of a key: the one that parts an "n" from what follows
      // it ("kan'i"), and those of t'i, d'i, t'u, d'u, t'yu and d'yu.
      letters += c;
      typed += c;
    } else {
      others += c;
    }
  }
  if (letters.isEmpty()) {
    NewText = others;
    NewLen = static_cast<int32_t>(NewText.size());
    return 0;
  }
  // An "n" before a consonant other than "n" and "y", or before an apostrophe,
  // is ン, as an input method types it ("kenta" ケンタ); the letters after it
  // wait for their own syllable.
  if (romajiNasal(letters)) {
    const QString rest = typed.mid(letters[1] == u'\'' ? 2 : 1);
    NewText = others + QStringLiteral(u"ン") + rest;
    NewLen = static_cast<int32_t>(NewText.size());
    return 1;
  }
  const int letter = letters[0].unicode() - u'a';
  QString kana;
  if (TavimoBas.RomajiCount[letter].toInt32() == 1) {
    kana = TavimoBas.RomajiKana[TavimoBas.RomajiStart[letter].toInt32()].toString();
  } else {
    if (letters.size() > 1 && letters[1] == letters[0] && letters[0] != u'n') {
      QString rest = lookUp(letter, letters.mid(1));
      if (!rest.isEmpty()) kana = QStringLiteral(u"ッ") + rest;
    }
    if (kana.isEmpty()) kana = lookUp(letter, letters);
  }
  if (kana.isEmpty()) return 0;
  NewText = others + kana;
  NewLen = static_cast<int32_t>(NewText.size());
  return 1;
}

bool romajiNasal(const QString& letters) {
  if (letters.size() < 2 || letters[0].toLower() != u'n') return false;
  const QChar next = letters[1].toLower();
  if (next == u'\'') return true;
  // As an input method types it: before any consonant but "y" (ニャ) and "n"
  // (nn is ン by its own row), shinhama シンハマ as kenta ケンタ. A Latin name
  // holding "nh" (Minh, Thanh) still stays as typed: its "h" never becomes kana.
  return isAsciiLetter(next) && !QStringLiteral("aiueony").contains(next);
}

bool romajiWaitsOnN(const QString& text) {
  const qsizetype n = text.size();
  return n > 0 && text[n - 1].toLower() == u'n' && (n == 1 || !isAsciiLetter(text[n - 2]));
}

QString romajiWordEnded(const QString& text) {
  return romajiWaitsOnN(text) ? text.chopped(1) + QStringLiteral(u"ン") : text;
}

QString romajiLongVowel(const QString& text) { return romajiWordEnded(text) + u'ー'; }

bool romajiTakesApostrophe(const QString& text) {
  qsizetype i = text.size();
  while (i > 0 && isAsciiLetter(text[i - 1])) --i;
  return i < text.size() && romajiMayGrow(text.mid(i) + u'\'');
}

bool romajiMayGrow(const QString& letters) {
  const QString l = letters.toLower();
  if (l.isEmpty()) return true;
  const int letter = l[0].unicode() - u'a';
  if (letter < 0 || letter >= 26) return false;
  const auto& tb = TavimoBas;
  // A doubled consonant waits for the syllable it doubles.
  const QString key = l.size() > 1 && l[1] == l[0] && l[0] != u'n' ? l.mid(1) : l;
  const int start = tb.RomajiStart[letter].toInt32();
  const int count = tb.RomajiCount[letter].toInt32();
  for (int r = start; r < start + count; ++r)
    if (tb.RomajiKey[r].toString().startsWith(key)) return true;
  return false;
}

bool romajiMaySpell(const QString& letters, const QString& kana) {
  const QString l = letters.toLower();
  if (l.isEmpty() || kana.isEmpty()) return false;
  const int letter = l[0].unicode() - u'a';
  if (letter < 0 || letter >= 26) return false;
  const auto& tb = TavimoBas;
  // A doubled consonant spells ッ before the syllable it doubles; a lone one may
  // still be doubled.
  const bool doubled = l.size() > 1 && l[1] == l[0] && l[0] != u'n';
  const bool mayDouble = l.size() == 1 && l[0] != u'n' && tb.RomajiCount[letter].toInt32() > 1;
  const QString key = doubled ? l.mid(1) : l;
  const int start = tb.RomajiStart[letter].toInt32();
  const int count = tb.RomajiCount[letter].toInt32();
  for (int r = start; r < start + count; ++r) {
    if (!tb.RomajiKey[r].toString().startsWith(key)) continue;
    const QString syllable = tb.RomajiKana[r].toString();
    const QString small = QStringLiteral(u"ッ") + syllable;
    if (beginsAsTyped(kana, doubled ? small : syllable) || (mayDouble && beginsAsTyped(kana, small))) return true;
  }
  return false;
}

QString SplitTrailingKatakanaFrom(const Variant& Text, const Variant& FixedLen, QString& Head,
                                  QString& Tail) {
  const QString text = Text.toString();
  const qsizetype fixed = FixedLen.toInt32();
  qsizetype i = text.size();  // 1-based position of the character looked at
  while (i > fixed && i >= 1 && isKatakana(text[i - 1])) --i;
  Tail = text.mid(i);
  Head = text.left(i);
  return Tail;
}

QString SplitTrailingKatakana(const Variant& Text, QString& Head, int32_t& HeadLen, QString& Tail,
                              int32_t& TailLen) {
  SplitTrailingKatakanaFrom(Text, Variant(TavimoBas.FixedLen), Head, Tail);
  HeadLen = static_cast<int32_t>(Head.size());
  TailLen = static_cast<int32_t>(Tail.size());
  return Tail;
}
