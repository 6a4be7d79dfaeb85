// The readers of the national address files, without a control: the address of
// a postal number, every city of the prefecture with the most municipalities,
// every town of the municipality with the most towns, and the walk over every
// town group of the prefecture with the most towns; each beside SQLite over the
// same sources and grep over their text (see LookUpBench.h and
// AddressReference.h). Each reader's answer must be the same rows as SQLite's.
#include <QFileInfo>
#include <cstdio>

#include "bench/AddressReference.h"
#include "controls/lookupdata/AddressDataFile.h"
#include "controls/lookupdata/AddressTables.h"
#include "controls/lookupdata/CityReadingFile.h"
#include "controls/lookupdata/PostNumIndex.h"

using namespace lookupdata;
using lookupbench::Key;

namespace {

QString progDb() { return lookupbench::inABuild(QStringLiteral("/data/ProgDB")); }
QString addressFile() { return progDb() + QStringLiteral("/JpnAdrDB4.sdb"); }
QString cityFile() { return progDb() + QStringLiteral("/VAdrNameDB4.sdb"); }

// The first row of a one-row question, split at its tabs.
QStringList firstRow(lookupbench::Sql& sql, const QString& query) {
  return sql.prepare(query)->rows().value(0).split(u'\t');
}

void add(const QString& key, std::function<QStringList()> reader, std::function<QStringList()> sqlite,
         const QString& grepPattern, addressref::Reference& source) {
  Key k;
  k.group = QStringLiteral("address file");
  k.key = key;
  auto answer = std::make_shared<QStringList>();
  k.control = [reader, answer] { *answer = reader(); };
  k.controlAnswer = [answer] { return *answer; };
  k.sqlite = std::move(sqlite);
  k.check = lookupbench::sameRows();
  k.grepPattern = grepPattern;
  k.grep = &source.grep;
  lookupbench::add(k);
}

void addKeys(addressref::Reference& source) {
  lookupbench::Sql& sql = source.sql;

  const QString number = QStringLiteral("980-6101");
  auto byNumber = std::make_shared<PostNumIndex>(addressFile());
  auto address = std::shared_ptr<lookupbench::Sql::Statement>(
      sql.prepare(QStringLiteral("SELECT p.name, t.city, t.name FROM town t JOIN pref p ON p.no = t.pref_no "
                                 "WHERE t.postnum = ?1 ORDER BY t.rowid LIMIT 1")));
  add(
      QStringLiteral("address of %1").arg(number),
      [byNumber, number] {
        PostAddress a;
        if (byNumber->LookUpAddressByPostNum(number, a) != PostNumIndex::LookUp::Found) return QStringList();
        return QStringList{QStringList{a.prefecture, a.city, a.town}.join(u'\t')};
      },
      [address, number] { return address->rows({number}); }, u'^' + number, source);

  const QStringList mostCities = firstRow(
      sql, QStringLiteral("SELECT pref_no FROM city GROUP BY pref_no ORDER BY count(*) DESC LIMIT 1"));
  const int pref = mostCities.value(0).toInt();
  auto cities = std::make_shared<CityReadingFile>(cityFile());
  auto citiesOf = std::shared_ptr<lookupbench::Sql::Statement>(
      sql.prepare(QStringLiteral("SELECT name FROM city WHERE pref_no = ?1")));
  add(
      QStringLiteral("cities of %1").arg(prefectureName(pref)),
      [cities, pref] {
        cities->LoadPrefCitiesByKana(pref, u"");
        QStringList names;
        for (const CityRow& c : cities->FilteredCityRows()) names << c.Name;
        return names;
      },
      [citiesOf, pref] { return citiesOf->rows({QString::number(pref)}); },
      QStringLiteral("^[^\t]*\t%1\t").arg(pref), source);

  // The municipality with the most town records, found in the address file by
  // its name: a ward by its own name in its designated city's prefecture.
  const QStringList longest = firstRow(
      sql,
      QStringLiteral("SELECT pref_no, city FROM town GROUP BY pref_no, city ORDER BY count(*) DESC LIMIT 1"));
  const int longestPref = longest.value(0).toInt();
  const QString longestCity = longest.value(1);
  auto file = std::make_shared<AddressDataFile>(addressFile());
  AddressDirRecord slot;
  const AddressDirRecord prefSlot = file->readPrefectureSlot(longestPref);
  for (int c = 1;; ++c) {
    const AddressDirRecord city = file->readCitySlot(prefSlot, c);
    if (!city.read || city.prefNo != longestPref) break;
    if (longestCity.endsWith(city.name) && city.townCount > slot.townCount) slot = city;
  }
  auto townsOf = std::shared_ptr<lookupbench::Sql::Statement>(sql.prepare(
      QStringLiteral("SELECT listed FROM town WHERE pref_no = ?1 AND city = ?2 AND listed IS NOT NULL")));
  add(
      QStringLiteral("towns of %1").arg(longestCity),
      [file, slot] {
        QStringList names;
        for (const TownRow& t : file->walkTowns(slot.townCount, slot.firstTownPosition)) names << t.name;
        return names;
      },
      [townsOf, longestPref, longestCity] {
        return townsOf->rows({QString::number(longestPref), longestCity});
      },
      QStringLiteral("^[^\t]*\t%1\t[^\t]*\t%2\t").arg(longestPref).arg(longestCity), source);

  const QStringList densest = firstRow(
      sql, QStringLiteral("SELECT pref_no FROM town GROUP BY pref_no ORDER BY count(*) DESC LIMIT 1"));
  const int densePref = densest.value(0).toInt();
  auto recordsOf = std::shared_ptr<lookupbench::Sql::Statement>(
      sql.prepare(QStringLiteral("SELECT name FROM town WHERE pref_no = ?1 AND name <> ''")));
  add(
      QStringLiteral("town groups of %1").arg(prefectureName(densePref)),
      [file, densePref] {
        QStringList names;
        auto image = file->image();
        const auto groups = file->townGroups(densePref);
        for (const TownGroup& g : *groups)
          for (qint64 pos : file->townsOfGroup(g))
            names << AddressDataFile::readTownRecord(image.get(), pos).name;
        return names;
      },
      [recordsOf, densePref] { return recordsOf->rows({QString::number(densePref)}); },
      QStringLiteral("^[^\t]*\t%1\t").arg(densePref), source);
}

}  // namespace

int main(int argc, char** argv) {
  if (!QFileInfo::exists(addressFile()) || !QFileInfo::exists(cityFile())) {
    std::fprintf(stderr, "address_data_bench: the national address files are not built\n");
    return 1;
  }
  QString error;
  addressref::Reference* source = addressref::reference(&error);
  if (!source) {
    std::fprintf(stderr, "address_data_bench: %s\n", qPrintable(error));
    return 1;
  }
  addKeys(*source);
  return lookupbench::runAll(argc, argv);
}
