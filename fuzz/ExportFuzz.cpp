// The exports of a draw file of any bytes between header and footer templates of any bytes: the
// input holds header, footer and draw file, cut at NUL bytes. Every page keeps the templates whole
// around its own lines, every CSV file has one line per row.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Draw.h"
#include "common/TextFile.h"
#include "fuzz/FuzzSupport.h"
#include "main/data/Statistics.h"
#include "main/export/CsvExport.h"
#include "main/export/ExportCommon.h"
#include "main/export/HtmlExport.h"

using namespace zalvero;

namespace {
bool Frames(const std::vector<std::string>& page, const PageFrame& frame) {
  if (page.size() < frame.header.size() + frame.footer.size()) return false;
  return std::equal(frame.header.begin(), frame.header.end(), page.begin()) &&
         std::equal(frame.footer.rbegin(), frame.footer.rend(), page.rbegin());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::SplitAtNul({reinterpret_cast<const char*>(data), size}, 3);
  const PageFrame frame{ReadTemplate(fuzz::ScratchFile("Html_Header1.txt", parts[0])),
                        ReadTemplate(fuzz::ScratchFile("Html_Footer1.txt", parts[1]))};
  FUZZ_CHECK(frame.header == SplitLines(parts[0]) && frame.footer == SplitLines(parts[1]));

  std::vector<std::string> draws = SplitLines(parts[2]);
  std::erase_if(draws, [](const std::string& line) { return !IsTakenDrawLine(line); });
  const StatisticsTables tables = ComputeStatistics(draws);
  const auto date = [](std::string_view line) { return line.substr(0, 10); };
  const PageRange range{static_cast<int>(draws.size()), draws.empty() ? "" : date(draws.front()),
                        draws.empty() ? "" : date(draws.back())};

  for (int k = 0; k < kStatisticCount; ++k) {
    const auto statistic = static_cast<Statistic>(k);
    FUZZ_CHECK(Frames(StatisticPage(tables, statistic, "Samstag", range, frame, ","), frame));
    const auto csv = StatisticCsv(tables, statistic);
    FUZZ_CHECK(csv.size() == static_cast<std::size_t>(BarCount(statistic)) + 1);
  }
  FUZZ_CHECK(Frames(DrawsPage(draws, "Samstag", frame), frame));
  const auto csv = DrawsCsv(draws);
  FUZZ_CHECK(csv.size() == draws.size() + 1);
  const std::string bytes = ExportBytes(csv);
  FUZZ_CHECK(bytes.size() >= 2 && bytes.ends_with("\r\n"));
  return 0;
}
