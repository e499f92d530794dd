// The main program must open in well under a second with the whole history: loading and computing
// is measured against reading the lines alone, the main window against an empty one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>

#include "common/Draw.h"
#include "common/TextFile.h"
#include "common/widgets/testing/RecordingPlatform.h"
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
