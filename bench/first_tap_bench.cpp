// The first tap after start: the program starts in a fresh process on a real X
// screen (Xvfb will do) with a member file of N members; the moment its entry
// window is on the screen (its first paint done) the user taps "不要" (a real pointer click sent
// through the X server by xdotool, so that it waits in the window system's
// queue as a finger's would), and the time runs until the label is painted
// with its answer (selected). A tap the program holds back while it starts up
// (the loading of the member file) is answered once the list is in; the time
// is what the user waits for the answer of a tap made as soon as the window
// is there.
//
// Every iteration is one child process (this program with --child); its time
// is the window on the screen to the answer painted. The counters: shown_ms,
// the process's start to the window on the screen; loaded_ms, the window on the
// screen to the end of the start-up (the list in, the window taking input).
//
// The member file is a user's list of 1,000, 3,000, 10,000 or 100,000 members
// (memberlistfile::write). In the same run, each in five fresh processes as the
// program's start is one, the same file is read and decoded (the floor: the
// least any reader of it does) and read by a plain C++ CSV reader; the table
// gives the tap's time over each.
//
// Needs an X display (DISPLAY) and xdotool on the PATH.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "bench/LookUpBench.h"
#include "bench/MemberListFile.h"
#include "core/TavimoBas.h"
#include "entryform/TavimoMainFrm.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace {

using Clock = std::chrono::steady_clock;
using lookupbench::median;

double msSince(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// ---- The child: a fresh program, tapped as soon as its window shows -------------

class TapAtShow : public QObject {
 public:
  TapAtShow(TavimoMainFrm& window, Clock::time_point start) : window_(window), start_(start) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    if (watched == &window_ && !painting_) {
      // The window's first paint: it is on the screen once the paint is done,
      // when the queue runs next.
      painting_ = true;
      QTimer::singleShot(0, [this] {
        shown_ = true;
        shownAt_ = Clock::now();
        tap();
      });
    } else if (watched == window_.NoDMRbn && shown_ && !answered_ && TavimoBas.DMYesNoSts.toInt16() == 2) {
      // The label paints itself selected: the answer is on the screen.
      answered_ = true;
      answeredAt_ = Clock::now();
      QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    }
    return false;
  }

  // A left click at the middle of "不要", in the window's own coordinates.
  void tap() {
    const QPoint at = window_.NoDMRbn->widget()->mapTo(&window_, window_.NoDMRbn->widget()->rect().center());
    QProcess::startDetached(
        QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window_.winId()),
         QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
  }

  void started() { startedAt_ = Clock::now(); }

  void report() const {
    if (!answered_) {
      std::printf("failed\n");
      return;
    }
    std::printf("tap %.2f %.2f %.2f\n", msSince(start_, shownAt_), msSince(shownAt_, startedAt_),
                msSince(shownAt_, answeredAt_));
  }

 private:
  TavimoMainFrm& window_;
  Clock::time_point start_, shownAt_, startedAt_, answeredAt_;
  bool painting_ = false, shown_ = false, answered_ = false;
};

int child(const QString& workFolder) {
  const auto start = Clock::now();
  lookupbench::programApplication(workFolder);
  auto& window = forms::window<TavimoMainFrm>();
  TapAtShow tap(window, start);
  window.installEventFilter(&tap);
  window.NoDMRbn->widget()->installEventFilter(&tap);
  // A child that has not answered in ten seconds (a message box of the
  // start-up waiting for its answer) ends there.
  QTimer::singleShot(10000, [] {
    std::printf("failed\n");
    std::fflush(stdout);
    std::_Exit(1);
  });
  // The start-up runs inside show (the first activation); the window takes
  // input when it returns.
  window.show();
  tap.started();
  QApplication::exec();
  tap.report();
  std::fflush(stdout);
  // Leave without unloading the windows: the figures are out.
  std::_Exit(0);
}

// ---- The parent: one benchmark per list size --------------------------------------

// A working folder as the run command prepares it (the supplied files and the
// built look-up files) whose sample member file, the one a first start opens,
// holds `members` members.
QString workFolder(int members) {
  static std::map<int, std::unique_ptr<QTemporaryDir>> dirs;
  auto& dir = dirs[members];
  if (dir) return dir->path();
  dir = std::make_unique<QTemporaryDir>();
  lookupbench::prepareWorkFolder(dir->path(), false);
  if (!memberlistfile::write(dir->filePath(QStringLiteral("BackUpDB/Sample1.csv")), members)) return {};
  return dir->path();
}

struct Figures {
  std::vector<double> shown, loaded, answered, floor, plain;
};
std::map<int, Figures> figures;
bool anyFailed = false;

void BM_FirstTap(benchmark::State& state) {
  const int members = int(state.range(0));
  const QString folder = workFolder(members);
  Figures& f = figures[members];
  for (auto _ : state) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), folder});
    p.waitForFinished(-1);
    bool answered = false;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
      const QList<QByteArray> w = line.split(' ');
      if (w.value(0) != "tap" || w.size() != 4) continue;
      f.shown.push_back(w[1].toDouble());
      f.loaded.push_back(w[2].toDouble());
      f.answered.push_back(w[3].toDouble());
      state.SetIterationTime(w[3].toDouble() / 1000);
      answered = true;
    }
    if (!answered) {
      state.SkipWithError("the child program did not answer the tap");
      anyFailed = true;
      return;
    }
  }
  state.counters["shown_ms"] = median(f.shown);
  state.counters["loaded_ms"] = median(f.loaded);
  // The floor and the plain reader of the same file, each in fresh processes.
  const QString file = folder + QStringLiteral("/BackUpDB/Sample1.csv");
  for (int i = 0; i < 5; ++i)
    for (auto [mode, into] : {std::pair{"--floor", &f.floor}, std::pair{"--plain", &f.plain}}) {
      QProcess p;
      p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), file});
      p.waitForFinished(-1);
      bool ok = false;
      const double ms = QString::fromUtf8(p.readAllStandardOutput()).trimmed().toDouble(&ok);
      if (ok) into->push_back(ms);
    }
}

// A child that reads `file` the least way (--floor) or as a plain C++ CSV
// reader (--plain) and prints its time in milliseconds.
int readChild(const std::string& mode, const QString& file) {
  QElapsedTimer clock;
  clock.start();
  if (mode == "--floor")
    benchmark::DoNotOptimize(memberlistfile::readAndDecode(file));
  else
    benchmark::DoNotOptimize(memberlistfile::plainRead(file).size());
  std::printf("%.3f\n", double(clock.nsecsElapsed()) / 1e6);
  return 0;
}

void printTable() {
  std::printf(
      "\n| members | start to window shown, ms | shown to list in, ms | shown to tap answered, ms | floor, "
      "ms | "
      "plain reader, ms | tap / floor | tap / plain |\n|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  for (const auto& [members, f] : figures) {
    const double tap = median(f.answered), floor = median(f.floor), plain = median(f.plain);
    std::printf("| %d | %.0f | %.0f | %.0f | %.0f | %.0f | %.2f | %.2f |\n", members, median(f.shown),
                median(f.loaded), tap, floor, plain, floor > 0 ? tap / floor : -1,
                plain > 0 ? tap / plain : -1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--child") return child(QString::fromLocal8Bit(argv[2]));
  if (argc == 3 && (std::string(argv[1]) == "--floor" || std::string(argv[1]) == "--plain"))
    return readChild(argv[1], QString::fromLocal8Bit(argv[2]));
  QCoreApplication app(argc, argv);
  if (qEnvironmentVariableIsEmpty("DISPLAY") || QStandardPaths::findExecutable("xdotool").isEmpty()) {
    std::fprintf(stderr, "first_tap_bench: needs an X display (DISPLAY, Xvfb will do) and xdotool\n");
    return 1;
  }
  if (!QFileInfo::exists(lookupbench::inABuild(QStringLiteral("/data/ProgDB/JpnAdrDB4.sdb")))) {
    std::fprintf(stderr, "first_tap_bench: the national data files are not built\n");
    return 1;
  }
  // The program's windows on the X screen.
  qputenv("QT_QPA_PLATFORM", "xcb");
  benchmark::RegisterBenchmark("FirstTap", BM_FirstTap)
      ->Arg(1000)
      ->Arg(3000)
      ->Arg(10000)
      ->Arg(100000)
      ->Iterations(5)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printTable();
  return anyFailed ? 1 : 0;
}
