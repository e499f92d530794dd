#include <QApplication>

#include "common/widgets/Application.h"
#include "common/widgets/QtPlatform.h"
#include "main/checks/CheckWindows.h"
#include "main/data/ProgramTables.h"
#include "main/export/ExportWindows.h"
#include "main/mainwindow/DrawWindows.h"
#include "main/mainwindow/frmHaupt.h"
#include "main/mainwindow/frmStart.h"
#include "main/tips/TipWindows.h"

int main(int argc, char* argv[]) {
  zalvero::SuiteApplication app(argc, argv);
  zalvero::SetUpApplication(app);
  const auto folders = zalvero::FindSuiteFoldersOrShowError();
  if (!folders) return 1;
  zalvero::QtPlatform platform(*folders);
  zalvero::ProgramTables tables;

  zalvero::frmStart splash;
  splash.ShowAndPaint();
  zalvero::frmHaupt window(platform, tables, &splash);
  zalvero::RegisterDrawWindows(window.Openers());
  zalvero::RegisterTipWindows(window.Openers());
  zalvero::RegisterCheckWindows(window.Openers());
  zalvero::RegisterExportWindows(window.Openers());
  if (!window.StartUp()) return 0;
  window.show();
  return app.exec();
}
