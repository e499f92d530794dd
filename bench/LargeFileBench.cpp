// Hostile sizes: draw and tip-list files of up to a million lines, and of 64 MB. Reading must
// grow linearly with the file (the smallest size is past the caches, so the steps compare), and
// lines the readers skip must cost next to nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <utility>

#include "common/Draw.h"
#include "common/TipListFile.h"

namespace zalvero {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kSixtyMegabytes = 60 << 20;

// Generated once per size and removed when the program ends.
class Files {
 public:
  Files() {
    std::random_device seed;
    folder_ = fs::temp_directory_path() / ("zalvero-bench-" + std::to_string(seed()));
    fs::create_directories(folder_);
  }
  ~Files() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // A file of `count` copies of `line`.
  const fs::path& Get(const std::string& line, std::int64_t count) {
    const auto key = std::make_pair(line, count);
    if (auto found = files_.find(key); found != files_.end()) return found->second;
    const fs::path file = folder_ / std::to_string(files_.size());
    std::ofstream out(file, std::ios::binary);
    std::string block;
    for (int k = 0; k < 4096; ++k) block += line;
    for (std::int64_t done = 0; done < count; done += 4096) {
      const std::int64_t copies = std::min<std::int64_t>(4096, count - done);
      out.write(block.data(), static_cast<std::streamsize>(copies * std::ssize(line)));
    }
    return files_.emplace(key, file).first->second;
  }

 private:
  fs::path folder_;
  std::map<std::pair<std::string, std::int64_t>, fs::path> files_;
};

Files& TheFiles() {
  static Files files;
  return files;
}

const std::string kDrawLine = "09.10.1955  03 12 13 16 23 41 / 00\r\n";
const std::string kTipLines = "03 11 17 25 38 49\r\n\r\n";

void BM_ReadDrawFile(benchmark::State& state) {
  const fs::path& file = TheFiles().Get(kDrawLine, state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ReadDrawFile(file));
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadDrawFile)
    ->Arg(250'000)
    ->Arg(500'000)
    ->Arg(1'000'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_ReadTipListFile(benchmark::State& state) {
  const fs::path& file = TheFiles().Get(kTipLines, state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ReadTipListFile(file));
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadTipListFile)
    ->Arg(250'000)
    ->Arg(500'000)
    ->Arg(1'000'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// 60 MB, under the draw file's limit: of blank lines a draw file takes none; of draws with a
// comment each it takes a million.
void BM_ReadDrawFile60MB(benchmark::State& state) {
  std::string line = "\r\n";
  if (state.range(0) != 0) {
    line = kDrawLine;
    line.insert(kDrawLineLength, std::string(kSixtyMegabytes / 1'000'000 - line.size(), ' '));
  }
  const fs::path& file =
      TheFiles().Get(line, kSixtyMegabytes / static_cast<std::int64_t>(line.size()));
  for (auto _ : state) benchmark::DoNotOptimize(ReadDrawFile(file));
  state.SetBytesProcessed(state.iterations() * kSixtyMegabytes);
}
BENCHMARK(BM_ReadDrawFile60MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadTipListFile60MB(benchmark::State& state) {
  const fs::path& file =
      TheFiles().Get(kTipLines, kSixtyMegabytes / static_cast<std::int64_t>(kTipLines.size()));
  for (auto _ : state) benchmark::DoNotOptimize(ReadTipListFile(file));
  state.SetBytesProcessed(state.iterations() * kSixtyMegabytes);
}
BENCHMARK(BM_ReadTipListFile60MB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zalvero

BENCHMARK_MAIN();
