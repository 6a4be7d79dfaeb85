#include "listmodel/NumbersGiven.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

#include "core/SafeFile.h"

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

// The record's lines of the right form.
QList<Entry> entriesOf(const QString& record) {
  QFile f(record);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QList<Entry> entries;
  for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
    const qsizetype tab = line.indexOf(u'\t');
    if (tab <= 0) continue;
    bool ok = false;
    const int number = line.left(tab).toInt(&ok);
    const QString file = line.mid(tab + 1);
    if (ok && number > 0 && !file.isEmpty()) entries.append({number, file});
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
  if (key.contains(u'\n')) return true;
  QList<Entry> entries = entriesOf(record);
  if (highest <= highestOf(entries, key)) return true;
  entries.removeIf([&](const Entry& e) { return e.file == key; });
  entries.append({highest, key});
  QByteArray bytes;
  for (const Entry& e : entries) bytes += QByteArray::number(e.highest) + '\t' + e.file.toUtf8() + '\n';
  return safefile::write(record, bytes, error);
}

}  // namespace numbersgiven
