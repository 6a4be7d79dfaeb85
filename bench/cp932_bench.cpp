/*
 * Times code page 932 decoding and encoding over about 4 MiB of repeated member-list lines,
 * reporting throughput.
 */
#include <benchmark/benchmark.h>

#include "platform/text/Cp932.h"

namespace {

QByteArray sampleText(int bytes) {
  QByteArray line = cp932::encode(
      QString::fromUtf16(u"ﾔﾏﾀﾞ ﾀﾛｳ,山田　太郎,100-0001,東京都,千代田区,千代田１－１,taro@example.jp\r\n"));
  QByteArray out;
  while (out.size() < bytes) out.append(line);
  return out;
}

void BM_DecodeCp932(benchmark::State& state) {
  QByteArray text = sampleText(int(state.range(0)));
  // An untimed call first, so lazy setup is not counted in the loop.
  cp932::decode(text.left(16));  // tables built outside the timing
  for (auto _ : state) benchmark::DoNotOptimize(cp932::decode(text));
  state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_DecodeCp932)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

void BM_EncodeCp932(benchmark::State& state) {
  QString text = cp932::decode(sampleText(int(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(cp932::encode(text));
  // Throughput counts the input's UTF-16 bytes, two per code unit.
  state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_EncodeCp932)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
