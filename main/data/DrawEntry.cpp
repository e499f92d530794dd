/*
 * Checks typed draw fields, turns checked fields into a Draw with the six numbers ascending, and
 * writes a draw line into a draw file. A check reports only the first faulty field. The Make
 * functions rely on a check having returned kNone, and EnterDraw writes nothing unless the file
 * still holds the lines the window shows.
 */
#include "main/data/DrawEntry.h"

#include <span>
#include <system_error>

#include "common/Date.h"
#include "common/DrawHistory.h"
#include "common/TextFile.h"
#include "common/Tools.h"

namespace zalvero {

namespace {

constexpr int kDaysToNextDraw = 7;

bool InRange(std::int64_t number) { return number >= 1 && number <= 49; }

// The later field, 1-based, of the first pair of equal values; 0 when all differ.
template <std::size_t N>
int FirstDouble(const std::array<std::int64_t, N>& fields) {
  // The later field is the outer loop, so the earliest later field wins: for 3, 5, 3, 5 it returns
  // 3 (the third field) before reaching the second 5.
  for (std::size_t k = 1; k < N; ++k)
    for (std::size_t j = 0; j < k; ++j)
      if (fields[j] == fields[k]) return static_cast<int>(k + 1);
  return 0;
}

// The casts rely on the fields having been checked to lie in 1..49.
Draw SortedDraw(std::string_view date, std::span<const std::int64_t, 6> fields) {
  std::array<std::int32_t, 6> numbers{};
  for (std::size_t k = 0; k < numbers.size(); ++k)
    numbers[k] = static_cast<std::int32_t>(fields[k]);
  SortAscending(numbers);
  Draw draw;
  draw.date = std::string(date);
  for (std::size_t k = 0; k < numbers.size(); ++k) draw.numbers[k] = numbers[k];
  return draw;
}

}  // namespace

std::optional<std::string> NextDrawDate(std::string_view newest_date) {
  const std::optional<Date> date = ParseDate(newest_date);
  if (!date) return std::nullopt;
  return FormatDotted(AddDays(*date, kDaysToNextDraw));
}

EntryCheck CheckEntry(const std::array<std::int64_t, 7>& fields) {
  for (std::size_t k = 0; k < fields.size(); ++k)
    if (!InRange(fields[k])) return {EntryProblem::kOutOfRange, static_cast<int>(k + 1)};
  // Range faults come before doubles. With seven fields the bonus number takes part, so a bonus
  // equal to one of the six is reported at field 7.
  if (const int field = FirstDouble(fields)) return {EntryProblem::kDuplicate, field};
  return {};
}

Draw MakeEntryDraw(std::string_view date, const std::array<std::int64_t, 7>& fields) {
  Draw draw = SortedDraw(date, std::span(fields).first<6>());
  draw.bonus = static_cast<int>(fields[6]);
  return draw;
}

EntryCheck CheckSuperzahlEntry(const std::array<std::int64_t, 6>& numbers,
                               std::optional<int> superzahl) {
  for (std::size_t k = 0; k < numbers.size(); ++k)
    if (!InRange(numbers[k])) return {EntryProblem::kOutOfRange, static_cast<int>(k + 1)};
  // A missing Superzahl, or one that is not a digit, is reported at field 7: after all six range
  // checks and before any double.
  if (!superzahl || *superzahl < 0 || *superzahl > 9) return {EntryProblem::kNoSuperzahl, 7};
  if (const int field = FirstDouble(numbers)) return {EntryProblem::kDuplicate, field};
  return {};
}

Draw MakeSuperzahlEntryDraw(std::string_view date, const std::array<std::int64_t, 6>& numbers,
                            int superzahl) {
  Draw draw = SortedDraw(date, numbers);
  draw.superzahl = superzahl;
  return draw;
}

EntryResult EnterDraw(const std::filesystem::path& file, const std::vector<std::string>& shown,
                      std::string_view line) {
  std::optional<std::string> bytes = ReadBytes(file);
  if (!bytes) return EntryResult::kNotWritten;
  const std::vector<std::string> lines = TakenDrawLines(*bytes);
  // This comparison keeps a draw typed against a stale view out of a file that someone else has
  // changed meanwhile.
  if (lines != shown) return EntryResult::kFileChanged;
  const std::optional<Date> date = ParseDate(line.substr(0, 10));
  if (!date) return EntryResult::kNotWritten;
  for (const std::string& taken : lines)
    if (std::string_view(taken).substr(0, 10) == line.substr(0, 10)) return EntryResult::kDateTaken;
  // With an offset the line goes before the first later draw and ends with the file's own line
  // break. Otherwise a CRLF comes before it, and the file ends right after the new line.
  if (const std::optional<std::size_t> offset = InsertionOffset(*bytes, *date)) {
    bytes->insert(*offset, std::string(line) + std::string(LineBreakOf(*bytes)));
  } else {
    *bytes += "\r\n";
    *bytes += line;
  }
  return ReplaceFile(file, *bytes) ? EntryResult::kWritten : EntryResult::kNotWritten;
}

}  // namespace zalvero
