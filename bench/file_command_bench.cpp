// The entry window's commands on a long list: ファイル to its dialog on show,
// and 保存 to the list saved, with lists of 10,000 and 100,000 members that
// have not changed since they were read. Beside them, in the same run, the
// cost of reading the whole list into the bytes of its member file once (what
// a command paid when it compared the list with a copy of those bytes, as
// ファイル, 終了 and every save did, and the start once more after loading).
//
//   file command/N   ファイル pressed to the open dialog asked for (cancelled);
//                    checks that nothing was asked before the dialog;
//   save command/N   保存 pressed, the save dialog choosing the list's own file,
//                    to the list written; checks the file's bytes;
//   list bytes/N     the member file's bytes of the list, once.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "bench/LookUpBench.h"
#include "core/TavimoBas.h"
#include "entryform/TavimoMainFrm.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Events.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"

namespace {

QTemporaryDir& work() {
  static QTemporaryDir dir;
  return dir;
}

// A member file of `members` members, written once per size.
QString memberFile(int members) {
  const QString path = work().filePath(QStringLiteral("BackUpDB/list%1.csv").arg(members));
  if (QFile::exists(path)) return path;
  return lookupbench::writeRepeatedSample(path, members) ? path : QString();
}

// The program on show, its list read from a file of `members` members.
TavimoMainFrm& program(int members) {
  static bool started = false;
  auto& entry = forms::window<TavimoMainFrm>();
  if (!started) {
    started = true;
    entry.show();
    forms::doEvents();
  }
  TavimoBas.CurrentFileName = memberFile(members);
  auto& list = forms::window<ShowListFrm>();
  list.LoadMemberData();
  list.SetGridHeader();
  TavimoBas.ChangeDataFlag = 0;
  return entry;
}

bool membersRead(benchmark::State& state, int members) {
  const auto* grid = forms::window<ShowListFrm>().MemberGrid;
  if (grid->textMatrix(members, 1).isEmpty() || !grid->textMatrix(members + 1, 1).isEmpty()) {
    state.SkipWithError("the list does not hold the file's members");
    return false;
  }
  return true;
}

void BM_FileCommand(benchmark::State& state) {
  const int members = int(state.range(0));
  TavimoMainFrm& entry = program(members);
  if (!membersRead(state, members)) return;
  QElapsedTimer clock;
  double toDialog = -1;
  forms::FileDialogResponder previous = forms::setFileDialogResponder([&](const forms::FileDialogRequest&) {
    toDialog = double(clock.nsecsElapsed()) / 1e9;
    return forms::FileDialogAnswer{};
  });
  forms::ScriptedMsgBox box;
  for (auto _ : state) {
    toDialog = -1;
    clock.start();
    entry.SettingCmd_Click();
    if (toDialog < 0 || !box.asked().empty()) {
      state.SkipWithError("the file command asked something before its dialog, or showed none");
      break;
    }
    state.SetIterationTime(toDialog);
  }
  forms::setFileDialogResponder(std::move(previous));
}
BENCHMARK(BM_FileCommand)
    ->Name("file command")
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_SaveCommand(benchmark::State& state) {
  const int members = int(state.range(0));
  TavimoMainFrm& entry = program(members);
  if (!membersRead(state, members)) return;
  const QString file = TavimoBas.CurrentFileName;
  forms::ScriptedFileDialog dialog;
  forms::ScriptedMsgBox box;
  const QByteArray bytes = forms::window<ShowListFrm>().memberFileBytes();
  for (auto _ : state) {
    dialog.choose(file);
    entry.SaveDataCmd_Click();
  }
  QFile saved(file);
  if (!saved.open(QIODevice::ReadOnly) || saved.readAll() != bytes || !box.asked().empty())
    state.SkipWithError("the save did not write the list, or asked");
}
BENCHMARK(BM_SaveCommand)->Name("save command")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ListBytes(benchmark::State& state) {
  const int members = int(state.range(0));
  program(members);
  if (!membersRead(state, members)) return;
  auto& list = forms::window<ShowListFrm>();
  for (auto _ : state) benchmark::DoNotOptimize(list.memberFileBytes());
}
BENCHMARK(BM_ListBytes)->Name("list bytes")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!work().isValid()) return 1;
  lookupbench::prepareWorkFolder(work().path(), true);
  lookupbench::programApplication(work().path());
  TavimoMainFrm::endProgramHook = [] {};
  {
    // The start's own questions (a look-up data file missing) are answered.
    forms::ScriptedMsgBox start;
    program(10000);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TavimoBas.QuittingFlag = -1;
  forms::unloadWindow<ShowListFrm>();
  forms::unloadWindow<TavimoMainFrm>();
  return 0;
}
