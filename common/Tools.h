#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace zalvero {

// True when the path names at least one ordinary file. Folders and hidden files do not count;
// `*` and `?` in the last path element match as the Windows file search matches them (letters
// without regard to case). An empty path finds nothing.
bool FileExists(const std::filesystem::path& path);

// The existing file or folder `base`/`relative` names when letters count without regard to case,
// as on Windows: "samstag.txt" copied from an archive is Samstag.txt. An exact match wins; where
// nothing matches, the path as given, so that a new file gets the name asked for.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& base,
                                       const std::filesystem::path& relative);

// The Windows wildcard match of one file name, letters without regard to case.
bool MatchesWildcard(std::string_view pattern, std::string_view name);

// Bubble sort with a shrinking bound: equal values are never swapped, and a list already in order
// costs one pass.
void SortAscending(std::span<std::int32_t> values);

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(Point, Point) = default;
};

// Outer window rectangles in screen pixels.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The top-left corner that centres `window` over `owner`. Nothing keeps a window larger than its
// owner on the screen: it overhangs on both sides.
Point CenterOnOwner(const Rect& window, const Rect& owner);

// The top-left corner that centres `window` on a screen of the given rectangle.
Point CenterOnScreen(const Rect& window, const Rect& screen);

}  // namespace zalvero
