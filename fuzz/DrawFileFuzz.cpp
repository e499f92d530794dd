// A draw file of any bytes: the taken lines are exactly those the year test takes, each reads as a
// draw of two-digit fields and at most a one-digit Superzahl, and writing a taken draw and reading
// it back gives the same draw.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Draw.h"
#include "common/TextFile.h"
#include "fuzz/FuzzSupport.h"

using namespace zalvero;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto taken = ReadDrawFile(fuzz::ScratchFile("Samstag.txt", bytes));
  FUZZ_CHECK(taken.has_value());

  std::size_t k = 0;
  for (const std::string& line : SplitLines(bytes)) {
    if (!IsTakenDrawLine(line)) continue;
    FUZZ_CHECK(k < taken->size() && (*taken)[k] == KeptDrawLine(line));
    // What is cut off is nothing any reader uses.
    FUZZ_CHECK(ReadDrawLine((*taken)[k]) == ReadDrawLine(line));
    ++k;

    FUZZ_CHECK(line.size() >= 10);
    const Draw draw = ReadDrawLine(line);
    FUZZ_CHECK(draw.date == line.substr(0, 10));
    for (int n : draw.numbers) FUZZ_CHECK(n >= 0 && n <= 99);
    FUZZ_CHECK(draw.bonus >= 0 && draw.bonus <= 99);
    FUZZ_CHECK(draw.superzahl == ReadSuperzahl(line));
    if (draw.superzahl) {
      FUZZ_CHECK(*draw.superzahl >= 0 && *draw.superzahl <= 9);
      FUZZ_CHECK(HasSuperzahlRules(draw.date) && draw.bonus == 0);
    }

    const std::string written = WriteDrawLine(draw);
    FUZZ_CHECK(written.size() == kDrawLineLength);
    FUZZ_CHECK(IsTakenDrawLine(written));
    FUZZ_CHECK(ReadDrawLine(written) == draw);
    FUZZ_CHECK((written[32] == 'S') == draw.superzahl.has_value());
    FUZZ_CHECK(WriteDrawLine(ReadDrawLine(written)) == written);
  }
  FUZZ_CHECK(k == taken->size());
  return 0;
}
