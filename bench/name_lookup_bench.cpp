// The name look-up on the built name dictionary: what each keystroke of a family
// or given reading reads (the tree of its head kana, the matching readings, and
// for a whole reading its spellings), and the head-kanji search. Beside each, a
// plain grep for the same key over the source text (naist-jdic), run as a
// process, so that the figures can be read against the machine's speed.
#include <benchmark/benchmark.h>

#include <QFile>
#include <fcntl.h>
#include <iconv.h>
#include <spawn.h>
#include <sys/wait.h>

#include "controls/kanjiname/SetNameBas.h"

extern char** environ;

namespace {

const QString kDictionary = QStringLiteral(NAMEDB_PATH);
const char* kSource = NAMEDB_SOURCE;

// What a search of the reading typed so far reads: the tree of its head kana, the
// readings it begins, and when one reading is left, its spellings.
int keystroke(SetNameBas& d, namedict::Part part, const QString& typed) {
  d.LoadNameTree(part, QStringView(typed).left(1));
  int listed = typed.size() == 1 ? d.Kana2Count : 0;
  if (typed.size() == 2)
    for (int i = 0; i < d.Kana3Count; ++i) listed += d.Kana3PrefixList[i].Prefix.startsWith(typed) ? 1 : 0;
  if (typed.size() >= 3) {
    int last = -1;
    for (int i = 0; i < d.ReadingCount; ++i)
      if (d.ReadingList[i].Reading.startsWith(typed)) ++listed, last = i;
    if (listed == 1) {
      qint64 pos = d.ReadingList[last].SpellingPos;
      listed += d.LoadKanjiSpellings(d.ReadingList[last].SpellingCount, pos);
    }
  }
  return listed;
}

void Keystroke(benchmark::State& state, namedict::Part part, QString typed) {
  SetNameBas d;
  d.NameDictionaryPath = kDictionary;
  if (keystroke(d, part, typed) == 0) state.SkipWithError("nothing listed: is the dictionary built?");
  for (auto _ : state) benchmark::DoNotOptimize(keystroke(d, part, typed));
}

void HeadKanji(benchmark::State& state, namedict::Part part, QString kanji) {
  SetNameBas d;
  d.NameDictionaryPath = kDictionary;
  const qsizetype n = d.ReadHeadKanji(part, kanji).size();
  if (n == 0) state.SkipWithError("nothing listed: is the dictionary built?");
  for (auto _ : state) benchmark::DoNotOptimize(d.ReadHeadKanji(part, kanji));
  state.counters["names"] = double(n);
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
  char* argv[] = {const_cast<char*>("grep"), const_cast<char*>("-F"), const_cast<char*>("-c"), out.data(),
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

const struct Registration {
  Registration() {
    using namedict::Part;
    const std::pair<Part, const char16_t*> keys[] = {
        {Part::Family, u"ヤ"}, {Part::Family, u"ヤマ"}, {Part::Family, u"ヤマダ"},
        {Part::Given, u"ハ"},  {Part::Given, u"ハル"},  {Part::Given, u"ハルト"},
    };
    for (const auto& [part, key] : keys) {
      const QString k = QString::fromUtf16(key);
      const std::string name = (part == Part::Family ? "family/" : "given/") + k.toStdString();
      benchmark::RegisterBenchmark(("Keystroke/" + name).c_str(), Keystroke, part, k)->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("Grep/" + name).c_str(), Grep, k)->Unit(benchmark::kMicrosecond);
    }
    for (const char16_t* kanji : {u"山", u"高"}) {
      const QString k = QString::fromUtf16(kanji);
      benchmark::RegisterBenchmark(("HeadKanji/family/" + k.toStdString()).c_str(), HeadKanji, Part::Family, k)
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("Grep/head/" + k.toStdString()).c_str(), Grep, k)->Unit(benchmark::kMicrosecond);
    }
  }
} registration;

}  // namespace
