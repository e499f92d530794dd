#include "common/widgets/SaveFile.h"

#include <system_error>

#include <QDir>

#include "common/FileNames.h"
#include "common/Tools.h"
#include "common/widgets/FilePaths.h"
#include "common/widgets/Platform.h"

namespace zalvero {

namespace {

constexpr const char* kNotPlain =
    "Der Dateiname darf weder einen Pfad noch ein Laufwerk enthalten!";

}  // namespace

QString FileBoxTitle(const QString& name) { return "Datei: " + name.toLower(); }

SaveResult SaveTypedFile(Platform& platform, QWidget* owner, const QString& folder,
                         const QString& name,
                         const std::function<bool(const std::filesystem::path&)>& write) {
  if (!IsPlainFileName(name.toStdString())) {
    platform.ShowError(owner, kNotPlain, FileBoxTitle(name));
    return SaveResult::kRefused;
  }
  const std::filesystem::path target = ToFilePath(folder) / ToFilePath(name);
  if (FileExists(target) &&
      !platform.AskYesNo(owner, "Die Datei existiert schon! Überschreiben?", FileBoxTitle(name)))
    return SaveResult::kDeclined;

  std::error_code ignored;
  std::filesystem::create_directories(ToFilePath(folder), ignored);
  if (!write(target)) {
    platform.ShowError(owner, "Die Datei konnte nicht gespeichert werden!", FileBoxTitle(name));
    return SaveResult::kFailed;
  }
  return SaveResult::kWritten;
}

bool ShowSavedFile(Platform& platform, QWidget* owner, const QString& folder, const QString& name) {
  if (!IsPlainFileName(name.toStdString())) {
    platform.ShowError(owner, kNotPlain, FileBoxTitle(name));
    return false;
  }
  platform.OpenPath(owner, QDir(folder).filePath(name));
  return true;
}

}  // namespace zalvero
