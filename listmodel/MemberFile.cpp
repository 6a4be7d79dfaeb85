#include "listmodel/MemberFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "common/FieldSplitter.h"
#include "core/TextRoutines.h"
#include "platform/automation/Variant.h"
#include "platform/text/Cp932.h"

namespace memberfile {

namespace {

// The number at the start of a field, rounded to a whole number, written with at
// least `digits` digits.
QString PaddedNumber(const QString& field, int digits) {
  // Plain digits, as nearly every file holds them, need no conversion.
  bool plain = true;
  for (QChar c : field) plain = plain && c >= u'0' && c <= u'9';
  if (plain) {
    qsizetype lead = 0;
    while (lead < field.size() - 1 && field[lead] == u'0') ++lead;
    return field.mid(lead).rightJustified(digits, u'0');
  }
  double v = std::round(value::numberAtStart(field));
  QString text = QString::number(std::fabs(v), 'f', 0).rightJustified(digits, u'0');
  return v < 0 ? u'-' + text : text;
}

bool IsSoundMark(QChar c) { return c == u'\uFF9E' || c == u'\uFF9F'; }  // ﾞ ﾟ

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
  return CutReading(narrowed).size() == narrowed.size();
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

// Whether the bytes are no text: a zero byte, or control characters (other than
// tab, line and page breaks, the end-of-file mark and escape) in more than 1% of them.
bool isNotText(QByteArrayView bytes) {
  if (bytes.contains('\0')) return true;
  qsizetype controls = 0;
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r' && c != 0x1A && c != 0x1B) || c == 0x7F)
      ++controls;
  }
  return controls * 100 > bytes.size();
}

// Where each field of a line goes in the grid: field i to column kFieldColumn[i].
constexpr int kFieldColumn[22] = {22, 1,  2,  4, 5,  6,  -1, -1, 8,  9,  10,
                                  11, 12, 13, 7, 15, 16, 17, 18, 19, 14, 20};

}  // namespace

QString PostalFromFields(const QString& first, const QString& second) {
  if (first.isEmpty() || second.isEmpty()) return QString();
  return PaddedNumber(first, 3) + u'-' + PaddedNumber(second, 4);
}

QString HomeTelForFile(const QString& tel) {
  if (tel.size() <= 12) return tel;
  qsizetype dash = tel.lastIndexOf(u'-');
  if (dash < 0) return tel.left(12);
  QString out = tel;
  out.remove(dash, 1);
  return out;
}

QString CutReading(const QString& narrowed) {
  constexpr qsizetype kMax = 16;
  if (narrowed.size() <= kMax) return narrowed;
  qsizetype cut = kMax;
  while (cut > 0 && IsSoundMark(narrowed[cut])) --cut;
  return narrowed.left(cut);
}

QString FieldForFile(QString text) {
  bool clean = true;
  for (QChar c : text) {
    if (c == u',' || c == u'\r' || c == u'\n') {
      clean = false;
      break;
    }
  }
  if (clean) return text;
  text.replace(u',', u'\uFF0C');
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  text.replace(u'\r', u' ');
  text.replace(u'\n', u' ');
  return text;
}

bool RowFromLine(const QString& line, RowCells& cells) {
  // The program's field splitter, without the detour through its shared buffer.
  const QStringList f = fieldsplit::split(line, u",", fieldsplit::SpaceRule::EitherSpace).fields;
  const qsizetype n = f.size();
  auto field = [&](int i) { return i < n ? f[i] : QString(); };
  for (int i = 0; i < 22; ++i) {
    if (kFieldColumn[i] >= 0) cells[kFieldColumn[i]] = field(i);
  }
  const QString reading = cells[1];
  cells[1] = ToWideKana(reading);
  cells[3] = PostalFromFields(field(6), field(7));

  // Field 21 goes to column 20, which a save never writes; fields after it have no column.
  for (qsizetype i = 21; i < n; ++i)
    if (!f[i].isEmpty()) return false;
  if (reading.isEmpty()) return std::all_of(f.begin(), f.end(), [](const QString& s) { return s.isEmpty(); });
  return readingKeptWhole(reading, cells[1]);
}

bool LineFromRow(const RowCells& cells, QString& line) {
  RowCells items;
  for (int c = 1; c <= 22; ++c) items[c] = FieldForFile(cells[c]);
  items[11] = HomeTelForFile(items[11]);
  items[1] = CutReading(ToNarrowKana(items[1]));
  if (items[17].isEmpty() && !items[18].isEmpty()) items[17] = QStringLiteral("0");
  if (items[1].isEmpty()) return false;
  const QString& postal = items[3];
  const QChar sep = u',';
  line.clear();
  line.reserve(160);
  line += items[22] + sep + items[1] + sep + items[2] + sep + items[4] + sep + items[5] + sep + items[6] +
          sep + postal.left(3) + sep + postal.right(4) + sep + items[8] + sep + items[9] + sep + items[10] +
          sep + items[11] + sep + items[12] + sep + items[13] + sep + items[7] + sep + items[15] + sep +
          items[16] + sep + items[17] + sep + items[18] + sep + items[19] + sep + items[14];
  return true;
}

QStringList SplitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    lines.append(text.mid(start, i - start));
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.append(text.mid(start));
  return lines;
}

MemberText decodeMemberFile(QByteArrayView bytes) {
  MemberText out;
  if (isNotText(bytes)) {
    out.kind = TextKind::NotText;
    return out;
  }
  const QByteArrayView bom("\xEF\xBB\xBF");
  const bool hasBom = bytes.startsWith(bom);
  const QByteArrayView body = hasBom ? bytes.sliced(bom.size()) : bytes;
  bool nonAscii = false;
  if (isUtf8(body, nonAscii) && (nonAscii || hasBom)) {
    out.kind = TextKind::Utf8;
    out.text = QString::fromUtf8(body);
    return out;
  }
  out.text = cp932::decode(bytes);
  return out;
}

OpenResult ProbeFile(const QString& path) {
  if (path.isEmpty()) return OpenResult::PathNotFound;
  QFileInfo info(path);
  if (!info.exists())
    return QFileInfo(info.absolutePath()).isDir() ? OpenResult::NotFound : OpenResult::PathNotFound;
  QFile file(path);
  if (info.isDir() || !file.open(QIODevice::ReadOnly)) return OpenResult::Unreadable;
  return OpenResult::Opened;
}

FileBytes ReadWholeFile(const QString& path) {
  FileBytes out;
  out.result = ProbeFile(path);
  if (out.result != OpenResult::Opened) return out;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    out.result = OpenResult::Unreadable;
    return out;
  }
  out.bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    out.bytes.clear();
    out.result = OpenResult::Unreadable;
  }
  return out;
}

}  // namespace memberfile
