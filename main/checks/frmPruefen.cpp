#include "main/checks/frmPruefen.h"

namespace zalvero {

frmPruefen::frmPruefen(frmHaupt& main) : CheckWindow(main, Kind::kSingle) {}

}  // namespace zalvero
