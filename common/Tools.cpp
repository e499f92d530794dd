#include "common/Tools.h"

#include <algorithm>

#include <system_error>

namespace zalvero {

namespace fs = std::filesystem;

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsOrdinaryFile(const fs::directory_entry& entry) {
  std::error_code ec;
  const std::string name = entry.path().filename().string();
  // Hidden files carry a leading dot here where Windows has an attribute.
  return !name.empty() && name[0] != '.' && entry.is_regular_file(ec);
}

}  // namespace

namespace {
bool MatchesPlainWildcard(std::string_view pattern, std::string_view name) {
  // Iterative match with one backtrack point for the last `*`: linear enough for file names and
  // never exponential on hostile patterns.
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}
}  // namespace

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  if (MatchesPlainWildcard(pattern, name)) return true;
  // As on Windows, a trailing ".*" also takes names without an extension: "*.*" takes every file.
  return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
         MatchesPlainWildcard(pattern.substr(0, pattern.size() - 2), name);
}

bool FileExists(const fs::path& path) {
  if (path.empty()) return false;
  const std::string leaf = path.filename().string();
  if (leaf.empty()) return false;
  std::error_code ec;
  if (leaf.find_first_of("*?") == std::string::npos)
    return IsOrdinaryFile(fs::directory_entry(path, ec)) && !ec;

  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  fs::directory_iterator it(folder, ec);
  if (ec) return false;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) return false;
    if (IsOrdinaryFile(*it) && MatchesWildcard(leaf, it->path().filename().string())) return true;
  }
  return false;
}

fs::path FindIgnoringCase(const fs::path& base, const fs::path& relative) {
  fs::path found = base;
  for (const fs::path& element : relative) {
    const std::string name = element.string();
    std::error_code ec;
    if (name.empty() || name == "." || name == ".." || fs::exists(found / element, ec)) {
      found /= element;
      continue;
    }
    fs::path match;
    fs::directory_iterator it(found, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
      const std::string candidate = it->path().filename().string();
      if (candidate.size() == name.size() &&
          std::equal(candidate.begin(), candidate.end(), name.begin(),
                     [](char a, char b) { return Lower(a) == Lower(b); })) {
        match = it->path().filename();
        break;
      }
    }
    found /= match.empty() ? element : match;
  }
  return found;
}

void SortAscending(std::span<std::int32_t> values) {
  std::size_t bound = values.size();
  while (bound > 1) {
    std::size_t last = 0;
    for (std::size_t i = 1; i < bound; ++i) {
      if (values[i] < values[i - 1]) {
        std::swap(values[i], values[i - 1]);
        last = i;
      }
    }
    bound = last;
  }
}

Point CenterOnOwner(const Rect& window, const Rect& owner) {
  return Point{owner.left + (owner.width - window.width) / 2,
               owner.top + (owner.height - window.height) / 2};
}

Point CenterOnScreen(const Rect& window, const Rect& screen) {
  return Point{screen.left + (screen.width - window.width) / 2,
               screen.top + (screen.height - window.height) / 2};
}

}  // namespace zalvero
