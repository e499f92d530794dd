// A system definition file of any bytes: the first line is the description, the rows are exactly
// the later lines with six fields 1..49, N is their greatest position, and marking N numbers
// expands every row into a tip line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/NumberSet.h"
#include "common/TextFile.h"
#include "common/Tip.h"
#include "common/Windows1252.h"
#include "fuzz/FuzzSupport.h"
#include "main/tips/SystemFile.h"

using namespace zalvero;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto system = ReadSystemFile(fuzz::ScratchFile("VEW 007.txt", bytes));
  FUZZ_CHECK(system.has_value());

  const std::vector<std::string> lines = SplitLines(bytes);
  FUZZ_CHECK(system->description == (lines.empty() ? "" : DecodeWindows1252(lines.front())));
  std::size_t rows = 0;
  int greatest = 0;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    if (!IsSystemRow(lines[k])) continue;
    FUZZ_CHECK(rows < system->rows.size());
    const SystemRow& row = system->rows[rows++];
    FUZZ_CHECK(row.Text() == std::string_view(lines[k]).substr(0, kTipLineLength));
    for (int position : row.positions) {
      FUZZ_CHECK(NumberSet::IsNumber(position));
      greatest = std::max(greatest, position);
    }
  }
  FUZZ_CHECK(rows == system->rows.size() && greatest == system->size);

  // The marks: the numbers 49, 48, … down to N, so every position picks a distinct number.
  NumberSet marks;
  for (int n = 49; n > 49 - system->size; --n) marks.Add(n);
  const std::vector<std::string> tips = BuildSystemTips(*system, marks);
  FUZZ_CHECK(tips.size() == (system->size == 0 ? 0 : system->rows.size()));
  for (const std::string& tip : tips) FUZZ_CHECK(tip.size() == kTipLineLength && IsTipLine(tip));
  NumberSet one_short = marks;
  one_short.Remove(50 - system->size);
  FUZZ_CHECK(BuildSystemTips(*system, one_short).empty());
  return 0;
}
