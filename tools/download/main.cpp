#include <QApplication>
#include <QDate>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "common/widgets/Application.h"
#include "common/widgets/FilePaths.h"
#include "common/widgets/SuiteFolders.h"
#include "tools/download/frmHaupt.h"

namespace {

zalvero::Date Today() {
  const QDate today = QDate::currentDate();
  return {today.day(), today.month(), today.year()};
}

// Download --update: the same update without a window, for a scheduler. The result lines go to
// the standard output, a failure to the error output with exit code 1.
int UpdateWithoutWindow(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QString error;
  const auto folders = zalvero::FindSuiteFolders(&error);
  if (!folders) {
    std::fprintf(stderr, "%s\n", error.toUtf8().constData());
    return 1;
  }
  zalvero::DrawUpdate update(zalvero::ToFilePath(folders->app), Today());
  int code = 1;
  QObject::connect(&update, &zalvero::DrawUpdate::Finished, &app,
                   [&](const zalvero::UpdateReport& report) {
                     for (const std::string& line : report.lines)
                       std::fprintf(report.ok ? stdout : stderr, "%s\n", line.c_str());
                     code = report.ok ? 0 : 1;
                     QCoreApplication::exit(code);
                   });
  QTimer::singleShot(0, &update, &zalvero::DrawUpdate::Start);
  app.exec();
  return code;
}

constexpr zalvero::CommandLineHelp kHelp{
    "Aufruf: Download [--update | --help | --version]\n"
    "Lädt das Ziehungsarchiv und ergänzt Samstag.txt und Mittwoch.txt im Datenordner.\n"
    "  --update    ohne Fenster: Ergebniszeilen auf der Standardausgabe; bei einem Fehler\n"
    "              die Meldung auf der Fehlerausgabe und Rückgabewert 1\n"
    "  --help      diese Hilfe\n"
    "  --version   die Version\n"};

}  // namespace

int main(int argc, char* argv[]) {
  if (const auto code = zalvero::AnswerCommandLine(argc, argv, kHelp)) return *code;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--update") == 0) return UpdateWithoutWindow(argc, argv);
  zalvero::RequireGraphicalSession();
  zalvero::SuiteApplication app(argc, argv);
  zalvero::SetUpApplication(app, zalvero::IconMark::kArrowDown);
  const auto folders = zalvero::FindSuiteFoldersOrShowError();
  if (!folders) return 1;
  zalvero::frmHaupt window(zalvero::ToFilePath(folders->app), Today());
  window.show();
  QTimer::singleShot(0, &window, &zalvero::frmHaupt::StartUpdate);
  return app.exec();
}
