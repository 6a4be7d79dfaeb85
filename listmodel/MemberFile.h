// The member file: comma-separated text in code page 932, one member per line
// ended by CR LF, no header and no quoting. A line written here has 21 fields;
// the reader also takes a 22nd.
//
// These routines work on plain data (the texts of grid columns 0-22 of one row),
// so that the list window's reader and writer and their tests share them.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace memberfile {

// Texts of grid columns 0 to 22 of one member row.
using RowCells = std::array<QString, 23>;

// Postal number of grid column 3 from fields 6 and 7 of a line: both filled give
// "NNN-NNNN" (the number at the start of each field, leading zeros added, a
// fraction rounded, a field without a number counting as 0); otherwise empty.
QString PostalFromFields(const QString& first, const QString& second);

// The home telephone as written: longer than 12 characters loses its last "-",
// or without a "-" keeps its first 12 characters.
QString HomeTelForFile(const QString& tel);

// A narrowed reading cut to its first 16 characters; a voiced or semi-voiced
// mark is never cut off from its letter (the letter goes too).
QString CutReading(const QString& narrowed);

// A cell text made safe for the format: "," becomes "，" and every line break
// (CR LF, CR or LF) a space, so that no field can shift the fields after it.
QString FieldForFile(QString text);

// Fills columns 1-20 and 22 of a row from one line (column 0, the row number,
// and column 21 are left as they are). Fields the line lacks read empty.
// Returns whether the line has the member file's shape, so that a save writes
// back all it holds: false for a line with a field beyond the 21 that a save
// writes (field 21 or later not empty), a line with fields but no reading (a
// save leaves it out), and a reading longer than the 16 half-width characters
// a save keeps. A blank line fits.
bool RowFromLine(const QString& line, RowCells& cells);

// The line (without CR LF) for a row of columns 1-22 (column 0 unused); false,
// and nothing to write, when the row's reading is empty after narrowing.
bool LineFromRow(const RowCells& cells, QString& line);

// The lines of a member file's text: ended by CR LF, LF or CR; a final line
// without an ending counts, an ending at the very end adds no empty line.
QStringList SplitLines(const QString& text);

// What a member file's bytes hold.
enum class TextKind {
  Cp932,    // text in code page 932 (also plain ASCII), the member file's own
  Utf8,     // valid UTF-8 with characters beyond ASCII, or with its byte-order mark
  NotText,  // no text at all: a zero byte, or control characters in more than 1% of the bytes
};

struct MemberText {
  TextKind kind = TextKind::Cp932;
  QString text;  // empty for NotText
};

// Decodes a member file's bytes by what they hold: a file in UTF-8 is read as
// UTF-8 (code page 932 text with Japanese in it is almost never valid UTF-8), a
// file that is no text gives no text.
MemberText decodeMemberFile(QByteArrayView bytes);

// A member file's bytes read row by row: each row is what RowFromLine makes of
// the same line of SplitLines(decodeMemberFile(bytes).text), without holding
// the decoded text, its lines or their fields at once. A line is decoded on its
// own (a line break is never part of a character, in either encoding), its
// fields are cut as views, and each cell gets a text of its own, except that
// equal short cells share one text (their copies are made on a change).
struct SharedCells;

class MemberReader {
 public:
  // Reads `bytes`, which must stay unchanged while the reader is used.
  explicit MemberReader(QByteArrayView bytes);
  // Bytes that would go before the reader does are refused.
  explicit MemberReader(QByteArray&&) = delete;
  ~MemberReader();
  MemberReader(const MemberReader&) = delete;
  MemberReader& operator=(const MemberReader&) = delete;

  TextKind kind() const { return kind_; }
  // The number of lines, as SplitLines counts them.
  qsizetype lineCount() const;
  // The next line into `cells` (columns 1-20 and 22; the others are left as
  // they are) and whether it fits the file's shape (RowFromLine); false, and
  // nothing read, after the last line.
  bool next(RowCells& cells, bool& fits);

 private:
  QByteArrayView text_;  // the bytes after what is no text (a byte-order mark)
  TextKind kind_ = TextKind::Cp932;
  qsizetype at_ = 0;
  std::unique_ptr<SharedCells> shared_;
};

// How opening a member file for reading went.
enum class OpenResult {
  Opened,        // the text is in `bytes`
  NotFound,      // the folder exists, the file does not
  PathNotFound,  // the path is empty or its folder does not exist
  Unreadable,    // it exists but cannot be read (a folder, no permission)
};

struct FileBytes {
  OpenResult result = OpenResult::NotFound;
  QByteArray bytes;
};

// How opening the file would go (it is opened and closed again).
OpenResult ProbeFile(const QString& path);
FileBytes ReadWholeFile(const QString& path);

}  // namespace memberfile
