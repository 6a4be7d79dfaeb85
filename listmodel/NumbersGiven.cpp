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

struct Entry {
  int highest = 0;
  QString file;
};

// The number of a record line: digits (spaces around them aside); one above
// the highest a member can be given reads as that highest, so that a record
// edited elsewhere never lets a number be given again. 0 for anything else.
int numberOf(QStringView text) {
  const QStringView digits = text.trimmed();
  if (digits.isEmpty()) return 0;
  qint64 number = 0;
  for (QChar c : digits) {
    if (c < u'0' || c > u'9') return 0;
    number = std::min<qint64>(number * 10 + (c.unicode() - u'0'), membernumber::kHighest);
  }
  return int(number);
}

// The record's lines of the right form, read as well as a record edited
// elsewhere allows: lines ended by LF, CR LF or CR, a byte-order mark at the
// start passed over.
QList<Entry> entriesOf(const QString& record) {
  QFile f(record);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(f.readAll());
  while (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  QList<Entry> entries;
  for (QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
    const qsizetype tab = line.indexOf(u'\t');
    if (tab <= 0) continue;
    const int number = numberOf(line.left(tab));
    const QStringView file = line.mid(tab + 1);
    if (number > 0 && !file.isEmpty()) entries.append({number, file.toString()});
  }
  return entries;
}

// The highest number `entries` keep for the file named `key`; 0 when they keep none.
int highestOf(const QList<Entry>& entries, const QString& key) {
  int found = 0;
  for (const Entry& e : entries)
    if (e.file == key) found = std::max(found, e.highest);
  return found;
}

}  // namespace

QString recordPath(const QString& progPath) { return progPath + QStringLiteral("/ProgDB/MemberNumbers.txt"); }

int highest(const QString& record, const QString& memberFile) {
  return highestOf(entriesOf(record), keyOf(memberFile));
}

bool keep(const QString& record, const QString& memberFile, int highest, QString* error) {
  const QString key = keyOf(memberFile);
  // A name with a line break in it has no line of the record.
  if (key.contains(u'\n') || key.contains(u'\r')) return true;
  QList<Entry> entries = entriesOf(record);
  if (highest <= highestOf(entries, key)) return true;
  entries.removeIf([&](const Entry& e) { return e.file == key; });
  entries.append({highest, key});
  QByteArray bytes;
  for (const Entry& e : entries) bytes += QByteArray::number(e.highest) + '\t' + e.file.toUtf8() + '\n';
  return safefile::write(record, bytes, error);
}

}  // namespace numbersgiven
