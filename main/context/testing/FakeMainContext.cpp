/*
 * Implements the fake context's loading and range choice. Load reads the draw file and chooses all
 * of its draws, and Choose recomputes the statistics and favourites for the range. The reload and
 * follow calls go back through Load and count how often they ran.
 */
#include "main/context/testing/FakeMainContext.h"

#include <span>

#include "common/Draw.h"
#include "common/DrawHistory.h"
#include "main/data/Favourites.h"
#include "main/data/Statistics.h"

namespace zalvero {

bool FakeMainContext::Load(const QString& name) {
  std::optional<std::vector<std::string>> read = ReadDrawFile(AppFolderFile(name + ".txt"));
  if (!read) return false;
  draw_file = name;
  lines = std::move(*read);
  const int count = static_cast<int>(lines.size());
  // An empty file gives start -1 and end -1, so RangeSize is 0 and the statistics are computed
  // over an empty span.
  Choose(count > 0 ? 0 : -1, count - 1, statistic);
  return true;
}

void FakeMainContext::Choose(int first, int last, int chosen_statistic, int method) {
  start = first;
  end = last;
  statistic = chosen_statistic;
  std::span<const std::string> range;
  if (RangeSize() > 0)
    range = std::span(lines).subspan(static_cast<std::size_t>(start),
                                     static_cast<std::size_t>(RangeSize()));
  tables.statistics = ComputeStatistics(range);
  tables.favourites = ChooseFavourites(tables.statistics, method);
}

void FakeMainContext::InsertDrawLine(std::size_t row, const std::string& line) {
  // A line appended at the end becomes the range's end at once.
  const bool at_end = row == lines.size();
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(row), line);
  if (at_end) {
    end = static_cast<int>(lines.size()) - 1;
    return;
  }
  // An earlier insert shifts the range so it keeps the same draws: a range of 2 to 5 with a line
  // inserted at row 3 becomes 2 to 6.
  if (static_cast<int>(row) <= start) ++start;
  if (static_cast<int>(row) <= end) ++end;
}

bool FakeMainContext::FollowDrawFile() {
  // follows counts only the calls that found changed draws.
  if (!ReadChangedDrawFile(AppFolderFile(draw_file + ".txt"), lines)) return false;
  ++follows;
  return Load(draw_file);
}

void FakeMainContext::ReloadDrawFile() {
  ++reloads;
  Load(draw_file);
}

}  // namespace zalvero
