/*
 * Registers two openers; each builds its check window on the stack and runs it modally until it
 * closes.
 */
#include "main/checks/CheckWindows.h"

#include "main/checks/frmPruefTotal.h"
#include "main/checks/frmPruefen.h"

namespace zalvero {

void RegisterCheckWindows(WindowOpeners& openers) {
  openers.check = [](MainContext& main) {
    frmPruefen window(main);
    window.exec();
  };
  openers.total_check = [](MainContext& main) {
    frmPruefTotal window(main);
    window.exec();
  };
}

}  // namespace zalvero
