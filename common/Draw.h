#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// One draw as read from a DrawLine. Damaged fields read 0 and so match no number; the bonus field
// of the draws before the Zusatzzahl existed reads 0 as well.
struct Draw {
  std::string date;  // the first 10 characters of the line, "dd.mm.yyyy"
  std::array<int, 6> numbers{};
  int bonus = 0;

  NumberSet Numbers() const;
  friend bool operator==(const Draw&, const Draw&) = default;
};

// The year in characters 7 to 10.
int DrawLineYear(std::string_view line);
bool IsTakenDrawLine(std::string_view line);

Draw ReadDrawLine(std::string_view line);

// The taken lines of a draw file, whole and in file order; nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadDrawFile(const std::filesystem::path& path);

// Exactly 34 characters: date, two blanks, six two-digit numbers, " / ", the bonus number.
std::string WriteDrawLine(const Draw& draw);

}  // namespace zalvero
