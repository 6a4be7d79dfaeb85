// The postal-number control on the national address file, keystroke by keystroke
// as the hosts call it (SetPostNum with the number typed so far), and the
// grid-free look-up of a whole number (GetAddressByPostNum); each beside SQLite
// over the postal numbers of the same sources and grep over their text (see
// LookUpBench.h). Keys: 100-0001, and the last number of the head with the most
// numbers (the longest list a keystroke fills and narrows).
//
// The control's answer: the rows its grid shows (heads without their "-"), or
// the address it reported (prefecture, city, town and building). SQLite's: the
// heads or numbers in the postal-number index's range, and when exactly one
// number is left its address; they must be the same rows.
//
//   TAVIMO_ADDRESS_FILE   the national address file (default: the one this build
//                         made, else the one of the default build folder)
#include <QApplication>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>

#include "bench/AddressReference.h"
#include "platform/automation/ControlSite.h"

using namespace automation;
using lookupbench::afterPrefix;
using lookupbench::Key;

namespace {

QString addressFile() {
  const QString file = qEnvironmentVariable("TAVIMO_ADDRESS_FILE");
  return file.isEmpty() ? lookupbench::inABuild(QStringLiteral("/data/ProgDB/JpnAdrDB4.sdb")) : file;
}

// The control as the entry window holds it, and what it last reported.
struct Host {
  QWidget window;
  ControlSite site{&window, QStringLiteral("Baltice.SetPostNum4"), QStringLiteral("SetPostNum41")};
  QString reported;

  Host() {
    site.setProperty(QStringLiteral("PostNumDB"), addressFile());
    site.setProperty(QStringLiteral("GridFont"), Variant("12"));
    site.setProperty(QStringLiteral("VisibleText"), false);
    site.bindEvent(QStringLiteral("OutAdrData"), [this](Args& a) {
      reported = QStringList{a[1].toString(), a[2].toString(), a[3].toString() + a[4].toString()}.join(u'\t');
    });
  }

  void type(const QString& text) {
    reported.clear();
    Args a{Variant(text)};
    site.call(QStringLiteral("SetPostNum"), a);
  }

  // The address reported, or the rows on show (a head without its "-").
  QStringList shown() {
    if (!reported.isEmpty()) return {reported};
    QStringList rows = lookupbench::gridColumn(site.control(), QStringLiteral("PostNumGrid"), 0);
    for (QString& t : rows)
      if (t.size() == 4 && t.endsWith(u'-')) t.chop(1);
    return rows;
  }
};

struct Reference {
  lookupbench::Sql& sql;
  std::unique_ptr<lookupbench::Sql::Statement> heads = sql.prepare(QStringLiteral(
      "SELECT DISTINCT substr(postnum, 1, 3) FROM town WHERE postnum >= ?1 AND postnum < ?2 ORDER BY 1"));
  std::unique_ptr<lookupbench::Sql::Statement> numbers = sql.prepare(
      QStringLiteral("SELECT t.postnum, p.name, t.city, t.name FROM town t JOIN pref p ON p.no = t.pref_no "
                     "WHERE t.postnum >= ?1 AND t.postnum < ?2 ORDER BY t.postnum"));
  std::unique_ptr<lookupbench::Sql::Statement> address = sql.prepare(QStringLiteral(
      "SELECT p.name, t.city, t.name FROM town t JOIN pref p ON p.no = t.pref_no WHERE t.postnum = ?1 "
      "ORDER BY t.rowid LIMIT 1"));

  // What the control offers for the text typed: the heads for one or two digits;
  // the numbers of the head, or those after "-" that begin with the digits; the
  // address once one number is left.
  QStringList lookUp(const QString& typed) {
    if (typed.size() < 3) return heads->rows({typed, afterPrefix(typed)});
    const QString from = typed.size() == 3 ? typed + u'-' : typed;
    const QStringList rows = numbers->rows({from, afterPrefix(from)});
    if (rows.size() == 1) return {rows[0].section(u'\t', 1)};
    QStringList numbersOnly;
    for (const QString& r : rows) numbersOnly << r.section(u'\t', 0, 0);
    return numbersOnly;
  }
};

// The head with the most numbers, and its last number.
QString lastNumberOfBusiestHead(lookupbench::Sql& sql) {
  const QStringList head = sql.prepare(QStringLiteral("SELECT substr(postnum, 1, 3) h FROM town GROUP BY h "
                                                      "ORDER BY count(*) DESC LIMIT 1"))
                               ->rows();
  if (head.isEmpty()) return {};
  const QStringList last =
      sql.prepare(QStringLiteral("SELECT max(postnum) FROM town WHERE substr(postnum, 1, 3) = ?1"))
          ->rows(head);
  return last.value(0);
}

void addKeystrokes(Host& host, Reference& ref, addressref::Reference& source, const QString& number) {
  const QStringList steps = {number.left(1), number.left(2), number.left(3),
                             number.left(4), number.left(5), number};
  for (const QString& step : steps) {
    Key k;
    k.group = QStringLiteral("SetPostNum");
    k.key = step;
    k.control = [&host, step] { host.type(step); };
    k.controlAnswer = [&host] { return host.shown(); };
    k.sqlite = [&ref, step] { return ref.lookUp(step); };
    k.check = lookupbench::sameRows();
    k.grepPattern = u'^' + step;
    k.grep = &source.grep;
    lookupbench::add(k);
  }
}

void addAddressByNumber(Host& host, Reference& ref, addressref::Reference& source, const QString& number) {
  Key k;
  k.group = QStringLiteral("GetAddressByPostNum");
  k.key = number;
  auto found = std::make_shared<QString>();
  k.control = [&host, number, found] {
    Args a{Variant(number), Variant(), Variant(), Variant(), Variant()};
    const Variant r = host.site.call(QStringLiteral("GetAddressByPostNum"), a);
    *found = r.toInt16() == 1 ? QStringList{a[1].toString(), a[2].toString(), a[3].toString()}.join(u'\t')
                              : QString();
  };
  k.controlAnswer = [found] { return found->isEmpty() ? QStringList() : QStringList{*found}; };
  k.sqlite = [&ref, number] { return ref.address->rows({number}); };
  k.check = lookupbench::sameRows();
  k.grepPattern = u'^' + number;
  k.grep = &source.grep;
  lookupbench::add(k);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!QFileInfo::exists(addressFile())) {
    std::fprintf(stderr, "postnum_bench: no address file at %s\n", qPrintable(addressFile()));
    return 1;
  }
  QString error;
  addressref::Reference* source = addressref::reference(&error);
  if (!source) {
    std::fprintf(stderr, "postnum_bench: %s\n", qPrintable(error));
    return 1;
  }
  int rc = 0;
  {
    Host host;
    if (host.site.isEmpty()) return 1;
    Reference ref{source->sql};
    const QString worst = lastNumberOfBusiestHead(source->sql);
    std::printf("address file %s; the busiest head's last number %s\n", qPrintable(addressFile()),
                qPrintable(worst));
    addKeystrokes(host, ref, *source, QStringLiteral("100-0001"));
    addKeystrokes(host, ref, *source, worst);
    addAddressByNumber(host, ref, *source, QStringLiteral("100-0001"));
    addAddressByNumber(host, ref, *source, worst);
    rc = lookupbench::runAll(argc, argv);
  }  // the host window goes before the application
  return rc;
}
