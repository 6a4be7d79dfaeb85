#include "listmodel/MemberFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "common/FieldSplitter.h"
#include "core/TextRoutines.h"
#include "platform/automation/Variant.h"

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

void RowFromLine(const QString& line, RowCells& cells) {
  // The program's field splitter, without the detour through its shared buffer.
  const QStringList f = fieldsplit::split(line, u",", fieldsplit::SpaceRule::EitherSpace).fields;
  const qsizetype n = f.size();
  auto field = [&](int i) { return i < n ? f[i] : QString(); };
  for (int i = 0; i < 22; ++i) {
    if (kFieldColumn[i] >= 0) cells[kFieldColumn[i]] = field(i);
  }
  cells[1] = ToWideKana(cells[1]);
  cells[3] = PostalFromFields(field(6), field(7));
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
