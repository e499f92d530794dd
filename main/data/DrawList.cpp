#include "main/data/DrawList.h"

#include <cctype>

namespace zalvero {

int DefaultRangeStart(int count, std::int64_t newest_draws) {
  if (newest_draws != 0 && count - 1 > newest_draws) return count - static_cast<int>(newest_draws);
  return 0;
}

namespace {

std::string_view DateOf(const std::string& line) { return std::string_view(line).substr(0, 10); }

// Where one end of the range goes; -1 when its draw is gone.
int FollowEnd(const std::vector<std::string>& old_lines, int index,
              const std::vector<std::string>& new_lines, bool first_of_date) {
  if (index < 0 || static_cast<std::size_t>(index) >= old_lines.size()) return -1;
  if (static_cast<std::size_t>(index) + 1 == old_lines.size())
    return static_cast<int>(new_lines.size()) - 1;
  const std::string_view date = DateOf(old_lines[static_cast<std::size_t>(index)]);
  int found = -1;
  for (std::size_t k = 0; k < new_lines.size(); ++k) {
    if (DateOf(new_lines[k]) != date) continue;
    found = static_cast<int>(k);
    if (first_of_date) break;
  }
  return found;
}

}  // namespace

std::optional<DrawRange> FollowRange(const std::vector<std::string>& old_lines, DrawRange old_range,
                                     const std::vector<std::string>& new_lines) {
  const DrawRange range{FollowEnd(old_lines, old_range.start, new_lines, true),
                        FollowEnd(old_lines, old_range.end, new_lines, false)};
  if (range.start < 0 || range.end < 0) return std::nullopt;
  return range;
}

std::string FilePrefix(std::string_view draw_file) {
  std::string prefix(draw_file.substr(0, 2));
  for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return prefix;
}

}  // namespace zalvero
