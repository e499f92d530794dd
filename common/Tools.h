#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace zalvero {

// Hidden from the desktop's file lists: on Windows a file with the hidden or system attribute,
// elsewhere one whose name starts with a dot.
bool IsHiddenFile(const std::filesystem::path& path);

// True when the path names at least one ordinary file. Folders and hidden files do not count;
// `*` and `?` in the last path element match as MatchesWildcard. An empty path finds nothing.
bool FileExists(const std::filesystem::path& path);

// The existing file or folder `base`/`relative` names when letters count without regard to case,
// as on Windows: "samstag.txt" copied from an archive is Samstag.txt. An exact match wins; where
// nothing matches, the path as given, so that a new file gets the name asked for. Windows itself
// finds names so: there the path as given names the file.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& base,
                                       const std::filesystem::path& relative);

// The Windows wildcard match of one UTF-8 file name: `?` is one character, letters (ASCII and
// Latin-1 such as "Ä") count without regard to case.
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
