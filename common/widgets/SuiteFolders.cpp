/*
 * Works out the folders a running program uses. Places gathers the candidates from the program's
 * own location, the home folder and the platform's data location. ChooseAppFolder decides the
 * AppFolder against the compiled-in shipped versions, and FindSuiteFolders turns that outcome into
 * SuiteFolders or into a German message built by Message. The shipped folder is the installed data
 * only in an installed layout; otherwise it is the AppFolder itself. FindSuiteFoldersOrShowError
 * shows the message in a box that has no owner window.
 */
#include "common/widgets/SuiteFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>

#include "common/DataFolder.h"
#include "common/widgets/FilePaths.h"

namespace zalvero {

namespace {

// The build sets where an installed suite keeps its shipped data, relative to the programs.
#ifndef ZALVERO_INSTALLED_DATA
#define ZALVERO_INSTALLED_DATA "../../share/zalvero"
#endif
#ifndef ZALVERO_INSTALLED_PROGRAMS
// Unlike the installed data path, this one stays relative and is not joined to the program folder
// here.
#define ZALVERO_INSTALLED_PROGRAMS "libexec/zalvero"
#endif

constexpr char kShippedVersions[] =
#include "ShippedVersions.inc"
    ;

FolderPlaces Places() {
  const QString programs = QCoreApplication::applicationDirPath();
  // Qt takes the root folder for a missing home, which is nobody's to write into.
  QString home = QDir::homePath();
#ifndef Q_OS_WIN
  // An empty HOME makes home empty, so home_folder below becomes an empty path rather than Qt's
  // fallback.
  if (qEnvironmentVariableIsEmpty("HOME")) home.clear();
#endif
  FolderPlaces places;
  places.program_folder = ToFilePath(programs);
  places.installed_data =
      ToFilePath(QDir::cleanPath(QDir(programs).filePath(QStringLiteral(ZALVERO_INSTALLED_DATA))));
  places.installed_programs = ToFilePath(QStringLiteral(ZALVERO_INSTALLED_PROGRAMS));
  places.home_folder = home.isEmpty() ? std::filesystem::path() : ToFilePath(home);
#ifdef Q_OS_WIN
  // %APPDATA%\Zalvero, which roams with the user; Qt's generic data location is the Local
  // folder, which stays on one computer.
  QString app_data = qEnvironmentVariable("APPDATA");
  // Without APPDATA, Qt's generic data location is used, still with Zalvero appended.
  if (app_data.isEmpty())
    app_data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  places.data_folder =
      ToFilePath(QDir::cleanPath(QDir::fromNativeSeparators(app_data) + "/Zalvero"));
#else
  // Qt 6.4 takes a relative XDG_DATA_HOME as it is; the XDG rules ignore it.
  places.data_folder = UserDataFolder(ToFilePath(home), qgetenv("XDG_DATA_HOME").toStdString());
#endif
  return places;
}

QString Native(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(FromFilePath(path));
}

QString Message(const FolderPlaces& places, const AppFolderChoice& choice) {
  using Failure = AppFolderChoice::Failure;
  const QString data = Native(places.data_folder);
  switch (choice.failure) {
    case Failure::kIncomplete:
      return QStringLiteral("Im Datenordner %1 konnte %2 nicht angelegt werden!")
          .arg(data, Native(choice.failed.lexically_relative(places.data_folder)));
    case Failure::kNoShippedData:
      return QStringLiteral("Der Datenordner %1 konnte nicht angelegt werden: %2 ist nicht lesbar!")
          .arg(data, Native(choice.failed));
    case Failure::kNoHomeFolder:
      return QStringLiteral(
                 "Der Datenordner %1 konnte nicht angelegt werden: Der persönliche Ordner (HOME) "
                 "fehlt!")
          .arg(data);
    default:
      return QStringLiteral("Der Datenordner %1 konnte nicht angelegt werden!").arg(data);
  }
}

}  // namespace

std::optional<SuiteFolders> FindSuiteFolders(QString* error) {
  const FolderPlaces places = Places();
  // The version list compiled in from ShippedVersions.inc is parsed again on every call.
  const AppFolderChoice choice = ChooseAppFolder(places, ShippedVersions::Parse(kShippedVersions));
  if (choice.failure != AppFolderChoice::Failure::kNone) {
    // A null `error` still gets nullopt, just without the message.
    if (error != nullptr) *error = Message(places, choice);
    return std::nullopt;
  }
  const QString app = FromFilePath(choice.app_folder);
  // The shipped entry is the installed data folder only when IsInstalledLayout holds; a portable
  // suite reads its shipped data from the AppFolder.
  return SuiteFolders{QCoreApplication::applicationDirPath(), app,
                      IsInstalledLayout(places) ? FromFilePath(places.installed_data) : app};
}

std::optional<SuiteFolders> FindSuiteFoldersOrShowError() {
  QString error;
  auto folders = FindSuiteFolders(&error);
  if (!folders) {
    // The box has no owner window and carries the suite's name as its title.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zalvero"), error, QMessageBox::Ok);
    box.exec();
  }
  return folders;
}

}  // namespace zalvero
