#include "listmodel/NumbersGiven.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

#include "core/SafeFile.h"
#include "listmodel/MemberNumber.h"

namespace numbersgiven {

namespace {

// One name for a file however the path reaches it (through a link, "..").
QString keyOf(const QString& memberFile) {
  const QFileInfo info(memberFile);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// One line of the record, read.
struct Line {
  QByteArray raw;  // as it stands, without its line end
  QString file;    // the file it names; empty for a line of another form
  int number = 0;  // its number, 1 to kHighest; 0 when damaged
};

// The number of a record line: digits (spaces around them aside), 1 to the
// highest a member can be given; 0 for anything else, which no save wrote.
int numberOf(const QByteArray& text) {
  const QByteArray digits = text.trimmed();
  if (digits.isEmpty()) return 0;
  qint64 number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
    if (number > membernumber::kHighest) return 0;
  }
  return int(number);
}

// The record's lines, read as well as a record edited elsewhere allows: lines
// ended by LF, CR LF or CR, a byte-order mark at the start passed over.
QList<Line> linesOf(const QString& record) {
  QFile f(record);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QByteArray text = f.readAll();
  static const QByteArray kMark = "\xEF\xBB\xBF";
  while (text.startsWith(kMark)) text.remove(0, kMark.size());
  text.replace("\r\n", "\n").replace('\r', '\n');
  QList<Line> lines;
  for (const QByteArray& raw : text.split('\n')) {
    Line line{raw, {}, 0};
    const qsizetype tab = raw.indexOf('\t');
    if (tab >= 0) {
      line.file = QString::fromUtf8(raw.mid(tab + 1));
      line.number = numberOf(raw.left(tab));
    }
    lines.append(line);
  }
  return lines;
}

Kept keptOf(const QList<Line>& lines, const QString& key) {
  Kept kept;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    if (l.file != key) continue;
    if (l.number > 0)
      kept.highest = std::max(kept.highest, l.number);
    else
      kept.damaged.append({int(i + 1), QString::fromUtf8(l.raw.left(l.raw.indexOf('\t')).trimmed())});
  }
  return kept;
}

}  // namespace

QString recordPath(const QString& progPath) { return progPath + QStringLiteral("/ProgDB/MemberNumbers.txt"); }

Kept keptFor(const QString& record, const QString& memberFile) {
  return keptOf(linesOf(record), keyOf(memberFile));
}

int highest(const QString& record, const QString& memberFile) { return keptFor(record, memberFile).highest; }

bool keep(const QString& record, const QString& memberFile, int highest, QString* error) {
  const QString key = keyOf(memberFile);
  // A name with a line break in it has no line of the record.
  if (key.contains(u'\n') || key.contains(u'\r')) return true;
  const QList<Line> lines = linesOf(record);
  const Kept kept = keptOf(lines, key);
  if (highest <= kept.highest && kept.damaged.isEmpty()) return true;
  highest = std::max(highest, kept.highest);
  QByteArray bytes;
  for (const Line& l : lines)
    if (l.file != key && !l.raw.isEmpty()) bytes += l.raw + '\n';
  if (highest > 0) bytes += QByteArray::number(highest) + '\t' + key.toUtf8() + '\n';
  return safefile::write(record, bytes, error);
}

}  // namespace numbersgiven
