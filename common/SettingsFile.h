#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zalvero {

// The settings file follows the Windows private-profile layout, read as raw bytes:
// - `[Section]` lines and `key=value` lines; section and key names compare without regard to
//   ASCII case; blanks (space, tab, stray CR) around the section name, key and value do not count,
//   and a value in a matching pair of double or single quotes loses them.
// - Lines whose first non-blank byte is `;` are comments; a line without `=` is no key; lines
//   before the first section belong to none.
// - A section header runs from `[` to the last `]` of its line.
// - Only the first section of a name counts, for reading and writing alike, so what is written
//   is what is read back; within it the first matching key counts.
// - A value longer than 254 bytes is cut to 254, as the original read into a 255-byte buffer.

// Pure functions on the file's content, so the rules can be tested and fuzzed without files.
// A key that exists with an empty value reads as empty, not as the default.
std::string ReadSettingFrom(std::string_view content, std::string_view section,
                            std::string_view key, std::string_view default_value);
// Changes nothing but the one line of the key (or adds it), so hand-made lines, comments and
// line terminators survive. The value ends at its first CR or LF, which would break the layout.
std::string WriteSettingInto(std::string_view content, std::string_view section,
                             std::string_view key, std::string_view value);
// The same on a file; each call is one separate access, nothing cached.
std::string ReadSetting(const std::filesystem::path& file, std::string_view section,
                        std::string_view key, std::string_view default_value);
// False when the file could not be written, or exists but could not be read (writing then would
// throw away its other settings).
bool WriteSetting(const std::filesystem::path& file, std::string_view section, std::string_view key,
                  std::string_view value);
// Reads the value as a number with the suite's rule; `default_value` applies as text, so an
// existing empty value reads 0.
std::int64_t ReadSettingNumber(const std::filesystem::path& file, std::string_view section,
                               std::string_view key, std::string_view default_value);

// For the values the program keeps as whole numbers (Datei, Methode, Zahl1 … Zahl24): the decimal
// value the text begins with, a fraction after a point included ("2.6"), blanks ignored, rounded to
// the nearest whole number with halves to the even one ("2.5" gives 2, "3.5" gives 4).
std::int64_t ReadRoundedNumber(std::string_view text);
std::int64_t ReadSettingRounded(const std::filesystem::path& file, std::string_view section,
                                std::string_view key, std::string_view default_value);

inline constexpr const char* kSettingsFileName = "Kelvorn.ini";

}  // namespace zalvero
