/*
 * Decodes the three linked tables of a reading-to-kanji file from a data image into vectors of
 * head, second-kana and reading rows, and walks the links between them. read(path) takes the image
 * from the shared cache, and shared(path) keeps one decoded table per image through
 * DataImage::derived, so every holder of the same file version shares it. tableSpan bounds each
 * table by its header count, the limit and the file size. readRows then decodes one slot per row,
 * and linkedRows turns a row's first index and count into a span cut to the rows stored.
 */
#include "controls/lookupdata/KanaKanjiTable.h"

#include <algorithm>

#include "controls/lookupdata/DataImage.h"

namespace lookupdata {

namespace {

// An index read from the file, or -1 when it is no index at all.
int indexOf(qint64 v) { return v < 0 || v > std::numeric_limits<int>::max() ? -1 : int(v); }
// A value that is no usable index, such as a negative or oversized number, counts as zero rows.
int countOf(qint64 v) { return std::max(indexOf(v), 0); }

// Where a table starts and how many of its slots to read: the header's count cut
// to the limit (never beyond the format's) and to the slots that begin inside the
// file.
struct TableSpan {
  qint64 first = 0;
  int rows = 0;
};

TableSpan tableSpan(const DataImage& image, std::optional<qint64> count, std::optional<qint64> position,
                    int slot, int limit) {
  TableSpan t;
  if (!position || *position < 1 || *position > image.size()) return t;
  t.first = *position;
  // Counts the slots whose first byte lies inside the file: with a size of 100, a first position
  // of 61 and a slot of 20, (100-61)/20+1 gives 2, the slots at 61 and 81.
  const qint64 inData = (image.size() - t.first) / slot + 1;
  // The limit is clamped to 0..kFormat, so a negative limit yields no rows and a larger one never
  // exceeds the format.
  t.rows = int(std::min<qint64>({qint64(countOf(count.value_or(0))),
                                 qint64(std::clamp(limit, 0, int(KanaKanjiLimits::kFormat))), inData}));
  return t;
}

// One row per slot of the table, each made from its slot's text (empty when the
// slot holds no text that fits it).
template <typename Row, typename Parse>
std::vector<Row> readRows(const DataImage& image, const TableSpan& table, int slot, Parse parse) {
  std::vector<Row> rows;
  rows.reserve(size_t(table.rows));
  for (int i = 0; i < table.rows; ++i)
    rows.push_back(parse(image.text(table.first + qint64(slot) * i, slot).value_or(QString())));
  return rows;
}

template <typename T>
std::span<const T> linkedRows(const std::vector<T>& rows, int first, int count) {
  // An index of -1, a zero count, or a first index past the end all give an empty span.
  if (first < 0 || count <= 0 || first >= int(rows.size())) return {};
  // With 10 rows, a first index of 8 and a count of 5, n is 2.
  const int n = std::min<qint64>(count, qint64(rows.size()) - first);
  return std::span<const T>(rows.data() + first, size_t(n));
}

}  // namespace

KanaKanjiTable KanaKanjiTable::read(const QString& path, const KanaKanjiLimits& limits) {
  const std::shared_ptr<const DataImage> image = DataImage::load(path);
  if (!image) {
    KanaKanjiTable t;
    t.source_ = Source::Missing;
    return t;
  }
  return read(*image, limits);
}

namespace {
struct WholeTables {
  explicit WholeTables(const DataImage& image)
      : table(std::make_shared<const KanaKanjiTable>(KanaKanjiTable::read(image))) {}
  std::shared_ptr<const KanaKanjiTable> table;
};
}  // namespace

std::shared_ptr<const KanaKanjiTable> KanaKanjiTable::shared(const QString& path) {
  const std::shared_ptr<const DataImage> image = DataImage::load(path);
  // When there is no image, read(path) yields a Missing table, wrapped anew on each call and not
  // kept.
  if (!image) return std::make_shared<const KanaKanjiTable>(read(path));
  // The table is made once per image; a file that changed loads as a new image and so gets a fresh
  // table.
  return image->derived<WholeTables>().table;
}

KanaKanjiTable KanaKanjiTable::read(const DataImage& image, const KanaKanjiLimits& limits) {
  using namespace kanakanji;
  KanaKanjiTable t;
  t.source_ = Source::Read;
  std::optional<qint64> h[6];
  // A header number that is absent leaves its table empty through tableSpan.
  for (int i = 0; i < 6; ++i) h[i] = image.number(kHeaderPositions[i]);

  t.heads_ = readRows<KanaKanjiHead>(image, tableSpan(image, h[0], h[1], kHeadSlot, limits.heads), kHeadSlot,
                                     [](const QString& e) {
                                       return KanaKanjiHead{e.left(1), countOf(fieldNumber(columns(e, 3, 5))),
                                                            indexOf(fieldNumber(columns(e, 7, 12)))};
                                     });
  t.seconds_ = readRows<KanaKanjiSecond>(
      image, tableSpan(image, h[2], h[3], kSecondSlot, limits.seconds), kSecondSlot, [](const QString& e) {
        return KanaKanjiSecond{e.left(1), countOf(fieldNumber(columns(e, 3, 5))),
                               indexOf(fieldNumber(lastColumns(e, 6)))};
      });
  t.readings_ = readRows<KanaKanjiReading>(
      image, tableSpan(image, h[4], h[5], kReadingSlot, limits.readings), kReadingSlot, [](const QString& e) {
        // The reading drops the separator and the kanji; a one-character entry gives an empty
        // reading with that character as the kanji.
        return KanaKanjiReading{e.size() >= 2 ? e.chopped(2) : QString(), e.right(1)};
      });
  return t;
}

const KanaKanjiHead* KanaKanjiTable::findHead(QStringView kana) const {
  // A linear scan, so when heads are duplicated the first in file order wins.
  for (const KanaKanjiHead& h : heads_)
    if (h.kana == kana) return &h;
  return nullptr;
}

std::span<const KanaKanjiSecond> KanaKanjiTable::secondsOf(const KanaKanjiHead& head) const {
  return linkedRows(seconds_, head.secondFirst, head.secondCount);
}

std::span<const KanaKanjiReading> KanaKanjiTable::readingsOf(const KanaKanjiSecond& second) const {
  return linkedRows(readings_, second.readingFirst, second.readingCount);
}

}  // namespace lookupdata
