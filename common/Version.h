#pragma once

namespace zalvero {

// Fixed in the program; captions, the splash, the about box and file footers all use these.
inline constexpr const char* kProductName = "Zalvero";
inline constexpr const char* kVersion = "7.70";
inline constexpr const char* kEdition = "Kestrum";
// The maker's line: under the product name in the splash and the about box, and the last line of
// the files the main program writes. UTF-8 like every text of the logic.
inline constexpr const char* kCopyrightLine = "© 2026 Zalvero-Entwicklung";

}  // namespace zalvero
