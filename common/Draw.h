#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Date.h"
#include "common/NumberSet.h"

namespace zalvero {

// A line of a draw file is taken when its year lies in this span; headings, blank lines and damaged
// dates fail and are skipped by every reader.
inline constexpr int kFirstDrawYear = 1955;
inline constexpr int kLastDrawYear = 2055;
inline constexpr std::size_t kDrawLineLength = 34;
// 1-based positions of the six numbers and of the bonus number in a DrawLine.
inline constexpr std::array<int, 6> kDrawNumberPositions = {13, 16, 19, 22, 25, 28};
inline constexpr int kDrawBonusPosition = 33;

// The first draw without a Zusatzzahl. From it on the bonus field holds "S" and the Superzahl, the
// one digit 0-9 that decides the prize classes in its place.
inline constexpr Date kFirstSuperzahlDraw{4, 5, 2013};

// Whether the Superzahl rules apply to a draw on `date`: no Zusatzzahl, a Superzahl instead. The
// text form takes "dd.mm.yyyy"; a text that is no calendar date gets the older rules, so a damaged
// line never gains a Superzahl.
constexpr bool HasSuperzahlRules(const Date& date) {
  if (date.year != kFirstSuperzahlDraw.year) return date.year > kFirstSuperzahlDraw.year;
  if (date.month != kFirstSuperzahlDraw.month) return date.month > kFirstSuperzahlDraw.month;
  return date.day >= kFirstSuperzahlDraw.day;
}
bool HasSuperzahlRules(std::string_view dotted_date);

// One draw as read from a DrawLine. Damaged fields read 0 and so match no number; the bonus field
// of the draws before the Zusatzzahl existed reads 0 as well, and so does "S6": those draws have
// no Zusatzzahl.
struct Draw {
  std::string date;  // the first 10 characters of the line, "dd.mm.yyyy"
  std::array<int, 6> numbers{};
  int bonus = 0;                   // the Zusatzzahl
  std::optional<int> superzahl{};  // only under the Superzahl rules

  NumberSet Numbers() const;
  friend bool operator==(const Draw&, const Draw&) = default;
};

// The year in characters 7 to 10.
int DrawLineYear(std::string_view line);
bool IsTakenDrawLine(std::string_view line);

Draw ReadDrawLine(std::string_view line);

// The Superzahl of a DrawLine: the digit after "S" in the bonus field (characters 33-34) of a draw
// under the Superzahl rules. Nothing for anything else: "00" or a Zusatzzahl, "S" without a digit,
// a lower-case "s", a digit right after the field ("S12" is no one-digit Superzahl), or a date
// before kFirstSuperzahlDraw.
std::optional<int> ReadSuperzahl(std::string_view line);

// A Superzahl as a user gives it, typed into the draw entry or written in the settings: exactly one
// digit 0-9. Anything else, the empty text too (it would otherwise read as 0), is none.
std::optional<int> ParseSuperzahl(std::string_view text);

// What a reader keeps of a taken line: its 34 characters, which every reader and list uses, and a
// digit right after them, which makes "S12" no Superzahl. A comment after the fields costs nothing.
std::string_view KeptDrawLine(std::string_view line);

// The taken lines of a draw file as KeptDrawLine keeps them, in file order. Nothing when the file
// cannot be read, or is larger than kMaxDrawFileBytes or holds more than kMaxDrawRows draws
// (FileLimits.h), which `too_large` (when given) tells apart.
std::optional<std::vector<std::string>> ReadDrawFile(const std::filesystem::path& path,
                                                     bool* too_large = nullptr);
// The same taken lines from the bytes of a draw file already read, each as KeptDrawLine keeps it
// and no more than kMaxDrawRows.
std::vector<std::string> TakenDrawLines(std::string_view bytes);

// Exactly 34 characters: date, two blanks, six two-digit numbers, " / ", the bonus field: "S" and
// the Superzahl when the draw has one (0-9), else the Zusatzzahl with two digits.
std::string WriteDrawLine(const Draw& draw);

}  // namespace zalvero
