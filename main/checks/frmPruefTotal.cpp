#include "main/checks/frmPruefTotal.h"

namespace zalvero {

frmPruefTotal::frmPruefTotal(frmHaupt& main) : CheckWindow(main, Kind::kTotal) {}

}  // namespace zalvero
