#pragma once

#include "main/mainwindow/frmHaupt.h"

namespace zalvero {

// Hands the draw entry and download dialogs to the main window.
void RegisterDrawWindows(WindowOpeners& openers);

}  // namespace zalvero
