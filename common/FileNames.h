#pragma once

#include <string_view>

namespace zalvero {

// A file name typed into a save box is a name inside its fixed folder: nothing that would lead
// out of it (a separator, a drive, only dots and blanks), no wildcard or other character Windows
// reserves (* ? " < > |), no control character, no device name such as "NUL.txt", and not empty.
bool IsPlainFileName(std::string_view name);

}  // namespace zalvero
