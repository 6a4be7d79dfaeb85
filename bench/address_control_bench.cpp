// The address control on the national files, one keystroke at a time: one
// SearchAddress (or CheckAddress) call with the text as it stands after that key,
// the list filled into the pick grid included; each beside SQLite over the towns
// and cities of the same sources and grep over their text (see LookUpBench.h).
//
// The control's answer: the names in its grid (column 1: towns, or cities), or
// the town it took at once. SQLite answers the question as a developer's table
// would: the prefecture's towns whose reading begins with the typed kana (index
// prefecture + reading), a city's towns, the cities whose name or whose
// prefecture's reading begins with the text. Where the control answers the same
// question the rows must be the same; where it proposes towns by the kanji that
// read the kana, it must list every town SQLite finds by its reading (whole
// readings) and nothing but towns of the prefecture (or city) asked.
//
// The control is hosted through the registry of the build, as the program hosts
// it. Without the national files or their sources the bench says so and fails.
#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QWidget>
#include <cstdio>

#include "bench/AddressReference.h"
#include "controls/lookupdata/AddressTables.h"
#include "platform/automation/ControlSite.h"

using namespace automation;
using lookupbench::afterPrefix;
using lookupbench::Key;

namespace {

// A town list shows at most 1000 towns; a reading after a city is matched among
// the city's first 501 towns.
constexpr int kListedTowns = 1000, kMatchedTowns = 501;

QString progDb() { return lookupbench::inABuild(QStringLiteral("/data/ProgDB")); }

struct Host {
  QWidget window;
  ControlSite site{&window, QStringLiteral("Pelorin.SetAddress6"), QStringLiteral("SetAddress61")};
  QString taken;  // the town a search took at once

  Host() {
    site.setProperty(QStringLiteral("AddressDB"), progDb() + QStringLiteral("/JpnAdrDB4.sdb"));
    site.setProperty(QStringLiteral("CityFuriganaDB"), progDb() + QStringLiteral("/VAdrNameDB4.sdb"));
    site.setProperty(QStringLiteral("TownKajiDB"), progDb() + QStringLiteral("/TownHeadKana2.sdb"));
    site.setProperty(QStringLiteral("GridFont"), Variant(12.0f));
    site.setProperty(QStringLiteral("VisibleText"), false);
    site.bindEvent(QStringLiteral("OutAllAdrDataSets"), [this](Args& a) { taken = a[2].toString(); });
    window.show();
  }

  // The search method and prefecture, as the host sets them before the user types.
  void choose(int method, int pref) {
    site.setProperty(QStringLiteral("SearchAdrType"), Variant(int16_t(method)));
    site.setProperty(QStringLiteral("CurrentPrefecture"), Variant(int16_t(pref)));
  }

  void search(const char* member, const QString& text) {
    taken.clear();
    Args arg{Variant(text)};
    site.call(QString::fromLatin1(member), arg);
  }

  QStringList shown() {
    if (!taken.isEmpty()) return {taken};
    return lookupbench::gridColumn(site.control(), QStringLiteral("CityNameGrid"), 1);
  }
};

// The questions SQLite answers, prepared once.
struct Reference {
  lookupbench::Sql& sql;
  std::unique_ptr<lookupbench::Sql::Statement> townsByReading = sql.prepare(
      QStringLiteral("SELECT listed FROM town WHERE pref_no = ?1 AND reading >= ?2 AND reading < ?3 "
                     "AND listed IS NOT NULL"));
  std::unique_ptr<lookupbench::Sql::Statement> townsOfPrefecture =
      sql.prepare(QStringLiteral("SELECT listed FROM town WHERE pref_no = ?1 AND listed IS NOT NULL"));
  std::unique_ptr<lookupbench::Sql::Statement> townsOfCity = sql.prepare(
      QStringLiteral("SELECT listed FROM town WHERE pref_no = ?1 AND city = ?2 AND listed IS NOT NULL "
                     "ORDER BY rowid LIMIT %1")
          .arg(kListedTowns));
  std::unique_ptr<lookupbench::Sql::Statement> townsOfCityByReading =
      sql.prepare(QStringLiteral("SELECT listed FROM town WHERE pref_no = ?1 AND city = ?2 AND reading >= ?3 "
                                 "AND reading < ?4 AND listed IS NOT NULL"));
  std::unique_ptr<lookupbench::Sql::Statement> citiesByName =
      sql.prepare(QStringLiteral("SELECT name FROM city WHERE name >= ?1 AND name < ?2"));
  std::unique_ptr<lookupbench::Sql::Statement> citiesOfPrefectureByReading =
      sql.prepare(QStringLiteral("SELECT c.name FROM pref p JOIN city c ON c.pref_no = p.no "
                                 "WHERE p.reading >= ?1 AND p.reading < ?2"));
};

struct Ctx {
  Host& host;
  Reference& ref;
  addressref::Reference& source;
};

// grep's question: the town rows of a prefecture whose reading begins with the kana.
QString readingPattern(int pref, const QString& kana) {
  return QStringLiteral("^[^\t]*\t%1\t.*\t%2[^\t]*$").arg(pref).arg(kana);
}

void addKey(Ctx& c, const QString& label, int method, int pref, const char* member, const QString& text,
            std::function<QStringList()> sqlite, lookupbench::Check check, const QString& grepPattern) {
  Key k;
  k.group = QStringLiteral("SetAddress6");
  k.key = label;
  Host& host = c.host;
  k.prepare = [&host, method, pref] { host.choose(method, pref); };
  k.control = [&host, member, text] { host.search(member, text); };
  k.controlAnswer = [&host] { return host.shown(); };
  k.sqlite = std::move(sqlite);
  k.check = std::move(check);
  k.grepPattern = grepPattern;
  k.grep = &c.source.grep;
  lookupbench::add(k);
}

// Method 4: the towns of a prefecture for a typed reading. A whole reading must
// find every town read so; any reading only towns of that prefecture.
void addTownReading(Ctx& c, int pref, const QString& kana, bool wholeReading) {
  Reference& ref = c.ref;
  const QString p = QString::number(pref);
  auto towns = std::make_shared<const QStringList>(ref.townsOfPrefecture->rows({p}));
  std::vector<lookupbench::Check> checks{lookupbench::within(towns)};
  if (wholeReading) checks.push_back(lookupbench::coversSqlite());
  addKey(
      c, QStringLiteral("method 4, %1: %2").arg(lookupdata::prefectureName(pref), kana), 4, pref,
      "SearchAddress", kana,
      [&ref, p, kana] {
        return ref.townsByReading->rows({p, kana, afterPrefix(kana)});
      },
      lookupbench::allOf(checks), readingPattern(pref, kana));
}

// The municipality with the most towns listed, and a reading after it: the four
// kana that begin the most readings among the towns a reading is matched in (a
// city's first 501 towns), and no reading of a town after them.
struct LongestList {
  int pref = 0;
  QString city, tail;
};

LongestList longestList(lookupbench::Sql& sql) {
  LongestList l;
  const QStringList top =
      sql.prepare(QStringLiteral("SELECT pref_no, city FROM town WHERE listed IS NOT NULL "
                                 "GROUP BY pref_no, city ORDER BY count(*) DESC LIMIT 1"))
          ->rows();
  if (top.isEmpty()) return l;
  l.pref = top[0].section(u'\t', 0, 0).toInt();
  l.city = top[0].section(u'\t', 1);
  const QStringList readings =
      sql.prepare(QStringLiteral("SELECT substr(reading, 1, 4) FROM town WHERE pref_no = ?1 "
                                 "AND city = ?2 AND listed IS NOT NULL ORDER BY rowid"))
          ->rows({QString::number(l.pref), l.city});
  QHash<QString, int> matched;
  for (int i = 0; i < readings.size() && i < kMatchedTowns; ++i) ++matched[readings[i]];
  for (int i = kMatchedTowns; i < readings.size(); ++i) matched.remove(readings[i]);
  int most = 0;
  for (auto it = matched.cbegin(); it != matched.cend(); ++it)
    if (it.key().size() == 4 && it.value() > most) most = it.value(), l.tail = it.key();
  return l;
}

// The prefecture with the most towns, and the kana that begins most of their readings.
std::pair<int, QString> densestReadingHead(lookupbench::Sql& sql) {
  const QStringList top =
      sql.prepare(QStringLiteral("SELECT pref_no, substr(reading, 1, 1) k FROM town WHERE listed IS NOT NULL "
                                 "AND pref_no = (SELECT pref_no FROM town GROUP BY pref_no ORDER BY count(*) "
                                 "DESC LIMIT 1) GROUP BY k ORDER BY count(*) DESC LIMIT 1"))
          ->rows();
  if (top.isEmpty()) return {0, {}};
  return {top[0].section(u'\t', 0, 0).toInt(), top[0].section(u'\t', 1)};
}

void addKeys(Ctx& c) {
  Reference& ref = c.ref;
  addTownReading(c, 13, QStringLiteral("ア"), false);
  addTownReading(c, 13, QStringLiteral("シンジュク"), true);
  addTownReading(c, 1, QStringLiteral("キ"), false);
  addTownReading(c, 1, QStringLiteral("オオドオリ"), true);
  const auto [densePref, denseKana] = densestReadingHead(c.source.sql);
  if (densePref > 0) addTownReading(c, densePref, denseKana, false);

  // The longest town list: the written municipality lists its towns (the first
  // 1000 of them); a reading after it every town read so, and only towns of that
  // municipality.
  const LongestList longest = longestList(c.source.sql);
  if (longest.pref > 0) {
    const QString p = QString::number(longest.pref), city = longest.city;
    const QString head = lookupdata::prefectureName(longest.pref) + city;
    addKey(
        c, QStringLiteral("longest town list: %1").arg(head), 1, 13, "CheckAddress", head,
        [&ref, p, city] {
          return ref.townsOfCity->rows({p, city});
        },
        lookupbench::sameRows(), QStringLiteral("^[^\t]*\t%1\t[^\t]*\t%2\t").arg(p, city));
    const QString tail = longest.tail;
    auto towns = std::make_shared<const QStringList>(ref.townsOfCity->rows({p, city}));
    addKey(
        c, QStringLiteral("longest town list: %1").arg(head + tail), 1, 13, "SearchAddress", head + tail,
        [&ref, p, city, tail] {
          return ref.townsOfCityByReading->rows({p, city, tail, afterPrefix(tail)});
        },
        lookupbench::allOf({lookupbench::coversSqlite(), lookupbench::within(towns)}),
        QStringLiteral("^[^\t]*\t%1\t[^\t]*\t%2\t.*\t%3[^\t]*$").arg(p, city, tail));
  }

  // Cities: by the written name (method 2), and every city of the prefecture
  // with the most municipalities, which its reading's second kana lists (method 1).
  addKey(
      c, QStringLiteral("method 2: 北"), 2, 13, "SearchAddress", QStringLiteral("北"),
      [&ref] {
        return ref.citiesByName->rows({QStringLiteral("北"), afterPrefix(QStringLiteral("北"))});
      },
      lookupbench::sameRows(), QStringLiteral("^[^\t]*\t[0-9]*\t[^\t]*\t北"));
  addKey(
      c, QStringLiteral("method 1: ホッ"), 1, 13, "SearchAddress", QStringLiteral("ホッ"),
      [&ref] {
        return ref.citiesOfPrefectureByReading->rows(
            {QStringLiteral("ホッ"), afterPrefix(QStringLiteral("ホッ"))});
      },
      lookupbench::sameRows(), QStringLiteral("^[^\t]*\t1\t"));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!QFileInfo::exists(progDb() + QStringLiteral("/JpnAdrDB4.sdb"))) {
    std::fprintf(stderr, "address_control_bench: the national address files are not built\n");
    return 1;
  }
  QString error;
  addressref::Reference* source = addressref::reference(&error);
  if (!source) {
    std::fprintf(stderr, "address_control_bench: %s\n", qPrintable(error));
    return 1;
  }
  int rc = 0;
  {
    Host host;
    if (host.site.isEmpty()) return 1;
    Reference ref{source->sql};
    Ctx ctx{host, ref, *source};
    addKeys(ctx);
    rc = lookupbench::runAll(argc, argv);
  }  // the host window goes before the application
  return rc;
}
