#include "common/FileNames.h"

#include <array>
#include <string>

namespace zalvero {

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Windows sends "NUL.txt", "con" or "COM1.csv" to a device in any folder: the save would report
// success with nothing written. Blanks before the extension do not help.
bool IsDeviceName(std::string_view name) {
  std::string_view base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  std::string upper;
  for (char c : base) upper += UpperAscii(c);
  constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
  for (std::string_view device : kDevices)
    if (upper == device) return true;
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
         upper[3] >= '0' && upper[3] <= '9';
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  // Windows drops trailing dots and blanks, so ". ." or ".. " would name the folder or its parent.
  if (name.find_first_not_of(". ") == std::string_view::npos) return false;
  // Wildcards would match other files (and be asked about), the other reserved characters and
  // control characters make names that Windows cannot hold.
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) return false;
  }
  return !IsDeviceName(name);
}

}  // namespace zalvero
