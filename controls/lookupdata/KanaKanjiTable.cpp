#include "controls/lookupdata/KanaKanjiTable.h"

#include <algorithm>
#include <cmath>

#include "common/SerializedValue.h"

namespace lookupdata {

namespace {

// A header number: any stored numeric kind (a text reads leniently); empty gives 0.
double headerNumber(const SerializedFile& file, qint64 pos) {
  const double v = file.readValue(pos).toDouble();
  return std::isfinite(v) ? v : 0;
}

// An index read from the file, or -1 when it is no index at all.
int indexOf(double v) {
  if (!std::isfinite(v)) return -1;
  v = value::roundHalfEven(v);
  if (v < 0 || v > double(std::numeric_limits<int>::max())) return -1;
  return int(v);
}

int countOf(double v) {
  const int i = indexOf(v);
  return i < 0 ? 0 : i;
}

// The text in the slot at `pos`: empty unless the value there is a text that
// ends inside its slot.
QString slotText(const SerializedFile& file, qint64 pos, int slot) {
  qint64 next = pos;
  Variant v = file.readValue(pos, &next);
  const QString* text = v.textIf();
  if (!text || next - pos > slot) return {};
  return *text;
}

// Where a table starts and how many of its slots to read: the header's count cut
// to the limit and to the slots that begin inside the file.
struct TableSpan {
  qint64 first = 0;
  int rows = 0;
};

TableSpan tableSpan(const SerializedFile& file, double count, double position, int slot, int limit) {
  TableSpan t;
  if (!std::isfinite(position)) return t;
  const double p = value::roundHalfEven(position);
  if (p < 1 || p > double(file.size())) return t;
  t.first = qint64(p);
  const qint64 inData = (file.size() - t.first) / slot + 1;
  t.rows = int(std::min<qint64>({qint64(countOf(count)), qint64(std::max(limit, 0)), inData}));
  return t;
}

// One row per slot of the table, each made from its slot's text.
template <typename Row, typename Parse>
std::vector<Row> readRows(const SerializedFile& file, const TableSpan& table, int slot, Parse parse) {
  std::vector<Row> rows;
  rows.reserve(size_t(table.rows));
  for (int i = 0; i < table.rows; ++i) rows.push_back(parse(slotText(file, table.first + qint64(slot) * i, slot)));
  return rows;
}

template <typename T>
std::span<const T> linkedRows(const std::vector<T>& rows, int first, int count) {
  if (first < 0 || count <= 0 || first >= int(rows.size())) return {};
  const int n = std::min<qint64>(count, qint64(rows.size()) - first);
  return std::span<const T>(rows.data() + first, size_t(n));
}

}  // namespace

double entryNumber(QStringView field) {
  QString compact;
  compact.reserve(field.size());
  for (QChar c : field)
    if (c != u' ' && c != u'\t' && c != u'\u3000') compact.append(c);
  return value::numberAtStart(compact);
}

KanaKanjiTable KanaKanjiTable::read(const QString& path, const KanaKanjiLimits& limits) {
  SerializedFile file;
  if (!file.open(path, SerializedFile::Mode::Read)) {
    KanaKanjiTable t;
    t.source_ = Source::Missing;
    return t;
  }
  return read(file, limits);
}

KanaKanjiTable KanaKanjiTable::read(const SerializedFile& file, const KanaKanjiLimits& limits) {
  using namespace kanakanji;
  KanaKanjiTable t;
  t.source_ = file.isOpen() ? Source::Read : Source::Missing;
  if (!file.isOpen()) return t;
  double h[6];
  for (int i = 0; i < 6; ++i) h[i] = headerNumber(file, kHeaderPositions[i]);

  t.heads_ = readRows<KanaKanjiHead>(file, tableSpan(file, h[0], h[1], kHeadSlot, limits.heads), kHeadSlot,
                                     [](const QString& e) {
                                       return KanaKanjiHead{e.left(1), countOf(entryNumber(QStringView(e).mid(2, 3))),
                                                            indexOf(entryNumber(QStringView(e).mid(6, 6)))};
                                     });
  t.seconds_ = readRows<KanaKanjiSecond>(
      file, tableSpan(file, h[2], h[3], kSecondSlot, limits.seconds), kSecondSlot, [](const QString& e) {
        return KanaKanjiSecond{e.left(1), countOf(entryNumber(QStringView(e).mid(2, 3))),
                               indexOf(entryNumber(QStringView(e).right(6)))};
      });
  t.readings_ = readRows<KanaKanjiReading>(
      file, tableSpan(file, h[4], h[5], kReadingSlot, limits.readings), kReadingSlot, [](const QString& e) {
        return KanaKanjiReading{e.size() >= 2 ? e.chopped(2) : QString(), e.right(1)};
      });
  return t;
}

const KanaKanjiHead* KanaKanjiTable::findHead(QStringView kana) const {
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
