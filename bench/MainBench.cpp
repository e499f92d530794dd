// The main program must open in well under a second with the whole history: loading and computing
// is measured against reading the lines alone, the main window against an empty one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>

#include "common/Draw.h"
#include "common/TextFile.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "main/data/EqualChance.h"
#include "main/data/Favourites.h"
#include "main/data/Statistics.h"
#include "main/mainwindow/frmHaupt.h"

namespace zalvero {
namespace {

const std::string kSaturday = std::string(ZALVERO_SHIPPED_DATA) + "/Samstag.txt";

void BM_Baseline_ReadLines(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadLines(kSaturday));
}
BENCHMARK(BM_Baseline_ReadLines)->Unit(benchmark::kMicrosecond);

void BM_ReadDrawFile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadDrawFile(kSaturday));
}
BENCHMARK(BM_ReadDrawFile)->Unit(benchmark::kMicrosecond);

void BM_ComputeStatistics(benchmark::State& state) {
  const auto lines = ReadDrawFile(kSaturday);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeStatistics(*lines));
}
BENCHMARK(BM_ComputeStatistics)->Unit(benchmark::kMicrosecond);

void BM_LoadAndCompute(benchmark::State& state) {
  for (auto _ : state) {
    const auto lines = ReadDrawFile(kSaturday);
    const StatisticsTables tables = ComputeStatistics(*lines);
    benchmark::DoNotOptimize(ChooseFavourites(tables, 1));
  }
}
BENCHMARK(BM_LoadAndCompute)->Unit(benchmark::kMicrosecond);

// The line under the chart over the newest draws: the chi-squared distribution from 41 draws (6
// numbers) or 50 Superzahlen on, below that an exact count (Superzahl) or a simulation (numbers),
// whose worst case is 40 draws.
void ChanceTestOfNewest(benchmark::State& state, Statistic statistic) {
  const auto lines = ReadDrawFile(kSaturday);
  const auto newest = std::span(*lines).last(static_cast<std::size_t>(state.range(0)));
  const StatisticsTables tables = ComputeStatistics(newest);
  for (auto _ : state) benchmark::DoNotOptimize(StatisticTest(tables, statistic));
}
void BM_FrequencyTest(benchmark::State& state) { ChanceTestOfNewest(state, Statistic::kFrequency); }
BENCHMARK(BM_FrequencyTest)
    ->Arg(3)
    ->Arg(10)
    ->Arg(40)
    ->Arg(41)
    ->Arg(3693)
    ->Unit(benchmark::kMillisecond);
void BM_SuperzahlTest(benchmark::State& state) { ChanceTestOfNewest(state, Statistic::kSuperzahl); }
BENCHMARK(BM_SuperzahlTest)->Arg(5)->Arg(49)->Arg(50)->Arg(690)->Unit(benchmark::kMillisecond);

void BM_Baseline_EmptyWindowShown(benchmark::State& state) {
  for (auto _ : state) {
    QMainWindow window;
    window.resize(560, 400);
    window.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_Baseline_EmptyWindowShown)->Unit(benchmark::kMicrosecond);

void BM_MainWindowShown(benchmark::State& state) {
  RecordingPlatform platform;
  platform.app_folder = ZALVERO_SHIPPED_DATA;
  for (auto _ : state) {
    ProgramTables tables;
    frmHaupt window(platform, tables);
    window.StartUp();
    window.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_MainWindowShown)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zalvero
