#pragma once

#include <string>
#include <string_view>

namespace zalvero {

// The SHA-256 digest of the bytes as 64 lower-case hex digits, as `sha256sum` prints it.
std::string Sha256Hex(std::string_view bytes);

}  // namespace zalvero
