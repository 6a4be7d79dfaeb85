#include "core/Romaji.h"

#include "core/TavimoBas.h"
#include "platform/text/CharClass.h"

namespace {

struct RomajiRow {
  const char* key;
  const char16_t* kana;
};

// Blocks of the initial letters a-z, in order, one line or more each; the rows
// of a block in the order they are searched.
// clang-format off
constexpr RomajiRow kRomaji[] = {
    {"a", u"ア"},
    {"ba", u"バ"}, {"be", u"ベ"}, {"bi", u"ビ"}, {"bo", u"ボ"}, {"bu", u"ブ"},
    {"bya", u"ビャ"}, {"bye", u"ビェ"}, {"byi", u"ビィ"}, {"byo", u"ビョ"}, {"byu", u"ビュ"},
    {"cha", u"チャ"}, {"che", u"チェ"}, {"chi", u"チ"}, {"cho", u"チョ"}, {"chu", u"チュ"},
    {"cya", u"チャ"}, {"cye", u"チェ"}, {"cyi", u"チィ"}, {"cyo", u"チョ"}, {"cyu", u"チュ"},
    {"da", u"ダ"}, {"de", u"デ"}, {"dha", u"デャ"}, {"dhe", u"ヂェ"}, {"dhi", u"ディ"},
    {"dho", u"ヂョ"}, {"dhu", u"デュ"}, {"di", u"ヂ"}, {"do", u"ド"}, {"du", u"ヅ"},
    {"dya", u"ヂャ"}, {"dye", u"ヂェ"}, {"dyi", u"ヂィ"}, {"dyo", u"ヂョ"}, {"dyu", u"ヂュ"},
    {"e", u"エ"},
    {"fa", u"ファ"}, {"fi", u"フィ"}, {"fo", u"フォ"}, {"fu", u"フ"}, {"fya", u"フャ"},
    {"fye", u"フェ"}, {"fyi", u"フィ"}, {"fyo", u"フョ"}, {"fyu", u"フュ"},
    {"ga", u"ガ"}, {"ge", u"ゲ"}, {"gi", u"ギ"}, {"go", u"ゴ"}, {"gu", u"グ"},
    {"gya", u"ギャ"}, {"gye", u"ギェ"}, {"gyi", u"ギィ"}, {"gyo", u"ギョ"}, {"gyu", u"ギュ"},
    {"ha", u"ハ"}, {"he", u"ヘ"}, {"hi", u"ヒ"}, {"ho", u"ホ"}, {"hu", u"フ"},
    {"hya", u"ヒャ"}, {"hye", u"ヒェ"}, {"hyi", u"ヒィ"}, {"hyo", u"ヒョ"}, {"hyu", u"ヒュ"},
    {"i", u"イ"},
    {"ja", u"ジャ"}, {"je", u"ジェ"}, {"ji", u"ジ"}, {"jo", u"ジョ"}, {"ju", u"ジュ"},
    {"jya", u"ジャ"}, {"jye", u"ジェ"}, {"jyi", u"ジィ"}, {"jyo", u"ジョ"}, {"jyu", u"ジュ"},
    {"ka", u"カ"}, {"ke", u"ケ"}, {"ki", u"キ"}, {"ko", u"コ"}, {"ku", u"ク"},
    {"kya", u"キャ"}, {"kye", u"キェ"}, {"kyi", u"キィ"}, {"kyo", u"キョ"}, {"kyu", u"キュ"},
    {"la", u"ァ"}, {"le", u"ェ"}, {"li", u"ィ"}, {"lo", u"ォ"}, {"lu", u"ゥ"},
    {"ma", u"マ"}, {"me", u"メ"}, {"mi", u"ミ"}, {"mo", u"モ"}, {"mu", u"ム"},
    {"mya", u"ミャ"}, {"mye", u"ミェ"}, {"myi", u"ミィ"}, {"myo", u"ミョ"}, {"myu", u"ミュ"},
    {"na", u"ナ"}, {"ne", u"ネ"}, {"ni", u"ニ"}, {"nn", u"ン"}, {"no", u"ノ"}, {"nu", u"ヌ"},
    {"nya", u"ニャ"}, {"nye", u"ニェ"}, {"nyi", u"ニィ"}, {"nyo", u"ニョ"}, {"nyu", u"ニュ"},
    {"o", u"オ"},
    {"pa", u"パ"}, {"pe", u"ペ"}, {"pi", u"ピ"}, {"po", u"ポ"}, {"pu", u"プ"},
    {"pya", u"ピャ"}, {"pye", u"ピェ"}, {"pyi", u"ピィ"}, {"pyo", u"ピョ"}, {"pyu", u"ピュ"},
    {"qa", u"クァ"}, {"qe", u"クェ"}, {"qi", u"クィ"}, {"qo", u"クォ"}, {"qu", u"ク"},
    {"qya", u"クャ"}, {"qye", u"クェ"}, {"qyi", u"クィ"}, {"qyo", u"クョ"}, {"qyu", u"クュ"},
    {"ra", u"ラ"}, {"re", u"レ"}, {"ri", u"リ"}, {"ro", u"ロ"}, {"ru", u"ル"},
    {"rya", u"リャ"}, {"rye", u"リェ"}, {"ryi", u"リィ"}, {"ryo", u"リョ"}, {"ryu", u"リュ"},
    {"sa", u"サ"}, {"se", u"セ"}, {"sha", u"シャ"}, {"she", u"シェ"}, {"shi", u"シ"},
    {"sho", u"ショ"}, {"shu", u"シュ"}, {"si", u"シ"}, {"so", u"ソ"}, {"su", u"ス"},
    {"sya", u"シャ"}, {"sye", u"シェ"}, {"syi", u"シィ"}, {"syo", u"ショ"}, {"syu", u"シュ"},
    {"ta", u"タ"}, {"te", u"テ"}, {"ti", u"チ"}, {"to", u"ト"}, {"tu", u"ツ"},
    {"tya", u"チャ"}, {"tye", u"チェ"}, {"tyi", u"チィ"}, {"tyo", u"チョ"}, {"tyu", u"チュ"},
    {"u", u"ウ"},
    {"va", u"ヴァ"}, {"ve", u"ヴェ"}, {"vi", u"ヴィ"}, {"vo", u"ヴォ"}, {"vu", u"ブ"},
    {"vya", u"ヴャ"}, {"vye", u"ヴェ"}, {"vyi", u"ヴィ"}, {"vyo", u"ヴョ"}, {"vyu", u"ビュ"},
    {"wa", u"ワ"}, {"wo", u"ヲ"},
    {"xa", u"ァ"}, {"xe", u"ェ"}, {"xi", u"ィ"}, {"xo", u"ォ"}, {"xtu", u"ッ"},
    {"xu", u"ゥ"}, {"xya", u"ャ"}, {"xyo", u"ョ"}, {"xyu", u"ュ"},
    {"ya", u"ヤ"}, {"yo", u"ヨ"}, {"yu", u"ユ"},
    {"za", u"ザ"}, {"ze", u"ゼ"}, {"zi", u"ジ"}, {"zo", u"ゾ"}, {"zu", u"ズ"},
    {"zya", u"ジャ"}, {"zye", u"ジェ"}, {"zyi", u"ジィ"}, {"zyo", u"ジョ"}, {"zyu", u"ジュ"},
};
// clang-format on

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
    } else if (c == u'\'' && i > 0 && text[i - 1].toLower() == u'n') {
      // The apostrophe that parts an "n" from what follows it ("kan'i").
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
  if (letters.contains(u'\'')) return 0;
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
    if (kana.startsWith(doubled ? small : syllable) || (mayDouble && kana.startsWith(small))) return true;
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
