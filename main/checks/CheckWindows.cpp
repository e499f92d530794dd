#include "main/checks/CheckWindows.h"

namespace zalvero {

void RegisterCheckWindows(WindowOpeners&) {}

}  // namespace zalvero
