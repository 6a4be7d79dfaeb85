// The member list of 1,000, 10,000 and 100,000 members (memberlistfile::write):
// reading and saving it beside what the same file costs the least reader and
// writer, in the same run; the list window of a fresh process to its first
// drawing with its peak memory; the walks a registration makes.
//
//   floor/N         the file's bytes read and decoded from code page 932 into
//                   one text: the least any reader of the file does;
//   plain reader/N  a plain C++ CSV reader of the same file (std::getline, a
//                   std::string per field, every row kept);
//   load/N          LoadMemberData of a loaded list window (the grid filled,
//                   numbered and coloured, the rules of the file checked),
//                   with SetGridHeader as its callers follow it;
//   save/N          SaveMemberData over the list's own file, as 保存, ファイル
//                   and 終了 save it (the list encoded, checked against the file
//                   on the disk, written through a temporary file and fsync);
//   save floor/N    the list's text encoded and written the same safe way;
//   plain writer/N  the plain reader's rows joined and written in one write
//                   (no temporary file, no fsync);
//   changed/N       the list asked whether it differs from its file after one
//                   cell was edited (the question of 終了 and ファイル);
//   registration/N  the duplicate check of 登録 and the member added (its
//                   number given, the number column fitted), up to 32,000;
//   window/N        a fresh process: the list window made, loaded, shown and
//                   drawn once; its time, the process's peak resident memory and
//                   its resident memory before the window (peak_MB, base_MB);
//                   window/0 (an empty file) is the window's own cost.
//
// Each of the six reading and saving benches runs twice: over and over in this
// process, its memory used before ("warm"), and once in each of five fresh
// processes ("cold/..."), as the program's start and a first save meet it:
// memory a process has not used yet is dear (a page fault for every 4 kB,
// and far dearer in a virtual machine), so that the cold figures are the
// user's.
//
// Every load checks that the grid holds the members of the file, every save
// that the file holds the list. After the runs a table gives each size's times
// and the list's over the floor and over the plain reader and writer.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "bench/MemberListFile.h"
#include "core/SafeFile.h"
#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "listmodel/MemberFile.h"
#include "memberlist/ShowListFrm.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/text/Cp932.h"

namespace {

constexpr const char* kWindowMode = "--list-window";
constexpr const char* kColdMode = "--cold";

// The folder of the member files: the parent's own temporary folder, which its
// children are given.
QString& folderPath() {
  static QString path;
  return path;
}
QString folder() {
  static QTemporaryDir dir;
  if (folderPath().isEmpty()) folderPath() = dir.path();
  return folderPath();
}

bool& failed() {
  static bool f = false;
  return f;
}
void fail(benchmark::State& state, const QString& why) {
  failed() = true;
  state.SkipWithError(qPrintable(why));
}

// A member file of `members` members, written once per size.
QString memberFile(int members) {
  const QString path = folder() + QStringLiteral("/members%1.csv").arg(members);
  if (QFile::exists(path)) return path;
  return memberlistfile::write(path, members) ? path : QString();
}

void setUpProgram() {
  TavimoBas.reset();
  SetHalfKanaTable();
  TavimoBas.ProgPath = folder();
  TavimoBas.NameAutoInput = Variant(int16_t(1));
}

// What is wrong with the grid after loading `members` members of memberFile(); empty when nothing.
QString checkLoaded(const ShowListFrm& list, int members) {
  if (TavimoBas.InputNum.toInt32() != members + 1)
    return QStringLiteral("%1 members counted").arg(TavimoBas.InputNum.toInt32() - 1);
  if (members == 0) return {};
  const flexgrid::FlexGrid& grid = *list.MemberGrid;
  if (grid.textMatrix(members, 22) != QString::number(members) || grid.textMatrix(members, 1).isEmpty() ||
      !grid.textMatrix(members + 1, 1).isEmpty())
    return QStringLiteral("the last member reads %1 / %2")
        .arg(grid.textMatrix(members, 22), grid.textMatrix(members, 1));
  return {};
}

// Each benchmark's time per iteration, by name and size, for the table.
std::map<QString, std::map<int, double>>& times() {
  static std::map<QString, std::map<int, double>> t;
  return t;
}

// Runs `body` once per iteration, timed; the mean is kept for the table.
template <class Body>
void timed(benchmark::State& state, const QString& name, Body body) {
  QElapsedTimer clock;
  double total = 0;
  int64_t n = 0;
  for (auto _ : state) {
    clock.start();
    body();
    const double s = double(clock.nsecsElapsed()) / 1e9;
    state.SetIterationTime(s);
    total += s;
    ++n;
  }
  if (n > 0) times()[name][int(state.range(0))] = total / double(n) * 1000;
  state.counters["members"] = double(state.range(0));
}

// ---- reading and saving ----------------------------------------------------------

struct ListFixture {
  std::unique_ptr<ShowListFrm> list;
  ListFixture() {
    setUpProgram();
    TavimoBas.CurrentFileName = memberFile(10);
    list = std::make_unique<ShowListFrm>();
    list->load();
  }
};

ListFixture& fixture() {
  static ListFixture f;
  return f;
}

// The list window holding the list of `members` members, read from its file.
ShowListFrm& listOf(int members) {
  ShowListFrm& list = *fixture().list;
  TavimoBas.CurrentFileName = memberFile(members);
  list.LoadMemberData();
  list.SetGridHeader();
  return list;
}

// One of the reading and saving benches: what it needs made first (not timed),
// the step timed, and what is wrong after it (empty when nothing).
struct Operation {
  std::function<void()> run;
  std::function<QString()> wrong;
};

Operation operation(const QString& name, int members) {
  const QString path = memberFile(members);
  if (name == u"floor") {
    auto chars = std::make_shared<qsizetype>(0);
    return {[=] { *chars = memberlistfile::readAndDecode(path); },
            [=] { return *chars < members * 21 ? QStringLiteral("the file was not read") : QString(); }};
  }
  if (name == u"plain reader") {
    auto rows = std::make_shared<size_t>(0);
    return {[=] { *rows = memberlistfile::plainRead(path).size(); },
            [=] {
              return *rows != size_t(members) ? QStringLiteral("the plain reader read %1 rows").arg(*rows)
                                              : QString();
            }};
  }
  if (name == u"load") {
    ShowListFrm* list = fixture().list.get();
    return {[=] {
              TavimoBas.CurrentFileName = path;
              list->LoadMemberData();
              list->SetGridHeader();
            },
            [=] { return checkLoaded(*list, members); }};
  }
  if (name == u"save") {
    ShowListFrm* list = &listOf(members);
    const QByteArray bytes = list->memberFileBytes();
    auto box = std::make_shared<forms::ScriptedMsgBox>();
    auto saved = std::make_shared<bool>(true);
    return {[=] { *saved = list->SaveMemberData(path) && *saved; },
            [=] {
              QFile file(path);
              return !*saved || !box->asked().empty() || !file.open(QIODevice::ReadOnly) ||
                             file.readAll() != bytes
                         ? QStringLiteral("the save did not write the list, or asked")
                         : QString();
            }};
  }
  if (name == u"save floor") {
    QFile file(path);
    const QString text = file.open(QIODevice::ReadOnly) ? cp932::decode(file.readAll()) : QString();
    const QString out = folder() + QStringLiteral("/floor%1.csv").arg(members);
    auto written = std::make_shared<bool>(true);
    return {
        [=] { *written = safefile::write(out, cp932::encode(text), nullptr) && *written; },
        [=] { return *written && !text.isEmpty() ? QString() : QStringLiteral("the floor wrote nothing"); }};
  }
  if (name == u"plain writer") {
    auto rows = std::make_shared<memberlistfile::PlainRows>(memberlistfile::plainRead(path));
    const QString out = folder() + QStringLiteral("/plain%1.csv").arg(members);
    auto written = std::make_shared<bool>(true);
    return {[=] { *written = memberlistfile::plainWrite(out, *rows) && *written; },
            [=] { return *written ? QString() : QStringLiteral("the plain writer wrote nothing"); }};
  }
  return {[] {}, [] { return QStringLiteral("no such bench"); }};
}

constexpr const char* kOperations[] = {"floor", "plain reader", "load", "save", "save floor", "plain writer"};

void BM_Warm(benchmark::State& state, const QString& name) {
  const Operation op = operation(name, int(state.range(0)));
  timed(state, name, op.run);
  if (const QString why = op.wrong(); !why.isEmpty()) fail(state, why);
}

// The child of cold/...: the operation once, in a process that has done
// nothing else but make what it needs. Prints "<ms>", or the reason it failed.
int coldChild(const QString& name, int members) {
  setUpProgram();
  const Operation op = operation(name, members);
  QElapsedTimer clock;
  clock.start();
  op.run();
  const double ms = double(clock.nsecsElapsed()) / 1e6;
  const QString why = op.wrong();
  std::printf("%s\n", why.isEmpty() ? qPrintable(QString::number(ms, 'f', 3)) : qPrintable(why));
  std::fflush(stdout);
  fixture().list.reset();
  return why.isEmpty() ? 0 : 1;
}

void BM_Cold(benchmark::State& state, const QString& name) {
  const int members = int(state.range(0));
  if (memberFile(members).isEmpty()) return fail(state, QStringLiteral("the member file cannot be written"));
  std::vector<double> ms;
  for (auto _ : state) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kColdMode), name, QString::number(members), folder()});
    child.waitForFinished(-1);
    const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    bool ok = false;
    const double t = out.toDouble(&ok);
    if (child.exitCode() != 0 || !ok) return fail(state, name + QStringLiteral(": ") + out);
    state.SetIterationTime(t / 1000);
    ms.push_back(t);
  }
  std::sort(ms.begin(), ms.end());
  times()[QStringLiteral("cold ") + name][members] = ms[ms.size() / 2];
  state.counters["members"] = double(members);
}

void BM_Changed(benchmark::State& state) {
  const int members = int(state.range(0));
  ShowListFrm& list = listOf(members);
  const int row = members / 2;
  const QString name = list.MemberGrid->textMatrix(row, 2);
  bool changed = true;
  bool flip = false;
  // Each time the name is changed, or changed back (the list then asks the
  // file's digest whether it is the file again).
  timed(state, QStringLiteral("changed"), [&] {
    flip = !flip;
    list.MemberGrid->setTextMatrix(row, 2, flip ? name + u'x' : name);
    changed = list.listChangedSinceSaved() == flip && changed;
  });
  list.MemberGrid->setTextMatrix(row, 2, name);
  if (!changed) fail(state, QStringLiteral("the list did not tell its change"));
}

// ---- window of a fresh process ---------------------------------------------------

// The process's resident memory now (VmRSS) or at its highest (VmHWM, which,
// unlike getrusage's, starts again at the exec of a child), in kB.
long statusKb(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
  return -1;
}

// The child: the list window of `members` members to its first drawing. Prints
// "<ms> <peak kB> <base kB>", or the reason it failed.
int listWindow(int members) {
  setUpProgram();
  TavimoBas.CurrentFileName = memberFile(members);
  const long base = statusKb("VmRSS:");
  QElapsedTimer t;
  t.start();
  int rc = 0;
  {
    ShowListFrm list;
    list.show();
    QApplication::processEvents();
    list.grab();  // drawn once, grid included
    const double ms = double(t.nsecsElapsed()) / 1e6;
    const long peak = statusKb("VmHWM:");
    if (const QString why = checkLoaded(list, members); !why.isEmpty()) {
      std::printf("%s\n", qPrintable(why));
      rc = 1;
    } else {
      std::printf("%.3f %ld %ld\n", ms, peak, base);
    }
    std::fflush(stdout);
    list.unload();
  }
  return rc;
}

void BM_Window(benchmark::State& state) {
  const int members = int(state.range(0));
  if (members > 0 && memberFile(members).isEmpty())
    return fail(state, QStringLiteral("the member file cannot be written"));
  double peak = 0, base = 0, total = 0;
  for (auto _ : state) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kWindowMode), QString::number(members), folder()});
    child.waitForFinished(-1);
    const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    const QStringList f = out.split(u' ');
    if (child.exitCode() != 0 || f.size() != 3) return fail(state, QStringLiteral("list window: ") + out);
    state.SetIterationTime(f[0].toDouble() / 1000);
    total += f[0].toDouble();
    peak = f[1].toDouble() / 1024;
    base = f[2].toDouble() / 1024;
  }
  times()[QStringLiteral("window")][members] = total / double(state.iterations());
  state.counters["members"] = double(members);
  state.counters["peak_MB"] = peak;
  state.counters["base_MB"] = base;
}

// ---- registration --------------------------------------------------------------

void BM_Registration(benchmark::State& state) {
  const int members = int(state.range(0));
  ShowListFrm& list = listOf(members);
  TavimoBas.MemberData[0] = QString::fromUtf16(u"スズキ　ハナコ");
  TavimoBas.MemberData[1] = QString::fromUtf16(u"鈴木　花子");
  TavimoBas.MemberData[3] = QString::fromUtf16(u"神奈川県");
  TavimoBas.MemberData[4] = QString::fromUtf16(u"横浜市");
  TavimoBas.MemberData[10] = QStringLiteral("045-000-0000");
  forms::ScriptedMsgBox box;
  bool added = true;
  timed(state, QStringLiteral("registration"), [&] {
    int16_t c1, c2, c3, c4;
    list.CheckStoreData(c1, c2, c3, c4);
    const int row = TavimoBas.InputNum.toInt32();
    added = list.AddNewMember(Variant(row)) && added;
    TavimoBas.InputNum = Variant(row + 1);
  });
  if (!added || !box.asked().empty()) fail(state, QStringLiteral("a member was not added"));
}

void sizes(benchmark::internal::Benchmark* b) {
  for (int n : {1000, 10000, 100000}) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK(BM_Changed)->Name("changed")->Apply(sizes);
// A list takes members up to row 32,766 (the counter is a 16-bit number), so
// that its longest list that still registers is measured in place of 100,000.
BENCHMARK(BM_Registration)
    ->Name("registration")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(32000)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Window)->Name("window")->Arg(0)->Apply(sizes)->Iterations(3);

// The reading and saving benches, warm and cold, registered by name.
void registerOperations() {
  for (const char* name : kOperations) {
    const QString n = QString::fromLatin1(name);
    benchmark::RegisterBenchmark(name, [n](benchmark::State& s) { BM_Warm(s, n); })
        ->Apply(sizes)
        ->MinTime(1.0);
  }
  for (const char* name : kOperations) {
    const QString n = QString::fromLatin1(name);
    benchmark::RegisterBenchmark((std::string("cold/") + name).c_str(),
                                 [n](benchmark::State& s) { BM_Cold(s, n); })
        ->Apply(sizes)
        ->Iterations(5);
  }
}

void printTable() {
  auto& t = times();
  auto at = [&](const QString& name, int n) {
    const auto row = t.find(name);
    if (row == t.end()) return -1.0;
    const auto cell = row->second.find(n);
    return cell == row->second.end() ? -1.0 : cell->second;
  };
  auto ratio = [](double a, double b) { return a > 0 && b > 0 ? a / b : -1.0; };
  for (const QString& kind : {QStringLiteral("cold "), QString()}) {
    std::printf(
        "\n%s (ms)\n| members | load | floor | plain reader | load / floor | load / plain | save | save "
        "floor | "
        "plain writer | save / floor | save / plain "
        "|\n|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n",
        kind.isEmpty() ? "warm" : "cold");
    for (int n : {1000, 10000, 100000}) {
      auto of = [&](const char* name) { return at(kind + QString::fromLatin1(name), n); };
      const double load = of("load"), floor = of("floor"), plain = of("plain reader");
      const double save = of("save"), saveFloor = of("save floor"), writer = of("plain writer");
      std::printf("| %d | %.1f | %.1f | %.1f | %.2f | %.2f | %.1f | %.1f | %.1f | %.2f | %.2f |\n", n, load,
                  floor, plain, ratio(load, floor), ratio(load, plain), save, saveFloor, writer,
                  ratio(save, saveFloor), ratio(save, writer));
    }
  }
  std::printf("\n| members | changed, ms | registration, ms | window, ms |\n|---:|---:|---:|---:|\n");
  for (int n : {1000, 10000, 32000, 100000})
    std::printf("| %d | %.2f | %.2f | %.0f |\n", n, at(QStringLiteral("changed"), n),
                at(QStringLiteral("registration"), n), at(QStringLiteral("window"), n));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The child of window/N: its own folder holds the member files the parent wrote.
  if (argc == 4 && qstrcmp(argv[1], kWindowMode) == 0) {
    QApplication app(argc, argv);
    folderPath() = QString::fromLocal8Bit(argv[3]);
    return listWindow(std::atoi(argv[2]));
  }
  if (argc == 5 && qstrcmp(argv[1], kColdMode) == 0) {
    QApplication app(argc, argv);
    folderPath() = QString::fromLocal8Bit(argv[4]);
    return coldChild(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
  }
  QApplication app(argc, argv);
  registerOperations();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fixture().list.reset();
  printTable();
  return failed() ? 1 : 0;
}
