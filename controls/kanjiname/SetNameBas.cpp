#include "controls/kanjiname/SetNameBas.h"

#include <cmath>

#include "common/Paths.h"
#include "common/SerializedValue.h"
#include "platform/text/Cp932.h"

namespace namedict {

int HeadKanjiSlot(Part part, int16_t code) {
  const int c = code;
  int k = 0;
  if (part == Part::Family) {
    if (c > -31000 && c < -20000) k = c + 30600;
    else if (c > -10000 && c < -5000) k = c + 14100;
    else if (c > -5001 && c < 0) k = c + 10000;
  } else {
    if (c > -32100 && c < -20000) k = c + 32100;
    else if (c > -10000 && c < -5000) k = c + 14100;
    else k = c + 10000;
  }
  // Single-byte characters are the only positive codes (0 to 255).
  return k > 0 && k <= HighestHeadKanjiSlot(part) ? k : 0;
}

int HighestHeadKanjiSlot(Part part) { return part == Part::Family ? 10599 : 12099; }

int DigitField(QStringView field) {
  int value = 0;
  for (QChar ch : field) {
    if (ch == u' ' || ch == u'\t') continue;
    if (ch < u'0' || ch > u'9') break;
    if (value > 100000000) break;  // far beyond any field's width
    value = value * 10 + (ch.unicode() - u'0');
  }
  return value;
}

QString WithoutPlaceholders(QStringView prefix) {
  qsizetype n = prefix.size();
  while (n > 0 && prefix[n - 1] == kNoKana) --n;
  return prefix.left(n).toString();
}

}  // namespace namedict

using namespace namedict;

namespace {

// The text record at a position: a serialized text that ends inside its slot.
// Anything else (a number, a text running into the next slot, a position outside
// the file) reads as the empty text.
QString readRecord(const SerializedFile& f, qint64 pos) {
  if (pos < 1 || pos > f.size()) return {};
  qint64 next = 0;
  const Variant v = f.readValue(pos, &next);
  const QString* text = v.textIf();
  if (!text || next - pos > kSlot) return {};
  return *text;
}

// A position read from the file: inside it, else 0.
qint64 checkedPosition(double value, const SerializedFile& f) {
  if (!std::isfinite(value) || value < 1 || value > double(f.size())) return 0;
  return qint64(std::llround(value));
}

qint64 positionAt(const SerializedFile& f, qint64 pos) {
  const Variant v = f.readValue(pos);
  return v.isNumeric() ? checkedPosition(v.toDouble(), f) : 0;
}

qint64 positionField(const SerializedFile& f, QStringView field) { return checkedPosition(DigitField(field), f); }

// The fields of a record: count in characters 3-5, position in the last 7.
int countField(QStringView record) { return DigitField(record.mid(2, kCountDigits)); }
QStringView lastSeven(QStringView record) { return record.right(kPosDigits); }

}  // namespace

SetNameBas::SetNameBas() = default;
SetNameBas::~SetNameBas() = default;

void SetNameBas::useBytes(QByteArray bytes) {
  bytes_ = std::move(bytes);
  useBytes_ = true;
}

bool SetNameBas::openDictionary(SerializedFile& file) const {
  if (useBytes_) {
    file.openBytes(bytes_);
    return true;
  }
  return !NameDictionaryPath.isEmpty() && file.open(nativePath(NameDictionaryPath), SerializedFile::Mode::Read);
}

void SetNameBas::LoadNameTree(Part part, QStringView HeadKana) {
  Kana2Count = 0;
  Kana3Count = 0;
  ReadingCount = 0;
  SerializedFile f;
  if (HeadKana.size() != 1 || !openDictionary(f)) return;

  // The head-kana table: its count, then the entries one slot apart.
  const qint64 root = positionAt(f, part == Part::Family ? kFamilyTreeRoot : kGivenTreeRoot);
  if (!root) return;
  const Variant count = f.readValue(root);
  const double entries = count.isNumeric() ? count.toDouble() : 0;
  const qint64 fit = (f.size() - root) / kSlot + 1;  // no more entries than the file holds
  const qint64 n = std::isfinite(entries) && entries > 0 ? std::min<qint64>(qint64(entries), fit) : 0;
  int childCount = 0;
  qint64 childPos = 0;
  for (qint64 i = 0; i < n; ++i) {
    const QString entry = readRecord(f, root + kNumberStep + kSlot * i);
    if (entry.left(1) == HeadKana) {
      childCount = countField(entry);
      childPos = positionField(f, lastSeven(entry));
      break;
    }
  }
  if (!childPos) childCount = 0;

  // Second level.
  for (int i = 0; i < childCount && Kana2Count < kKana2Entries; ++i) {
    const QString entry = readRecord(f, childPos + kSlot * i);
    if (entry.isEmpty()) continue;
    Kana2PrefixList[Kana2Count++] = {HeadKana.toString() + entry.front(), countField(entry),
                                     positionField(f, lastSeven(entry))};
  }

  // Third level and the readings below it.
  for (int i = 0; i < Kana2Count && Kana3Count < kKana3Entries; ++i) {
    const NamePrefix& two = Kana2PrefixList[i];
    for (int j = 0; two.ChildPos && j < two.ChildCount && Kana3Count < kKana3Entries; ++j) {
      const QString entry = readRecord(f, two.ChildPos + kSlot * j);
      if (entry.isEmpty()) continue;
      NamePrefix three{two.Prefix + entry.front(), countField(entry), positionField(f, lastSeven(entry))};
      for (int m = 0; three.ChildPos && m < three.ChildCount && ReadingCount < kReadingEntries; ++m) {
        const QString record = readRecord(f, three.ChildPos + kSlot * m);
        const qsizetype L = record.size();
        if (L < 13) continue;  // no reading before the fields
        ReadingList[ReadingCount++] = {record.left(L - 12), DigitField(QStringView(record).mid(L - 11, kCountDigits)),
                                       positionField(f, lastSeven(record))};
      }
      Kana3PrefixList[Kana3Count++] = std::move(three);
    }
  }
}

void SetNameBas::SelectNameReading(QStringView Kana) {
  int n = 0;
  for (int i = 0; i < ReadingCount; ++i)
    if (ReadingList[i].Reading == Kana) SelectedReadingList[n++] = ReadingList[i];
  SelectedReadingCount = n;
}

int SetNameBas::LoadKanjiSpellings(int Count, qint64& Pos) {
  SerializedFile f;
  if (Count <= 0 || !openDictionary(f)) return 0;
  int n = 0;
  for (int i = 0; i < Count && n < kWordEntries && Pos >= 1 && Pos <= f.size(); ++i) {
    const QString record = readRecord(f, Pos);
    Pos += kSlot;
    if (record.size() > 8) WordList[n++] = record.left(record.size() - 8);
  }
  return n;
}

QList<HeadKanjiName> SetNameBas::ReadHeadKanji(Part part, QStringView KChr) {
  QList<HeadKanjiName> names;
  if (KChr.isEmpty()) return names;
  const QChar head = KChr.front();
  const int k = HeadKanjiSlot(part, cp932::asc(head));
  SerializedFile f;
  if (!k || !openDictionary(f)) return names;
  const qint64 base = positionAt(f, part == Part::Family ? kFamilyHeadKanjiBase : kGivenHeadKanjiBase);
  if (!base) return names;
  const QString slot = readRecord(f, base + kSlot * k);
  const int n = DigitField(QStringView(slot).left(kCountDigits));
  qint64 list = n > 0 ? positionField(f, lastSeven(slot)) : 0;
  for (int i = 0; list && i < n && list <= f.size(); ++i, list += kNumberStep) {
    const QString spellingRecord = readRecord(f, positionAt(f, list));
    if (spellingRecord.size() <= 8) continue;
    const QString spelling = spellingRecord.left(spellingRecord.size() - 8);
    // Characters of different ranges share slot numbers: keep the typed one's.
    if (spelling.front() != head) continue;
    const QString readingRecord = readRecord(f, positionField(f, lastSeven(spellingRecord)));
    if (readingRecord.size() < 13) continue;
    names.append({spelling, readingRecord.left(readingRecord.size() - 12)});
  }
  return names;
}
