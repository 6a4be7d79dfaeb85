// The member file: comma-separated text in code page 932, one member per line
// ended by CR LF, no header. A line written here has 21 fields; the reader also
// takes a 22nd. A field is written as it stands, unless the reader would read
// it otherwise: then it is enclosed in '"' (fieldNeedsQuotes), so that the
// file reads back exactly as it was written, whatever the user typed.
//
// These routines work on plain data (the texts of grid columns 0-22 of one row),
// so that the list window's reader and writer and their tests share them.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace memberfile {

// Texts of grid columns 0 to 22 of one member row.
using RowCells = std::array<QString, 23>;
// The same, read in place.
using RowTexts = std::array<QStringView, 23>;

// Postal number of grid column 3 from fields 6 and 7 of a line (full-width
// digits read as digits):
// - both numbers: "NNN-NNNN", each number written with at least 3 and 4 digits
//   (leading zeros added, a fraction rounded), as files edited elsewhere drop
//   leading zeros;
// - field 6 alone: its text as it stands (what a save writes for a postal
//   number other than NNN-NNNN, such as a partial one);
// - both empty: empty;
// - anything else (a field that is not a number, field 7 without field 6): the
//   fields as they stand joined by "-", and `notNumber` set, so that the line is
//   named and nothing is turned into another number.
QString postalFromFields(const QString& first, const QString& second, bool* notNumber = nullptr);

// Fields 6 and 7 for the postal number of grid column 3: a full "NNN-NNNN" is
// split into its two numbers; any other text goes whole into field 6 with field
// 7 empty, so that it reads back as it stands (it is never split into another
// number).
void postalToFields(const QString& postal, QString& first, QString& second);

// A narrowed reading cut to its first 16 characters; a voiced or semi-voiced
// mark is never cut off from its letter (the letter goes too).
QString cutReading(const QString& narrowed);

// A cell text made safe for the format: "," becomes "，" and every line break
// (CR LF, CR or LF) a space, so that no field can shift the fields after it.
QString fieldForFile(QString text);

// Whether a field is written enclosed in '"', each '"' inside it doubled: a
// field the reader would otherwise take for one a spreadsheet enclosed in
// quotes (it begins with '"' after half-width spaces), or trim (it begins or
// ends with a half-width space). Every other field is written as it stands.
bool fieldNeedsQuotes(QStringView text);

// The path a member file is saved under: its name ends in ".csv", added when
// the name has no such ending, so that the file dialogs list the file again. A
// name ending in ".txt", the other member file ending the dialogs offer, is kept;
// an ending typed in full-width letters (an input method's "．ｃｓｖ") is the
// same ending in half-width letters.
QString memberFilePath(const QString& path);
// The file a dialog's choice names: a file that exists under the name chosen
// (picked in the dialog's list) is that file, whatever its ending; a new name
// is a member file's (memberFilePath).
QString chosenMemberFile(const QString& path);

// What a line holds that keeps a save from writing it back as the file has it.
enum LineIssue : unsigned {
  kLineFits = 0,
  // Of another shape: a field beyond the 21 that a save writes (field 21 or a
  // later one not empty), fields but no reading (a save leaves the line out),
  // a reading longer than the 16 half-width characters a save keeps. Read.
  kLineMisfit = 1,
  // Bytes that are no text (a zero byte, a control character): not read.
  kLineDamaged = 2,
  // The file's last line without a line ending and with fewer than the 21
  // fields of a member line: the file was cut inside it. Not read.
  kLineCutShort = 4,
  // A postal field that is not a number: read, its text kept as it stands.
  kLinePostalNotNumber = 8,
  // Fields enclosed in '"' as a spreadsheet writes text fields (not as a save
  // writes a field that needs them, fieldNeedsQuotes): read without their
  // quotes ("" inside as one '"'); a save writes them without.
  kLineQuoted = 16,
};

// Fills columns 1-20 and 22 of a row from one line (column 0, where the list
// shows the member number, and column 21 are left as they are); fields the line lacks read empty. A line
// that is not read (damaged, cut short) leaves those columns empty. Returns the
// line's issues (LineIssue bits; kLineFits for none). `lastUnended` tells that
// the line is the file's last and has no line ending. A blank line fits. A
// join or birth year of 0 reads as no year (empty), and a save writes none; an
// age decade of 0 reads as none, and so does a half of 1 beside no decade.
unsigned rowFromLine(const QString& line, RowCells& cells, bool lastUnended = false);

// The line (without CR LF) for a row of columns 1-22 (column 0 unused); false,
// and nothing to write, when the row's reading is empty after narrowing.
bool lineFromRow(const RowCells& cells, QString& line);
bool lineFromRow(const RowTexts& cells, QString& line);

// The lines of a member file's text: ended by CR LF, LF or CR; a final line
// without an ending counts, an ending at the very end adds no empty line.
QStringList splitLines(const QString& text);
// Whether a text's last line has no line ending (false for an empty text).
bool lastLineUnended(QStringView text);

// What a member file's bytes hold.
enum class TextKind {
  Cp932,    // text in code page 932 (also plain ASCII), the member file's own
  Utf8,     // valid UTF-8 with characters beyond ASCII, or with its byte-order mark
  NotText,  // no text at all: control characters (zero bytes among them) in more than 1% of the bytes
};

struct MemberText {
  TextKind kind = TextKind::Cp932;
  QString text;  // empty for NotText
};

// Decodes a member file's bytes by what they hold: a file in UTF-8 is read as
// UTF-8 (code page 932 text with Japanese in it is almost never valid UTF-8), a
// file that is no text gives no text. A UTF-8 byte-order mark is read past
// wherever it stands, in a file of either encoding: at the start (once or more),
// at a line's start or inside a line. A file of marks alone is an empty file.
MemberText decodeMemberFile(QByteArrayView bytes);

// A member file's bytes read row by row: each row is what rowFromLine makes of
// the same line of splitLines(decodeMemberFile(bytes).text), without holding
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
  // The number of lines, as splitLines counts them.
  qsizetype lineCount() const;
  // The next line into `cells` (columns 1-20 and 22; the others are left as
  // they are) and its issues (rowFromLine); false, and nothing read, after the
  // last line.
  bool next(RowCells& cells, unsigned& issues);

 private:
  QByteArrayView text_;  // the text's bytes, without its byte-order marks
  QByteArray ownText_;   // those bytes when marks were dropped from the file's
  TextKind kind_ = TextKind::Cp932;
  qsizetype at_ = 0;
  std::unique_ptr<SharedCells> shared_;
};

// How opening a member file for reading went.
enum class OpenResult {
  Opened,        // the text is in `bytes`
  NotFound,      // the folder exists, the file does not
  PathNotFound,  // the path is empty or its folder does not exist
  Unreadable,    // it exists but cannot be read (a folder, no permission, an I/O error)
};

struct FileBytes {
  OpenResult result = OpenResult::NotFound;
  QByteArray bytes;
  int error = 0;  // the errno value that made the file unreadable
};

// How opening the file would go (it is opened and closed again); `error` takes
// the errno value of an unreadable file. A file whose permission bits give no
// one the right to read it counts as unreadable for every user, root included,
// as a file without any write bit counts as read-only when it is saved.
OpenResult probeFile(const QString& path, int* error = nullptr);
FileBytes readWholeFile(const QString& path);
// The digest (QCryptographicHash's `algorithm`) and size of a file's bytes as
// they are on the disk, read a piece at a time: a long file is never held whole.
struct FileDigest {
  OpenResult result = OpenResult::NotFound;
  qint64 size = 0;
  QByteArray digest;
};
FileDigest digestOfFile(const QString& path, QCryptographicHash::Algorithm algorithm);
// Why a file could not be read, in the words the user reads.
QString readFailureText(int errnoValue);

}  // namespace memberfile
