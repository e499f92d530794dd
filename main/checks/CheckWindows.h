#pragma once

#include "main/context/MainContext.h"

namespace zalvero {

// Hands the single and total check windows to the main window.
void RegisterCheckWindows(WindowOpeners& openers);

}  // namespace zalvero
