// Peak memory of the largest inputs the programs accept: each load or analysis runs in a child
// process of its own, whose peak resident memory the kernel reports when it ends, beside a child
// that only holds the same rows compactly (the tips as TipRow, a draw as the 34 characters a list
// shows, the listed hits as ToolHit). The files are generated once in the temporary folder.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/Draw.h"
#include "common/FileLimits.h"
#include "common/Tip.h"
#include "common/TipListFile.h"
#include "toolkit/ToolAnalysis.h"

namespace zalvero {
namespace {

namespace fs = std::filesystem;

const fs::path kSaturday = ZALVERO_SHIPPED_DATA "/Samstag.txt";
constexpr std::size_t kAnalysedTips = 999'999;

struct Peak {
  double megabytes = 0;
  double seconds = 0;
  bool ok = false;
};

// The child's peak resident memory as wait4 reports it, and its time.
Peak InChild(const std::function<bool()>& work) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) std::_Exit(work() ? 0 : 1);
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return {};
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return {static_cast<double>(usage.ru_maxrss) / 1024.0, took.count(),
          WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

class Files {
 public:
  Files() {
    std::random_device seed;
    folder_ = fs::temp_directory_path() / ("zalvero-memory-bench-" + std::to_string(seed()));
    fs::create_directories(folder_);
  }
  ~Files() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // A million tips, each line as long as a reader takes one: 4 GB.
  const fs::path& LargestTipList() {
    if (largest_tips_.empty()) {
      largest_tips_ = folder_ / "tipps.txt";
      std::string line = "03 11 17 25 38 49 ";
      line.resize(kMaxLineBytes - 1, 'x');  // with its CR the longest line a reader takes
      WriteLines(largest_tips_, [&](std::size_t k) { return k < kMaxTipRows ? &line : nullptr; });
    }
    return largest_tips_;
  }

  // A million draws with a comment each, just under 64 MB.
  const fs::path& LargestDrawFile() {
    if (largest_draws_.empty()) {
      largest_draws_ = folder_ / "Samstag.txt";
      std::string line = "09.10.1955  03 12 13 16 23 41 / 00 ";
      line.resize(kMaxDrawFileBytes / kMaxDrawRows - 2, 'x');
      WriteLines(largest_draws_, [&](std::size_t k) { return k < kMaxDrawRows ? &line : nullptr; });
    }
    return largest_draws_;
  }

  // 999 999 different-looking tips of six distinct numbers, as a tool writes them.
  const fs::path& AnalysedTips() {
    if (analysed_tips_.empty()) {
      analysed_tips_ = folder_ / "analyse.txt";
      std::mt19937 random(27);
      std::string line;
      WriteLines(analysed_tips_, [&](std::size_t k) -> const std::string* {
        if (k >= kAnalysedTips) return nullptr;
        NumberSet tip;
        while (tip.Count() < 6) tip.Add(static_cast<int>(random() % 49) + 1);
        line = WriteTipLine(tip);
        return &line;
      });
    }
    return analysed_tips_;
  }

 private:
  static void WriteLines(const fs::path& file,
                         const std::function<const std::string*(std::size_t)>& line) {
    std::ofstream out(file, std::ios::binary);
    for (std::size_t k = 0; const std::string* text = line(k); ++k) out << *text << "\r\n";
  }

  fs::path folder_;
  fs::path largest_tips_;
  fs::path largest_draws_;
  fs::path analysed_tips_;
};

Files& TheFiles() {
  static Files files;
  return files;
}

// The load or analysis beside the same rows held compactly; the time is the work's alone.
void Measure(benchmark::State& state, const std::function<bool()>& work,
             const std::function<bool()>& compact) {
  Peak worked;
  Peak held;
  for (auto _ : state) {
    worked = InChild(work);
    held = InChild(compact);
    if (!worked.ok || !held.ok) {
      state.SkipWithError("the child failed");
      return;
    }
    state.SetIterationTime(worked.seconds);
  }
  state.counters["peak_MB"] = worked.megabytes;
  state.counters["compact_MB"] = held.megabytes;
  state.counters["ratio"] = worked.megabytes / held.megabytes;
}

void BM_OpenLargestTipList(benchmark::State& state) {
  const fs::path& file = TheFiles().LargestTipList();
  Measure(
      state,
      [&] {
        const auto tips = ReadTipListFile(file);
        return tips && tips->size() == kMaxTipRows;
      },
      [] {
        std::vector<TipRow> tips(kMaxTipRows, TipRow("03 11 17 25 38 49"));
        benchmark::DoNotOptimize(tips.data());
        return true;
      });
}
BENCHMARK(BM_OpenLargestTipList)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoadLargestDrawFile(benchmark::State& state) {
  const fs::path& file = TheFiles().LargestDrawFile();
  Measure(
      state,
      [&] {
        const auto lines = ReadDrawFile(file);
        return lines && lines->size() == kMaxDrawRows;
      },
      [] {
        std::vector<std::string> lines(kMaxDrawRows, "09.10.1955  03 12 13 16 23 41 / 00");
        benchmark::DoNotOptimize(lines.data());
        return true;
      });
}
BENCHMARK(BM_LoadLargestDrawFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// What Wistrabel does with 999 999 tips over the whole Saturday history, without its window.
void BM_AnalyseMillionTipsOverSaturdays(benchmark::State& state) {
  const fs::path& file = TheFiles().AnalysedTips();
  std::uint64_t counted = 0;
  Measure(
      state,
      [&] {
        auto tips = ReadTipListFile(file);
        const auto lines = ReadDrawFile(kSaturday);
        if (!tips || !lines) return false;
        std::sort(tips->begin(), tips->end());
        std::vector<NumberSet> played;
        played.reserve(tips->size());
        for (const TipRow& tip : *tips) played.push_back(tip.Numbers());
        std::vector<PreparedDraw> draws;
        for (const std::string& line : *lines) draws.push_back(PrepareDraw(line));
        const ToolAnalysisResult result =
            AnalyseTips(draws, 0, static_cast<int>(draws.size()) - 1, played);
        counted = result.hits.size() + result.unlisted;
        return result.hits.size() == kMaxListedHits && result.unlisted > 0;
      },
      [] {
        std::vector<TipRow> tips(kAnalysedTips, TipRow("03 11 17 25 38 49"));
        std::vector<NumberSet> played(kAnalysedTips, NumberSet::FromBits(0xFC));
        std::vector<ToolHit> hits(kMaxListedHits, ToolHit{1, 1, 3, 0, 0});
        benchmark::DoNotOptimize(tips.data());
        benchmark::DoNotOptimize(played.data());
        benchmark::DoNotOptimize(hits.data());
        return true;
      });
  benchmark::DoNotOptimize(counted);
}
BENCHMARK(BM_AnalyseMillionTipsOverSaturdays)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zalvero

BENCHMARK_MAIN();
