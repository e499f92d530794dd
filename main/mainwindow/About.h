#pragma once

namespace zalvero {

// The maker's line under the product name, shown by the splash and the about box alike. UTF-8,
// so plain C++ writers can put it in their file footers too.
inline constexpr const char* kCopyrightLine = "© 2026 Zalvero-Entwicklung";

}  // namespace zalvero
