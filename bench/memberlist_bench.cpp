// The member list at 10,000 members: loading and saving the member file, and
// the duplicate check of a registration.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "memberlist/ShowListFrm.h"
#include "platform/text/Cp932.h"

namespace {

constexpr int kMembers = 10000;

struct ListFixture {
  QTemporaryDir dir;
  QString file;
  std::unique_ptr<ShowListFrm> list;

  ListFixture() {
    TavimoBas.reset();
    SetHalfKanaTable();
    TavimoBas.ProgPath = dir.path();
    TavimoBas.NameAutoInput = Variant(int16_t(1));
    file = dir.path() + "/members.csv";
    QString text;
    for (int i = 1; i <= kMembers; ++i)
      text += QString::fromUtf16(
                  u"%1,ﾔﾏﾀﾞ ﾀﾛｳ%1,山田　太郎%1,東京都千代田区,千代田%1-1,ビル2F,100,%2,2019,4,1,"
                  u"03-3211-%2,03-3211-0101,,taro%1@example.jp,4,2,1978,5,12,1\r\n")
                  .arg(i)
                  .arg(i % 10000, 4, 10, QChar(u'0'));
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(cp932::encode(text));
    f.close();
    TavimoBas.CurrentFileName = file;
    list = std::make_unique<ShowListFrm>();
    list->load();
  }
};

ListFixture& Fixture() {
  static ListFixture fixture;
  return fixture;
}

void BM_LoadMemberFile(benchmark::State& state) {
  ListFixture& f = Fixture();
  for (auto _ : state) {
    TavimoBas.CurrentFileName = f.file;
    f.list->LoadMemberData();
  }
  state.counters["members"] = TavimoBas.InputNum.toInt32() - 1;
}
BENCHMARK(BM_LoadMemberFile)->Unit(benchmark::kMillisecond);

void BM_SaveMemberFile(benchmark::State& state) {
  ListFixture& f = Fixture();
  const QString out = f.dir.path() + "/saved.csv";
  for (auto _ : state) benchmark::DoNotOptimize(f.list->SaveMemberData(out));
}
BENCHMARK(BM_SaveMemberFile)->Unit(benchmark::kMillisecond);

void BM_CheckStoreData(benchmark::State& state) {
  ListFixture& f = Fixture();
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
BENCHMARK(BM_CheckStoreData)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
