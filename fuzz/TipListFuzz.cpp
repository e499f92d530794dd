// A tip-list file of any bytes as the tools read it: exactly the lines IsTipLine accepts, cut to 17
// characters; each reads as six numbers 1..49, and writing it and reading it back keeps them. The
// tools' analysis and filters then work on whatever such a file holds.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/NumberSet.h"
#include "common/TextFile.h"
#include "common/Tip.h"
#include "common/TipListFile.h"
#include "fuzz/FuzzSupport.h"
#include "toolkit/ToolAnalysis.h"
#include "tools/filter/TipFilters.h"

using namespace zalvero;

namespace {
std::array<int, 6> Sorted(std::array<int, 6> numbers) {
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto tips = ReadTipListFile(fuzz::ScratchFile("liste.txt", bytes));
  FUZZ_CHECK(tips.has_value());

  std::vector<std::string> expected;
  for (const std::string& line : SplitLines(bytes))
    if (IsTipLine(line)) expected.push_back(line.substr(0, kTipLineLength));
  FUZZ_CHECK(TipTexts(*tips) == expected);

  std::vector<NumberSet> played;
  for (const std::string& line : expected) {
    FUZZ_CHECK(IsTipLine(line));
    const Tip tip = ReadTipLine(line);
    for (int n : tip.numbers) FUZZ_CHECK(NumberSet::IsNumber(n));

    const std::string written = WriteTipLine(tip);
    FUZZ_CHECK(written.size() == kTipLineLength);
    FUZZ_CHECK(IsTipLine(written));
    FUZZ_CHECK(Sorted(ReadTipLine(written).numbers) == Sorted(tip.numbers));

    played.push_back(PrepareToolTip(line));
    FUZZ_CHECK(played.back() == tip.Numbers());

    const TipFields fields = ReadTipFields(line);
    const int box = DecadeBox(DecadeKey(fields));
    FUZZ_CHECK(box >= 1 && box <= 10);
    for (int count : {HighCount(fields), EvenCount(fields), InternalCount(fields)})
      FUZZ_CHECK(count >= 0 && count <= 6);
  }

  SplitFilter every_split{SplitKey::kEven, {}};
  every_split.ticked.fill(true);
  DecadeFilter every_decade;
  every_decade.ticked.fill(true);
  const TipFilter filters[] = {SumFilter{}, every_split, every_decade, NeighbourFilter{2}};
  for (const TipFilter& filter : filters) {
    std::vector<TipRow> kept = *tips;
    const int removed = ApplyFilter(kept, filter);
    FUZZ_CHECK(removed >= 0 && kept.size() + static_cast<std::size_t>(removed) == tips->size());
  }
  // Every tip has some count of even numbers, and some decade box.
  std::vector<TipRow> none_left = *tips;
  ApplyFilter(none_left, every_split);
  FUZZ_CHECK(none_left.empty());
  none_left = *tips;
  ApplyFilter(none_left, every_decade);
  FUZZ_CHECK(none_left.empty());

  // The analysis of the tools over two fixed draws: one hit entry per counted hit.
  const PreparedDraw draws[] = {PrepareDraw("09.10.1955  03 12 13 16 23 41 / 00"),
                                PrepareDraw("04.06.1986  01 02 03 04 05 06 / 07")};
  const ToolAnalysisResult result = AnalyseTips(draws, 0, 1, played);
  std::uint64_t counted = 0;
  for (std::uint64_t c : result.counters) counted += c;
  FUZZ_CHECK(counted == result.hits.size() + result.unlisted);
  for (const ToolHit& hit : result.hits)
    FUZZ_CHECK(hit.matches >= kToolLowestMatches && hit.tip_number >= 1 &&
               static_cast<std::size_t>(hit.tip_number) <= played.size());
  return 0;
}
