#pragma once

namespace zalvero {

// Fixed in the program; captions, the splash, the about box and file footers all use these.
inline constexpr const char* kProductName = "Zalvero";
inline constexpr const char* kVersion = "7.70";
inline constexpr const char* kEdition = "Kestrum";

}  // namespace zalvero
