// A look-up data file held in memory, and the reads every reader of such a file
// shares.
//
// A data file is read once into memory and kept in one cache for the whole
// process; a later request for the same path reads the file again only when its
// size or modification time changed. Readers hold a shared pointer to the image
// they read, so an image replaced while a search runs stays valid until the
// search ends.
//
// Values are serialized values at 1-based byte positions, each in a slot of fixed
// size. The reads here trust nothing in the file: a position outside the file, a
// value of another kind, or a value longer than its slot reads as absent, never as
// the value of a neighbouring slot.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

namespace lookupdata {

class DataImage {
 public:
  explicit DataImage(QByteArray bytes) : bytes_(std::move(bytes)) {}

  // The image of the file at `path` (the "\" of a data-file path is taken as the
  // folder separator), read or taken from the cache; nullptr when the file cannot
  // be read.
  static std::shared_ptr<const DataImage> load(const QString& path);

  qint64 size() const { return bytes_.size(); }

  // The text value at `pos`, when it is a text that fits a slot of `slot` bytes.
  std::optional<QString> text(qint64 pos, int slot) const;
  // Whether the value at `pos` is a text that fits its slot and whose first bytes
  // are `ascii` (an ASCII text compares equal byte for byte, without decoding).
  bool textBeginsWith(qint64 pos, int slot, QByteArrayView ascii) const;
  // The number at `pos` (16-bit, 32-bit or double value), truncated to a whole
  // number; absent for any other kind.
  std::optional<qint64> number(qint64 pos) const;

 private:
  QByteArray bytes_;
};

// The number a digit field of a record holds: blanks anywhere are skipped, then
// an optional sign and the digits up to the first other character; a field
// without leading digits is 0.
qint64 fieldNumber(QStringView field);

// Characters `from` to `to` of a record (1-based, inclusive), as far as the text
// reaches; `to` < 0 takes the rest of the text.
QStringView columns(QStringView record, int from, int to = -1);

// The last `n` characters of a record (all of them when it is shorter).
QStringView lastColumns(QStringView record, int n);

// The telephone prefix of an area-code field: "0", the code in plain decimal and
// "-" ("45" gives "045-", " 3" gives "03-"). A blank field or a code of 0 names no
// area, and gives the empty text.
QString telephonePrefix(QStringView areaCodeField);

}  // namespace lookupdata
