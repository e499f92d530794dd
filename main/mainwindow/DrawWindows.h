#pragma once

#include "main/context/MainContext.h"

namespace zalvero {

// Hands the draw entry and download dialogs to the main window.
void RegisterDrawWindows(WindowOpeners& openers);

}  // namespace zalvero
