// The single-kanji picker on the built dictionary (data/ProgDB/OneKanjiFrigana.sdb),
// driven through its control site as the windows drive it: one search per
// reading length and the readings with the most kanji, each beside the
// control's readers without a grid, SQLite over the dictionary's lists and grep
// over them (see LookUpBench.h). And the load: a property set on a changed file
// until the first search answers.
//
// SQLite holds the reading-to-kanji tables of the dictionary file, read out of
// it whole, in one table shaped like them:
//   one_kanji(head, second, ord, reading, kanji, sort_key)
//       the readings of each second-kana entry ("-" for the readings of the head
//       kana alone) in file order, each with its kanji and the key of the grid's
//       text order; the first entry of a kana only, as the picker finds it
// with the index on the reading. The picker offers for one kana the kanji of
// its "-" entry, for two the kanji of the pair's entry, for more the kanji read
// exactly so, sorted in the grid's order without repeats; SQLite's answer is
// the same question. The rows must be the same, in the same order.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <QApplication>
#include <QFile>
#include <QSet>
#include <QWidget>
#include <cstdio>

#include "bench/LookUpBench.h"
#include "controls/insertkanji/InsertKanjiBas.h"
#include "platform/automation/ControlSite.h"

using namespace automation;
using lookupbench::Key;

namespace {

QString dictionaryPath() { return lookupbench::inABuild(QStringLiteral("/data/ProgDB/OneKanjiFrigana.sdb")); }

// The picker's place on the entry window (it moves under the caret as the
// window types).
constexpr float kPickerLeft = 4320, kPickerTop = 6540;

// One host window with the picker in host mode on the real dictionary.
struct Picker {
  lookupbench::HostWindow window;
  ControlSite site{window.widget(), QStringLiteral("Fennowy.InsertKanjiCtl"),
                   QStringLiteral("InsertKanjiCtl1")};
  Picker() {
    site.move(kPickerLeft, kPickerTop);
    site.setProperty(QStringLiteral("GridFont"), Variant("12"));
    site.setProperty(QStringLiteral("VisibleText"), false);
    site.setProperty(QStringLiteral("OneKanjiKanaDB"), dictionaryPath());
    window.show();
  }
  void search(const QString& reading) {
    Args a{Variant(reading)};
    site.call(QStringLiteral("SetInsertKanji"), a);
  }
  QStringList shown() { return lookupbench::gridColumn(site.control(), QStringLiteral("InsertNameGrid"), 0); }
};

Picker* thePicker = nullptr;

// The kanji the picker offers for a reading, through its readers and without
// its grid: the kanji found, in the grid's order, each once.
QStringList readersLookUp(const QString& reading) {
  const auto table = InsertKanjiBas::LoadOneKanjiDB(dictionaryPath());
  QStringList rows;
  for (const QString& k : lookupbench::inGridOrder(InsertKanjiBas::findOneKanji(*table, reading)))
    if (!k.isEmpty() && (rows.isEmpty() || rows.back() != k)) rows << k;
  return rows;
}

struct Reference {
  lookupbench::Sql sql;
  lookupbench::GrepText grep{QStringLiteral("kanji")};
  std::unique_ptr<lookupbench::Sql::Statement> pair, exact;

  bool build(QString* error) {
    const lookupdata::KanaKanjiTable table = lookupdata::KanaKanjiTable::read(dictionaryPath());
    if (table.readings().empty()) {
      *error = QStringLiteral("no readings read from %1").arg(dictionaryPath());
      return false;
    }
    sql.exec(
        QStringLiteral("CREATE TABLE one_kanji(head TEXT, second TEXT, ord INTEGER, reading TEXT, kanji "
                       "TEXT, sort_key TEXT, "
                       "PRIMARY KEY(head, second, ord)) WITHOUT ROWID; BEGIN"));
    auto insert = sql.prepare(QStringLiteral("INSERT INTO one_kanji VALUES(?, ?, ?, ?, ?, ?)"));
    QSet<QString> heads;
    for (const lookupdata::KanaKanjiHead& head : table.heads()) {
      if (heads.contains(head.kana)) continue;  // the picker finds a kana's first entry
      heads.insert(head.kana);
      QSet<QString> seconds;
      for (const lookupdata::KanaKanjiSecond& second : table.secondsOf(head)) {
        if (seconds.contains(second.kana)) continue;
        seconds.insert(second.kana);
        int ord = 0;
        for (const lookupdata::KanaKanjiReading& r : table.readingsOf(second)) {
          insert->run({head.kana, second.kana, QString::number(ord++), r.reading, r.kanji,
                       lookupbench::gridSortKey(r.kanji)});
          grep.add(r.reading + u'\t' + r.kanji);
        }
      }
    }
    sql.exec(QStringLiteral("COMMIT; CREATE INDEX one_kanji_reading ON one_kanji(reading); ANALYZE"));
    grep.finish();
    const QString sorted =
        QStringLiteral("SELECT kanji FROM (%1) WHERE kanji <> '' GROUP BY sort_key ORDER BY sort_key");
    pair = sql.prepare(sorted.arg(
        QStringLiteral(
            "SELECT kanji, sort_key FROM one_kanji WHERE head = ?1 AND second = ?2 ORDER BY ord LIMIT %1")
            .arg(InsertKanjiBas::kPairCandidates)));
    exact = sql.prepare(sorted.arg(
        QStringLiteral(
            "SELECT kanji, sort_key FROM one_kanji WHERE head = ?1 AND second = ?2 AND reading = ?3 "
            "ORDER BY ord LIMIT %1")
            .arg(InsertKanjiBas::kExactCandidates)));
    return true;
  }

  QStringList lookUp(const QString& reading) {
    const QString head = reading.left(1);
    if (reading.size() == 1) return pair->rows({head, QStringLiteral("-")});
    if (reading.size() == 2) return pair->rows({head, reading.mid(1, 1)});
    return exact->rows({head, reading.mid(1, 1), reading});
  }

  // The reading of `length` kana (for two: the kana pair) with the most kanji.
  QString busiest(int length) {
    const char* query[] = {
        "SELECT head FROM one_kanji WHERE second = '-' GROUP BY head ORDER BY count(DISTINCT kanji) DESC "
        "LIMIT 1",
        "SELECT head || second FROM one_kanji WHERE second <> '-' GROUP BY head, second "
        "ORDER BY count(DISTINCT kanji) DESC LIMIT 1",
        "SELECT reading FROM one_kanji WHERE length(reading) = 3 GROUP BY reading "
        "ORDER BY count(DISTINCT kanji) DESC LIMIT 1"};
    return sql.prepare(QString::fromLatin1(query[length - 1]))->rows().value(0);
  }
};

void addKey(Picker& picker, Reference& ref, const QString& reading) {
  Key k;
  k.group = QStringLiteral("SetInsertKanji");
  k.key = reading;
  k.control = [&picker, reading] { picker.search(reading); };
  k.controlAnswer = [&picker] { return picker.shown(); };
  k.lookUp = [reading] { return readersLookUp(reading); };
  k.sqlite = [&ref, reading] { return ref.lookUp(reading); };
  k.check = lookupbench::sameRowsInOrder();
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
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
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
