// The postal-number control on the national address file, keystroke by keystroke
// as the hosts call it (SetPostNum with the number typed so far), and the
// grid-free look-up of a whole number (GetAddressByPostNum); each beside the
// control's own readers without a grid, SQLite over the postal-number index of
// the same sources and grep over their text (see LookUpBench.h). Keys: 100-0001,
// and the last number of the head with the most numbers (the longest list a
// keystroke fills and narrows).
//
// The control sits where the entry window puts it, in a host window on show.
// Its answer: the rows its grid shows (heads without their "-"), or the address
// it reported (prefecture, city, town and building).
//
// SQLite holds the index as the address file does, made from the town rows of
// the sources (AddressReference.h) as the file's builder makes it:
//   post_head(head, size)                 the three-digit heads, in number order
//   post_number(head, number, seq, town)  each head's numbers in file order (seq),
//                                         one row per town record (`town` its
//                                         rowid in the towns' table)
// and answers as the control does: the heads of the digits typed, the numbers
// of a head or those after "-" that begin with the digits typed, and once one
// number is left its address. The rows must be the same, in the same order.
//
//   TAVIMO_ADDRESS_FILE   the national address file (default: the one this build
//                         made, else the one of the default build folder)
#include <QApplication>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>

#include "bench/AddressReference.h"
#include "controls/lookupdata/PostNumIndex.h"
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
  lookupbench::HostWindow window;
  ControlSite site{window.widget(), QStringLiteral("Baltice.SetPostNum4"), QStringLiteral("SetPostNum41")};
  QString reported;

  Host() {
    lookupbench::HostWindow::placeAsEntryWindow(site, "SetPostNum41");
    site.setProperty(QStringLiteral("PostNumDB"), addressFile());
    site.setProperty(QStringLiteral("GridFont"), Variant("12"));
    site.setProperty(QStringLiteral("VisibleText"), false);
    site.bindEvent(QStringLiteral("OutAdrData"), [this](Args& a) {
      reported = QStringList{a[1].toString(), a[2].toString(), a[3].toString() + a[4].toString()}.join(u'\t');
    });
    window.show();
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

// The look-up the control makes for a typed text, through its readers and
// without its grid: the heads of one or two digits, the numbers of a head, the
// numbers narrowed by the digits after "-", or the address of the one left.
struct Readers {
  lookupdata::PostNumIndex index{addressFile()};

  QStringList lookUp(const QString& typed) {
    const QString head = typed.section(u'-', 0, 0);
    QStringList rows;
    if (!typed.contains(u'-')) {
      index.LoadPostHeads(QStringView(typed).left(1));
      if (typed.size() < 3) {
        for (const lookupdata::PostHead& h : index.PostHeadList())
          if (h.head.startsWith(typed)) rows << h.head;
        return rows;
      }
    } else {
      index.LoadPostHeads(QStringView(head).left(1));
    }
    int size = 0;
    qint64 position = 0;
    if (!index.FindPostHead(head, size, position)) return rows;
    index.LoadPostNumbers(size, position);
    if (!typed.contains(u'-')) {
      for (const lookupdata::PostNumber& n : index.PostNumberList()) rows << n.number;
      return rows;
    }
    index.FilterPostNumbers(QStringView(typed).mid(4));
    if (index.NarrowedCount() == 1) {
      const lookupdata::PostAddress a = index.ReadAddressRecord(index.NarrowedList().front().townPosition);
      return {QStringList{a.prefecture, a.city, a.town}.join(u'\t')};
    }
    for (const lookupdata::PostNumber& n : index.NarrowedList()) rows << n.number;
    return rows;
  }

  QStringList address(const QString& number) {
    lookupdata::PostAddress a;
    if (index.LookUpAddressByPostNum(number, a) != lookupdata::PostNumIndex::LookUp::Found) return {};
    return {QStringList{a.prefecture, a.city, a.town}.join(u'\t')};
  }
};

struct Reference {
  lookupbench::Sql& sql;
  std::unique_ptr<lookupbench::Sql::Statement> heads, numbers, addressOfNumber;

  explicit Reference(lookupbench::Sql& s) : sql(s) {
    // The index as the file's builder lays it out: the heads in number order,
    // and each head's numbers in number order, the town records of one number in
    // the order of the towns; each head's numbers stored together.
    sql.exec(
        QStringLiteral("CREATE TABLE post_number(head TEXT, number TEXT, seq INTEGER, town INTEGER, "
                       "PRIMARY KEY(head, number, seq)) WITHOUT ROWID;"
                       "INSERT INTO post_number SELECT substr(postnum, 1, 3), postnum, "
                       "row_number() OVER (ORDER BY postnum, rowid), rowid FROM town;"
                       "CREATE TABLE post_head(head TEXT PRIMARY KEY, size INTEGER) WITHOUT ROWID;"
                       "INSERT INTO post_head SELECT head, count(*) FROM post_number GROUP BY head;"
                       "ANALYZE"));
    heads = sql.prepare(
        QStringLiteral("SELECT head FROM post_head WHERE head >= ?1 AND head < ?2 ORDER BY head"));
    numbers = sql.prepare(
        QStringLiteral("SELECT number FROM post_number WHERE head = ?1 AND number >= ?2 AND number < ?3 "
                       "ORDER BY number, seq"));
    addressOfNumber = sql.prepare(
        QStringLiteral("SELECT p.name, t.city, t.name FROM post_number n JOIN town t ON t.rowid = n.town "
                       "JOIN pref p ON p.no = t.pref_no WHERE n.head = ?1 AND n.number = ?2 ORDER BY n.seq "
                       "LIMIT 1"));
  }

  // What the control offers for the text typed.
  QStringList lookUp(const QString& typed) {
    if (typed.size() < 3) return heads->rows({typed, afterPrefix(typed)});
    const QString head = typed.left(3), from = typed.size() == 3 ? typed + u'-' : typed;
    const QStringList rows = numbers->rows({head, from, afterPrefix(from)});
    return rows.size() == 1 ? addressOfNumber->rows({head, rows[0]}) : rows;
  }
};

// The head with the most numbers, and its last number.
QString lastNumberOfBusiestHead(lookupbench::Sql& sql) {
  return sql
      .prepare(QStringLiteral("SELECT max(number) FROM post_number WHERE head = (SELECT head FROM post_head "
                              "ORDER BY size DESC LIMIT 1)"))
      ->rows()
      .value(0);
}

struct Ctx {
  Host& host;
  Readers& readers;
  Reference& ref;
  addressref::Reference& source;
};

void addKeystrokes(Ctx& c, const QString& number) {
  const QStringList steps = {number.left(1), number.left(2), number.left(3),
                             number.left(4), number.left(5), number};
  for (const QString& step : steps) {
    Key k;
    k.group = QStringLiteral("SetPostNum");
    k.key = step;
    k.control = [&host = c.host, step] { host.type(step); };
    k.controlAnswer = [&host = c.host] { return host.shown(); };
    k.lookUp = [&readers = c.readers, step] { return readers.lookUp(step); };
    k.sqlite = [&ref = c.ref, step] { return ref.lookUp(step); };
    k.check = lookupbench::sameRowsInOrder();
    k.grepPattern = u'^' + step;
    k.grep = &c.source.grep;
    lookupbench::add(k);
  }
}

void addAddressByNumber(Ctx& c, const QString& number) {
  Key k;
  k.group = QStringLiteral("GetAddressByPostNum");
  k.key = number;
  auto found = std::make_shared<QString>();
  k.control = [&host = c.host, number, found] {
    Args a{Variant(number), Variant(), Variant(), Variant(), Variant()};
    const Variant r = host.site.call(QStringLiteral("GetAddressByPostNum"), a);
    *found = r.toInt16() == 1 ? QStringList{a[1].toString(), a[2].toString(), a[3].toString()}.join(u'\t')
                              : QString();
  };
  k.controlAnswer = [found] { return found->isEmpty() ? QStringList() : QStringList{*found}; };
  k.lookUp = [&readers = c.readers, number] { return readers.address(number); };
  k.sqlite = [&ref = c.ref, number] { return ref.addressOfNumber->rows({number.left(3), number}); };
  k.check = lookupbench::sameRowsInOrder();
  k.grepPattern = u'^' + number;
  k.grep = &c.source.grep;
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
    Readers readers;
    Reference ref{source->sql};
    Ctx c{host, readers, ref, *source};
    const QString worst = lastNumberOfBusiestHead(source->sql);
    std::printf("address file %s; the busiest head's last number %s; platform %s\n",
                qPrintable(addressFile()), qPrintable(worst), qPrintable(QGuiApplication::platformName()));
    addKeystrokes(c, QStringLiteral("100-0001"));
    addKeystrokes(c, worst);
    addAddressByNumber(c, QStringLiteral("100-0001"));
    addAddressByNumber(c, worst);
    rc = lookupbench::runAll(argc, argv);
  }  // the host window goes before the application
  return rc;
}
