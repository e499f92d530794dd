#pragma once

#include <QString>

namespace zalvero {

// The splash and the about box show the same line, so it is kept once.
inline QString CopyrightLine() { return QStringLiteral("© 2026 Zalvero-Entwicklung"); }

}  // namespace zalvero
