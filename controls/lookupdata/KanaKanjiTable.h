// The reading-to-kanji table file: kana readings mapped to single kanji, in three
// tables of serialized values (the town-kanji file and the single-kanji
// dictionary are both of this kind).
//
// Header: six numbers at the 1-based byte positions 11, 21, 31, 41, 51 and 61:
// N1, P1, N2, P2, N3, P3. Then three tables of text values in fixed slots:
//   head kana     N1 entries from P1, one every 40 bytes: "K nnn ffffff uuu uuuuuu"
//                 (character 1 the head kana, 3-5 how many second-kana entries
//                 it has, 7-12 the index of the first; the rest unused);
//   second kana   N2 entries from P2, one every 30 bytes: "S nnn ffffff"
//                 (character 1 the second kana, or "-" for the readings made of
//                 the head kana alone; 3-5 how many reading entries it has; the
//                 last 6 characters the index of the first);
//   reading-kanji N3 entries from P3, one every 20 bytes: the reading, one
//                 separator character and the kanji (the last character).
// Indices count entries from 0 in file order. Characters are counted after the
// code page 932 text is decoded; numbers are decimal and read leniently (blanks
// ignored, no digits gives 0).
//
// The file is read through the shared image cache (DataImage.h). Each table is
// as large as the file's count says, within the format's own limit (the counts
// are 16-bit numbers: 32767 rows at most), so a file built for more rows reads
// whole. The reader trusts nothing in the file: a position outside the file gives
// an empty table, a count beyond the entries the data can hold is cut to them, an
// entry that is not a text or does not fit its slot is read as an empty entry,
// and the links from one table to the next are cut to the rows stored. Each table
// holds exactly the rows read, so its size is its count.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace lookupdata {

class DataImage;

struct KanaKanjiHead {
  QString kana;
  int secondCount = 0;
  int secondFirst = -1;  // -1 when the file's number is no usable index
};

struct KanaKanjiSecond {
  QString kana;  // "-" for the readings made of the head kana alone
  int readingCount = 0;
  int readingFirst = -1;
};

struct KanaKanjiReading {
  QString reading;
  QString kanji;
};

// The most rows of each table a file holds and a reader keeps; entries beyond are
// not loaded. The format's own limit, the largest 16-bit count, is the default.
struct KanaKanjiLimits {
  static constexpr int kFormat = std::numeric_limits<int16_t>::max();
  int heads = kFormat;
  int seconds = kFormat;
  int readings = kFormat;
};

// The slot sizes and header positions of the format (shared with its writer).
namespace kanakanji {
inline constexpr int kHeadSlot = 40;
inline constexpr int kSecondSlot = 30;
inline constexpr int kReadingSlot = 20;
inline constexpr int kHeaderPositions[6] = {11, 21, 31, 41, 51, 61};
// The byte count of a slot's text at most (the value's kind code and byte count
// take 4 bytes).
constexpr int textBytesOf(int slot) { return slot - 4; }
}  // namespace kanakanji

class KanaKanjiTable {
 public:
  enum class Source { NotRead, Missing, Read };

  // Reads the file at `path` (a data-file path, "\" separators allowed) whole. A
  // file that cannot be read gives empty tables and source() Missing.
  static KanaKanjiTable read(const QString& path, const KanaKanjiLimits& limits = {});
  static KanaKanjiTable read(const DataImage& image, const KanaKanjiLimits& limits = {});
  // The whole tables of the file at `path` as it is now: read once per version
  // of the file and shared by every holder (the address control's instances,
  // the single-kanji picker's), so that a second window setting the same file
  // neither reads nor keeps a second copy.
  static std::shared_ptr<const KanaKanjiTable> shared(const QString& path);

  Source source() const { return source_; }
  const std::vector<KanaKanjiHead>& heads() const { return heads_; }
  const std::vector<KanaKanjiSecond>& seconds() const { return seconds_; }
  const std::vector<KanaKanjiReading>& readings() const { return readings_; }

  // The first head entry whose kana equals `kana`; nullptr when there is none.
  const KanaKanjiHead* findHead(QStringView kana) const;
  // The second-kana entries of a head and the reading entries of a second-kana
  // entry, as far as the rows stored reach.
  std::span<const KanaKanjiSecond> secondsOf(const KanaKanjiHead& head) const;
  std::span<const KanaKanjiReading> readingsOf(const KanaKanjiSecond& second) const;

 private:
  Source source_ = Source::NotRead;
  std::vector<KanaKanjiHead> heads_;
  std::vector<KanaKanjiSecond> seconds_;
  std::vector<KanaKanjiReading> readings_;
};

}  // namespace lookupdata
