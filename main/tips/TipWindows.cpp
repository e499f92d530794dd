#include "main/tips/TipWindows.h"

namespace zalvero {

void RegisterTipWindows(WindowOpeners&) {}

}  // namespace zalvero
