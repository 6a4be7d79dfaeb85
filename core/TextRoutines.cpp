#include "core/TextRoutines.h"

#include <array>

#include <QFile>
#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <vector>

#include "common/FieldSplitter.h"
#include "core/TavimoBas.h"
#include "platform/text/Cp932.h"

namespace {

constexpr char16_t kIdeographicSpace = u'\u3000';
constexpr int kVoicedMark = 0xDE;       // ﾞ
constexpr int kSemiVoicedMark = 0xDF;   // ﾟ
constexpr int kFirstKatakana = 0x8340;  // ァ
constexpr int kLastKatakana = 0x8394;   // ヴ
constexpr int kFirstKatakanaRow = 15;   // table row of ァ

// FullKana in order: a letter that takes a voiced mark is followed by its voiced
// form, ハ-ホ by their voiced and semi-voiced forms.
constexpr char16_t kFullKana[] =
    u"ァアィイゥウヴェエォオ"
    u"カガキギクグケゲコゴ"
    u"サザシジスズセゼソゾ"
    u"タダチヂッツヅテデトド"
    u"ナニヌネノ"
    u"ハバパヒビピフブプヘベペホボポ"
    u"マミムメモ"
    u"ャヤュユョヨ"
    u"ラリルレロ"
    u"ワヲンーー・（）";

struct HalfEntry {
  char16_t half;
  int16_t full;  // index into FullKana
};

// The half-width letters and the FullKana index of each one's full-width form,
// then the two marks (which the converter recognises by themselves).
constexpr HalfEntry kHalfKana[] = {
    {u'ｧ', 0},  {u'ｱ', 1},  {u'ｨ', 2},  {u'ｲ', 3},  {u'ｩ', 4},  {u'ｳ', 5},  {u'ｪ', 7},  {u'ｴ', 8},
    {u'ｫ', 9},  {u'ｵ', 10}, {u'ｶ', 11}, {u'ｷ', 13}, {u'ｸ', 15}, {u'ｹ', 17}, {u'ｺ', 19}, {u'ｻ', 21},
    {u'ｼ', 23}, {u'ｽ', 25}, {u'ｾ', 27}, {u'ｿ', 29}, {u'ﾀ', 31}, {u'ﾁ', 33}, {u'ｯ', 35}, {u'ﾂ', 36},
    {u'ﾃ', 38}, {u'ﾄ', 40}, {u'ﾅ', 42}, {u'ﾆ', 43}, {u'ﾇ', 44}, {u'ﾈ', 45}, {u'ﾉ', 46}, {u'ﾊ', 47},
    {u'ﾋ', 50}, {u'ﾌ', 53}, {u'ﾍ', 56}, {u'ﾎ', 59}, {u'ﾏ', 62}, {u'ﾐ', 63}, {u'ﾑ', 64}, {u'ﾒ', 65},
    {u'ﾓ', 66}, {u'ｬ', 67}, {u'ﾔ', 68}, {u'ｭ', 69}, {u'ﾕ', 70}, {u'ｮ', 71}, {u'ﾖ', 72}, {u'ﾗ', 73},
    {u'ﾘ', 74}, {u'ﾙ', 75}, {u'ﾚ', 76}, {u'ﾛ', 77}, {u'ﾜ', 78}, {u'ｦ', 79}, {u'ﾝ', 80}, {u'ｰ', 81},
    {u'ﾞ', 0},  {u'ﾟ', 0},
};

// The character of a table code, or the empty text when the code names none (0
// counts as no code: it would put a NUL into the member file).
QString characterOfCode(const Variant& code) {
  double v = code.toDouble();
  if (v <= 0 || v > 65535 || v != static_cast<int>(v)) return {};
  return cp932::chr(static_cast<int>(v));
}

QString markOf(int flag) {
  if (flag == 1) return cp932::chr(kVoicedMark);
  if (flag == 2) return cp932::chr(kSemiVoicedMark);
  return {};
}

// Reads a code page 932 text file as lines (CR LF or LF); false when unreadable.
bool readTextLines(const QString& path, QStringList& lines) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  QString text = cp932::decode(f.readAll());
  lines = text.split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QString& l : lines)
    if (l.endsWith(u'\r')) l.chop(1);
  return true;
}

}  // namespace

int16_t SplitToFields(const Variant& Text, const Variant& Sep) {
  int last = fieldsplit::splitInto(TavimoBas.FieldItems, Text.toString(), Sep.toString(),
                                   fieldsplit::SpaceRule::EitherSpace);
  return static_cast<int16_t>(std::min(last, 32767));
}

int32_t SplitQuotedFields(const Variant& Text, const Variant& Sep) {
  auto& items = TavimoBas.StrItems;
  for (int i = 0; i <= 10; ++i) items[i] = QString();
  const QString sep = Sep.toString();
  if (sep.isEmpty()) return -1;
  const bool single = sep.size() == 1;
  int n = 0;
  QString part;
  for (QChar c : Text.toString()) {
    if (c == u'"') continue;
    if (single && c == sep.front()) {
      items[n] = part;  // beyond slot 50 the field is dropped
      part.clear();
      ++n;
    } else {
      part.append(c);
    }
  }
  items[n] = part;
  return n;
}

namespace {

// The code page 932 code of a half-width katakana or mark (0xA1-0xDF), else -1:
// those single bytes are exactly U+FF61-U+FF9F, in order, and no other
// character has one of them as its code.
int halfKanaCode(QChar c) {
  const char16_t u = c.unicode();
  return u >= 0xFF61 && u <= 0xFF9F ? int(u - 0xFF61 + 0xA1) : -1;
}

}  // namespace

QString ToWideKana(const Variant& Text) {
  const QString text = Text.toString();
  const auto& tb = TavimoBas;
  static constexpr char16_t kWideSpace[] = {kIdeographicSpace, 0};
  // The text of each letter as views of the table's texts and of the text itself,
  // joined at the end; cells[0] is only written by a mark that comes before any
  // letter.
  QVarLengthArray<QStringView, 64> cells;
  cells.append(QStringView());
  int k = 0;
  bool converted = false;
  bool indexBuilt = false;
  std::array<int, 0xDF - 0xA6 + 1> rowOfCode;
  rowOfCode.fill(-1);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const int code = halfKanaCode(c);
    if (code >= 0xA6 && code <= 0xDF) {
      converted = true;
      if (code == kVoicedMark) {
        k += 1;
        cells.back() = tb.FullKana[k];
      } else if (code == kSemiVoicedMark) {
        k += 2;
        cells.back() = tb.FullKana[k];
      } else {
        if (!indexBuilt) {
          // The first table row holding each half-width letter, found once a call.
          for (int r = tb.HalfKana.size() - 1; r >= 0; --r) {
            const QString* t = tb.HalfKana[r].textIf();
            if (!t || t->size() != 1) continue;
            const int hc = halfKanaCode(t->front());
            if (hc >= 0xA6 && hc <= 0xDF) rowOfCode[hc - 0xA6] = r;
          }
          indexBuilt = true;
        }
        const int found = rowOfCode[code - 0xA6];
        if (found >= 0) {
          k = tb.HalfToFullMap[found];
          cells.append(tb.FullKana[k]);
        } else {
          cells.append(QStringView(text).sliced(i, 1));  // the table is not filled: keep the letter
        }
      }
      continue;
    }
    cells.append(c == u' ' ? QStringView(kWideSpace) : QStringView(text).sliced(i, 1));
  }
  if (!converted) return text;
  qsizetype length = 0;
  for (QStringView s : cells) length += s.size();
  QString out;
  out.reserve(length);
  for (QStringView s : cells) out += s;
  return out;
}

QString readingKana(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = text[i].unicode();
    if ((u >= 0x3041 && u <= 0x3096) || u == 0x309D || u == 0x309E) {
      out += QChar(char16_t(u + 0x60));  // the katakana stands 0x60 after its hiragana
    } else if (u == u' ') {
      out += QChar(kIdeographicSpace);
    } else if (u >= 0xFF66 && u <= 0xFF9D) {
      // A half-width letter, with the voiced or semi-voiced mark that follows
      // it where the full-width letter has that form (ｳﾞ as ヴ, ﾊﾟ as パ).
      QString wide = QString(QChar(u)).normalized(QString::NormalizationForm_KC);
      if (i + 1 < text.size() && (text[i + 1] == QChar(0xFF9E) || text[i + 1] == QChar(0xFF9F))) {
        const QChar mark(text[i + 1] == QChar(0xFF9E) ? 0x3099 : 0x309A);
        const QString marked = (wide + mark).normalized(QString::NormalizationForm_C);
        if (marked.size() == 1) {
          wide = marked;
          ++i;
        }
      }
      out += wide;
    } else {
      out += QChar(u);
    }
  }
  return out;
}

bool isBareAreaCode(QStringView tel) {
  const qsizetype n = tel.size();
  if (n < 3 || n > 6 || tel[0] != u'0' || tel[n - 1] != u'-') return false;
  for (qsizetype i = 1; i < n - 1; ++i)
    if (tel[i] < u'0' || tel[i] > u'9') return false;
  return true;
}

QString ToNarrowKana(const Variant& Text) {
  const QString text = Text.toString();
  QString out;
  out.reserve(text.size() * 2);
  const auto& tb = TavimoBas;
  for (QChar c : text) {
    const int code = cp932::codeOf(c.unicode());
    if (code == 0x815B) {
      out += cp932::chr(0xB0);  // ｰ
    } else if (code == 0x8160 || code == 0x817C) {
      out += u'-';
    } else if (code == 0x8169) {
      out += u'(';
    } else if (code == 0x816A) {
      out += u')';
    } else if (code >= 0x815C && code <= 0x817B) {
      // other full-width symbols are dropped
    } else if (code >= 0x824F && code <= 0x8258) {
      out += QChar(u'0' + (code - 0x824F));
    } else if (code >= kFirstKatakana && code <= kLastKatakana) {
      const int r = code - kFirstKatakana + kFirstKatakanaRow;
      QString narrow = characterOfCode(tb.NarrowCode[r]);
      if (!narrow.isEmpty()) {
        out += narrow + markOf(tb.NarrowFlag[r].toInt16());
        continue;
      }
      int stdCode = 0, stdFlag = 0;
      if (standardNarrowForm(c, stdCode, stdFlag))
        out += cp932::chr(stdCode) + markOf(stdFlag);
      else
        out += c;
    } else if (c == kIdeographicSpace) {
      out += u' ';
    } else {
      out += c;
    }
  }
  return out;
}

bool LoadWideToNarrowTable() {
  QStringList lines;
  if (!readTextLines(TavimoBas.progFile(QStringLiteral("\\ProgDB\\WidetoNarrow.sdb")), lines)) return false;
  auto& tb = TavimoBas;
  for (int r = 0; r < lines.size() && r <= tb.NarrowCode.upperBound(); ++r) {
    SplitToFields(lines[r], QStringLiteral(","));
    tb.NarrowCode[r] = Variant(value::numberAtStart(tb.FieldItems[1].toString()));
    tb.NarrowFlag[r] = Variant(Variant(value::numberAtStart(tb.FieldItems[4].toString())).toInt16());
  }
  return true;
}

void SetHalfKanaTable() {
  auto& tb = TavimoBas;
  int i = 0;
  for (const HalfEntry& e : kHalfKana) {
    tb.HalfKana[i] = Variant(QString(QChar(e.half)));
    tb.HalfToFullMap[i] = e.full;
    ++i;
  }
  i = 0;
  for (const char16_t* s = kFullKana; *s; ++s) tb.FullKana[i++] = QString(QChar(*s));
}

bool standardNarrowForm(QChar wide, int& code, int& flag) {
  struct Form {
    int code = 0;
    int flag = 0;
  };
  // Built once: the half-width letters ｦ-ﾝ (0xA6-0xDD), alone or with a mark,
  // normalised to their compatibility form, are the full-width letters.
  static const std::vector<Form> forms = [] {
    std::vector<Form> t(kLastKatakana - kFirstKatakana + 1);
    const QString marks[] = {QString(), cp932::chr(kVoicedMark), cp932::chr(kSemiVoicedMark)};
    for (int half = 0xA6; half <= 0xDD; ++half) {
      for (int m = 0; m < 3; ++m) {
        QString full = (cp932::chr(half) + marks[m]).normalized(QString::NormalizationForm_KC);
        if (full.size() != 1) continue;
        int c = cp932::codeOf(full.front().unicode());
        if (c >= kFirstKatakana && c <= kLastKatakana && t[c - kFirstKatakana].code == 0)
          t[c - kFirstKatakana] = Form{half, m};
      }
    }
    return t;
  }();
  const int wideCode = cp932::codeOf(wide.unicode());
  if (wideCode < kFirstKatakana || wideCode > kLastKatakana) return false;
  const Form& f = forms[wideCode - kFirstKatakana];
  if (f.code == 0) return false;
  code = f.code;
  flag = f.flag;
  return true;
}
