#include "platform/text/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

namespace cp932 {
namespace {

constexpr char16_t kUndefinedPair = 0x30FB;

struct Tables {
  // Code (0-0xFFFF) to UTF-16 unit; 0xFFFF means undefined.
  std::array<char16_t, 65536> toUnicode;
  // UTF-16 unit to code; -1 means no form.
  std::array<int32_t, 65536> fromUnicode;
  std::array<bool, 256> isLead;
  // Whether every byte below 0x80 stands for the character of the same code, so
  // that a text of such bytes decodes as Latin-1 does.
  bool asciiSame = false;
};

char16_t convertOne(iconv_t cd, const char* in, size_t inLen) {
  char16_t out[4] = {};
  char* inPtr = const_cast<char*>(in);
  char* outPtr = reinterpret_cast<char*>(out);
  size_t outLeft = sizeof(out);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inPtr, &inLen, &outPtr, &outLeft) == static_cast<size_t>(-1)) return 0xFFFF;
  if (sizeof(out) - outLeft != 2) return 0xFFFF;
  return out[0];
}

// Japanese input methods on Linux and text from other systems write several
// characters in their JIS X 0208 / 0213 forms where the code page has its own
// (WAVE DASH U+301C for ～ 0x8160, MINUS SIGN U+2212 for － 0x817C, EM DASH,
// DOUBLE VERTICAL LINE, CENT, POUND, NOT SIGN). Each such form is written as the
// code of the same JIS cell, so that nothing a user typed turns into '?'.
// Decoding is unchanged: the code page's own characters come back.
// The set is found by reading every two-byte cell of the JIS X 0208 rows through
// the JIS mappings and keeping the characters the code page has no form for.
void addJisTwins(Tables& t) {
  auto inJisX0208Rows = [](int lead) {
    return (lead >= 0x81 && lead <= 0x84) || (lead >= 0x88 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA);
  };
  for (const char* charset : {"SHIFT_JIS", "SHIFT_JISX0213"}) {
    iconv_t jis = iconv_open("UTF-16LE", charset);
    if (jis == reinterpret_cast<iconv_t>(-1)) continue;
    for (int lead = 0x81; lead <= 0xEA; ++lead) {
      if (!inJisX0208Rows(lead)) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        const int code = lead * 256 + trail;
        if (trail == 0x7F || t.toUnicode[code] == 0xFFFF) continue;
        char in[2] = {char(lead), char(trail)};
        const char16_t u = convertOne(jis, in, 2);
        if (u == 0xFFFF || u == t.toUnicode[code] || t.fromUnicode[u] != -1) continue;
        t.fromUnicode[u] = code;
      }
    }
    iconv_close(jis);
  }
}

std::unique_ptr<Tables> buildTables() {
  auto t = std::make_unique<Tables>();
  t->toUnicode.fill(0xFFFF);
  t->fromUnicode.fill(-1);
  t->isLead.fill(false);
  for (int b = 0x81; b <= 0x9F; ++b) t->isLead[b] = true;
  for (int b = 0xE0; b <= 0xFC; ++b) t->isLead[b] = true;

  iconv_t dec = iconv_open("UTF-16LE", "CP932");
  iconv_t enc = iconv_open("CP932", "UTF-16LE");
  if (dec == reinterpret_cast<iconv_t>(-1) || enc == reinterpret_cast<iconv_t>(-1)) {
    // Without iconv's table only ASCII and half-width katakana are known.
    for (int b = 0; b < 0x80; ++b) t->toUnicode[b] = char16_t(b);
    for (int b = 0xA1; b <= 0xDF; ++b) t->toUnicode[b] = char16_t(0xFF61 + b - 0xA1);
  } else {
    for (int b = 0; b < 256; ++b) {
      if (t->isLead[b]) continue;
      char in = char(b);
      t->toUnicode[b] = convertOne(dec, &in, 1);
    }
    for (int lead = 0; lead < 256; ++lead) {
      if (!t->isLead[lead]) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        if (trail == 0x7F) continue;
        char in[2] = {char(lead), char(trail)};
        t->toUnicode[lead * 256 + trail] = convertOne(dec, in, 2);
      }
    }
  }
  // Encoding: ask iconv for each character that decoding produced, so that
  // characters with two codes (NEC and IBM extensions) take the one code the
  // code page writes for them.
  for (int code = 0; code < 65536; ++code) {
    char16_t u = t->toUnicode[code];
    if (u == 0xFFFF || t->fromUnicode[u] != -1) continue;
    int chosen = code;
    if (enc != reinterpret_cast<iconv_t>(-1)) {
      char in[2] = {char(u & 0xFF), char(u >> 8)};
      char out[4] = {};
      char* inPtr = in;
      char* outPtr = out;
      size_t inLeft = 2, outLeft = sizeof(out);
      iconv(enc, nullptr, nullptr, nullptr, nullptr);
      if (iconv(enc, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) {
        size_t n = sizeof(out) - outLeft;
        if (n == 1)
          chosen = uint8_t(out[0]);
        else if (n == 2)
          chosen = uint8_t(out[0]) * 256 + uint8_t(out[1]);
      }
    }
    t->fromUnicode[u] = chosen;
  }
  if (dec != reinterpret_cast<iconv_t>(-1)) iconv_close(dec);
  if (enc != reinterpret_cast<iconv_t>(-1)) iconv_close(enc);
  addJisTwins(*t);
  t->asciiSame = true;
  for (int b = 0; b < 0x80; ++b) t->asciiSame = t->asciiSame && t->toUnicode[b] == char16_t(b);
  return t;
}

const Tables& tables() {
  static std::once_flag once;
  static std::unique_ptr<Tables> t;
  std::call_once(once, [] { t = buildTables(); });
  return *t;
}

}  // namespace

QString decode(QByteArrayView bytes) {
  const Tables& t = tables();
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  const qsizetype n = bytes.size();
  // Digits, positions and other single-byte texts: no table needed.
  if (t.asciiSame && std::all_of(p, p + n, [](uint8_t b) { return b < 0x80; }))
    return QString::fromLatin1(bytes);
  // A character never takes more units than bytes: write in place, then cut.
  QString out(n, Qt::Uninitialized);
  QChar* d = out.data();
  qsizetype k = 0;
  for (qsizetype i = 0; i < n; ++i) {
    uint8_t b = p[i];
    if (!t.isLead[b]) {
      char16_t u = t.toUnicode[b];
      d[k++] = QChar(u == 0xFFFF ? char16_t('?') : u);
      continue;
    }
    if (i + 1 >= n) {
      d[k++] = QChar('?');
      break;
    }
    char16_t u = t.toUnicode[b * 256 + p[i + 1]];
    if (u == 0xFFFF) {
      // An invalid trail byte is not swallowed when it could start a character.
      uint8_t trail = p[i + 1];
      d[k++] = QChar(kUndefinedPair);
      if (trail >= 0x40 && trail <= 0xFC && trail != 0x7F) ++i;
      continue;
    }
    d[k++] = QChar(u);
    ++i;
  }
  out.truncate(k);
  return out;
}

QByteArray encode(QStringView text) {
  const Tables& t = tables();
  // A character never takes more than two bytes: write in place, then cut.
  QByteArray out(text.size() * 2, Qt::Uninitialized);
  char* d = out.data();
  qsizetype k = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    int code = t.fromUnicode[c.unicode()];
    // A character outside the Basic Multilingual Plane is one character: one '?'.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    if (code < 0) {
      d[k++] = '?';
    } else if (code < 256) {
      d[k++] = char(code);
    } else {
      d[k++] = char(code >> 8);
      d[k++] = char(code & 0xFF);
    }
  }
  out.truncate(k);
  return out;
}

qsizetype firstUnencodable(QStringView text) {
  const Tables& t = tables();
  for (qsizetype i = 0; i < text.size(); ++i)
    if (t.fromUnicode[text[i].unicode()] < 0) return i;
  return -1;
}

int codeOf(char16_t ch) { return tables().fromUnicode[ch]; }

CodePoint codePointAt(QStringView text, qsizetype i) {
  const QChar c = text[i];
  if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
    return {QChar::surrogateToUcs4(c, text[i + 1]), 2};
  return {c.unicode(), 1};
}

qsizetype codePointCount(QStringView text) {
  qsizetype n = 0;
  for (qsizetype i = 0; i < text.size(); i += codePointAt(text, i).units) ++n;
  return n;
}

int codeOfPoint(char32_t c) { return c > 0xFFFF ? -1 : codeOf(char16_t(c)); }

int16_t asc(QChar ch) {
  int code = codeOf(ch.unicode());
  if (code < 0) return 63;
  return static_cast<int16_t>(static_cast<uint16_t>(code));
}

int16_t asc(QStringView text) { return text.isEmpty() ? 0 : asc(text.front()); }

QString chr(int code) {
  if (code < -32768 || code > 65535) return {};
  unsigned u = static_cast<uint16_t>(code);
  const Tables& t = tables();
  if (u >= 256 && !t.isLead[u >> 8]) return {};
  if (u < 256 && t.isLead[u]) return {};
  char16_t c = t.toUnicode[u];
  if (c == 0xFFFF) return {};
  return QString(QChar(c));
}

int byteCount(QStringView text) {
  const Tables& t = tables();
  int n = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    int code = t.fromUnicode[c.unicode()];
    n += (code >= 256) ? 2 : 1;
  }
  return n;
}

bool isDoubleByte(QChar ch) { return codeOf(ch.unicode()) >= 256; }

std::u32string orderKey(QStringView text, bool ignoreCase) {
  const Tables& t = tables();
  std::u32string key;
  key.reserve(size_t(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t cp = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    int code = cp <= 0xFFFF ? t.fromUnicode[cp] : -1;
    if (ignoreCase) {
      const char32_t folded = QChar::toCaseFolded(cp);
      const int foldedCode = folded <= 0xFFFF ? t.fromUnicode[folded] : -1;
      if (folded != cp && (foldedCode >= 0 || code < 0)) {
        cp = folded;
        code = foldedCode;
      }
    }
    // A single byte b takes b * 256: no lead byte equals a single byte, so a
    // single and a double-byte character compare as their first bytes do.
    if (code < 0)
      key.push_back(0x10000 + cp);
    else
      key.push_back(char32_t(code < 256 ? code << 8 : code));
  }
  return key;
}

}  // namespace cp932
