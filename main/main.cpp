/*
 * Starts the program in a fixed order: command-line answers come before any window, then a
 * graphical session, the application object and the data folders are required before the platform
 * and tables exist. The splash is painted before the main window is built and is handed to it, and
 * the four Register calls fill the window's openers before StartUp runs. Only a successful StartUp
 * reaches the event loop.
 */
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

namespace {

constexpr zalvero::CommandLineHelp kHelp{
    "Aufruf: zalvero [--help | --version]\n"
    "Zalvero, Statistik und Tipps für Lotto 6 aus 49: Ziehungen, Statistiken, Favoriten,\n"
    "Normal-, Minimal- und Systemtipps, Prüfen, HTML- und CSV-Export.\n"
    "Die Daten liegen im Datenordner ~/.local/share/Zalvero (installiert) oder im\n"
    "Programmordner (portabel). Mehr in zalvero(1) und im Menü Info -> Information.\n"
    "  --help      diese Hilfe\n"
    "  --version   die Version\n"};

}  // namespace

int main(int argc, char* argv[]) {
  // --help or --version yield an exit code here, so no application object is ever created for
  // them.
  if (const auto code = zalvero::AnswerCommandLine(argc, argv, kHelp)) return *code;
  zalvero::RequireGraphicalSession();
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
  // A false StartUp ends the program with 0, not with an error code.
  if (!window.StartUp()) return 0;
  window.show();
  return app.exec();
}
