// The member list: loading member files of 10,000 and 100,000 members beside
// the floor of the same bytes, the list window of a fresh process to its first
// drawing with its peak memory, saving the member file, and the duplicate check
// of a registration.
//
//   floor/N       reading the file, decoding its code page 932 text and splitting
//                 it into lines and each line into its fields (a text per field),
//                 the least any reader of the file does;
//   load/N        LoadMemberData of a loaded list window (the grid filled,
//                 numbered and coloured, the rules of the file checked);
//   window/N      a fresh process: the list window made, loaded, shown and drawn
//                 once; its time, the process's peak resident memory and its
//                 resident memory before the window (counters peak_MB, base_MB);
//                 window/0 (an empty file) is the window's own cost.
//
// Every load checks that the grid holds the members of the file.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>

#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "listmodel/MemberFile.h"
#include "memberlist/ShowListFrm.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"

namespace {

constexpr const char* kWindowMode = "--list-window";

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
  QString text;
  text.reserve(qsizetype(members) * 150);
  for (int i = 1; i <= members; ++i)
    text += QString::fromUtf16(
                u"%1,ﾔﾏﾀﾞ ﾀﾛｳ%1,山田　太郎%1,東京都千代田区,千代田%1-1,ビル2F,100,%2,2019,4,1,"
                u"03-3211-%2,03-3211-0101,,taro%1@example.jp,4,2,1978,5,12,1\r\n")
                .arg(i)
                .arg(i % 10000, 4, 10, QChar(u'0'));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(cp932::encode(text)) < 0) return {};
  return path;
}

void setUpProgram() {
  TavimoBas.reset();
  SetHalfKanaTable();
  TavimoBas.ProgPath = folder();
  TavimoBas.NameAutoInput = Variant(int16_t(1));
}

// What is wrong with the grid after loading `members` members of memberFile(); empty when nothing.
QString checkLoaded(const ShowListFrm& list, int members) {
  const flexgrid::FlexGrid& grid = *list.MemberGrid;
  if (TavimoBas.InputNum.toInt32() != members + 1)
    return QStringLiteral("%1 members counted").arg(TavimoBas.InputNum.toInt32() - 1);
  if (members == 0) return {};
  const QString last = QString::number(members);
  if (grid.textMatrix(members, 2) != QString::fromUtf16(u"山田　太郎") + last ||
      grid.textMatrix(members, 1) != QString::fromUtf16(u"ヤマダ　タロウ") + last ||
      grid.textMatrix(members, 3) != QStringLiteral("100-%1").arg(members % 10000, 4, 10, QChar(u'0')))
    return QStringLiteral("the last member reads %1 / %2 / %3")
        .arg(grid.textMatrix(members, 1), grid.textMatrix(members, 2), grid.textMatrix(members, 3));
  return {};
}

// ---- floor -------------------------------------------------------------------------

void BM_Floor(benchmark::State& state) {
  const QString path = memberFile(int(state.range(0)));
  qsizetype fields = 0;
  for (auto _ : state) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return fail(state, QStringLiteral("the member file cannot be read"));
    const QString text = cp932::decode(f.readAll());
    fields = 0;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
      const QStringList f = line.split(u',');
      fields += f.size();
      benchmark::DoNotOptimize(f.constData());
    }
  }
  if (fields != state.range(0) * 21) fail(state, QStringLiteral("the file was not split into its fields"));
  state.counters["members"] = double(state.range(0));
}
BENCHMARK(BM_Floor)->Name("floor")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- load ---------------------------------------------------------------------------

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

void BM_Load(benchmark::State& state) {
  ListFixture& f = fixture();
  const int members = int(state.range(0));
  const QString path = memberFile(members);
  for (auto _ : state) {
    TavimoBas.CurrentFileName = path;
    f.list->LoadMemberData();
  }
  if (const QString why = checkLoaded(*f.list, members); !why.isEmpty()) fail(state, why);
  state.counters["members"] = double(members);
}
BENCHMARK(BM_Load)->Name("load")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
  if (memberFile(members).isEmpty()) return fail(state, QStringLiteral("the member file cannot be written"));
  double peak = 0, base = 0;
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
    peak = f[1].toDouble() / 1024;
    base = f[2].toDouble() / 1024;
  }
  state.counters["members"] = double(members);
  state.counters["peak_MB"] = peak;
  state.counters["base_MB"] = base;
}
BENCHMARK(BM_Window)->Name("window")->Arg(0)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(3)->Unit(
    benchmark::kMillisecond);

// ---- save and registration --------------------------------------------------------

void BM_SaveMemberFile(benchmark::State& state) {
  ListFixture& f = fixture();
  TavimoBas.CurrentFileName = memberFile(10000);
  f.list->LoadMemberData();
  const QString out = folder() + QStringLiteral("/saved.csv");
  for (auto _ : state) benchmark::DoNotOptimize(f.list->SaveMemberData(out));
}
BENCHMARK(BM_SaveMemberFile)->Name("save/10000")->Unit(benchmark::kMillisecond);

void BM_CheckStoreData(benchmark::State& state) {
  ListFixture& f = fixture();
  TavimoBas.CurrentFileName = memberFile(10000);
  f.list->LoadMemberData();
  TavimoBas.MemberData[0] = QString::fromUtf16(u"スズキ　ハナコ");
  TavimoBas.MemberData[1] = QString::fromUtf16(u"鈴木　花子");
  TavimoBas.MemberData[3] = QString::fromUtf16(u"神奈川県");
  TavimoBas.MemberData[4] = QString::fromUtf16(u"横浜市");
  TavimoBas.MemberData[10] = QStringLiteral("045-000-0000");
  int16_t c1, c2, c3, c4;
  for (auto _ : state) {
    f.list->CheckStoreData(c1, c2, c3, c4);
    benchmark::DoNotOptimize(c1 + c2 + c3 + c4);
  }
}
BENCHMARK(BM_CheckStoreData)->Name("registration check/10000")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The child of window/N: its own folder holds the member files the parent wrote.
  if (argc == 4 && qstrcmp(argv[1], kWindowMode) == 0) {
    QApplication app(argc, argv);
    folderPath() = QString::fromLocal8Bit(argv[3]);
    return listWindow(std::atoi(argv[2]));
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fixture().list.reset();
  return failed() ? 1 : 0;
}
