#pragma once

#include "main/context/MainContext.h"

namespace zalvero {

// Hands the normal, minimal, system and favourites windows to the main window.
void RegisterTipWindows(WindowOpeners& openers);

}  // namespace zalvero
