#include "core/LookupDataCheck.h"

#include <cmath>
#include <optional>

#include "common/Paths.h"
#include "common/SerializedValue.h"

namespace {

// A number the header holds at `pos`: a 16-bit, 32-bit, single or double value.
std::optional<qint64> numberAt(const SerializedFile& f, qint64 pos) {
  const Variant v = f.readValue(pos);
  switch (v.kind()) {
    case Variant::Kind::Int16:
    case Variant::Kind::Int32:
    case Variant::Kind::Single:
    case Variant::Kind::Double: {
      const double d = v.toDouble();
      if (!std::isfinite(d) || std::fabs(d) > 1e15) return std::nullopt;
      return qint64(d);
    }
    default: return std::nullopt;
  }
}

bool insideFile(const SerializedFile& f, std::optional<qint64> pos) {
  return pos && *pos >= 1 && *pos <= f.size();
}

// `count` slots of `slot` bytes from `first`, the last one beginning with its
// kind code inside the file.
bool tableInside(const SerializedFile& f, std::optional<qint64> first, std::optional<qint64> count,
                 int slot) {
  if (!first || !count || *first < 1 || *count < 0) return false;
  if (*count == 0) return true;
  const qint64 kindEnd = *first + 1;  // the first slot's kind code ends here
  return kindEnd <= f.size() && *count - 1 <= (f.size() - kindEnd) / slot;
}

// A table whose position stands at `header`: its count at that position, its
// slots from 10 bytes on.
bool countedTableInside(const SerializedFile& f, qint64 header, int slot) {
  const std::optional<qint64> at = numberAt(f, header);
  if (!insideFile(f, at)) return false;
  return tableInside(f, *at + 10, numberAt(f, *at), slot);
}

// The name dictionary: a kana tree and a head-kanji index for family names (11,
// 31) and for given names (111, 131).
bool nameDictionaryShaped(const SerializedFile& f) {
  return countedTableInside(f, 11, 30) && countedTableInside(f, 111, 30) && insideFile(f, numberAt(f, 31)) &&
         insideFile(f, numberAt(f, 131));
}

// The address file: 47 prefecture slots of 120 bytes from 201, the town count
// at 181 and the postal-number head table whose position stands at 171.
bool addressFileShaped(const SerializedFile& f) {
  return tableInside(f, 201, 47, 120) && numberAt(f, 181).has_value() && countedTableInside(f, 171, 30);
}

// The city-reading file: 47 prefecture entries of 20 bytes after the position at
// 11, the kanji and kana indexes (21, 31), the ward table (41).
bool cityReadingFileShaped(const SerializedFile& f) {
  const std::optional<qint64> prefectures = numberAt(f, 11);
  return insideFile(f, prefectures) && tableInside(f, *prefectures + 10, 47, 20) &&
         countedTableInside(f, 21, 30) && countedTableInside(f, 31, 30) && insideFile(f, numberAt(f, 41));
}

// A reading-to-kanji table (town-kanji and single-kanji files): three counts and
// positions at 11-61, tables of 40, 30 and 20 bytes.
bool kanaKanjiTableShaped(const SerializedFile& f) {
  return tableInside(f, numberAt(f, 21), numberAt(f, 11), 40) &&
         tableInside(f, numberAt(f, 41), numberAt(f, 31), 30) &&
         tableInside(f, numberAt(f, 61), numberAt(f, 51), 20);
}

struct LookupFile {
  const char16_t* lookup;
  const char* file;
  bool (*shaped)(const SerializedFile&);
};

constexpr LookupFile kLookupFiles[] = {
    {u"名前の漢字検索", "VNameDB.sdb", nameDictionaryShaped},
    {u"郵便番号検索", "JpnAdrDB4.sdb", addressFileShaped},
    {u"住所検索", "JpnAdrDB4.sdb", addressFileShaped},
    {u"住所検索", "VAdrNameDB4.sdb", cityReadingFileShaped},
    {u"住所検索", "TownHeadKana2.sdb", kanaKanjiTableShaped},
    {u"漢字一字検索", "OneKanjiFrigana.sdb", kanaKanjiTableShaped},
};

QString dataFolder(const QString& base) { return nativePath(base + QStringLiteral("\\ProgDB")); }

}  // namespace

std::vector<LookupDataProblem> checkLookupData(const QString& base) {
  std::vector<LookupDataProblem> problems;
  for (const LookupFile& entry : kLookupFiles) {
    SerializedFile f;
    const QString file = QString::fromLatin1(entry.file);
    if (!f.open(dataFolder(base) + u'/' + file, SerializedFile::Mode::Read))
      problems.push_back({QString::fromUtf16(entry.lookup), file, LookupDataFault::Missing});
    else if (!entry.shaped(f))
      problems.push_back({QString::fromUtf16(entry.lookup), file, LookupDataFault::WrongShape});
  }
  return problems;
}

QString lookupDataMessage(const QString& base) {
  const std::vector<LookupDataProblem> problems = checkLookupData(base);
  if (problems.empty()) return QString();
  QString text = QString::fromUtf16(u"次の検索は、必要なデータファイルがないか壊れているため使えません。\n");
  QString lookup;
  for (const LookupDataProblem& p : problems) {
    text += p.lookup == lookup ? QString::fromUtf16(u"、") : QString::fromUtf16(u"\n・") + p.lookup + u'：';
    lookup = p.lookup;
    text += p.file + (p.fault == LookupDataFault::Missing
                          ? QString::fromUtf16(u"（ファイルがありません）")
                          : QString::fromUtf16(u"（大きさか形が正しくありません）"));
  }
  text += QString::fromUtf16(u"\n\nデータファイルの場所：") + dataFolder(base);
  text += QString::fromUtf16(u"\nほかの入力はこのまま使えます。");
  return text;
}
