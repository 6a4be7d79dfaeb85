#include "controls/kanjiname/SetNameBas.h"

#include "controls/lookupdata/DataImage.h"
#include "platform/text/Cp932.h"

namespace namedict {

QString withoutPlaceholders(QStringView prefix) {
  qsizetype n = prefix.size();
  while (n > 0 && prefix[n - 1] == kNoKana) --n;
  return prefix.left(n).toString();
}

}  // namespace namedict

using namespace namedict;
using lookupdata::DataImage;

namespace {

// The text record at a position: a text that ends inside its slot, else "".
QString record(const DataImage& f, qint64 pos) { return f.text(pos, int(kSlot)).value_or(QString()); }

// A position: inside the file, else 0.
qint64 inside(const DataImage& f, qint64 pos) { return pos >= 1 && pos <= f.size() ? pos : 0; }
qint64 positionAt(const DataImage& f, qint64 pos) { return inside(f, f.number(pos).value_or(0)); }
qint64 positionField(const DataImage& f, QStringView field) {
  return inside(f, lookupdata::fieldNumber(field));
}

// A count field: from 0 to the field's three digits.
int countOf(QStringView field) {
  return int(std::clamp<qint64>(lookupdata::fieldNumber(field), 0, kMaxCount));
}

// The fields of a tree entry: the child count in characters 3-5, the child
// position in the last 7.
int childCount(QStringView entry) { return countOf(lookupdata::columns(entry, 3, 5)); }
qint64 childPos(const DataImage& f, QStringView entry) {
  return positionField(f, lookupdata::lastColumns(entry, kPosDigits));
}

}  // namespace

SetNameBas::SetNameBas() = default;
SetNameBas::~SetNameBas() = default;

std::unique_ptr<SetNameBas> SetNameBas::sameDictionary() const {
  auto other = std::make_unique<SetNameBas>();
  other->NameDictionaryPath = NameDictionaryPath;
  other->bytes_ = bytes_;
  return other;
}

void SetNameBas::useBytes(QByteArray bytes) { bytes_ = std::make_shared<const DataImage>(std::move(bytes)); }

std::shared_ptr<const DataImage> SetNameBas::dictionary() const {
  return bytes_ ? bytes_ : DataImage::load(NameDictionaryPath);
}

namespace {

// The tree of one head kana of one part, as loadNameTree fills the tables: each
// list within its table's bound.
struct NameTree {
  std::vector<NamePrefix> kana2, kana3;
  std::vector<NameReading> readings;
};

// The head-kana table of a part: its count, then the entries one slot apart; no
// more entries than the file can hold.
struct HeadTable {
  qint64 root = 0, count = 0;
  qint64 entry(qint64 i) const { return root + kNumberStep + kSlot * i; }
};

HeadTable headTable(const DataImage& f, Part part) {
  const qint64 root = positionAt(f, part == Part::Family ? kFamilyTreeRoot : kGivenTreeRoot);
  return {root, root ? std::clamp<qint64>(f.number(root).value_or(0), 0, (f.size() - root) / kSlot + 1) : 0};
}

NameTree readTree(const DataImage& f, Part part, QChar HeadKana) {
  NameTree t;
  const HeadTable heads = headTable(f, part);
  int children = 0;
  qint64 at = 0;
  for (qint64 i = 0; i < heads.count; ++i) {
    const QString entry = record(f, heads.entry(i));
    if (!entry.isEmpty() && entry.front() == HeadKana) {
      children = childCount(entry);
      at = childPos(f, entry);
      break;
    }
  }

  // Second level.
  for (int i = 0; at && i < children && int(t.kana2.size()) < kKana2Entries; ++i) {
    const QString entry = record(f, at + kSlot * i);
    if (entry.isEmpty()) continue;
    t.kana2.push_back({QString(HeadKana) + entry.front(), childCount(entry), childPos(f, entry)});
  }

  // Third level and the readings below it.
  for (size_t i = 0; i < t.kana2.size() && int(t.kana3.size()) < kKana3Entries; ++i) {
    const NamePrefix& two = t.kana2[i];
    for (int j = 0; two.ChildPos && j < two.ChildCount && int(t.kana3.size()) < kKana3Entries; ++j) {
      const QString entry = record(f, two.ChildPos + kSlot * j);
      if (entry.isEmpty()) continue;
      NamePrefix three{two.Prefix + entry.front(), childCount(entry), childPos(f, entry)};
      for (int m = 0; three.ChildPos && m < three.ChildCount && int(t.readings.size()) < kReadingEntries;
           ++m) {
        const QString r = record(f, three.ChildPos + kSlot * m);
        const qsizetype L = r.size();
        if (L <= kReadingTail) continue;  // no reading before the fields
        t.readings.push_back({r.left(L - kReadingTail), countOf(QStringView(r).mid(L - 11, kCountDigits)),
                              positionField(f, lookupdata::lastColumns(r, kPosDigits))});
      }
      t.kana3.push_back(std::move(three));
    }
  }
  return t;
}

// The trees of one dictionary image, each read once.
struct NameTrees {
  explicit NameTrees(const DataImage&) {}
  lookupdata::KeptTables<std::pair<int, char16_t>, NameTree> trees;
};

std::shared_ptr<const NameTree> treeOf(const DataImage& f, Part part, QChar head) {
  return f.derived<NameTrees>().trees.get({int(part), head.unicode()},
                                          [&] { return readTree(f, part, head); });
}

}  // namespace

void SetNameBas::preload(const QString& path) {
  lookupdata::DataImage::preload(path, [](const DataImage& f) {
    for (Part part : {Part::Family, Part::Given}) {
      const HeadTable heads = headTable(f, part);
      for (qint64 i = 0; i < heads.count; ++i)
        if (const QString entry = record(f, heads.entry(i)); !entry.isEmpty()) treeOf(f, part, entry.front());
    }
  });
}

void SetNameBas::loadNameTree(Part part, QStringView HeadKana) {
  Kana2Count = 0;
  Kana3Count = 0;
  ReadingCount = 0;
  const auto image = HeadKana.size() == 1 ? dictionary() : nullptr;
  if (!image) {
    loadedTree_.reset();
    return;
  }
  const std::shared_ptr<const NameTree> tree = treeOf(*image, part, HeadKana.front());
  // The tables already hold this tree (the same head of the same file): a
  // reading typed on under one head kana only counts them again.
  if (tree != loadedTree_) {
    for (size_t i = 0; i < tree->kana2.size(); ++i) Kana2PrefixList[qsizetype(i)] = tree->kana2[i];
    for (size_t i = 0; i < tree->kana3.size(); ++i) Kana3PrefixList[qsizetype(i)] = tree->kana3[i];
    for (size_t i = 0; i < tree->readings.size(); ++i) ReadingList[qsizetype(i)] = tree->readings[i];
    loadedTree_ = tree;
  }
  Kana2Count = int(tree->kana2.size());
  Kana3Count = int(tree->kana3.size());
  ReadingCount = int(tree->readings.size());
}

void SetNameBas::selectNameReading(QStringView Kana) {
  int n = 0;
  for (int i = 0; i < ReadingCount; ++i)
    if (ReadingList[i].Reading == Kana) SelectedReadingList[n++] = ReadingList[i];
  SelectedReadingCount = n;
}

int SetNameBas::LoadKanjiSpellings(int Count, qint64& Pos) {
  const auto image = Count > 0 ? dictionary() : nullptr;
  if (!image) return 0;
  int n = 0;
  for (int i = 0; i < Count && n < kWordEntries && inside(*image, Pos); ++i, Pos += kSlot) {
    const QString r = record(*image, Pos);
    if (r.size() > kSpellingTail) WordList[n++] = r.left(r.size() - kSpellingTail);
  }
  return n;
}

QList<HeadKanjiName> SetNameBas::readHeadKanji(Part part, QStringView KChr) {
  QList<HeadKanjiName> names;
  const QChar head = KChr.isEmpty() ? QChar() : KChr.front();
  const int k = head.isNull() ? 0 : HeadKanjiSlot(part, cp932::asc(head));
  const auto image = k ? dictionary() : nullptr;
  if (!image) return names;
  const DataImage& f = *image;
  const qint64 base = positionAt(f, part == Part::Family ? kFamilyHeadKanjiBase : kGivenHeadKanjiBase);
  const QString slot = base ? record(f, base + kSlot * k) : QString();
  const int n = countOf(lookupdata::columns(slot, 1, kCountDigits));
  qint64 list = n > 0 ? positionField(f, lookupdata::lastColumns(slot, kPosDigits)) : 0;
  for (int i = 0; list && i < n && list <= f.size(); ++i, list += kNumberStep) {
    const QString spelling = record(f, positionAt(f, list));
    // Characters of different ranges share slot numbers: keep the typed one's.
    if (spelling.size() <= kSpellingTail || spelling.front() != head) continue;
    const QString reading = record(f, positionField(f, lookupdata::lastColumns(spelling, kPosDigits)));
    if (reading.size() <= kReadingTail) continue;
    names.append(
        {spelling.left(spelling.size() - kSpellingTail), reading.left(reading.size() - kReadingTail)});
  }
  return names;
}
