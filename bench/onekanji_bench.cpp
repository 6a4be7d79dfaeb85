// The single-kanji picker on the built dictionary (data/ProgDB/OneKanjiFrigana.sdb),
// driven through its control site as the windows drive it: one search per
// reading length and the readings with the most kanji, each beside SQLite over
// the readings of the dictionary's sources (KANJIDIC2: on, kun whole and before
// its okurigana, name readings, of the kanji of code page 932; enamdict's given
// names of one kanji) with the index on the reading, and grep over their text (see LookUpBench.h). And the
// load: a property set on a changed file until the first search answers.
//
// The control offers for one kana the kanji read by it alone, for two the kanji
// whose reading begins with them, for more the kanji read exactly so; SQLite's
// answer is the same question. Every kanji the control offers must be one the
// source reads so (the dictionary may hold fewer: its tables have bounds).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <QApplication>
#include <QFile>
#include <QSet>
#include <QWidget>
#include <cstdio>

#include "bench/LookUpBench.h"
#include "platform/automation/ControlSite.h"
#include "platform/text/Cp932.h"
#include "tools/kanjitable/KanjiReadings.h"
#include "tools/names/NameSources.h"

using namespace automation;
using lookupbench::afterPrefix;
using lookupbench::Key;

namespace {

const QString kSource = QStringLiteral("/usr/share/edict/kanjidic2.xml.gz");
const QString kEnamdict = QStringLiteral("/usr/share/edict/enamdict");

QString dictionaryPath() { return lookupbench::inABuild(QStringLiteral("/data/ProgDB/OneKanjiFrigana.sdb")); }

// One host window with the picker in host mode on the real dictionary.
struct Picker {
  QWidget window;
  ControlSite site{&window, QStringLiteral("Fennowy.InsertKanjiCtl"), QStringLiteral("InsertKanjiCtl1")};
  Picker() {
    site.setProperty(QStringLiteral("VisibleText"), false);
    site.setProperty(QStringLiteral("OneKanjiKanaDB"), dictionaryPath());
  }
  void search(const QString& reading) {
    Args a{Variant(reading)};
    site.call(QStringLiteral("SetInsertKanji"), a);
  }
  QStringList shown() { return lookupbench::gridColumn(site.control(), QStringLiteral("InsertNameGrid"), 0); }
};

Picker* thePicker = nullptr;

struct Reference {
  lookupbench::Sql sql;
  lookupbench::GrepText grep{QStringLiteral("kanji")};
  std::unique_ptr<lookupbench::Sql::Statement> exact, prefix;
  QSet<QString> known;  // the kanji the source reads

  bool build(QString* error) {
    QHash<QChar, QStringList> readings;
    if (!kanjitable::loadKanjiReadings(kSource, readings, *error)) return false;
    sql.exec(QStringLiteral("CREATE TABLE kanji(reading TEXT, kanji TEXT); BEGIN"));
    auto insert = sql.prepare(QStringLiteral("INSERT INTO kanji VALUES(?, ?)"));
    for (auto it = readings.cbegin(); it != readings.cend(); ++it) {
      if (cp932::codeOf(it.key().unicode()) < 0) continue;  // the dictionary holds code page 932 kanji only
      known.insert(QString(it.key()));
      for (const QString& r : it.value()) {
        insert->run({r, QString(it.key())});
        grep.add(r + u'\t' + it.key());
      }
    }
    // enamdict's given names written with one kanji read as names of their kanji (博 ヒロシ).
    QString why;
    for (const namedict::EnamdictName& n : namedict::ReadEnamdict(kEnamdict, nullptr, &why)) {
      if (!(n.kinds & namedict::EnamdictName::Given) || n.spelling.size() != 1 ||
          cp932::codeOf(n.spelling[0].unicode()) < 0)
        continue;
      known.insert(n.spelling);
      insert->run({n.reading, n.spelling});
      grep.add(n.reading + u'\t' + n.spelling);
    }
    sql.exec(QStringLiteral("COMMIT; CREATE INDEX kanji_reading ON kanji(reading); ANALYZE"));
    grep.finish();
    exact = sql.prepare(QStringLiteral("SELECT DISTINCT kanji FROM kanji WHERE reading = ?1"));
    prefix =
        sql.prepare(QStringLiteral("SELECT DISTINCT kanji FROM kanji WHERE reading >= ?1 AND reading < ?2"));
    return true;
  }

  QStringList lookUp(const QString& reading) {
    return reading.size() == 2 ? prefix->rows({reading, afterPrefix(reading)}) : exact->rows({reading});
  }

  // The reading of `length` kana (for two: the kana pair) with the most kanji.
  QString busiest(int length) {
    const QString key = length == 2 ? QStringLiteral("substr(reading, 1, 2)") : QStringLiteral("reading");
    return sql
        .prepare(QStringLiteral("SELECT %1 k FROM kanji WHERE length(reading) %2 %3 GROUP BY k "
                                "ORDER BY count(DISTINCT kanji) DESC LIMIT 1")
                     .arg(key, length == 2 ? QStringLiteral(">=") : QStringLiteral("="))
                     .arg(length))
        ->rows()
        .value(0);
  }
};

// Every kanji offered that the source knows is one the source reads so (the
// dictionary reads a few code page 932 kanji that KANJIDIC2 lacks, 髙 or 昻, by
// the kanji they are variants of).
lookupbench::Check onlySourceKanji(const Reference& ref) {
  return [&ref](const QStringList& control, const QStringList& sqlite) {
    QStringList known;
    for (const QString& k : control)
      if (ref.known.contains(k)) known << k;
    return lookupbench::within(std::make_shared<const QStringList>(sqlite))(known, sqlite);
  };
}

void addKey(Picker& picker, Reference& ref, const QString& reading) {
  Key k;
  k.group = QStringLiteral("SetInsertKanji");
  k.key = reading;
  k.control = [&picker, reading] { picker.search(reading); };
  k.controlAnswer = [&picker] { return picker.shown(); };
  k.sqlite = [&ref, reading] { return ref.lookUp(reading); };
  k.check = onlySourceKanji(ref);
  k.grepPattern = reading.size() == 2 ? u'^' + reading : QStringLiteral("^%1\t").arg(reading);
  k.grep = &ref.grep;
  lookupbench::add(k);
}

// A property set on a file that changed since it was last read, until the first
// search has its answer: the whole load of the dictionary.
void BM_LoadOneKanjiDB(benchmark::State& state) {
  Picker& p = *thePicker;
  const QByteArray file = QFile::encodeName(dictionaryPath());
  for (auto _ : state) {
    state.PauseTiming();
    utimensat(AT_FDCWD, file.constData(), nullptr, 0);  // a new time: the file is read again
    state.ResumeTiming();
    p.site.setProperty(QStringLiteral("OneKanjiKanaDB"), dictionaryPath());
    p.search(QStringLiteral("カ"));
  }
  if (p.shown().isEmpty()) state.SkipWithError("nothing offered for カ");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!QFile::exists(dictionaryPath())) {
    std::fprintf(stderr, "onekanji_bench: no dictionary at %s\n", qPrintable(dictionaryPath()));
    return 1;
  }
  Reference ref;
  QString error;
  if (!ref.build(&error)) {
    std::fprintf(stderr, "onekanji_bench: %s\n", qPrintable(error));
    return 1;
  }
  int rc = 0;
  {
    Picker picker;
    if (picker.site.isEmpty()) return 1;
    thePicker = &picker;
    benchmark::RegisterBenchmark("SetInsertKanji/load", BM_LoadOneKanjiDB)->Unit(benchmark::kMillisecond);
    QStringList keys{QStringLiteral("カ"), QStringLiteral("カイ"), QStringLiteral("タカ"),
                     QStringLiteral("コウ"), QStringLiteral("ショウ")};
    for (int length : {1, 2, 3})
      if (const QString busiest = ref.busiest(length); !busiest.isEmpty() && !keys.contains(busiest))
        keys << busiest;
    for (const QString& key : keys) addKey(picker, ref, key);
    rc = lookupbench::runAll(argc, argv);
    thePicker = nullptr;
  }  // the host window goes before the application
  return rc;
}
