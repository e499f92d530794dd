#include "main/mainwindow/DrawWindows.h"

namespace zalvero {

void RegisterDrawWindows(WindowOpeners&) {}

}  // namespace zalvero
