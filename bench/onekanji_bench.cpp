// The single-kanji picker on the real dictionary (the build's
// data/ProgDB/OneKanjiFrigana.sdb), driven through its control site as the
// windows drive it: loading the dictionary, and one search per reading length.
// Beside each search, in the same run, the time of a plain grep for the same
// reading over the dictionary's source text (KANJIDIC2, unpacked once).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/automation/ControlSite.h"

using namespace automation;

namespace {

const QString kSource = QStringLiteral("/usr/share/edict/kanjidic2.xml.gz");

void ensureApplication() {
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "onekanji_bench";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
}

QString dictionaryPath() {
  return QDir(QCoreApplication::applicationDirPath())
      .absoluteFilePath(QStringLiteral("../data/ProgDB/OneKanjiFrigana.sdb"));
}

// One host window with the picker in host mode on the real dictionary.
struct Picker {
  QWidget window;
  ControlSite site{&window, QStringLiteral("Fennowy.InsertKanjiCtl"), QStringLiteral("InsertKanjiCtl1")};
  Picker() {
    site.setProperty(QStringLiteral("VisibleText"), false);
    site.setProperty(QStringLiteral("OneKanjiKanaDB"), dictionaryPath());
  }
};

Picker& picker() {
  ensureApplication();
  static Picker p;
  return p;
}

const char16_t* const kReadings[] = {u"カ", u"カイ", u"タカ", u"コウ", u"ショウ"};

void BM_LoadOneKanjiDB(benchmark::State& state) {
  Picker& p = picker();
  if (!QFile::exists(dictionaryPath())) state.SkipWithError("the dictionary is not built");
  for (auto _ : state) p.site.setProperty(QStringLiteral("OneKanjiKanaDB"), dictionaryPath());
}
BENCHMARK(BM_LoadOneKanjiDB)->Unit(benchmark::kMicrosecond);

void BM_SetInsertKanji(benchmark::State& state) {
  Picker& p = picker();
  const QString reading = QString::fromUtf16(kReadings[state.range(0)]);
  state.SetLabel(reading.toStdString());
  if (p.site.isEmpty()) state.SkipWithError("Fennowy is not registered");
  for (auto _ : state) {
    Args a{Variant(reading)};
    p.site.call(QStringLiteral("SetInsertKanji"), a);
  }
}
BENCHMARK(BM_SetInsertKanji)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// grep over the unpacked source, for the same reading.
void BM_GrepSource(benchmark::State& state) {
  ensureApplication();
  static QTemporaryDir dir;
  static const QString text = [] {
    const QString out = dir.filePath(QStringLiteral("kanjidic2.xml"));
    QProcess gz;
    gz.setStandardOutputFile(out);
    gz.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), kSource});
    gz.waitForFinished(-1);
    return out;
  }();
  if (!QFile::exists(kSource)) state.SkipWithError("kanjidic2.xml.gz is not installed");
  const QString reading = QString::fromUtf16(kReadings[state.range(0)]);
  state.SetLabel(reading.toStdString());
  for (auto _ : state) {
    QProcess grep;
    grep.start(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral(">%1<").arg(reading), text});
    grep.waitForFinished(-1);
    benchmark::DoNotOptimize(grep.readAllStandardOutput());
  }
}
BENCHMARK(BM_GrepSource)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
