/*
 * Installs openers for the HTML and CSV save dialogs; each opener builds its dialog on the given
 * main context and runs it modally until closed.
 */
#include "main/export/ExportWindows.h"

#include "main/export/frmCsvSave.h"
#include "main/export/frmHtmlSave.h"

namespace zalvero {

void RegisterExportWindows(WindowOpeners& openers) {
  openers.html_save = [](MainContext& main) {
    frmHtmlSave window(main);
    window.exec();
  };
  openers.csv_save = [](MainContext& main) {
    frmCsvSave window(main);
    window.exec();
  };
}

}  // namespace zalvero
