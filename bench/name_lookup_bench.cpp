// The name look-up control on the built name dictionary, as the entry window
// holds it: each keystroke of a family or given reading (the search the host
// calls with the reading typed so far), and the head-kanji search; each beside
// the control's readers without a grid, SQLite over the dictionary's lists and
// grep over them (see LookUpBench.h).
//
// SQLite holds the lists of the dictionary file, read out of it whole, in
// tables shaped like its tree and index:
//   name_kana2(part, head, ord, prefix)            the two-kana prefixes of a head kana
//   name_kana3(part, prefix2, ord, prefix)         the three-kana prefixes under them
//   name_reading(part, prefix3, ord, reading)      the readings under a three-kana prefix
//   name_spelling(part, reading, ord, spelling)    the spellings of a reading, the
//                                                  commonest first
//   name_head_kanji(part, kanji, ord, spelling, reading)
//                                                  the names filed under a leading kanji
// (`ord` the order of the file; a placeholder "-" where a reading lacks a kana).
// Its answer to a keystroke is what the control lists: the two-kana prefixes for
// one kana, the three-kana prefixes for two, the readings that begin with a
// longer text (and a single reading's spellings as the file lists them), the names
// that begin with a kanji. The rows must be the same, in the same order.
#include <QApplication>
#include <QFile>
#include <QSet>
#include <QWidget>
#include <cstdio>

#include "bench/LookUpBench.h"
#include "controls/kanjiname/SetNameBas.h"
#include "platform/automation/ControlSite.h"
#include "platform/text/Cp932.h"

using namespace automation;
using lookupbench::afterPrefix;
using lookupbench::Key;
using namedict::Part;

namespace {

QString dictionary() { return lookupbench::inABuild(QStringLiteral("/data/ProgDB/VNameDB.sdb")); }

struct Host {
  lookupbench::HostWindow window;
  ControlSite site{window.widget(), QStringLiteral("Sunevo.SetKanjiName"), QStringLiteral("SetKanjiName1")};
  Host() {
    lookupbench::HostWindow::placeAsEntryWindow(site, "SetKanjiName1");
    site.setProperty(QStringLiteral("KanjiNameDB"), dictionary());
    site.setProperty(QStringLiteral("GridFont"), Variant("12"));
    site.setProperty(QStringLiteral("VisibleText"), false);
    window.show();
  }
  // Column 0 of the rows on show, with column 1 where the list has one (the
  // readings of head-kanji names).
  QStringList shown(bool withReading) {
    QStringList rows = lookupbench::gridColumn(site.control(), QStringLiteral("NameGrid"), 0);
    if (withReading) {
      const QStringList readings = lookupbench::gridColumn(site.control(), QStringLiteral("NameGrid"), 1);
      for (int r = 0; r < rows.size(); ++r) rows[r] += u'\t' + readings.value(r);
    }
    return rows;
  }
};

QString shownPrefix(const QString& prefix) {
  QString shown = prefix;
  while (shown.endsWith(QChar(namedict::kNoKana))) shown.chop(1);
  return shown;
}

// The lists the control makes for a typed reading, through its readers and
// without its grid: the two-kana prefixes, the three-kana prefixes that begin
// with two kana, the readings that begin with a longer text, and a single
// reading with its spellings as the file lists them.
struct Readers {
  SetNameBas bas;
  Readers() { bas.NameDictionaryPath = dictionary(); }

  QStringList lookUp(Part part, const QString& typed) {
    QStringList rows;
    bas.loadNameTree(part, QStringView(typed).left(1));
    if (typed.size() == 1) {
      for (int i = 0; i < bas.Kana2Count; ++i) rows << shownPrefix(bas.Kana2PrefixList[i].Prefix);
      return rows;
    }
    if (typed.size() == 2) {
      for (int i = 0; i < bas.Kana3Count; ++i)
        if (bas.Kana3PrefixList[i].Prefix.startsWith(typed))
          rows << shownPrefix(bas.Kana3PrefixList[i].Prefix);
      return rows;
    }
    const namedict::NameReading* only = nullptr;
    for (int i = 0; i < bas.ReadingCount; ++i)
      if (bas.ReadingList[i].Reading.startsWith(typed)) {
        rows << bas.ReadingList[i].Reading;
        only = &bas.ReadingList[i];
      }
    if (rows.size() != 1) return rows;
    qint64 pos = only->SpellingPos;
    const int n = bas.LoadKanjiSpellings(only->SpellingCount, pos);
    QStringList spellings;
    for (int i = 0; i < n; ++i) spellings << bas.WordList[i];
    return rows + spellings;
  }

  QStringList headKanji(Part part, const QString& kanji) {
    QStringList rows;
    for (const namedict::HeadKanjiName& n : bas.readHeadKanji(part, kanji))
      rows << n.Spelling + u'\t' + n.Reading;
    return rows;
  }
};

struct Reference {
  lookupbench::Sql sql;
  lookupbench::GrepText grep{QStringLiteral("names")};
  std::unique_ptr<lookupbench::Sql::Statement> kana2, kana3, readings, spellings, byKanji;

  // The dictionary's lists, read out of the file through the control's readers:
  // the tree of every head kana of each part and every leading kanji's names.
  bool build(QString* error) {
    sql.exec(QStringLiteral(
        "CREATE TABLE name_kana2(part INTEGER, head TEXT, ord INTEGER, prefix TEXT, "
        "PRIMARY KEY(part, head, ord)) WITHOUT ROWID;"
        "CREATE TABLE name_kana3(part INTEGER, prefix2 TEXT, ord INTEGER, prefix TEXT, "
        "PRIMARY KEY(part, prefix2, ord)) WITHOUT ROWID;"
        "CREATE TABLE name_reading(part INTEGER, prefix3 TEXT, ord INTEGER, reading TEXT, "
        "PRIMARY KEY(part, prefix3, ord)) WITHOUT ROWID;"
        "CREATE TABLE name_spelling(part INTEGER, reading TEXT, ord INTEGER, spelling TEXT, "
        "PRIMARY KEY(part, reading, ord)) WITHOUT ROWID;"
        "CREATE TABLE name_head_kanji(part INTEGER, kanji TEXT, ord INTEGER, spelling TEXT, reading TEXT, "
        "PRIMARY KEY(part, kanji, ord)) WITHOUT ROWID;"
        "BEGIN"));
    auto addKana2 = sql.prepare(QStringLiteral("INSERT INTO name_kana2 VALUES(?, ?, ?, ?)"));
    auto addKana3 = sql.prepare(QStringLiteral("INSERT INTO name_kana3 VALUES(?, ?, ?, ?)"));
    auto addReading = sql.prepare(QStringLiteral("INSERT INTO name_reading VALUES(?, ?, ?, ?)"));
    auto addSpelling = sql.prepare(QStringLiteral("INSERT INTO name_spelling VALUES(?, ?, ?, ?)"));
    auto addHeadKanji = sql.prepare(QStringLiteral("INSERT INTO name_head_kanji VALUES(?, ?, ?, ?, ?)"));
    SetNameBas bas;
    bas.NameDictionaryPath = dictionary();
    int names = 0;
    for (Part part : {Part::Family, Part::Given}) {
      const QString p = QString::number(int(part));
      for (char16_t kana = u'\u30A1'; kana <= u'\u30FC'; ++kana) {
        const QString head(QChar{kana});
        bas.loadNameTree(part, head);
        for (int i = 0; i < bas.Kana2Count; ++i)
          addKana2->run({p, head, QString::number(i), bas.Kana2PrefixList[i].Prefix});
        for (int i = 0; i < bas.Kana3Count; ++i) {
          const QString& prefix = bas.Kana3PrefixList[i].Prefix;
          addKana3->run({p, prefix.left(2), QString::number(i), prefix});
        }
        for (int i = 0; i < bas.ReadingCount; ++i) {
          const namedict::NameReading r = bas.ReadingList[i];
          const QString prefix3 = (r.Reading + QString(3, QChar(namedict::kNoKana))).left(3);
          addReading->run({p, prefix3, QString::number(i), r.Reading});
          qint64 pos = r.SpellingPos;
          const int n = bas.LoadKanjiSpellings(r.SpellingCount, pos);
          for (int j = 0; j < n; ++j) {
            addSpelling->run({p, r.Reading, QString::number(j), bas.WordList[j]});
            grep.add(QStringList{p, r.Reading, bas.WordList[j]}.join(u'\t'));
            ++names;
          }
        }
      }
      QSet<QChar> seen;
      for (int code = 0; code <= 0xFFFF; ++code) {
        const QString ch = cp932::chr(code);
        if (ch.size() != 1 || seen.contains(ch[0]) || !namedict::HeadKanjiSlot(part, cp932::asc(ch[0])))
          continue;
        seen.insert(ch[0]);
        int i = 0;
        for (const namedict::HeadKanjiName& n : bas.readHeadKanji(part, ch))
          addHeadKanji->run({p, ch, QString::number(i++), n.Spelling, n.Reading});
      }
    }
    sql.exec(QStringLiteral("COMMIT; ANALYZE"));
    grep.finish();
    if (names == 0) {
      *error = QStringLiteral("no names read from %1").arg(dictionary());
      return false;
    }
    kana2 = sql.prepare(QStringLiteral(
        "SELECT rtrim(prefix, '-') FROM name_kana2 WHERE part = ?1 AND head = ?2 ORDER BY ord"));
    kana3 = sql.prepare(QStringLiteral(
        "SELECT rtrim(prefix, '-') FROM name_kana3 WHERE part = ?1 AND prefix2 = ?2 ORDER BY ord"));
    readings = sql.prepare(
        QStringLiteral("SELECT reading FROM name_reading WHERE part = ?1 AND prefix3 = ?2 AND reading >= ?3 "
                       "AND reading < ?4 ORDER BY ord"));
    spellings = sql.prepare(
        QStringLiteral("SELECT spelling FROM name_spelling WHERE part = ?1 AND reading = ?2 ORDER BY ord"));
    byKanji = sql.prepare(QStringLiteral(
        "SELECT spelling, reading FROM name_head_kanji WHERE part = ?1 AND kanji = ?2 ORDER BY ord"));
    return true;
  }

  // What the control lists for a typed reading of a part.
  QStringList lookUp(Part part, const QString& typed) {
    const QString p = QString::number(int(part));
    if (typed.size() == 1) return kana2->rows({p, typed});
    if (typed.size() == 2) return kana3->rows({p, typed});
    const QStringList found = readings->rows({p, typed.left(3), typed, afterPrefix(typed)});
    if (found.size() != 1) return found;
    return found + spellings->rows({p, found[0]});
  }

  // The head (or pair of kana) that begins the most readings of a part.
  QString densestHead(Part part, int length) {
    return sql
        .prepare(
            QStringLiteral("SELECT substr(reading, 1, %1) k FROM name_reading WHERE part = ?1 GROUP BY k "
                           "ORDER BY count(*) DESC LIMIT 1")
                .arg(length))
        ->rows({QString::number(int(part))})
        .value(0);
  }
};

struct Ctx {
  Host& host;
  Readers& readers;
  Reference& ref;
};

void addReadingKey(Ctx& c, Part part, const QString& typed) {
  Key k;
  const QString method =
      part == Part::Family ? QStringLiteral("SearchFirstName") : QStringLiteral("SearchSecondName");
  k.group = QStringLiteral("SetKanjiName");
  k.key = method + QStringLiteral(" ") + typed;
  k.control = [&host = c.host, method, typed] {
    Args a{Variant(typed)};
    host.site.call(method, a);
  };
  k.controlAnswer = [&host = c.host] { return host.shown(false); };
  k.lookUp = [&readers = c.readers, part, typed] { return readers.lookUp(part, typed); };
  k.sqlite = [&ref = c.ref, part, typed] { return ref.lookUp(part, typed); };
  k.check = lookupbench::sameRowsInOrder();
  k.grepPattern = QStringLiteral("^%1\t%2").arg(int(part)).arg(typed);
  k.grep = &c.ref.grep;
  lookupbench::add(k);
}

void addHeadKanjiKey(Ctx& c, Part part, const QString& kanji) {
  Key k;
  k.group = QStringLiteral("SetKanjiName");
  k.key = QStringLiteral("SearchHeadKanji %1 %2").arg(int(part)).arg(kanji);
  k.control = [&host = c.host, part, kanji] {
    Args a{Variant(int16_t(part)), Variant(kanji)};
    host.site.call(QStringLiteral("SearchHeadKanji"), a);
  };
  k.controlAnswer = [&host = c.host] { return host.shown(true); };
  k.lookUp = [&readers = c.readers, part, kanji] { return readers.headKanji(part, kanji); };
  k.sqlite = [&ref = c.ref, part, kanji] { return ref.byKanji->rows({QString::number(int(part)), kanji}); };
  k.check = lookupbench::sameRowsInOrder();
  k.grepPattern = QStringLiteral("^%1\t[^\t]*\t%2").arg(int(part)).arg(kanji);
  k.grep = &c.ref.grep;
  lookupbench::add(k);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!QFile::exists(dictionary())) {
    std::fprintf(stderr, "name_lookup_bench: no dictionary at %s\n", qPrintable(dictionary()));
    return 1;
  }
  Reference ref;
  QString error;
  if (!ref.build(&error)) {
    std::fprintf(stderr, "name_lookup_bench: %s\n", qPrintable(error));
    return 1;
  }
  int rc = 0;
  {
    Host host;
    if (host.site.isEmpty()) return 1;
    Readers readers;
    Ctx c{host, readers, ref};
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    for (const char16_t* typed : {u"ヤ", u"ヤマ", u"ヤマダ"})
      addReadingKey(c, Part::Family, QString::fromUtf16(typed));
    for (const char16_t* typed : {u"ハ", u"ハル", u"ハルト"})
      addReadingKey(c, Part::Given, QString::fromUtf16(typed));
    for (Part part : {Part::Family, Part::Given}) {
      const QString head = ref.densestHead(part, 1), pair = ref.densestHead(part, 2);
      std::printf("densest heads of part %d: %s, %s\n", int(part), qPrintable(head), qPrintable(pair));
      addReadingKey(c, part, head);
      addReadingKey(c, part, pair);
    }
    for (const char16_t* kanji : {u"山", u"高"}) addHeadKanjiKey(c, Part::Family, QString::fromUtf16(kanji));
    rc = lookupbench::runAll(argc, argv);
  }  // the host window goes before the application
  return rc;
}
