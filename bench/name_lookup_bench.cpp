// The name look-up control on the built name dictionary, as the entry window
// holds it: each keystroke of a family or given reading (the search the host
// calls with the reading typed so far), and the head-kanji search. Beside each,
// a plain grep for the same key over the source text (naist-jdic), run as a
// process, so that the figures can be read against the machine's speed.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <iconv.h>
#include <spawn.h>
#include <sys/wait.h>
#include <QApplication>
#include <QFile>
#include <QWidget>
#include <cstdio>

#include "platform/automation/ControlSite.h"
#include "platform/flexgrid/FlexGrid.h"

using namespace automation;

namespace {

const QString kDictionary = QStringLiteral(NAMEDB_PATH);
const char* kSource = NAMEDB_SOURCE;

struct Host {
  QWidget window;
  ControlSite site{&window, QStringLiteral("Sunevo.SetKanjiName"), QStringLiteral("SetKanjiName1")};
  Host() {
    site.setProperty(QStringLiteral("KanjiNameDB"), kDictionary);
    site.setProperty(QStringLiteral("GridFont"), Variant("12"));
    site.setProperty(QStringLiteral("VisibleText"), false);
  }
  int shownRows() {
    auto* grid = site.control()->findChild<flexgrid::FlexGrid*>(QStringLiteral("NameGrid"));
    return grid && grid->visible() ? grid->rows() : 0;
  }
};

Host& host() {
  static Host h;
  return h;
}

void Search(benchmark::State& state, QString method, Args args) {
  Host& h = host();
  for (auto _ : state) {
    Args a = args;
    h.site.call(method, a);
  }
  state.counters["rows"] = h.shownRows();
  if (h.shownRows() == 0) state.SkipWithError("nothing listed: is the dictionary built?");
}

// grep -F -c KEY over the source text, the key in the source's encoding.
void Grep(benchmark::State& state, QString key) {
  iconv_t cd = iconv_open("EUC-JP", "UTF-8");
  QByteArray in = key.toUtf8(), out(64, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  size_t inLeft = size_t(in.size()), outLeft = size_t(out.size());
  iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  out.truncate(out.size() - qsizetype(outLeft));
  if (!QFile::exists(QString::fromLocal8Bit(kSource))) state.SkipWithError("no source text");
  char* argv[] = {const_cast<char*>("grep"),  const_cast<char*>("-F"),
                  const_cast<char*>("-c"),    out.data(),
                  const_cast<char*>(kSource), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  char lc[] = "LC_ALL=C";
  char* env[] = {lc, nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawnp(&pid, "grep", &quiet, nullptr, argv, env) != 0) {
      state.SkipWithError("grep could not be started");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&quiet);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!QFile::exists(kDictionary) || host().site.isEmpty()) {
    std::fprintf(stderr, "name_lookup_bench: no dictionary at %s or no Sunevo library\n",
                 qPrintable(kDictionary));
    return 1;
  }
  const std::pair<const char*, const char16_t*> keys[] = {
      {"SearchFirstName", u"ヤ"},  {"SearchFirstName", u"ヤマ"},  {"SearchFirstName", u"ヤマダ"},
      {"SearchSecondName", u"ハ"}, {"SearchSecondName", u"ハル"}, {"SearchSecondName", u"ハルト"},
  };
  for (const auto& [method, key] : keys) {
    const QString k = QString::fromUtf16(key);
    const std::string name = std::string(method) + "/" + k.toStdString();
    benchmark::RegisterBenchmark(name.c_str(), Search, QString::fromLatin1(method), Args{Variant(k)})
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Grep/" + k.toStdString()).c_str(), Grep, k)->Unit(benchmark::kMicrosecond);
  }
  for (const char16_t* kanji : {u"山", u"高"}) {
    const QString k = QString::fromUtf16(kanji);
    benchmark::RegisterBenchmark(("SearchHeadKanji/family/" + k.toStdString()).c_str(), Search,
                                 QStringLiteral("SearchHeadKanji"), Args{Variant(int16_t(1)), Variant(k)})
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Grep/" + k.toStdString()).c_str(), Grep, k)->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
