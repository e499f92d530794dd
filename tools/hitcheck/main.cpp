/*
 * Starts the hit-check tool: sets up the Qt application and platform, shows the main window with
 * its file picker open, and runs the event loop.
 */
#include <QApplication>

#include "common/widgets/Application.h"
#include "common/widgets/QtPlatform.h"
#include "tools/hitcheck/frmHaupt.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zalvero::SetUpApplication(app);
  zalvero::QtPlatform platform;
  zalvero::frmHaupt window(platform);
  window.StartUp();
  window.ShowAndOpen();
  return app.exec();
}
