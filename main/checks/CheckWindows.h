#pragma once

#include "main/mainwindow/frmHaupt.h"

namespace zalvero {

// Hands the single and total check windows to the main window.
void RegisterCheckWindows(WindowOpeners& openers);

}  // namespace zalvero
