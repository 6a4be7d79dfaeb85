// Texts and files for tests, window-free: U() for a UTF-16 literal, and whole
// files written and read at once (bytes, or lines in code page 932).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <ostream>

#include "platform/text/Cp932.h"

inline QString U(const char16_t* s) { return QString::fromUtf16(s); }
// A text in a test's failure message, as the user reads it.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Writes `bytes` as the whole file; false when it could not be opened.
inline bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  f.write(bytes);
  return true;
}

// The whole file; empty when it cannot be read.
inline QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes lines in code page 932, each ended by CR LF.
inline bool writeLines(const QString& path, const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += cp932::encode(line + "\r\n");
  return writeFile(path, bytes);
}

// The lines of a code page 932 file whose lines end in CR LF.
inline QStringList readLines(const QString& path) {
  QString text = cp932::decode(readFile(path));
  if (text.endsWith("\r\n")) text.chop(2);
  return text.isEmpty() ? QStringList() : text.split("\r\n");
}
