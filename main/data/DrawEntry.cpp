#include "main/data/DrawEntry.h"

#include <system_error>

#include "common/Date.h"
#include "common/TextFile.h"
#include "common/Tools.h"

namespace zalvero {

namespace {
constexpr int kDaysToNextDraw = 7;
}  // namespace

std::optional<std::string> NextDrawDate(std::string_view newest_date) {
  const std::optional<Date> date = ParseDate(newest_date);
  if (!date) return std::nullopt;
  return FormatDotted(AddDays(*date, kDaysToNextDraw));
}

EntryCheck CheckEntry(const std::array<std::int64_t, 7>& fields) {
  for (std::size_t k = 0; k < fields.size(); ++k)
    if (fields[k] < 1 || fields[k] > 49)
      return {EntryProblem::kOutOfRange, static_cast<int>(k + 1)};
  for (std::size_t k = 1; k < fields.size(); ++k)
    for (std::size_t j = 0; j < k; ++j)
      if (fields[j] == fields[k]) return {EntryProblem::kDuplicate, static_cast<int>(k + 1)};
  return {};
}

Draw MakeEntryDraw(std::string_view date, const std::array<std::int64_t, 7>& fields) {
  std::array<std::int32_t, 6> numbers{};
  for (std::size_t k = 0; k < numbers.size(); ++k)
    numbers[k] = static_cast<std::int32_t>(fields[k]);
  SortAscending(numbers);
  Draw draw;
  draw.date = std::string(date);
  for (std::size_t k = 0; k < numbers.size(); ++k) draw.numbers[k] = numbers[k];
  draw.bonus = static_cast<int>(fields[6]);
  return draw;
}

bool AppendToDrawFile(const std::filesystem::path& file, std::string_view line) {
  std::error_code ec;
  const bool exists = std::filesystem::exists(file, ec);
  if (ec) return false;
  std::string bytes;
  if (exists) {
    std::optional<std::string> old = ReadBytes(file);
    if (!old) return false;
    bytes = std::move(*old);
  }
  bytes += "\r\n";
  bytes += line;
  return ReplaceFile(file, bytes);
}

}  // namespace zalvero
