// Serialized values: the storage unit of every binary data file (.sdb) of the
// system. A value is a 16-bit little-endian kind code followed by its bytes:
//   0 empty (no bytes)            2 16-bit integer     3 32-bit integer
//   4 single (4 bytes)            5 double (8 bytes)   11 boolean (2 bytes, -1/0)
//   8 text: a 16-bit byte count, then that many code page 932 bytes
// Values stand at fixed 1-based byte positions. Writing overwrites only the value's
// own bytes; a file is never truncated, and grows with zero bytes up to a position
// written past its end. A read at or beyond the end, a value cut short by the end,
// or an unknown kind code gives empty (a raw integer gives 0): a short or broken
// file gives fewer values, never a read outside the file.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/automation/Variant.h"

class SerializedFile {
 public:
  enum class Mode { Read, ReadWrite };

  SerializedFile() = default;
  ~SerializedFile();
  SerializedFile(const SerializedFile&) = delete;
  SerializedFile& operator=(const SerializedFile&) = delete;
  SerializedFile(SerializedFile&&) noexcept;
  SerializedFile& operator=(SerializedFile&&) noexcept;

  // Opens a file. Read maps it (missing file: not open). ReadWrite creates a
  // missing file empty (its folder must exist).
  bool open(const QString& path, Mode mode);
  void close();
  bool isOpen() const;
  qint64 size() const;

  // The value at a 1-based position. next, when given, receives the position
  // just after the value (also after an empty or broken one, as far as it can tell).
  Variant readValue(qint64 pos, qint64* next = nullptr) const;
  // A text value converted to text (a number formats as text; empty gives "").
  QString readText(qint64 pos, qint64* next = nullptr) const;
  // A bare 16-bit signed little-endian integer with no kind code.
  int16_t readRawInt16(qint64 pos) const;

  // Writes a value with the kind it holds (text as kind 8). Returns false when
  // the file is not open for writing or the write failed.
  bool writeValue(qint64 pos, const Variant& v);
  bool writeRawInt16(qint64 pos, int16_t v);

  // The bytes a value takes when serialized (for building files in tools and tests).
  static QByteArray serialize(const Variant& v);

 private:
  bool readBytes(qint64 pos0, qint64 n, void* out) const;  // 0-based
  bool writeBytes(qint64 pos0, const QByteArray& bytes);

  std::unique_ptr<QFile> file_;
  Mode mode_ = Mode::Read;
  const uchar* map_ = nullptr;
  qint64 size_ = 0;
};
