/*
 * Builds the total check from the shared window and total options.
 */
#include "main/checks/frmPruefTotal.h"

namespace zalvero {

frmPruefTotal::frmPruefTotal(MainContext& main) : CheckWindow(main, kTotalCheckOptions) {}

}  // namespace zalvero
