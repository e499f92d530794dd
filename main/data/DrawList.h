#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zalvero {

// The two draw files, in the order of the file lists.
inline constexpr const char* kDrawFileNames[] = {"Samstag", "Mittwoch"};

// The first index of the default range after a load: the newest `newest_draws` draws, or the whole
// file when that is 0 or covers all but one draw or more.
int DefaultRangeStart(int count, std::int64_t newest_draws);

// The range after the draw file changed on disk: each end stays on its draw (found by date; of
// two draws of one date the start takes the first, the end the last), and an end on the newest draw
// stays on the newest. Nothing when a draw of the range is gone or the range was empty: then the
// default range holds.
struct DrawRange {
  int start = -1;
  int end = -1;
  friend bool operator==(DrawRange, DrawRange) = default;
};
std::optional<DrawRange> FollowRange(const std::vector<std::string>& old_lines, DrawRange old_range,
                                     const std::vector<std::string>& new_lines);

// "sa" for "Samstag", "mi" for "Mittwoch": the start of every proposed file name.
std::string FilePrefix(std::string_view draw_file);

}  // namespace zalvero
