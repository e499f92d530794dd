#pragma once

#include <QIcon>

namespace zalvero {

// The suite's program icon, a small lottery ticket, in 16, 32, 48 and 64 pixels.
QIcon ProgramIcon();

}  // namespace zalvero
