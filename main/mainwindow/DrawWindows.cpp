#include "main/mainwindow/DrawWindows.h"

#include "main/mainwindow/frmDownload.h"
#include "main/mainwindow/frmZhgEin.h"

namespace zalvero {

void RegisterDrawWindows(WindowOpeners& openers) {
  openers.draw_entry = [](MainContext& main) { frmZhgEin::Open(main); };
  openers.download = [](MainContext& main) {
    frmDownload dialog(main.GetPlatform(), main.Owner());
    dialog.exec();
    // The user may have replaced the file meanwhile.
    main.ReloadDrawFile();
  };
}

}  // namespace zalvero
