#include "common/Tools.h"

#include <algorithm>
#include <string>
#include <system_error>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

#include "common/FileNames.h"

namespace zalvero {

namespace fs = std::filesystem;

namespace {

// Letters without regard to case, as Windows compares names: ASCII and the Latin-1 letters
// (Ä, Ö, Ü, À..Þ) in UTF-8. Every character keeps its length, so positions agree.
std::string FoldCase(std::string_view utf8) {
  std::string folded(utf8);
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const auto c = static_cast<unsigned char>(folded[i]);
    const auto next = i + 1 < folded.size() ? static_cast<unsigned char>(folded[i + 1]) : 0;
    if (c >= 'A' && c <= 'Z') {
      folded[i] = static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {  // not "×"
      folded[++i] = static_cast<char>(next + 0x20);
    }
  }
  return folded;
}

// "?" stands for one character, which in UTF-8 is a lead byte and its continuation bytes.
std::size_t CharacterLength(std::string_view utf8, std::size_t at) {
  std::size_t length = 1;
  while (at + length < utf8.size() &&
         (static_cast<unsigned char>(utf8[at + length]) & 0xC0) == 0x80)
    ++length;
  return length;
}

bool IsOrdinaryFile(const fs::directory_entry& entry) {
  std::error_code ec;
  return !entry.path().filename().empty() && entry.is_regular_file(ec) &&
         !IsHiddenFile(entry.path());
}

// Pattern and name come folded.
bool MatchesPlainWildcard(std::string_view pattern, std::string_view name) {
  // Iterative match with one backtrack point for the last `*`: linear enough for file names and
  // never exponential on hostile patterns.
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '?') {
      ++p;
      n += CharacterLength(name, n);
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      resume += CharacterLength(name, resume);
      n = resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}
}  // namespace

bool IsHiddenFile(const fs::path& path) {
#ifdef _WIN32
  // The file search leaves system files out as well; a leading dot is an ordinary name there.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
#else
  return PathToUtf8(path.filename()).starts_with('.');
#endif
}

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  const std::string folded_pattern = FoldCase(pattern);
  const std::string folded_name = FoldCase(name);
  const std::string_view whole = folded_pattern;
  if (MatchesPlainWildcard(whole, folded_name)) return true;
  // As on Windows, a trailing ".*" also takes names without an extension: "*.*" takes every file.
  return whole.size() >= 2 && whole.substr(whole.size() - 2) == ".*" &&
         MatchesPlainWildcard(whole.substr(0, whole.size() - 2), folded_name);
}

bool FileExists(const fs::path& path) {
  if (path.empty()) return false;
  const std::string leaf = PathToUtf8(path.filename());
  if (leaf.empty()) return false;
  std::error_code ec;
  if (leaf.find_first_of("*?") == std::string::npos)
    return IsOrdinaryFile(fs::directory_entry(path, ec)) && !ec;

  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  fs::directory_iterator it(folder, ec);
  if (ec) return false;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) return false;
    if (IsOrdinaryFile(*it) && MatchesWildcard(leaf, PathToUtf8(it->path().filename())))
      return true;
  }
  return false;
}

fs::path FindIgnoringCase(const fs::path& base, const fs::path& relative) {
  fs::path found = base;
  for (const fs::path& element : relative) {
    const std::string name = PathToUtf8(element);
    std::error_code ec;
    if (name.empty() || name == "." || name == ".." || fs::exists(found / element, ec)) {
      found /= element;
      continue;
    }
    const std::string folded_name = FoldCase(name);
    fs::path match;
    fs::directory_iterator it(found, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
      if (FoldCase(PathToUtf8(it->path().filename())) == folded_name) {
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
