// Reading seventy years of draws and checking tips against them must stay far below what a user
// notices; these show where the time goes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/Draw.h"
#include "common/HitRules.h"
#include "common/TextFile.h"
#include "common/Tip.h"
#include "common/Windows1252.h"

namespace zalvero {
namespace {

// Each run of the loop reopens this file, so the read time counts along with the parse.
const std::string kSaturday = std::string(ZALVERO_SHIPPED_DATA) + "/Samstag.txt";

// Only lines that IsTakenDrawLine accepts are parsed into a Draw; other lines are dropped before
// parsing. The time therefore covers reading, filtering and parsing together.
std::vector<Draw> LoadSaturdayDraws() {
  std::vector<Draw> draws;
  const auto lines = ReadLines(kSaturday);
  for (const auto& line : *lines)
    if (IsTakenDrawLine(line)) draws.push_back(ReadDrawLine(line));
  return draws;
}

void BM_ReadSaturdayFile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadSaturdayDraws());
}
BENCHMARK(BM_ReadSaturdayFile)->Unit(benchmark::kMicrosecond);

// One tip against every draw, as the single check does.
void BM_EvaluateTipOverHistory(benchmark::State& state) {
  const auto draws = LoadSaturdayDraws();
  // The tip is parsed once, outside the loop, so only the comparisons are timed.
  const NumberSet tip = ReadTipLine("03 11 17 25 38 49").Numbers();
  for (auto _ : state) {
    int hits = 0;
    // The comparison adds 0 or 1, so hits counts the draws with three or more matches. Passing the
    // total to DoNotOptimize keeps the loop from being removed.
    for (const auto& draw : draws) hits += EvaluateHit(tip, draw).matches >= 3;
    benchmark::DoNotOptimize(hits);
  }
  // Items are iterations times draws, so the report gives comparisons per second.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(draws.size()));
}
BENCHMARK(BM_EvaluateTipOverHistory)->Unit(benchmark::kMicrosecond);

void BM_IsTipLine(benchmark::State& state) {
  // This is a mix of header, tip, blank and summary lines, so the timing covers lines that are
  // accepted and lines that are turned away.
  const std::vector<std::string> lines = {"Normal-Tippliste vom 11.12.2024", "03 11 17 25 38 49",
                                          "", "Tippanzahl = 12 / Einsatz = 14,40 Euro"};
  for (auto _ : state)
    for (const auto& line : lines) benchmark::DoNotOptimize(IsTipLine(line));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_IsTipLine);

void BM_DecodeWindows1252(benchmark::State& state) {
  // The bytes are read once, before the loop, so only the decoding is timed. SetBytesProcessed
  // then turns this into a throughput.
  const std::string bytes = *ReadBytes(kSaturday);
  for (auto _ : state) benchmark::DoNotOptimize(DecodeWindows1252(bytes));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeWindows1252)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zalvero
