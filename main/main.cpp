#include <QApplication>

#include "common/widgets/Application.h"
#include "common/widgets/QtPlatform.h"
#include "main/data/ProgramTables.h"
#include "main/mainwindow/frmHaupt.h"
#include "main/mainwindow/frmStart.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zalvero::SetUpApplication(app);
  zalvero::QtPlatform platform;
  zalvero::ProgramTables tables;

  zalvero::frmStart splash;
  splash.ShowAndPaint();
  zalvero::frmHaupt window(platform, tables, &splash);
  if (!window.StartUp()) return 0;
  window.show();
  return app.exec();
}
