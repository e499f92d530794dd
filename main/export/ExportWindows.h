#pragma once

#include "main/mainwindow/frmHaupt.h"

namespace zalvero {

// Hands the HTML and CSV export windows to the main window.
void RegisterExportWindows(WindowOpeners& openers);

}  // namespace zalvero
