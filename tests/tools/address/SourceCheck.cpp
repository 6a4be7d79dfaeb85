/*
 * Checks the built address files against the rows they were built from, taken either from two
 * lists or from Japan Post's CSV file. The rows are grouped by postal number, written as
 * "123-4567", into the prefectures, cities and towns each number may give and the least count of
 * records it needs. The files are then checked four ways, each pass counting its failures and
 * printing only the first ten: the complete look-up of every number, the digit-by-digit lists, a
 * directory slot and a reading for every municipality, and the counts in the builder's report.
 */
#include "SourceCheck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <set>

#include "controls/lookupdata/AddressDataFile.h"
#include "controls/lookupdata/AddressTables.h"
#include "controls/lookupdata/CityReadingFile.h"
#include "controls/lookupdata/PostNumIndex.h"
#include "tools/address/AddressSources.h"

using namespace lookupdata;

namespace {

// A town name as both sides can be compared: widths folded, parentheses and
// the zero of a two-digit floor dropped, "not listed" as the empty name.
QString comparable(QString s) {
  // A "not listed" row stands for the city as a whole, and its stored town is empty.
  if (s == u"以下に掲載がない場合"_qs) return {};
  // NFKC turns full-width digits, parentheses and ～ into their half-width forms, so "（１階）" becomes
  // "(1階)".
  s = s.normalized(QString::NormalizationForm_KC);
  // NFKC leaves 〜 and U+2212 as they are, so both are mapped here onto the ~ and - that the stored
  // side's ～ and － fold to.
  s.replace(u'〜', u'~').replace(u'\x2212', u'-');
  static const QRegularExpression floor(QStringLiteral("\\(0(\\d階\\))"));
  // "(01階)" becomes "(1階)", so the stored "中央アエル(01階)" and the source "中央アエル（１階）" both end as
  // "中央アエル1階" once the parentheses go.
  s.replace(floor, QStringLiteral("(\\1"));
  s.remove(u'(').remove(u')');
  return s;
}

bool sameTown(const QString& stored, const QString& source) {
  const QString b = comparable(source);
  // A name ending in … was cut to fit its record, so only the text before the last … has to begin
  // the source name. For example, "川上町(3649、3661、3667、36…)" matches the full list of lot numbers.
  if (stored.endsWith(u"…"_qs) || stored.endsWith(u"…)"_qs))  // cut to fit its record
    return b.startsWith(comparable(stored.left(stored.lastIndexOf(u'…'))));
  return comparable(stored) == b;
}

// Reads the first "<digits> <what>" in the report, such as "29 town records". The figure is -1
// when it is absent, which fails any equality with a real count.
qint64 reportNumber(const QString& report, const QString& what) {
  const QRegularExpression re(QStringLiteral("(\\d+) ") + QRegularExpression::escape(what));
  auto m = re.match(report);
  return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

}  // namespace

void checkAddressFilesAgainstSources(const QString& progDb, const AddressSources& sources,
                                     const QString& reportPath) {
  using namespace addressdata;
  std::vector<JpostalRow> listed;
  std::vector<JapanPostRow> japanPost;
  int skipped = 0;
  QString error;
  // An empty CSV path means the two lists; otherwise the CSV fills both row vectors.
  if (sources.japanPostCsv.isEmpty()) {
    ASSERT_TRUE(loadJpostal(sources.jpostal, listed, skipped, error)) << error.toStdString();
    ASSERT_TRUE(loadJapanPost(sources.japanPost, japanPost, skipped, error)) << error.toStdString();
  } else {
    JapanPostFile file;
    ASSERT_TRUE(loadJapanPostCsv(sources.japanPostCsv, listed, japanPost, file, skipped, error))
        << error.toStdString();
  }

  struct Expected {
    std::set<QString> prefectures, cities, towns;
    std::set<QStringList> distinct;  // a row that repeats another of its number is one town
    size_t rows = 0;
  };
  std::map<QString, Expected> byNumber;
  std::set<std::pair<int, QString>> municipalities;  // (prefecture, name)
  for (const auto& r : listed) {
    municipalities.insert({prefectureNumber(r.prefecture), r.city});
    Expected& e = byNumber[r.postNum.left(3) + u'-' + r.postNum.mid(3)];
    e.prefectures.insert(r.prefecture);
    e.cities.insert(r.city);
    e.towns.insert(r.town);
    // Only distinct rows of a number raise its count, so a row repeated under its number asks for
    // one record, not two.
    if (e.distinct.insert({r.prefecture, r.city, r.town, r.townKana}).second) ++e.rows;
  }
  for (const auto& r : japanPost) {
    Expected& e = byNumber[r.postNum.left(3) + u'-' + r.postNum.mid(3)];
    e.prefectures.insert(r.prefecture);
    e.cities.insert(r.city);
    e.towns.insert(r.town);
    // A number that has rows only in this list still needs at least one record.
    e.rows = std::max<size_t>(e.rows, 1);
    municipalities.insert({prefectureNumber(r.prefecture), r.city});
  }

  const QDir dir(progDb);
  PostNumIndex index(dir.filePath("JpnAdrDB4.sdb"));
  // Every number through the complete look-up.
  int failures = 0;
  std::map<QString, QString> lookedUpPrefix;
  for (const auto& [number, e] : byNumber) {
    PostAddress a;
    const auto result = index.LookUpAddressByPostNum(number, a);
    // Kept so the lists' first record can be checked against it further on.
    lookedUpPrefix[number] = a.telNum;
    const bool ok =
        result == PostNumIndex::LookUp::Found && e.prefectures.count(a.prefecture) &&
        e.cities.count(a.city) &&
        std::any_of(e.towns.begin(), e.towns.end(), [&](const QString& t) { return sameTown(a.town, t); });
    // failures is raised only on a miss, and only the first ten misses are printed.
    if (!ok && ++failures <= 10)
      ADD_FAILURE() << number.toStdString() << " resolves to "
                    << (a.prefecture + a.city + u'|' + comparable(a.town)).toStdString() << " for "
                    << comparable(*e.towns.begin()).toStdString();
  }
  EXPECT_EQ(failures, 0);

  // Every number through the digit-by-digit lists: one record per town at least,
  // each a town of the sources.
  std::map<QString, std::vector<PostAddress>> stored;
  qint64 heads = 0;
  // Each first digit's heads give the size and position of a run of numbers, and each number gives
  // one town record.
  for (QChar digit : u"0123456789"_qs) {
    index.LoadPostHeads(QString(digit));
    heads += index.PostHeadCount();
    for (const PostHead& h : index.PostHeadList()) {
      PostNumIndex numbers(index.path());
      numbers.LoadPostNumbers(h.size, h.position);
      for (const PostNumber& n : numbers.PostNumberList())
        stored[n.number].push_back(numbers.ReadAddressRecord(n.townPosition));
    }
  }
  EXPECT_EQ(stored.size(), byNumber.size());
  failures = 0;
  for (const auto& [number, e] : byNumber) {
    const auto& towns = stored[number];
    // A number needs at least as many records as its distinct rows, and each record must carry its
    // own number and a town of the sources.
    bool ok = towns.size() >= e.rows;
    for (const PostAddress& a : towns)
      ok = ok && a.postNum == number &&
           std::any_of(e.towns.begin(), e.towns.end(), [&](const QString& t) { return sameTown(a.town, t); });
    // The complete look-up gives its first town's own telephone prefix, as the lists do.
    ok = ok && !towns.empty() && lookedUpPrefix[number] == towns.front().telNum;
    if (!ok && ++failures <= 10) ADD_FAILURE() << number.toStdString() << ": " << towns.size() << " records";
  }
  EXPECT_EQ(failures, 0);

  // Every municipality: a directory slot of its prefecture, reached from the
  // city-reading file with a reading.
  AddressDataFile file(dir.filePath("JpnAdrDB4.sdb"));
  CityReadingFile cityFile(dir.filePath("VAdrNameDB4.sdb"));
  std::map<qint64, QString> readingOfSlot;
  qint64 cityRecords = 0;
  for (int p = 1; p <= kPrefectureCount; ++p) {
    const auto cities = cityFile.prefectureCities(p);
    cityRecords += qint64(cities.size());
    for (const CityRow& c : cities) {
      // Number 0 marks a municipality with a slot of its own. Otherwise Number is its count of
      // wards, and each ward's slot takes the city's reading followed by the ward's.
      if (c.Number == 0) {
        readingOfSlot[c.Position] = c.Reading;
        continue;
      }
      for (const WardRow& w : cityFile.readWards(c.Number, cityFile.wardPosition(c.Position)))
        readingOfSlot[w.Position] = c.Reading + w.Reading;
    }
  }
  std::map<std::pair<int, QString>, qint64> slotOf;
  for (int p = 1; p <= kPrefectureCount; ++p) {
    const AddressDirRecord pref = file.readPrefectureSlot(p);
    ASSERT_EQ(pref.name, prefectureName(p));
    // City slots are 120 bytes each and follow one another from cityRunPosition, so the third is
    // at cityRunPosition + 240. The walk stops at the first slot that fails to read or belongs to
    // another prefecture.
    for (int c = 1;; ++c) {
      const AddressDirRecord city = file.readCitySlot(pref, c);
      if (!city.read || city.prefNo != p) break;
      slotOf[{p, city.name}] = pref.cityRunPosition + 120 * (c - 1);
    }
  }
  failures = 0;
  for (const auto& m : municipalities) {
    auto it = slotOf.find(m);
    const bool ok = it != slotOf.end() && !readingOfSlot[it->second].isEmpty();
    if (!ok && ++failures <= 10)
      ADD_FAILURE() << m.first << " " << m.second.toStdString() << " has no slot or reading";
  }
  EXPECT_EQ(slotOf.size(), municipalities.size());
  EXPECT_EQ(failures, 0);

  // The counts the builder printed.
  QFile reportFile(reportPath);
  ASSERT_TRUE(reportFile.open(QIODevice::ReadOnly)) << reportPath.toStdString();
  const QString report = QString::fromUtf8(reportFile.readAll());
  auto image = file.image();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->number(addressfile::kTownRecordCountPosition).value_or(-1),
            reportNumber(report, u"town records"_qs));
  EXPECT_EQ(qint64(stored.size()), reportNumber(report, u"postal numbers"_qs));
  EXPECT_EQ(heads, reportNumber(report, u"heads"_qs));
  EXPECT_EQ(cityRecords, reportNumber(report, u"city records"_qs));
  // The report gives municipalities in three figures: cities, county towns and wards.
  EXPECT_EQ(qint64(municipalities.size()), reportNumber(report, u"cities"_qs) +
                                               reportNumber(report, u"county towns"_qs) +
                                               reportNumber(report, u"wards of"_qs));
}
