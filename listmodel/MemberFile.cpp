#include "listmodel/MemberFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <vector>

#include "common/FieldSplitter.h"
#include "core/TextRoutines.h"
#include "platform/automation/Variant.h"
#include "platform/memory/LargePages.h"
#include "platform/text/Cp932.h"

namespace memberfile {

namespace {

// A postal field with its full-width digits as digits, without the half-width
// spaces around it (as the splitter trims a field that a comma ends).
QString narrowDigits(const QString& field) {
  QStringView v(field);
  while (!v.isEmpty() && v.front() == u' ') v = v.sliced(1);
  while (!v.isEmpty() && v.back() == u' ') v.chop(1);
  QString out = v.toString();
  for (QChar& c : out)
    if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19) c = QChar(char16_t(u'0' + (c.unicode() - 0xFF10)));
  return out;
}

// Whether a postal field is a number: digits, with a fraction after "." (which
// is rounded), blanks around them allowed.
bool isPostalNumber(const QString& field) {
  const QString t = field.trimmed();
  qsizetype i = 0, digits = 0;
  while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i, ++digits;
  if (digits == 0) return false;
  if (i < t.size() && t[i] == u'.') {
    ++i;
    const qsizetype start = i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i;
    if (i == start) return false;
  }
  return i == t.size();
}

// Appends a postal field that is a number, rounded to a whole number, written
// with at least `digits` digits.
void appendPaddedNumber(QString& out, const QString& field, int digits) {
  // Plain digits, as nearly every file holds them, need no conversion.
  bool plain = true;
  for (QChar c : field) plain = plain && c >= u'0' && c <= u'9';
  if (plain) {
    qsizetype lead = 0;
    while (lead < field.size() - 1 && field[lead] == u'0') ++lead;
    const QStringView number = QStringView(field).sliced(lead);
    for (qsizetype n = number.size(); n < digits; ++n) out += u'0';
    out += number;
    return;
  }
  double v = std::round(value::numberAtStart(field));
  QString text = QString::number(std::fabs(v), 'f', 0).rightJustified(digits, u'0');
  out += v < 0 ? u'-' + text : text;
}

bool isSoundMark(QChar c) { return c == u'\uFF9E' || c == u'\uFF9F'; }  // ﾞ ﾟ

// Whether a save writes a reading back whole (narrowed, it is at most 16
// characters). `asRead` is the reading as the file holds it, `widened` as the
// grid shows it. A reading of at most 16 half-width letters, as the program
// writes them, is kept without narrowing it again.
bool readingKeptWhole(const QString& asRead, const QString& widened) {
  constexpr qsizetype kMax = 16;
  const bool narrow = asRead.size() <= kMax && std::all_of(asRead.begin(), asRead.end(), [](QChar c) {
                        return c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F);
                      });
  if (narrow) return true;
  const QString narrowed = ToNarrowKana(widened);
  return cutReading(narrowed).size() == narrowed.size();
}

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates, nothing
// beyond U+10FFFF); `nonAscii` tells whether any character is beyond ASCII.
bool isUtf8(QByteArrayView bytes, bool& nonAscii) {
  nonAscii = false;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n;) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    nonAscii = true;
    int more = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the first continuation byte
    if (c >= 0xC2 && c <= 0xDF) {
      more = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (i + more >= n) return false;
    if (p[i + 1] < lo || p[i + 1] > hi) return false;
    for (int k = 2; k <= more; ++k)
      if (p[i + k] < 0x80 || p[i + k] > 0xBF) return false;
    i += more + 1;
  }
  return true;
}

// A control character that no text holds: the zero byte and the controls other
// than tab, line and page breaks, the end-of-file mark and escape.
bool isDamage(char16_t c) {
  return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\f' && c != u'\r' && c != 0x1A && c != 0x1B) ||
         c == 0x7F;
}

// Whether the bytes are no text: control characters (zero bytes among them) in
// more than 1% of the bytes, and in more than half of the lines. A text with a
// few damaged bytes, or with a damaged part at its end (a tail of zero bytes
// left by a crash), is text: its sound lines are read.
bool isNotText(QByteArrayView bytes) {
  qsizetype controls = 0, lines = 0, damagedLines = 0;
  bool lineDamaged = false, lineOpen = false;
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\n' || c == '\r') {
      // CR LF ends one line: the LF after a CR opens none.
      if (lineOpen) {
        ++lines;
        if (lineDamaged) ++damagedLines;
      }
      lineOpen = false;
      lineDamaged = false;
      continue;
    }
    lineOpen = true;
    if (isDamage(c)) {
      ++controls;
      lineDamaged = true;
    }
  }
  if (lineOpen) {
    ++lines;
    if (lineDamaged) ++damagedLines;
  }
  return controls * 100 > bytes.size() && damagedLines * 2 > lines;
}

// Where each field of a line goes in the grid: field i to column kFieldColumn[i].
constexpr int kFieldColumn[22] = {22, 1,  2,  4, 5,  6,  -1, -1, 8,  9,  10,
                                  11, 12, 13, 7, 15, 16, 17, 18, 19, 14, 20};

// A line of a text (characters or bytes) that begins at `start`: its length
// without its ending (CR LF, LF or CR), whether it has one, and where the next
// line begins.
struct LineCut {
  qsizetype length = 0;
  qsizetype next = 0;
  bool ended = false;
};

char16_t unitOf(QChar c) { return c.unicode(); }
char16_t unitOf(char c) { return char16_t(static_cast<unsigned char>(c)); }

template <class Text>
LineCut cutLine(Text text, qsizetype start) {
  const qsizetype n = text.size();
  for (qsizetype i = start; i < n; ++i) {
    const char16_t c = unitOf(text[i]);
    if (c != u'\r' && c != u'\n') continue;
    qsizetype next = i + 1;
    if (c == u'\r' && next < n && unitOf(text[next]) == u'\n') ++next;
    return {i - start, next, true};
  }
  return {n - start, n, false};
}

// A UTF-8 byte-order mark. It is no text: wherever it stands (at the file's
// start, repeated there, at the start of a line where two marked files were
// joined, or inside a line), it is read past, in both encodings, so that it
// never reaches a member's fields.
constexpr QByteArrayView kMark("\xEF\xBB\xBF");

// Whether code page 932 decoding reads the bytes at `i` as one character of two
// bytes (a lead byte and a byte that a pair takes as its trail).
bool isCp932Pair(QByteArrayView bytes, qsizetype i) {
  const auto lead = static_cast<unsigned char>(bytes[i]);
  if (!((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) || i + 1 >= bytes.size())
    return false;
  const auto trail = static_cast<unsigned char>(bytes[i + 1]);
  return trail >= 0x40 && trail <= 0xFC && trail != 0x7F;
}

// The bytes without the marks that stand where a character begins. In valid
// UTF-8 every EF BB BF is the mark; in code page 932 it is the mark where a
// character begins (EF BB is no character of the code page), never the trail
// of a pair and the two bytes after it. A line break is never inside a
// character, so the whole text and each of its lines lose the same marks.
QByteArray withoutMarks(QByteArrayView bytes, TextKind kind) {
  QByteArray out;
  out.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size();) {
    if (bytes.sliced(i).startsWith(kMark)) {
      i += kMark.size();
      continue;
    }
    const qsizetype n = kind == TextKind::Cp932 && isCp932Pair(bytes, i) ? 2 : 1;
    out.append(bytes.sliced(i, n));
    i += n;
  }
  return out;
}

// What a member file's bytes hold, and the bytes of its text (without its
// byte-order marks; none for no text).
struct Classified {
  TextKind kind = TextKind::Cp932;
  QByteArrayView text;
  QByteArray ownText;  // the text when marks were dropped from it
  bool marksDropped = false;
};

Classified classify(QByteArrayView bytes) {
  if (isNotText(bytes)) return {TextKind::NotText, {}, {}};
  QByteArrayView body = bytes;
  bool hasBom = false;
  while (body.startsWith(kMark)) {
    body = body.sliced(kMark.size());
    hasBom = true;
  }
  bool nonAscii = false;
  Classified c;
  c.kind = isUtf8(body, nonAscii) && (nonAscii || hasBom) ? TextKind::Utf8 : TextKind::Cp932;
  c.text = body;
  if (body.contains(kMark)) {
    c.ownText = withoutMarks(body, c.kind);
    c.marksDropped = true;
  }
  return c;
}

// The text's bytes of a classification, valid while `c` lives.
QByteArrayView textOf(const Classified& c) { return c.marksDropped ? QByteArrayView(c.ownText) : c.text; }

// The fields of a line as the program's splitter cuts them at ",": a field a
// comma ends is trimmed of half-width spaces, the part after the last comma is
// kept as it is. A field enclosed in '"' (after those spaces, the closing '"'
// followed only by spaces up to the comma or the line's end) is read without
// its enclosing quotes, "" inside it as one '"', and a comma inside it is part
// of the field; a '"' without its closing one is text like any other. Fields
// 0-21 are kept (as views of the line, or of `unquoted` for a field that held
// ""); of the others only whether one is filled.
struct LineFields {
  std::array<QStringView, 22> field;
  std::array<QString, 22> unquoted;
  bool filledBeyond = false;  // field 21 or a later one is not empty
  bool anyFilled = false;
  // A field was enclosed in '"' as a spreadsheet encloses one: one that a save
  // writes as it stands.
  bool quoted = false;
};

// The end of a field enclosed in '"' that starts at `open` (the index after its
// closing quote), or -1 when the quotes do not enclose a field there; `escaped`
// tells that it holds "".
qsizetype quotedFieldEnd(QStringView line, qsizetype open, bool& escaped) {
  escaped = false;
  for (qsizetype k = open + 1; k < line.size(); ++k) {
    if (line[k] != u'"') continue;
    if (k + 1 < line.size() && line[k + 1] == u'"') {
      escaped = true;
      ++k;
      continue;
    }
    qsizetype after = k + 1;
    while (after < line.size() && line[after] == u' ') ++after;
    return after == line.size() || line[after] == u',' ? k + 1 : -1;
  }
  return -1;
}

void cutFields(QStringView line, LineFields& out) {
  int i = 0;
  auto store = [&](QStringView f) {
    if (i < 22) out.field[size_t(i)] = f;
    if (!f.isEmpty()) {
      out.anyFilled = true;
      if (i >= 21) out.filledBeyond = true;
    }
    ++i;
  };
  qsizetype start = 0;
  while (start < line.size()) {
    qsizetype open = start;
    while (open < line.size() && line[open] == u' ') ++open;
    bool escaped = false;
    const qsizetype close =
        open < line.size() && line[open] == u'"' ? quotedFieldEnd(line, open, escaped) : -1;
    if (close >= 0) {
      QStringView inner = line.sliced(open + 1, close - open - 2);
      QString own;
      if (escaped) {
        QString& text = i < 22 ? out.unquoted[size_t(i)] : own;
        text = inner.toString();
        text.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        inner = text;
      }
      if (!fieldNeedsQuotes(inner)) out.quoted = true;
      store(inner);
      const qsizetype comma = line.indexOf(u',', close);
      if (comma < 0) return;
      start = comma + 1;
      continue;
    }
    const qsizetype comma = line.indexOf(u',', start);
    if (comma < 0) {
      store(line.sliced(start));
      return;
    }
    QStringView f = line.sliced(start, comma - start);
    while (!f.isEmpty() && f.front() == u' ') f = f.sliced(1);
    while (!f.isEmpty() && f.back() == u' ') f.chop(1);
    store(f);
    start = comma + 1;
  }
}

}  // namespace

// Equal short cells of a file share one text: a cell of at most kLongest
// characters is looked up in a table of recent cells by its hash, and taken from
// there when the slot holds the same text. Repeated values (dates, codes, the
// prefecture and city, a company's telephone) then take memory once.
struct SharedCells {
  static constexpr size_t kSlots = 4096;  // a power of two
  static constexpr qsizetype kLongest = 16;
  std::vector<QString> recent = std::vector<QString>(kSlots);

  QString text(QStringView v) {
    if (v.isEmpty()) return QString();
    if (v.size() > kLongest) return v.toString();
    QString& slot = recent[qHash(v) & (kSlots - 1)];
    if (slot != v) slot = v.toString();
    return slot;
  }
};

namespace {

// The fields of a member line: the 21 that a save writes.
constexpr qsizetype kLineFields = 21;

constexpr int kJoinYearCol = 8;
constexpr int kDecadeCol = 15;
constexpr int kHalfCol = 16;
constexpr int kBirthYearCol = 17;

// Whether a field is a 0, in any number of zeros.
bool isZero(const QString& field) {
  return !field.isEmpty() && std::all_of(field.begin(), field.end(), [](QChar c) { return c == u'0'; });
}

// Fills a row from a line (see rowFromLine); each cell's text is made by
// `shared` when given, else a text of its own.
unsigned fillRowFromLine(QStringView line, bool lastUnended, RowCells& cells, SharedCells* shared) {
  unsigned unread = kLineFits;
  if (std::any_of(line.begin(), line.end(), [](QChar c) { return isDamage(c.unicode()); }))
    unread |= kLineDamaged;
  else if (lastUnended && line.count(u',') < kLineFields - 1)
    unread |= kLineCutShort;
  if (unread != kLineFits) {
    for (int c : kFieldColumn)
      if (c >= 0) cells[size_t(c)] = QString();
    cells[3] = QString();
    return unread;
  }
  LineFields f;
  cutFields(line, f);
  auto text = [shared](QStringView v) {
    if (shared) return shared->text(v);
    return v.isEmpty() ? QString() : v.toString();
  };
  for (size_t i = 0; i < 22; ++i)
    if (kFieldColumn[i] >= 0) cells[size_t(kFieldColumn[i])] = text(f.field[i]);
  // A year of 0, in any number of zeros, is no year (earlier saves wrote it
  // for a birthday given without its year): it reads as left empty, as the
  // user left it.
  for (int year : {kJoinYearCol, kBirthYearCol})
    if (isZero(cells[size_t(year)])) cells[size_t(year)] = QString();
  // So is an age decade of 0, and the half 1 beside no decade (earlier saves
  // of 登録 wrote them for a member without a decade): they read as the entry
  // window shows them, empty. A half of 2 that a user typed stays.
  if (isZero(cells[kDecadeCol])) cells[kDecadeCol] = QString();
  if (cells[kDecadeCol].isEmpty() && cells[kHalfCol] == u"1") cells[kHalfCol] = QString();
  const QString reading = cells[1];
  cells[1] = ToWideKana(reading);
  bool postalNotNumber = false;
  cells[3] = postalFromFields(text(f.field[6]), text(f.field[7]), &postalNotNumber);
  unsigned issues = postalNotNumber ? kLinePostalNotNumber : kLineFits;

  // Field 21 goes to column 20, which a save never writes; fields after it have no column.
  bool fits = true;
  if (f.filledBeyond)
    fits = false;
  else if (reading.isEmpty())
    fits = !f.anyFilled;
  else
    fits = readingKeptWhole(reading, cells[1]);
  if (!fits) issues |= kLineMisfit;
  if (f.quoted) issues |= kLineQuoted;
  return issues;
}

}  // namespace

QString postalFromFields(const QString& first, const QString& second, bool* notNumber) {
  if (notNumber) *notNumber = false;
  const QString a = narrowDigits(first), b = narrowDigits(second);
  if (b.isEmpty()) return a;
  if (!isPostalNumber(a) || !isPostalNumber(b)) {
    if (notNumber) *notNumber = true;
    return a + u'-' + b;
  }
  QString postal;
  postal.reserve(a.size() + b.size() + 8);
  appendPaddedNumber(postal, a, 3);
  postal += u'-';
  appendPaddedNumber(postal, b, 4);
  return postal;
}

namespace {

void splitPostal(QStringView postal, QStringView& first, QStringView& second) {
  auto digits = [&](qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i)
      if (postal[i] < u'0' || postal[i] > u'9') return false;
    return true;
  };
  if (postal.size() == 8 && postal[3] == u'-' && digits(0, 3) && digits(4, 8)) {
    first = postal.first(3);
    second = postal.last(4);
    return;
  }
  first = postal;
  second = {};
}

// Whether a text goes into the file as it stands (fieldForFile keeps it).
bool safeForFile(QStringView text) {
  return std::none_of(text.begin(), text.end(),
                      [](QChar c) { return c == u',' || c == u'\r' || c == u'\n'; });
}

}  // namespace

void postalToFields(const QString& postal, QString& first, QString& second) {
  QStringView a, b;
  splitPostal(postal, a, b);
  first = a.toString();
  second = b.toString();
}

QString cutReading(const QString& narrowed) {
  constexpr qsizetype kMax = 16;
  if (narrowed.size() <= kMax) return narrowed;
  qsizetype cut = kMax;
  while (cut > 0 && isSoundMark(narrowed[cut])) --cut;
  return narrowed.left(cut);
}

QString fieldForFile(QString text) {
  if (safeForFile(text)) return text;
  text.replace(u',', u'\uFF0C');
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  text.replace(u'\r', u' ');
  text.replace(u'\n', u' ');
  return text;
}

bool fieldNeedsQuotes(QStringView text) {
  if (text.isEmpty()) return false;
  if (text.front() == u' ' || text.back() == u' ') return true;
  return text.front() == u'"';
}

QString memberFilePath(const QString& path) {
  constexpr qsizetype kEnding = 4;
  const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
  if (path.size() - nameStart > kEnding) {
    // The last four characters with full-width letters and dots as half-width ones.
    QString ending = path.right(kEnding);
    for (QChar& c : ending)
      if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E) c = QChar(char16_t(c.unicode() - 0xFEE0));
    const QString lower = ending.toLower();
    if (lower == u".csv" || lower == u".txt")
      return ending == path.right(kEnding) ? path : path.chopped(kEnding) + lower;
  }
  if (path.isEmpty() || path.size() == nameStart) return path;
  return path.endsWith(u'.') ? path + QStringLiteral("csv") : path + QStringLiteral(".csv");
}

QString chosenMemberFile(const QString& path) {
  return QFileInfo::exists(path) ? path : memberFilePath(path);
}

unsigned rowFromLine(const QString& line, RowCells& cells, bool lastUnended) {
  return fillRowFromLine(line, lastUnended, cells, nullptr);
}

bool lineFromRow(const RowCells& cells, QString& line) {
  RowTexts texts;
  std::copy(cells.begin(), cells.end(), texts.begin());
  return lineFromRow(texts, line);
}

bool lineFromRow(const RowTexts& cells, QString& line) {
  // Texts made for the line (a field in its safe form, the reading narrowed);
  // every other field is written from the row as it stands.
  RowCells made;
  RowTexts items;
  for (int c = 1; c <= 22; ++c) {
    items[c] = cells[c];
    if (safeForFile(cells[c])) continue;
    made[c] = fieldForFile(cells[c].toString());
    items[c] = made[c];
  }
  // The home telephone is written whole, as the entry box and the cell take it;
  // a telephone that is only the area code the address look-up filled is none.
  for (int c = 11; c <= 13; ++c)
    if (isBareAreaCode(items[c])) items[c] = {};
  made[1] = cutReading(ToNarrowKana(items[1].toString()));
  items[1] = made[1];
  if (items[1].isEmpty()) return false;
  QStringView postal1, postal2;
  splitPostal(items[3], postal1, postal2);
  const QStringView fields[21] = {items[22], items[1],  items[2], items[4],  items[5],  items[6],
                                  postal1,   postal2,   items[8], items[9],  items[10], items[11],
                                  items[12], items[13], items[7], items[15], items[16], items[17],
                                  items[18], items[19], items[14]};
  line.clear();
  line.reserve(160);
  for (size_t i = 0; i < std::size(fields); ++i) {
    const QStringView field = fields[i];
    if (i > 0) line += u',';
    if (!fieldNeedsQuotes(field)) {
      line += field;
      continue;
    }
    line += u'"';
    for (QChar c : field) {
      if (c == u'"') line += u'"';
      line += c;
    }
    line += u'"';
  }
  return true;
}

bool lastLineUnended(QStringView text) {
  return !text.isEmpty() && text.back() != u'\r' && text.back() != u'\n';
}

QStringList splitLines(const QString& text) {
  QStringList lines;
  for (qsizetype at = 0; at < text.size();) {
    const LineCut cut = cutLine(QStringView(text), at);
    lines.append(text.mid(at, cut.length));
    at = cut.next;
  }
  return lines;
}

MemberText decodeMemberFile(QByteArrayView bytes) {
  const Classified c = classify(bytes);
  MemberText out;
  out.kind = c.kind;
  if (c.kind == TextKind::Utf8) out.text = QString::fromUtf8(textOf(c));
  if (c.kind == TextKind::Cp932) out.text = cp932::decode(textOf(c));
  return out;
}

MemberReader::MemberReader(QByteArrayView bytes) : shared_(std::make_unique<SharedCells>()) {
  Classified c = classify(bytes);
  kind_ = c.kind;
  ownText_ = std::move(c.ownText);
  text_ = c.marksDropped ? QByteArrayView(ownText_) : c.text;
}

MemberReader::~MemberReader() = default;

qsizetype MemberReader::lineCount() const {
  qsizetype n = 0;
  for (qsizetype at = 0; at < text_.size(); ++n) at = cutLine(text_, at).next;
  return n;
}

bool MemberReader::next(RowCells& cells, unsigned& issues) {
  if (at_ >= text_.size()) return false;
  const LineCut cut = cutLine(text_, at_);
  QString decoded;
  QStringView line;
  if (kind_ == TextKind::Utf8) {
    decoded = QString::fromUtf8(text_.sliced(at_, cut.length));
    line = decoded;
  } else {
    // The line's ending is decoded with it and cut off again, so that a lead
    // byte at the end of the line reads as it does in the whole text: a lead
    // byte without its trail, not one cut off by the end of the file.
    const qsizetype ending = cut.ended ? 1 : 0;
    decoded = cp932::decode(text_.sliced(at_, cut.length + ending));
    line = QStringView(decoded).first(std::max<qsizetype>(0, decoded.size() - ending));
  }
  at_ = cut.next;
  issues = fillRowFromLine(line, !cut.ended, cells, shared_.get());
  return true;
}

namespace {

// Opens the file for reading; -1 with `error` set when it cannot be read.
int openForReading(const QString& path, OpenResult& result, int& error) {
  error = 0;
  result = OpenResult::Unreadable;
  if (path.isEmpty()) {
    result = OpenResult::PathNotFound;
    error = ENOENT;
    return -1;
  }
  const QByteArray native = QFile::encodeName(path);
  struct stat st {};
  if (::stat(native.constData(), &st) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) {
      error = errno;
      return -1;
    }
    const QFileInfo info(path);
    result = QFileInfo(info.absolutePath()).isDir() ? OpenResult::NotFound : OpenResult::PathNotFound;
    error = ENOENT;
    return -1;
  }
  if (S_ISDIR(st.st_mode)) {
    error = EISDIR;
    return -1;
  }
  // The mode bits decide for every user: root, whom open() never refuses, does
  // not read a file that no one may read either.
  if (S_ISREG(st.st_mode) && (st.st_mode & 0444) == 0) {
    error = EACCES;
    return -1;
  }
  const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  result = OpenResult::Opened;
  return fd;
}

}  // namespace

OpenResult probeFile(const QString& path, int* error) {
  OpenResult result = OpenResult::Unreadable;
  int err = 0;
  const int fd = openForReading(path, result, err);
  if (fd >= 0) ::close(fd);
  if (error) *error = err;
  return result;
}

FileBytes readWholeFile(const QString& path) {
  FileBytes out;
  const int fd = openForReading(path, out.result, out.error);
  if (fd < 0) return out;
  // Read straight into the bytes, sized as the file is (in large pages for a
  // long one); a file that grows meanwhile, or has no size, makes room as it is read.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    out.bytes.resize(qsizetype(st.st_size));
    largepages::advise(out.bytes.data(), size_t(out.bytes.size()));
  }
  constexpr qsizetype kMoreRoom = qsizetype(1) << 16;
  qsizetype got = 0;
  for (;;) {
    if (got == out.bytes.size()) out.bytes.resize(got + kMoreRoom);
    const ssize_t n = ::read(fd, out.bytes.data() + got, size_t(out.bytes.size() - got));
    if (n > 0) {
      got += n;
      continue;
    }
    if (n == 0) break;
    if (errno == EINTR) continue;
    out.error = errno;
    out.result = OpenResult::Unreadable;
    got = 0;
    break;
  }
  out.bytes.resize(got);
  if (got == 0) out.bytes = QByteArray();
  ::close(fd);
  return out;
}

FileDigest digestOfFile(const QString& path, QCryptographicHash::Algorithm algorithm) {
  FileDigest out;
  int error = 0;
  const int fd = openForReading(path, out.result, error);
  if (fd < 0) return out;
  QCryptographicHash hash(algorithm);
  std::vector<char> piece(size_t(1) << 18);
  for (;;) {
    const ssize_t n = ::read(fd, piece.data(), piece.size());
    if (n > 0) {
      hash.addData(QByteArrayView(piece.data(), qsizetype(n)));
      out.size += n;
      continue;
    }
    if (n == 0) break;
    if (errno == EINTR) continue;
    out.result = OpenResult::Unreadable;
    break;
  }
  ::close(fd);
  if (out.result == OpenResult::Opened) out.digest = hash.result();
  return out;
}

QString readFailureText(int errnoValue) {
  switch (errnoValue) {
    case EACCES:
    case EPERM: return QString::fromUtf16(u"ファイルの読み取りが許可されていません。");
    case EISDIR: return QString::fromUtf16(u"ファイルではなくフォルダです。");
    case ENOENT:
    case ENOTDIR: return QString::fromUtf16(u"ファイルがありません。");
    case EIO: return QString::fromUtf16(u"ディスクの読み書きでエラーが起きました。");
    case ENAMETOOLONG: return QString::fromUtf16(u"ファイル名が長すぎます。");
    default: return QString::fromUtf16(u"読み込みに失敗しました（エラー番号 %1）。").arg(errnoValue);
  }
}

}  // namespace memberfile
