// The first keystroke of each look-up in a fresh process: the program's entry
// window is made, shown and activated in a working folder of the built data
// (start-up to a usable entry window, the one-second loading wait included),
// the look-up's search method is chosen, the entry box the user types into is
// made the active field (a touch on it: the window's 0.1-second wait of a field
// becoming active belongs to the touch, not to the first key), and after a
// human's reaction time (300 ms, the program running) the look-up's keys are
// typed once (each key's first call) and again (a later call of the same key).
// The first keystroke should cost what the later ones cost: the data files are
// read while the program starts, not by the first key.
//
// Every benchmark runs its look-up in child processes (this program with
// --child), one per iteration; its time is the first keystroke's. The counters:
// later_us, a later call of the same key; usable_ms, the start-up to a usable
// entry window. The table after the runs gives every key's first and later call.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "bench/LookUpBench.h"
#include "entryform/TavimoMainFrm.h"
#include "platform/automation/Control.h"
#include "platform/automation/TypeInfo.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

using namespace automation;
using lookupbench::median;

namespace {

// The least time between the window's coming up and the user's first key.
constexpr int kReactionMs = 300;

// One key: the control site's name on the entry window, the member called and
// its text argument; properties set before the first key.
struct Step {
  const char* site;
  const char* member;
  QString text;
};

struct LookUp {
  const char* name;
  std::vector<std::pair<const char*, Variant>> properties;
  std::vector<Step> steps;
  forms::TextBox* TavimoMainFrm::*field;  // the entry box the keys are typed into
};

std::vector<LookUp> lookUps() {
  auto s = [](const char16_t* t) { return QString::fromUtf16(t); };
  return {
      {"SetPostNum",
       {},
       {{"SetPostNum41", "SetPostNum", s(u"1")},
        {"SetPostNum41", "SetPostNum", s(u"10")},
        {"SetPostNum41", "SetPostNum", s(u"100")},
        {"SetPostNum41", "SetPostNum", s(u"100-0001")},
        {"SetPostNum41", "SetPostNum", s(u"939")},
        {"SetPostNum41", "SetPostNum", s(u"939-8282")}},
       &TavimoMainFrm::PostNum1Txt},
      {"SetAddress6",
       {{"SearchAdrType", Variant(int16_t(4))}, {"CurrentPrefecture", Variant(int16_t(13))}},
       {{"SetAddress61", "SearchAddress", s(u"ア")}, {"SetAddress61", "SearchAddress", s(u"シンジュク")}},
       &TavimoMainFrm::Address1Txt},
      {"SetKanjiName",
       {},
       {{"SetKanjiName1", "SearchFirstName", s(u"ヤ")},
        {"SetKanjiName1", "SearchFirstName", s(u"ヤマダ")},
        {"SetKanjiName1", "SearchSecondName", s(u"ハルト")}},
       &TavimoMainFrm::FuriganaNameTxt},
      {"SetInsertKanji",
       {},
       {{"InsertKanjiCtl1", "SetInsertKanji", s(u"カ")}, {"InsertKanjiCtl1", "SetInsertKanji", s(u"コウ")}},
       &TavimoMainFrm::Address1Txt},
  };
}

// ---- The child: a fresh program --------------------------------------------------

double sinceUs(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t).count();
}

// A member of the control that the entry window hosts under `site`.
bool callMember(QWidget& window, const char* site, const char* member, MemberKind kind, Args& args) {
  auto* control = window.findChild<Control*>(QString::fromLatin1(site));
  if (!control) return false;
  const MemberInfo* m = control->classInfo()->find(QString::fromLatin1(member), kind);
  if (!m) return false;
  Variant result;
  return control->controlClass()->invoke(*control, *m, kind, args, result) == Status::Ok;
}

int child(const QString& lookUpName, const QString& workFolder) {
  const auto start = std::chrono::steady_clock::now();
  lookupbench::programApplication(workFolder);
  auto& window = forms::window<TavimoMainFrm>();
  window.show();
  window.Form_Activate();
  std::printf("usable %.0f\n", sinceUs(start));
  for (const LookUp& l : lookUps()) {
    if (lookUpName != QLatin1String(l.name)) continue;
    for (const auto& [property, value] : l.properties) {
      Args a{value};
      callMember(window, l.steps.front().site, property, MemberKind::PropertyLet, a);
    }
    // The user touches the box to type into, then the first key follows the
    // window's coming up (and a choice of method) by a reaction time at the
    // least; the program runs meanwhile.
    (window.*l.field)->setFocus();
    QElapsedTimer reaction;
    reaction.start();
    while (reaction.elapsed() < kReactionMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::vector<double> first;
    for (const Step& s : l.steps) {
      Args a{Variant(s.text)};
      const auto t = std::chrono::steady_clock::now();
      if (!callMember(window, s.site, s.member, MemberKind::Method, a)) return 2;
      first.push_back(sinceUs(t));
    }
    for (size_t i = 0; i < l.steps.size(); ++i) {
      std::vector<double> later;
      for (int r = 0; r < 5; ++r) {
        Args a{Variant(l.steps[i].text)};
        const auto t = std::chrono::steady_clock::now();
        callMember(window, l.steps[i].site, l.steps[i].member, MemberKind::Method, a);
        later.push_back(sinceUs(t));
      }
      std::printf("step %zu %.1f %.1f\n", i, first[i], median(later));
    }
  }
  std::fflush(stdout);
  // Leave without unloading the windows: the figures are out.
  std::_Exit(0);
}

// ---- The parent: one benchmark per look-up ------------------------------------------

// A working folder as the run command prepares it: the supplied files and the
// built look-up files.
QString workFolder() {
  static QTemporaryDir dir;
  static bool made = [] {
    lookupbench::prepareWorkFolder(dir.path(), true);
    return true;
  }();
  (void)made;
  return dir.path();
}

struct StepFigures {
  std::vector<double> first, later;
};
std::map<QString, std::vector<StepFigures>> stepFigures;
std::vector<double> usableMs;
bool anyFailed = false;

void BM_FirstKeystroke(benchmark::State& state, QString lookUp) {
  auto& steps = stepFigures[lookUp];
  std::vector<double> later, usable;
  for (auto _ : state) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), lookUp, workFolder()});
    p.waitForFinished(-1);
    double first = -1;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
      const QList<QByteArray> f = line.split(' ');
      if (f.value(0) == "usable") {
        usable.push_back(f.value(1).toDouble() / 1000);
        usableMs.push_back(usable.back());
      } else if (f.value(0) == "step" && f.size() == 4) {
        const size_t i = size_t(f[1].toInt());
        if (steps.size() <= i) steps.resize(i + 1);
        steps[i].first.push_back(f[2].toDouble());
        steps[i].later.push_back(f[3].toDouble());
        if (i == 0) {
          first = f[2].toDouble();
          later.push_back(f[3].toDouble());
        }
      }
    }
    if (p.exitCode() != 0 || first < 0) {
      state.SkipWithError("the child program did not type its keys");
      anyFailed = true;
      return;
    }
    state.SetIterationTime(first / 1e6);
  }
  state.counters["later_us"] = median(later);
  state.counters["usable_ms"] = median(usable);
}

void printTable() {
  std::printf("\nstart-up to a usable entry window: %.0f ms (median of %zu starts)\n\n", median(usableMs),
              usableMs.size());
  std::printf("| look-up | key | first call µs (median) | later call µs (median) |\n|---|---|---:|---:|\n");
  for (const LookUp& l : lookUps()) {
    const auto it = stepFigures.find(QString::fromLatin1(l.name));
    if (it == stepFigures.end()) continue;
    for (size_t i = 0; i < it->second.size() && i < l.steps.size(); ++i)
      std::printf("| %s | %s %s | %.1f | %.1f |\n", l.name, l.steps[i].member, qPrintable(l.steps[i].text),
                  median(it->second[i].first), median(it->second[i].later));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 4 && std::string(argv[1]) == "--child")
    return child(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  QCoreApplication app(argc, argv);
  if (!QFileInfo::exists(lookupbench::inABuild(QStringLiteral("/data/ProgDB/JpnAdrDB4.sdb")))) {
    std::fprintf(stderr, "first_keystroke_bench: the national data files are not built\n");
    return 1;
  }
  for (const LookUp& l : lookUps())
    benchmark::RegisterBenchmark((std::string("FirstKeystroke/") + l.name).c_str(), BM_FirstKeystroke,
                                 QString::fromLatin1(l.name))
        ->Iterations(5)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printTable();
  return anyFailed ? 1 : 0;
}
