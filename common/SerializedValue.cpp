/*
 * Reads and writes typed values at 1-based byte positions of a data file. open either maps the
 * file for reading or opens it read-write. readValue reads a 2-byte kind code and then its payload
 * through readBytes, which refuses any range outside size_. serialize builds the same layout, and
 * writeValue hands those bytes to writeBytes, which pads any gap with zeros and flushes. Each
 * public reader and writer subtracts one to turn the 1-based position into a 0-based offset.
 */
#include "common/SerializedValue.h"

#include <cstring>

#include "platform/text/Cp932.h"

namespace {
enum : uint16_t { kEmpty = 0, kInt16 = 2, kInt32 = 3, kSingle = 4, kDouble = 5, kText = 8, kBool = 11 };

// Appends the value's bytes as they lie in memory, so the files' little-endian layout holds on a
// little-endian host.
void putLe(QByteArray& b, const void* v, int n) { b.append(static_cast<const char*>(v), n); }
}  // namespace

SerializedFile::~SerializedFile() { close(); }
SerializedFile::SerializedFile(SerializedFile&& o) noexcept { *this = std::move(o); }
// Closes this file first so that its mapping is released. It then takes the other's file and
// mapping and leaves the other with no file, no map and size 0.
SerializedFile& SerializedFile::operator=(SerializedFile&& o) noexcept {
  if (this != &o) {
    close();
    file_ = std::move(o.file_);
    mode_ = o.mode_;
    map_ = o.map_;
    size_ = o.size_;
    o.map_ = nullptr;
    o.size_ = 0;
  }
  return *this;
}

bool SerializedFile::open(const QString& path, Mode mode) {
  close();
  auto f = std::make_unique<QFile>(path);
  mode_ = mode;
  if (mode == Mode::Read) {
    if (!f->open(QIODevice::ReadOnly)) return false;
    size_ = f->size();
    // An empty file gets no mapping. If mapping fails, map_ stays null and readBytes falls back to
    // seek and read.
    if (size_ > 0) map_ = f->map(0, size_);
  } else {
    if (!f->open(QIODevice::ReadWrite)) return false;
    size_ = f->size();
  }
  file_ = std::move(f);
  return true;
}

void SerializedFile::close() {
  if (file_) {
    // The mapping is released before the file closes; unmap takes a non-const pointer.
    if (map_) file_->unmap(const_cast<uchar*>(map_));
    file_->close();
  }
  file_.reset();
  map_ = nullptr;
  size_ = 0;
}

bool SerializedFile::isOpen() const { return file_ != nullptr; }
qint64 SerializedFile::size() const { return size_; }

bool SerializedFile::readBytes(qint64 pos0, qint64 n, void* out) const {
  // The range check subtracts rather than adds, so it cannot overflow: with size 10, pos0 8 and n
  // 3, 3 > 2 rejects the read.
  if (!file_ || pos0 < 0 || n < 0 || pos0 > size_ || n > size_ - pos0) return false;
  if (n == 0) return true;
  if (map_) {
    std::memcpy(out, map_ + pos0, size_t(n));
    return true;
  }
  if (!file_->seek(pos0)) return false;
  return file_->read(static_cast<char*>(out), n) == n;
}

Variant SerializedFile::readValue(qint64 pos, qint64* next) const {
  // p is the 0-based offset of the kind code. next is set before anything is read, so an
  // unreadable kind still advances past its 2 bytes.
  const qint64 p = pos - 1;
  if (next) *next = pos + 2;
  uint16_t kind = 0;
  if (!readBytes(p, 2, &kind)) return {};
  switch (kind) {
    case kEmpty: return {};
    case kInt16:
    case kBool: {
      int16_t v = 0;
      // next is pos + 2 + payload size; for example, a 16-bit value at position 1 gives 5.
      if (next) *next = pos + 4;
      if (!readBytes(p + 2, 2, &v)) return {};
      if (kind == kBool) return Variant(v != 0);
      return Variant(v);
    }
    case kInt32: {
      int32_t v = 0;
      if (next) *next = pos + 6;
      if (!readBytes(p + 2, 4, &v)) return {};
      return Variant::fromLong(v);
    }
    case kSingle: {
      float v = 0;
      if (next) *next = pos + 6;
      if (!readBytes(p + 2, 4, &v)) return {};
      return Variant(v);
    }
    case kDouble: {
      double v = 0;
      if (next) *next = pos + 10;
      if (!readBytes(p + 2, 8, &v)) return {};
      return Variant(v);
    }
    case kText: {
      uint16_t n = 0;
      if (!readBytes(p + 2, 2, &n)) return {};
      // A text value's next skips the kind, the count and n bytes; at position 1 with 3 bytes,
      // next is 8.
      if (next) *next = pos + 4 + n;
      if (n == 0) return Variant(QString());
      if (map_) {
        // The mapped path decodes straight from the mapping, so it checks the range here instead
        // of in readBytes.
        if (p + 4 > size_ || n > size_ - (p + 4)) return {};
        return Variant(cp932::decode(QByteArrayView(reinterpret_cast<const char*>(map_ + p + 4), n)));
      }
      QByteArray bytes(n, '\0');
      if (!readBytes(p + 4, n, bytes.data())) return {};
      return Variant(cp932::decode(bytes));
    }
    default: return {};
  }
}

QString SerializedFile::readText(qint64 pos, qint64* next) const { return readValue(pos, next).toString(); }

int16_t SerializedFile::readRawInt16(qint64 pos) const {
  int16_t v = 0;
  if (!readBytes(pos - 1, 2, &v)) return 0;
  return v;
}

QByteArray SerializedFile::serialize(const Variant& v) {
  QByteArray b;
  auto kind = [&](uint16_t k) { putLe(b, &k, 2); };
  switch (v.kind()) {
    case Variant::Kind::Empty: kind(kEmpty); break;
    case Variant::Kind::Int16: {
      kind(kInt16);
      int16_t x = v.toInt16();
      putLe(b, &x, 2);
      break;
    }
    case Variant::Kind::Int32: {
      kind(kInt32);
      int32_t x = v.toInt32();
      putLe(b, &x, 4);
      break;
    }
    case Variant::Kind::Single: {
      kind(kSingle);
      float x = v.toSingle();
      putLe(b, &x, 4);
      break;
    }
    case Variant::Kind::Double: {
      kind(kDouble);
      double x = v.toDouble();
      putLe(b, &x, 8);
      break;
    }
    case Variant::Kind::Boolean: {
      kind(kBool);
      // True is written as -1 and false as 0; readValue takes any nonzero value as true.
      int16_t x = v.toBool() ? -1 : 0;
      putLe(b, &x, 2);
      break;
    }
    case Variant::Kind::Text: {
      kind(kText);
      QByteArray text = cp932::encode(v.toString());
      if (text.size() > 0xFFFF) {
        // The byte count is 16 bits: cut at a character boundary.
        QString s = v.toString();
        while (cp932::byteCount(s) > 0xFFFF) s.chop(1);
        text = cp932::encode(s);
      }
      uint16_t n = uint16_t(text.size());
      putLe(b, &n, 2);
      b.append(text);
      break;
    }
  }
  return b;
}

bool SerializedFile::writeBytes(qint64 pos0, const QByteArray& bytes) {
  if (!file_ || mode_ != Mode::ReadWrite || pos0 < 0) return false;
  // Example: with size_ 4 and pos0 7, three zero bytes are written at offsets 4 to 6 before the
  // value.
  if (pos0 > size_) {
    // Grow with zero bytes up to the position.
    if (!file_->seek(size_)) return false;
    QByteArray zeros(pos0 - size_, '\0');
    if (file_->write(zeros) != zeros.size()) return false;
    size_ = pos0;
  }
  if (!file_->seek(pos0)) return false;
  if (file_->write(bytes) != bytes.size()) return false;
  size_ = std::max(size_, pos0 + qint64(bytes.size()));
  // Every write is flushed at once, so a failure to flush makes the write report false.
  return file_->flush();
}

bool SerializedFile::writeValue(qint64 pos, const Variant& v) { return writeBytes(pos - 1, serialize(v)); }

bool SerializedFile::writeRawInt16(qint64 pos, int16_t v) {
  QByteArray b;
  putLe(b, &v, 2);
  return writeBytes(pos - 1, b);
}
