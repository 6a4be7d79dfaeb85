/*
 * Collects (reading, kanji) pairs into a map of head kana, each holding a map of second kana, each
 * holding its readings in the order they were added. `add` checks each pair against the slot size,
 * the group caps and the table limits, and counts refusals and repeats in the report. `bytes`
 * sizes the file from the report's counts, writes six header numbers, then the head, second-kana
 * and reading tables at fixed slot strides. `write` saves those bytes through a QSaveFile, so the
 * report's counts must always match the maps.
 */
#include "tools/kanjitable/KanaKanjiWriter.h"

#include <QSaveFile>
#include <algorithm>
#include <cstring>

#include "common/SerializedValue.h"
#include "platform/text/Cp932.h"

namespace kanjitable {

namespace {

using namespace lookupdata::kanakanji;

constexpr int kMaxGroup = 999;   // three-digit counts
constexpr int kFirstTable = 81;  // where the head table starts
const QString kAlone = QStringLiteral("-");
// Valid code page 932 codes are non-negative (inCodePage rejects negative ones), so -1 sorts below
// every real second kana in the std::map.
constexpr int kAloneKey = -1;  // sorts the "-" entry first

// An empty string holds no character outside the code page, so it passes.
bool inCodePage(const QString& s) {
  for (QChar c : s)
    if (cp932::codeOf(c.unicode()) < 0) return false;
  return true;
}

QString digits(int v, int width) { return QStringLiteral("%1").arg(v, width, 10, QChar(u'0')); }

// Positions are 1-based, hence the -1 before the copy.
void put(QByteArray& file, qint64 pos, const Variant& v) {
  const QByteArray b = SerializedFile::serialize(v);
  std::memcpy(file.data() + pos - 1, b.constData(), size_t(b.size()));
}

}  // namespace

QString describe(Refusal r) {
  switch (r) {
    case Refusal::EmptyReading: return QStringLiteral("empty reading");
    case Refusal::NotOneKanji: return QStringLiteral("not one kanji");
    case Refusal::NotInCodePage: return QStringLiteral("character outside code page 932");
    case Refusal::HyphenSecond: return QStringLiteral("\"-\" as second character");
    case Refusal::TooLongForSlot: return QStringLiteral("reading too long for its slot");
    case Refusal::GroupFull: return QStringLiteral("group full (999)");
    case Refusal::TableFull: return QStringLiteral("table full");
    case Refusal::Count: break;
  }
  return {};
}

int KanaKanjiReport::refusedTotal() const {
  int n = 0;
  for (int c : refused) n += c;
  return n;
}

KanaKanjiWriter::KanaKanjiWriter(const lookupdata::KanaKanjiLimits& limits) : limits_(limits) {
  // The header's counts are 16-bit numbers: no table holds more rows than that.
  constexpr int kFormat = lookupdata::KanaKanjiLimits::kFormat;
  limits_.heads = std::min(limits_.heads, kFormat);
  limits_.seconds = std::min(limits_.seconds, kFormat);
  limits_.readings = std::min(limits_.readings, kFormat);
}

bool KanaKanjiWriter::refuse(Refusal r) {
  ++report_.refused[size_t(r)];
  return false;
}

bool KanaKanjiWriter::add(const QString& reading, const QString& kanji) {
  ++report_.pairsIn;
  if (reading.isEmpty()) return refuse(Refusal::EmptyReading);
  if (kanji.size() != 1) return refuse(Refusal::NotOneKanji);
  if (!inCodePage(reading) || !inCodePage(kanji)) return refuse(Refusal::NotInCodePage);
  if (reading.size() >= 2 && reading[1] == u'-') return refuse(Refusal::HyphenSecond);
  // The +1 is the ',' that bytes() writes between reading and kanji.
  if (cp932::byteCount(reading) + 1 + cp932::byteCount(kanji) > textBytesOf(kReadingSlot))
    return refuse(Refusal::TooLongForSlot);

  const int headKey = cp932::codeOf(reading[0].unicode());
  const int secondKey = reading.size() == 1 ? kAloneKey : cp932::codeOf(reading[1].unicode());
  auto head = heads_.find(headKey);
  const bool newHead = head == heads_.end();
  // A new head has no second kana yet, so a new head always means a new second entry.
  const bool newSecond = newHead || !head->second.seconds.contains(secondKey);
  // Every check runs before anything is changed, so a refused pair leaves the maps and counts
  // untouched.
  if (newHead && report_.heads >= limits_.heads) return refuse(Refusal::TableFull);
  if (newSecond && report_.seconds >= limits_.seconds) return refuse(Refusal::TableFull);
  // A new head's first second-kana entry can never be group-full, so only existing heads are
  // checked.
  if (!newHead && newSecond && int(head->second.seconds.size()) >= kMaxGroup)
    return refuse(Refusal::GroupFull);
  if (!newSecond) {
    const Group& g = head->second.seconds.at(secondKey).second;
    // The repeat test comes before the group-full test, so a pair already filed counts as a repeat
    // even in a full group; repeats are not counted among refusals.
    if (std::find(g.readings.begin(), g.readings.end(), std::pair(reading, kanji)) != g.readings.end()) {
      ++report_.repeats;
      return false;
    }
    if (int(g.readings.size()) >= kMaxGroup) return refuse(Refusal::GroupFull);
  }
  if (report_.readings >= limits_.readings) return refuse(Refusal::TableFull);

  if (newHead) {
    head = heads_.emplace(headKey, Head{reading.left(1), {}}).first;
    ++report_.heads;
  }
  // For a new second kana, operator[] creates the entry that the next lines fill.
  auto& second = head->second.seconds[secondKey];
  if (newSecond) {
    second.first = reading.size() == 1 ? kAlone : reading.mid(1, 1);
    ++report_.seconds;
  }
  second.second.readings.emplace_back(reading, kanji);
  ++report_.readings;
  return true;
}

QByteArray KanaKanjiWriter::bytes() const {
  const int n1 = report_.heads, n2 = report_.seconds, n3 = report_.readings;
  const qint64 p1 = kFirstTable;
  const qint64 p2 = p1 + qint64(kHeadSlot) * n1;
  const qint64 p3 = p2 + qint64(kSecondSlot) * n2;
  // With 1-based positions, the last reading slot starts at p3 + kReadingSlot*(n3-1) and ends at
  // byte p3 - 1 + kReadingSlot*n3, exactly the buffer's end.
  QByteArray file(p3 - 1 + qint64(kReadingSlot) * n3, '\0');
  const double header[6] = {double(n1), double(p1), double(n2), double(p2), double(n3), double(p3)};
  for (int i = 0; i < 6; ++i) put(file, kHeaderPositions[i], Variant(header[i]));

  int h = 0, s = 0, r = 0;
  // Heads and their second kana are walked in key order, so each head's second-kana rows are
  // contiguous from secondFirst and its readings contiguous from headReadingsFirst.
  for (const auto& [headKey, head] : heads_) {
    const int headReadingsFirst = r;
    int headReadings = 0;
    const int secondFirst = s;
    for (const auto& [secondKey, second] : head.seconds) {
      const auto& readings = second.second.readings;
      put(file, p2 + qint64(kSecondSlot) * s++,
          Variant(second.first + u' ' + digits(int(readings.size()), 3) + u' ' + digits(r, 6)));
      for (const auto& [reading, kanji] : readings)
        put(file, p3 + qint64(kReadingSlot) * r++, Variant(reading + u',' + kanji));
      headReadings += int(readings.size());
    }
    // Characters 14-16 and the last six: how many readings the head files (at most
    // 999 shown) and the index of its first, for people reading the file.
    put(file, p1 + qint64(kHeadSlot) * h++,
        Variant(head.kana + u' ' + digits(int(head.seconds.size()), 3) + u' ' + digits(secondFirst, 6) +
                u' ' + digits(std::min(headReadings, kMaxGroup), 3) + u' ' + digits(headReadingsFirst, 6)));
  }
  return file;
}

bool KanaKanjiWriter::write(const QString& path, QString* error) const {
  QSaveFile out(path);
  // Commit runs only after a successful open and write; an uncommitted QSaveFile leaves any
  // existing file at the path as it was.
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes()) < 0 || !out.commit()) {
    if (error) *error = out.errorString();
    return false;
  }
  return true;
}

}  // namespace kanjitable
