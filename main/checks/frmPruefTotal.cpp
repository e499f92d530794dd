#include "main/checks/frmPruefTotal.h"

namespace zalvero {

frmPruefTotal::frmPruefTotal(MainContext& main) : CheckWindow(main, Kind::kTotal) {}

}  // namespace zalvero
