/*
 * Builds the single check from the shared window and single options.
 */
#include "main/checks/frmPruefen.h"

namespace zalvero {

frmPruefen::frmPruefen(MainContext& main) : CheckWindow(main, kSingleCheckOptions) {}

}  // namespace zalvero
