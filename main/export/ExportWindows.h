#pragma once

#include "main/context/MainContext.h"

namespace zalvero {

// Hands the HTML and CSV export windows to the main window.
void RegisterExportWindows(WindowOpeners& openers);

}  // namespace zalvero
