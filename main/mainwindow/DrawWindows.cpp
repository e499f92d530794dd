#include "main/mainwindow/DrawWindows.h"

#include "main/mainwindow/frmDownload.h"
#include "main/mainwindow/frmZhgEin.h"

namespace zalvero {

void RegisterDrawWindows(WindowOpeners& openers) {
  openers.draw_entry = [](frmHaupt& main) { frmZhgEin::Open(main); };
  openers.download = [](frmHaupt& main) {
    frmDownload dialog(main.GetPlatform(), &main);
    dialog.exec();
  };
}

}  // namespace zalvero
