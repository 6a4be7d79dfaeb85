/*
 * Turns parsed KANJIDIC2 entries, Unihan romaji readings and variant links, and enamdict given
 * names into (katakana reading, kanji) pairs, sorts them and hands them to a KanaKanjiWriter,
 * whose bytes are the dictionary file. The caller first runs unpackSource and the two parsers to
 * fill KanjiEntry and UnihanData. buildOneKanjiDictionary then gathers pairs in three passes:
 * KANJIDIC2's kanji, then code page 932 kanji that KANJIDIC2 lacks, then given names. The passes
 * share one per-kanji set of filed readings, so a kanji gets each reading only once. Last, the
 * written bytes are read back and checked with the picker's own lookup, and the results go into
 * the BuildReport that lines() renders.
 */
#include "tools/kanjidict/OneKanjiDictBuilder.h"

#include <bzlib.h>
#include <zlib.h>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

#include "controls/insertkanji/InsertKanjiBas.h"
#include "controls/lookupdata/DataImage.h"
#include "platform/text/Cp932.h"

namespace kanjidict {

namespace {

// A reading longer than this is dropped by the build and skipped by the reachability check, so the
// check only asks about readings the build could have written.
constexpr int kMaxReading = 6;
// The order matters: a Pair's group and rank are compared in the sort, so Jouyou < Jinmeiyou <
// Other. kGroups sizes the report's pairs and kept arrays. NameReadings and EnamdictNames only
// ever appear as a pair's group, never as its rank.
enum Group { Jouyou, Jinmeiyou, NameReadings, EnamdictNames, Other, kGroups };

// Covers CJK Unified Ideographs Extension A, the main unified block and the compatibility
// ideographs block, all within one UTF-16 unit.
bool isKanji(char16_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

// Hiragana U+3041 to U+3096 move up by 0x60 to their katakana, so た (U+305F) becomes タ (U+30BF).
// Every other character, including dots and hyphens, passes through unchanged.
QString hiraganaToKatakana(QStringView s) {
  QString out;
  out.reserve(s.size());
  for (QChar c : s)
    out.append(c.unicode() >= 0x3041 && c.unicode() <= 0x3096 ? QChar(char16_t(c.unicode() + 0x60)) : c);
  return out;
}

// False on empty. Any hiragana, dot, hyphen or ASCII left in a reading makes it fail, which is how
// unconverted or malformed readings are kept out of the file.
bool isKatakanaReading(QStringView s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (!((c.unicode() >= 0x30A1 && c.unicode() <= 0x30FA) || c == u'ー')) return false;
  return true;
}

// A KANJIDIC2 kun reading: the stem before "." in katakana, "-" marks an affix.
struct Kun {
  QString stem, whole;
  bool affix = false;
};
// The hyphen is removed before the dot is looked for, so the dot index refers to the hyphen-free
// string. "たか.い" gives stem タカ and whole タカイ; "-だか" gives affix, with stem and whole both ダカ.
Kun kunOf(const QString& r) {
  Kun k;
  k.affix = r.contains(u'-');
  QString plain = r;
  plain.remove(u'-');
  const qsizetype dot = plain.indexOf(u'.');
  k.stem = hiraganaToKatakana(dot < 0 ? QStringView(plain) : QStringView(plain).left(dot));
  plain.remove(u'.');
  k.whole = hiraganaToKatakana(plain);
  return k;
}

}  // namespace

// Nothing is deduplicated here: a reading can appear twice, for example as an on reading and as a
// kun stem. Callers keep the first occurrence, which is why the plain pass runs before the affix
// pass. Name readings come last and are never affix forms.
std::vector<KanjiReading> readingsOf(const KanjiEntry& e) {
  std::vector<KanjiReading> out;
  // Plain readings first, so that a reading that is also an affix counts as plain.
  for (int affixPass = 0; affixPass < 2; ++affixPass) {
    const bool affix = affixPass == 1;
    for (const QString& on : e.on)
      if (on.contains(u'-') == affix) out.push_back({QString(on).remove(u'-'), affix, false});
    for (const QString& kun : e.kun) {
      const Kun k = kunOf(kun);
      if (k.affix != affix) continue;
      out.push_back({k.stem, affix, false});
      // The whole word is added only when there is okurigana, so すす.む yields スス and then ススム,
      // while みず yields only ミズ.
      if (k.whole != k.stem) out.push_back({k.whole, affix, false});
    }
  }
  for (const QString& n : e.nanori) out.push_back({hiraganaToKatakana(n), false, true});
  return out;
}

namespace {

// A Pair is one candidate row; code and order are tie-breakers that make the sort fully
// determined.
struct Pair {
  QString reading;
  QString kanji;
  Group group;  // the kind of reading, as the report counts it
  Group rank;   // how common the kanji is: Jouyou, Jinmeiyou or Other
  bool affix;
  int freqKey;
  char16_t code;
  int order;
};

// Entries with no frequency rank get 100000, so they sort after any entry whose rank is below
// that.
int freqKeyOf(const KanjiEntry& e) { return e.freq > 0 ? e.freq : 100000; }
// Grade 0 (none) and any grade outside 1 to 10 fall into Other.
Group mainGroupOf(int grade) {
  if (grade >= 1 && grade <= 8) return Jouyou;
  if (grade == 9 || grade == 10) return Jinmeiyou;
  return Other;
}

// The romaji syllables of Unihan's Hepburn, longest first where they share a start.
const std::map<QString, QString>& syllables() {
  static const std::map<QString, QString> table = [] {
    std::map<QString, QString> t;
    const char16_t* rows[][2] = {
        {u"A", u"ア"},     {u"I", u"イ"},     {u"U", u"ウ"},     {u"E", u"エ"},     {u"O", u"オ"},
        {u"KA", u"カ"},    {u"KI", u"キ"},    {u"KU", u"ク"},    {u"KE", u"ケ"},    {u"KO", u"コ"},
        {u"SA", u"サ"},    {u"SHI", u"シ"},   {u"SI", u"シ"},    {u"SU", u"ス"},    {u"SE", u"セ"},
        {u"SO", u"ソ"},    {u"TA", u"タ"},    {u"CHI", u"チ"},   {u"TI", u"チ"},    {u"TSU", u"ツ"},
        {u"TU", u"ツ"},    {u"TE", u"テ"},    {u"TO", u"ト"},    {u"NA", u"ナ"},    {u"NI", u"ニ"},
        {u"NU", u"ヌ"},    {u"NE", u"ネ"},    {u"NO", u"ノ"},    {u"HA", u"ハ"},    {u"HI", u"ヒ"},
        {u"FU", u"フ"},    {u"HU", u"フ"},    {u"HE", u"ヘ"},    {u"HO", u"ホ"},    {u"MA", u"マ"},
        {u"MI", u"ミ"},    {u"MU", u"ム"},    {u"ME", u"メ"},    {u"MO", u"モ"},    {u"YA", u"ヤ"},
        {u"YU", u"ユ"},    {u"YO", u"ヨ"},    {u"RA", u"ラ"},    {u"RI", u"リ"},    {u"RU", u"ル"},
        {u"RE", u"レ"},    {u"RO", u"ロ"},    {u"WA", u"ワ"},    {u"WI", u"ヰ"},    {u"WE", u"ヱ"},
        {u"WO", u"ヲ"},    {u"GA", u"ガ"},    {u"GI", u"ギ"},    {u"GU", u"グ"},    {u"GE", u"ゲ"},
        {u"GO", u"ゴ"},    {u"ZA", u"ザ"},    {u"JI", u"ジ"},    {u"ZI", u"ジ"},    {u"ZU", u"ズ"},
        {u"ZE", u"ゼ"},    {u"ZO", u"ゾ"},    {u"DA", u"ダ"},    {u"DI", u"ヂ"},    {u"DU", u"ヅ"},
        {u"DE", u"デ"},    {u"DO", u"ド"},    {u"BA", u"バ"},    {u"BI", u"ビ"},    {u"BU", u"ブ"},
        {u"BE", u"ベ"},    {u"BO", u"ボ"},    {u"PA", u"パ"},    {u"PI", u"ピ"},    {u"PU", u"プ"},
        {u"PE", u"ペ"},    {u"PO", u"ポ"},    {u"KYA", u"キャ"}, {u"KYU", u"キュ"}, {u"KYO", u"キョ"},
        {u"SHA", u"シャ"}, {u"SHU", u"シュ"}, {u"SHO", u"ショ"}, {u"CHA", u"チャ"}, {u"CHU", u"チュ"},
        {u"CHO", u"チョ"}, {u"NYA", u"ニャ"}, {u"NYU", u"ニュ"}, {u"NYO", u"ニョ"}, {u"HYA", u"ヒャ"},
        {u"HYU", u"ヒュ"}, {u"HYO", u"ヒョ"}, {u"MYA", u"ミャ"}, {u"MYU", u"ミュ"}, {u"MYO", u"ミョ"},
        {u"RYA", u"リャ"}, {u"RYU", u"リュ"}, {u"RYO", u"リョ"}, {u"GYA", u"ギャ"}, {u"GYU", u"ギュ"},
        {u"GYO", u"ギョ"}, {u"JA", u"ジャ"},  {u"JU", u"ジュ"},  {u"JO", u"ジョ"},  {u"BYA", u"ビャ"},
        {u"BYU", u"ビュ"}, {u"BYO", u"ビョ"}, {u"PYA", u"ピャ"}, {u"PYU", u"ピュ"}, {u"PYO", u"ピョ"},
    };
    for (auto& r : rows) t.emplace(QString::fromUtf16(r[0]), QString::fromUtf16(r[1]));
    return t;
  }();
  return table;
}

// Only matches upper case; callers upper-case before asking.
bool isVowel(QChar c) { return QStringView(u"AIUEO").contains(c); }

}  // namespace

// Greedy, left to right, at each position. An N at the end, or before a letter that is neither a
// vowel nor Y, becomes ン; an apostrophe right after it is skipped. A doubled consonant other than
// N becomes ッ and advances one, so the second letter starts the next syllable. Otherwise the
// longest syllable of 3, 2 or 1 letters wins. GAKKOU traces as ガ, ッ, コ, ウ; SHINBUN traces as シ, ン,
// ブ, ン. One unmatched position empties the whole result.
QString romajiToKatakana(QStringView word) {
  QString out;
  qsizetype i = 0;
  const qsizetype n = word.size();
  while (i < n) {
    const QChar c = word[i].toUpper();
    if (c == u'N' && (i + 1 == n || (!isVowel(word[i + 1].toUpper()) && word[i + 1].toUpper() != u'Y'))) {
      out += u'ン';
      i += (i + 1 < n && word[i + 1] == u'\'') ? 2 : 1;
      continue;
    }
    if (i + 1 < n && c == word[i + 1].toUpper() && !isVowel(c) && c != u'N') {
      out += u'ッ';  // a doubled consonant
      ++i;
      continue;
    }
    bool matched = false;
    for (int len = 3; len >= 1 && !matched; --len) {
      if (i + len > n) continue;
      const auto it = syllables().find(word.mid(i, len).toString().toUpper());
      if (it != syllables().end()) {
        out += it->second;
        i += len;
        matched = true;
      }
    }
    if (!matched) return {};
  }
  return out;
}

namespace {

// Reopens the file at path rather than using the bytes already read. gzread returns 0 at a clean
// end and a negative value on error, so success means the loop ended on 0.
bool gunzip(const QString& path, QByteArray& out) {
  gzFile f = gzopen(QFile::encodeName(path).constData(), "rb");
  if (!f) return false;
  char buf[1 << 16];
  int n = 0;
  while ((n = gzread(f, buf, sizeof buf)) > 0) out.append(buf, n);
  const bool ok = n == 0;
  gzclose(f);
  return ok;
}

// Decompresses in memory in 64 KiB chunks and keeps each chunk's produced bytes. Success needs
// BZ_STREAM_END. A BZ_OK with all input consumed and output space left means the data stopped
// mid-stream, so the loop breaks and false is returned.
bool bunzip2(const QByteArray& packed, QByteArray& out) {
  bz_stream s{};
  if (BZ2_bzDecompressInit(&s, 0, 0) != BZ_OK) return false;
  s.next_in = const_cast<char*>(packed.constData());
  s.avail_in = unsigned(packed.size());
  char buf[1 << 16];
  int rc = BZ_OK;
  while (rc == BZ_OK) {
    s.next_out = buf;
    s.avail_out = sizeof buf;
    rc = BZ2_bzDecompress(&s);
    out.append(buf, int(sizeof buf - s.avail_out));
    if (rc == BZ_OK && s.avail_in == 0 && s.avail_out != 0) break;  // input ended early
  }
  BZ2_bzDecompressEnd(&s);
  return rc == BZ_STREAM_END;
}

}  // namespace

// The suffix test is case-sensitive, so a ".GZ" file is taken as plain text. text is cleared
// first; on failure it may still hold partial output.
bool unpackSource(const QString& path, const QByteArray& raw, QByteArray& text) {
  text.clear();
  if (path.endsWith(QStringLiteral(".gz"))) return gunzip(path, text);
  if (path.endsWith(QStringLiteral(".bz2"))) return bunzip2(raw, text);
  text = raw;
  return true;
}

// Elements outside a <character> are ignored. readElementText consumes an element through its end
// tag. When a field repeats, the last grade or freq wins, and readings whose r_type is not ja_on
// or ja_kun are dropped. On an XML error the reader stops, the entries parsed so far are returned
// and error is set.
std::vector<KanjiEntry> parseKanjidic(const QByteArray& xml, QString* error) {
  std::vector<KanjiEntry> out;
  QXmlStreamReader r(xml);
  KanjiEntry e;
  bool inCharacter = false;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      const auto name = r.name();
      if (name == u"character") {
        e = KanjiEntry{};
        inCharacter = true;
      } else if (!inCharacter) {
        continue;
      } else if (name == u"literal") {
        e.literal = r.readElementText();
      } else if (name == u"grade") {
        e.grade = r.readElementText().toInt();
      } else if (name == u"freq") {
        e.freq = r.readElementText().toInt();
      } else if (name == u"reading") {
        const QString type = r.attributes().value(QLatin1String("r_type")).toString();
        const QString text = r.readElementText();
        if (type == u"ja_on")
          e.on << text;
        else if (type == u"ja_kun")
          e.kun << text;
      } else if (name == u"nanori") {
        e.nanori << r.readElementText();
      }
    } else if (r.isEndElement() && r.name() == u"character") {
      inCharacter = false;
      if (!e.literal.isEmpty()) out.push_back(std::move(e));
    }
  }
  if (r.hasError() && error) *error = r.errorString();
  return out;
}

// Each line is "U+code TAB field TAB values". Comments, short lines, bad codes and other field
// names are skipped and not counted. A repeated reading field replaces the earlier list, while
// variant targets accumulate, so calling this once per file merges readings and variants.
void parseUnihan(const QByteArray& text, UnihanData& data) {
  auto codeOf = [](QStringView field) -> char32_t {
    // 0 means "no code" to every caller.
    if (!field.startsWith(u"U+")) return 0;
    bool ok = false;
    const uint v = field.mid(2).toUInt(&ok, 16);
    return ok ? char32_t(v) : 0;
  };
  for (const QByteArray& line : text.split('\n')) {
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QString s = QString::fromUtf8(line).trimmed();
    const QStringList f = s.split(u'\t');
    if (f.size() < 3) continue;
    const char32_t cp = codeOf(f[0]);
    if (!cp) continue;
    const QStringList values = f[2].split(u' ', Qt::SkipEmptyParts);
    if (f[1] == u"kJapaneseOn")
      data.on[cp] = values;
    else if (f[1] == u"kJapaneseKun")
      data.kun[cp] = values;
    else if (f[1] == u"kSemanticVariant" || f[1] == u"kZVariant" || f[1] == u"kTraditionalVariant" ||
             f[1] == u"kSpecializedSemanticVariant") {
      // A variant value may carry a source tag after '<'; only the part before it is parsed, and
      // values that do not parse are dropped.
      for (const QString& v : values)
        if (const char32_t target =
                codeOf(QStringView(v).left(v.indexOf(u'<') < 0 ? v.size() : v.indexOf(u'<'))))
          data.variants[cp].append(target);
    } else {
      continue;
    }
    ++data.lines;
  }
}

// For each single-unit jouyou or jinmeiyou kanji with a code page 932 form, every distinct
// katakana reading of at most 6 kana is looked up with the picker's own findOneKanji on the table
// given. Pairs it does not offer are recorded as "reading kanji". A kanji with no qualifying
// readings still counts as reached by every reading.
Reachability checkReachability(const std::vector<KanjiEntry>& kanjidic,
                               const lookupdata::KanaKanjiTable& table) {
  Reachability r;
  for (const KanjiEntry& e : kanjidic) {
    const Group group = mainGroupOf(e.grade);
    if (group == Other || group == EnamdictNames || e.literal.size() != 1 ||
        cp932::codeOf(e.literal[0].unicode()) < 0)
      continue;
    ++(group == Jouyou ? r.jouyou : r.jinmeiyou);
    QSet<QString> seen;
    bool every = true;
    for (const KanjiReading& reading : readingsOf(e)) {
      if (!isKatakanaReading(reading.kana) || reading.kana.size() > kMaxReading ||
          seen.contains(reading.kana))
        continue;
      seen.insert(reading.kana);
      ++r.readings;
      if (reading.name) ++r.nameReadings;
      if (!InsertKanjiBas::findOneKanji(table, reading.kana).contains(e.literal)) {
        r.missed << reading.kana + u' ' + e.literal;
        every = false;
      }
    }
    if (every) ++r.reachedByEveryReading;
  }
  return r;
}

// left totals every candidate the writer did not keep, in all groups.
QStringList BuildReport::lines() const {
  int left = 0;
  for (int g = 0; g < kGroups; ++g) left += pairs[g] - kept[g];
  QStringList out;
  out << QStringLiteral("sources: %1 KANJIDIC2 characters, %2 Unihan field lines")
             .arg(kanjidicEntries)
             .arg(unihanLines);
  out << QStringLiteral(
             "kanji left out: %1 outside code page 932, %2 compatibility ideographs (same as a unified "
             "kanji)")
             .arg(outsideCodePage)
             .arg(compatibility);
  out << QStringLiteral(
             "code page 932 kanji that KANJIDIC2 lacks: %1, %2 of them read from Unihan or a variant")
             .arg(lacking)
             .arg(lackingWithReadings);
  out << QStringLiteral("readings left out: %1 over 6 kana, %2 Unihan words not read as romaji")
             .arg(tooLong)
             .arg(unreadableRomaji);
  out << QStringLiteral("given names of one kanji (enamdict): %1 rows, %2 already readings of their kanji")
             .arg(givenNames)
             .arg(givenNamesKnown);
  const char* names[kGroups] = {"jouyou", "jinmeiyou", "name readings", "enamdict's given names",
                                "other kanji"};
  for (int g = 0; g < kGroups; ++g)
    out << QStringLiteral("pairs of %1: %2 candidates, %3 in the file")
               .arg(QLatin1String(names[g]))
               .arg(pairs[g])
               .arg(kept[g]);
  out << QStringLiteral(
             "written: %1 head kana, %2 kana pairs, %3 readings; %4 pairs left out as the tables are full, "
             "%5 repeats")
             .arg(writer.heads)
             .arg(writer.seconds)
             .arg(writer.readings)
             .arg(left)
             .arg(writer.repeats);
  // Refusal reasons with a zero count are not printed, and TableFull gets no line of its own here.
  for (int r = 0; r < int(kanjitable::Refusal::Count); ++r)
    if (writer.refused[size_t(r)] && kanjitable::Refusal(r) != kanjitable::Refusal::TableFull)
      out << QStringLiteral("refused by the writer (%1): %2")
                 .arg(kanjitable::describe(kanjitable::Refusal(r)))
                 .arg(writer.refused[size_t(r)]);
  out << QStringLiteral(
             "the picker on the file: %1 jouyou and %2 jinmeiyou kanji of code page 932 by each of their %3 "
             "KANJIDIC2 readings up to 6 kana (%4 of them name readings): %5 offered, %6 not%7")
             .arg(reach.jouyou)
             .arg(reach.jinmeiyou)
             .arg(reach.readings)
             .arg(reach.nameReadings)
             .arg(reach.readings - int(reach.missed.size()))
             .arg(reach.missed.size())
             .arg(reach.missed.isEmpty() ? QString()
                                         : QStringLiteral(" (%1)").arg(reach.missed.mid(0, 12).join(u", ")));
  const int kanji = reach.jouyou + reach.jinmeiyou;
  out << QStringLiteral(
             "jouyou and jinmeiyou kanji the picker offers by every one of their readings: %1 of %2 (%3%)")
             .arg(reach.reachedByEveryReading)
             .arg(kanji)
             .arg(kanji ? 100.0 * reach.reachedByEveryReading / kanji : 100.0, 0, 'f', 1);
  return out;
}

QByteArray buildOneKanjiDictionary(const std::vector<KanjiEntry>& kanjidic, const UnihanData& unihan,
                                   const QList<std::pair<QString, QString>>& givenNames,
                                   BuildReport& report) {
  report.kanjidicEntries = int(kanjidic.size());
  report.unihanLines = unihan.lines;
  std::vector<Pair> pairs;
  int order = 0;
  QHash<QString, QSet<QString>> readingsFiled;  // by kanji
  // Drops non-katakana readings and repeats for the same kanji without counting them. A reading
  // that is too long is counted but not marked seen, so a repeat of it is counted again. order
  // numbers only the pairs that are accepted.
  auto addReading = [&](const QString& reading, const QString& kanji, Group group, Group rank, bool affix,
                        int freqKey) {
    QSet<QString>& seen = readingsFiled[kanji];
    if (!isKatakanaReading(reading) || seen.contains(reading)) return;
    if (reading.size() > kMaxReading) {
      ++report.tooLong;
      return;
    }
    seen.insert(reading);
    // kanji[0] is the whole kanji, since every caller has already checked that it is one UTF-16
    // unit.
    pairs.push_back(Pair{reading, kanji, group, rank, affix, freqKey, kanji[0].unicode(), order++});
  };

  // KANJIDIC2's kanji.
  QHash<char32_t, const KanjiEntry*> byCode;
  for (const KanjiEntry& e : kanjidic) {
    // Kanji written as a surrogate pair are counted here too, as they cannot pass the single-unit
    // test.
    if (e.literal.size() != 1 || cp932::codeOf(e.literal[0].unicode()) < 0) {
      ++report.outsideCodePage;
      continue;
    }
    byCode.insert(e.literal[0].unicode(), &e);
    const Group main = mainGroupOf(e.grade);
    for (const KanjiReading& r : readingsOf(e))
      addReading(r.kana, e.literal, r.name && main != Other ? NameReadings : main, main, r.affix,
                 freqKeyOf(e));
  }

  // Code page 932 kanji that KANJIDIC2 lacks.
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    // Walks every double-byte code page 932 code and keeps those that decode to one kanji whose
    // encoding gives back the same code. Two codes for one character therefore count only once.
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const QString ch = cp932::chr(lead * 256 + trail);
      if (ch.size() != 1 || !isKanji(ch[0].unicode()) || cp932::codeOf(ch[0].unicode()) != lead * 256 + trail)
        continue;
      const char32_t cp = ch[0].unicode();
      if (byCode.contains(cp)) continue;
      // A canonical decomposition marks a compatibility ideograph that is the same as a unified
      // kanji, so it gets no pairs.
      if (ch[0].decompositionTag() == QChar::Canonical) {
        ++report.compatibility;
        continue;
      }
      ++report.lacking;
      const KanjiEntry* variant = nullptr;
      // The first variant that KANJIDIC2 has wins, unless a later one has a grade and the current
      // one does not.
      for (char32_t v : unihan.variants.value(cp))
        if (const KanjiEntry* e = byCode.value(v); e && (!variant || (e->grade && !variant->grade)))
          variant = e;
      // The group follows the variant's grade for the report, but the rank is always Other. These
      // kanji therefore sort among the other kanji, ordered by the variant's frequency.
      const Group group = variant ? mainGroupOf(variant->grade) : Other;
      const int freqKey = variant ? freqKeyOf(*variant) : 100000;
      const size_t before = pairs.size();
      for (const QString& word : unihan.on.value(cp)) {
        const QString kana = romajiToKatakana(word);
        if (kana.isEmpty())
          ++report.unreadableRomaji;
        else
          addReading(kana, ch, group, Other, false, freqKey);
      }
      for (const QString& word : unihan.kun.value(cp)) {
        QString kana = romajiToKatakana(word);
        if (kana.isEmpty()) {
          ++report.unreadableRomaji;
          continue;
        }
        // The stem too: the longest stem of a variant's kun reading that the word
        // begins with (TAKAI gives タカ as 高's たか.い does).
        QString stem;
        if (variant)
          for (const QString& kun : variant->kun) {
            const Kun k = kunOf(kun);
            if (k.stem != k.whole && kana.startsWith(k.stem) && k.stem.size() > stem.size()) stem = k.stem;
          }
        // The stem is filed before the whole word, so it takes the earlier order.
        if (!stem.isEmpty()) addReading(stem, ch, group, Other, false, freqKey);
        addReading(kana, ch, group, Other, false, freqKey);
      }
      // Only when Unihan gave no new pair are the variant's KANJIDIC2 readings borrowed. Name
      // readings are left out and affix forms are filed as plain readings.
      if (pairs.size() == before && variant)
        for (const KanjiReading& r : readingsOf(*variant))
          if (!r.name) addReading(r.kana, ch, group, Other, false, freqKey);
      if (pairs.size() > before) ++report.lackingWithReadings;
    }
  }

  // Given names of one kanji, after every reading KANJIDIC2 and Unihan give.
  for (const auto& [kanji, reading] : givenNames) {
    // A given name whose reading is already filed for its kanji is counted as known and adds
    // nothing. Otherwise it is filed under EnamdictNames, ranked by the kanji's own KANJIDIC2
    // grade and frequency, or as Other when KANJIDIC2 lacks it.
    if (kanji.size() != 1 || !isKanji(kanji[0].unicode()) || cp932::codeOf(kanji[0].unicode()) < 0) continue;
    ++report.givenNames;
    if (readingsFiled.value(kanji).contains(reading)) {
      ++report.givenNamesKnown;
      continue;
    }
    const KanjiEntry* e = byCode.value(kanji[0].unicode());
    addReading(reading, kanji, EnamdictNames, e ? mainGroupOf(e->grade) : Other, false,
               e ? freqKeyOf(*e) : 100000);
  }

  // Commonest kanji first, so that each reading lists its kanji so and what the
  // picker's cut of a reading's list drops is the rarest.
  std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
    // rank, freqKey and code keep each kanji's pairs together and put the commonest kanji first.
    // Within a kanji, pairs sort by group, then plain before affix, then by the order they were
    // filed.
    return std::tie(a.rank, a.freqKey, a.code, a.group, a.affix, a.order) <
           std::tie(b.rank, b.freqKey, b.code, b.group, b.affix, b.order);
  });
  kanjitable::KanaKanjiWriter writer;
  for (const Pair& p : pairs) {
    // Every pair counts as a candidate of its group, but only the pairs the writer accepts count
    // as kept; the writer's report holds the reasons for the rest.
    ++report.pairs[p.group];
    if (writer.add(p.reading, p.kanji)) ++report.kept[p.group];
  }
  report.writer = writer.report();
  const QByteArray bytes = writer.bytes();
  // The check reads back the exact bytes returned, so it reflects the file as written rather than
  // the candidate pairs.
  report.reach = checkReachability(kanjidic, lookupdata::KanaKanjiTable::read(lookupdata::DataImage(bytes)));
  return bytes;
}

}  // namespace kanjidict
