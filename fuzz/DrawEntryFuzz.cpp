// Entering a draw into a draw file of any bytes. The input's first line holds the seven typed
// fields, the rest is the file; from 04.05.2013 field 7 takes the Superzahl. A checked entry
// becomes one 34-character line a week after the newest draw; entering it keeps every byte of the
// file and adds exactly that draw, or refuses a date the file has and leaves the file alone.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Date.h"
#include "common/Draw.h"
#include "common/Fields.h"
#include "fuzz/FuzzSupport.h"
#include "main/data/DrawEntry.h"

using namespace zalvero;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t lf = input.find('\n');
  std::string_view typed = input.substr(0, lf);
  const std::string_view old_bytes = lf == std::string_view::npos ? "" : input.substr(lf + 1);

  std::array<std::int64_t, 7> fields{};
  std::string_view field_7;
  for (std::int64_t& field : fields) {
    const std::size_t blank = typed.find(' ');
    field_7 = typed.substr(0, blank);
    field = ReadNumber(field_7);
    typed.remove_prefix(blank == std::string_view::npos ? typed.size() : blank + 1);
  }
  std::array<std::int64_t, 6> numbers{};
  std::copy_n(fields.begin(), numbers.size(), numbers.begin());

  const auto file = fuzz::ScratchFile("Samstag.txt", old_bytes);
  const auto old_draws = ReadDrawFile(file);
  FUZZ_CHECK(old_draws.has_value());
  if (old_draws->empty()) return 0;
  const auto date = NextDrawDate(old_draws->back().substr(0, 10));
  if (!date) return 0;
  const auto parsed = ParseDate(*date);
  FUZZ_CHECK(date->size() == 10 && parsed && FormatDotted(*parsed) == *date);

  // As the entry window does: from 04.05.2013 field 7 is the Superzahl.
  const bool superzahl_rules = HasSuperzahlRules(*date);
  const std::optional<int> superzahl = ParseSuperzahl(field_7);
  const EntryCheck check =
      superzahl_rules ? CheckSuperzahlEntry(numbers, superzahl) : CheckEntry(fields);
  if (check.problem != EntryProblem::kNone) {
    FUZZ_CHECK(check.field >= 1 && check.field <= 7);
    if (check.problem == EntryProblem::kNoSuperzahl)
      FUZZ_CHECK(superzahl_rules && !superzahl && check.field == 7);
    return 0;
  }
  const Draw draw = superzahl_rules ? MakeSuperzahlEntryDraw(*date, numbers, *superzahl)
                                    : MakeEntryDraw(*date, fields);
  FUZZ_CHECK(std::is_sorted(draw.numbers.begin(), draw.numbers.end()));
  FUZZ_CHECK(draw.superzahl == (superzahl_rules ? superzahl : std::nullopt));
  const std::string line = WriteDrawLine(draw);
  FUZZ_CHECK(line.size() == kDrawLineLength && ReadDrawLine(line) == draw);

  const EntryResult result = EnterDraw(file, *old_draws, line);
  const bool taken = std::any_of(old_draws->begin(), old_draws->end(), [&](const std::string& l) {
    return std::string_view(l).substr(0, 10) == std::string_view(line).substr(0, 10);
  });
  if (taken) {
    FUZZ_CHECK(result == EntryResult::kDateTaken && fuzz::ReadScratch(file) == old_bytes);
    return 0;
  }
  FUZZ_CHECK(result == EntryResult::kWritten);
  const std::optional<std::vector<std::string>> new_draws = ReadDrawFile(file);
  FUZZ_CHECK(new_draws.has_value());
  std::vector<std::string> expected = *old_draws;
  if (IsTakenDrawLine(line)) expected.push_back(line);
  std::vector<std::string> got = *new_draws;
  std::sort(expected.begin(), expected.end());
  std::sort(got.begin(), got.end());
  FUZZ_CHECK(got == expected);
  // Nothing dated later: the plain append, every old byte kept.
  if (new_draws->back() == line)
    FUZZ_CHECK(fuzz::ReadScratch(file) == std::string(old_bytes) + "\r\n" + line);
  return 0;
}
