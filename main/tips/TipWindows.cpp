/*
 * Fills the main window's openers with one function per tip window; each builds its dialog on the
 * stack and runs it modally with exec, so the window is destroyed as soon as it closes.
 */
#include "main/tips/TipWindows.h"

#include "main/tips/frmFavoriten.h"
#include "main/tips/frmMinimal.h"
#include "main/tips/frmNormal.h"
#include "main/tips/frmSystem.h"

namespace zalvero {

void RegisterTipWindows(WindowOpeners& openers) {
  openers.normal = [](MainContext& main) {
    frmNormal window(main);
    window.exec();
  };
  openers.minimal = [](MainContext& main) {
    frmMinimal window(main);
    window.exec();
  };
  openers.system = [](MainContext& main) {
    frmSystem window(main);
    window.exec();
  };
  openers.favourites = [](MainContext& main) {
    frmFavoriten window(main);
    window.exec();
  };
}

}  // namespace zalvero
