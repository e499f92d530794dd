/*
 * Derives the default draw range and the file-name prefix from the loaded draw file.
 */
#include "main/data/DrawList.h"

#include <cctype>

namespace zalvero {

int DefaultRangeStart(int count, std::int64_t newest_draws) {
  // For 100 draws and newest 20 the start is 80. With newest 99, 99 is not above 99, so the start
  // is 0.
  if (newest_draws != 0 && count - 1 > newest_draws) return count - static_cast<int>(newest_draws);
  return 0;
}

std::string FilePrefix(std::string_view draw_file) {
  std::string prefix(draw_file.substr(0, 2));
  for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return prefix;
}

}  // namespace zalvero
