#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zalvero {

// A file name typed into a save box is a name inside its fixed folder: nothing that would lead
// out of it (a separator, a drive, only dots and blanks), no wildcard or other character Windows
// reserves (* ? " < > |), no control character, no device name such as "NUL.txt", no dot or blank
// at the end, and not empty.
bool IsPlainFileName(std::string_view name);

// "NUL", "con.txt", "COM1.csv": names that reach a device in any folder on Windows, blanks before
// the extension and letter case notwithstanding.
bool IsWindowsDeviceName(std::string_view name);

// A path as UTF-8 text and back, alike on every system. On Windows path::string() and
// path(std::string) are no such pair: MSVC uses the ANSI code page, and MinGW's libstdc++ writes
// UTF-8 but reads each byte as a character of its own ("Jürgen" comes back as "JÃ¼rgen").
// Broken UTF-16 or UTF-8 turns into U+FFFD rather than an exception.
std::string PathToUtf8(const std::filesystem::path& path);
std::filesystem::path PathFromUtf8(std::string_view utf8);

}  // namespace zalvero
