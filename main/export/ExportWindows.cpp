#include "main/export/ExportWindows.h"

namespace zalvero {

void RegisterExportWindows(WindowOpeners&) {}

}  // namespace zalvero
