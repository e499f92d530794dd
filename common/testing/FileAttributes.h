#pragma once

// Windows file attributes, for tests that show what hidden, system and read-only mean there.
#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// windows.h makes ReplaceFile a macro for its own ReplaceFileA.
#undef ReplaceFile

#include <filesystem>

namespace zalvero::testing {

inline DWORD AttributesOf(const std::filesystem::path& path) {
  return GetFileAttributesW(path.c_str());
}

inline bool SetAttributes(const std::filesystem::path& path, DWORD attributes) {
  return SetFileAttributesW(path.c_str(), attributes) != 0;
}

}  // namespace zalvero::testing

#endif
