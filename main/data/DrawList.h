#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zalvero {

// The two draw files, in the order of the file lists.
inline constexpr const char* kDrawFileNames[] = {"Samstag", "Mittwoch"};

// The first index of the default range after a load: the newest `newest_draws` draws, or the whole
// file when that is 0 or covers all but one draw or more.
int DefaultRangeStart(int count, std::int64_t newest_draws);

// "sa" for "Samstag", "mi" for "Mittwoch": the start of every proposed file name.
std::string FilePrefix(std::string_view draw_file);

}  // namespace zalvero
