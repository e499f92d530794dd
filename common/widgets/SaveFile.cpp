/*
 * Runs the suite's saves and opens their results on the desktop. SaveTypedFile checks the typed
 * name, asks before replacing a file, creates the folder and calls the caller's writer, then
 * returns a SaveResult. The window hands that result to ShownFile::Saved, which keeps the last
 * written path and whether it still matches the window, and enables the button only while a path
 * is held. Show passes that path to OpenOnDesktop and then withdraws it. Every failure reaches the
 * user through Platform message boxes titled by FileBoxTitle.
 */
#include "common/widgets/SaveFile.h"

#include <system_error>

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QToolTip>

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
  // A name that IsPlainFileName rejects is refused before any path is built, so nothing is asked
  // and nothing is written.
  if (!IsPlainFileName(name.toStdString())) {
    platform.ShowError(owner, kNotPlain, FileBoxTitle(name));
    return SaveResult::kRefused;
  }
  const std::filesystem::path target = ToFilePath(folder) / ToFilePath(name);
  // Only an existing file prompts. Answering No leaves it untouched and returns kDeclined, which
  // ShownFile::Saved ignores.
  if (FileExists(target) &&
      !platform.AskYesNo(owner, "Die Datei existiert schon! Überschreiben?", FileBoxTitle(name)))
    return SaveResult::kDeclined;

  // Errors from creating the folder are discarded; the result depends only on what `write`
  // returns.
  std::error_code ignored;
  std::filesystem::create_directories(ToFilePath(folder), ignored);
  if (!write(target)) {
    platform.ShowError(owner, "Die Datei konnte nicht gespeichert werden!", FileBoxTitle(name));
    return SaveResult::kFailed;
  }
  return SaveResult::kWritten;
}

ShownFile::ShownFile(QPushButton* button) : button_(button) { button_->setEnabled(false); }

void ShownFile::Saved(SaveResult result, const QString& folder, const QString& name) {
  // Declining to replace another file leaves the earlier path, the button and the current flag as
  // they were.
  if (result == SaveResult::kDeclined) return;
  if (result == SaveResult::kWritten) {
    path_ = QDir(folder).filePath(name);
    current_ = true;
    button_->setEnabled(true);
    // Where the file went, told where the user looks next: at "Anzeigen".
    const QString shown = QDir::toNativeSeparators(path_);
    button_->setToolTip(QStringLiteral("Öffnet ") + shown);
    button_->setAccessibleDescription(QStringLiteral("Gespeichert als ") + shown);
    // The balloon appears only for a visible button, just below its lower left corner, and stays
    // 6000 ms.
    if (button_->isVisible())
      QToolTip::showText(button_->mapToGlobal(QPoint(0, button_->height())),
                         QStringLiteral("Gespeichert als ") + shown, button_, QRect(), 6000);
  } else {
    Forget();
  }
}

void ShownFile::Forget() {
  current_ = false;
  Withdraw();
}

// Unlike Forget, this keeps current_, so the window's close check still counts the last save as up
// to date.
void ShownFile::Withdraw() {
  path_.clear();
  button_->setEnabled(false);
  button_->setToolTip(QString());
  button_->setAccessibleDescription(QString());
}

bool MayClose(Platform& platform, QWidget* window, bool unsaved) {
  return !unsaved ||
         platform.AskYesNo(window, QString::fromUtf8(kUnsavedQuestion), window->windowTitle());
}

void ShownFile::Show(Platform& platform, QWidget* owner) {
  if (path_.isEmpty()) return;
  OpenOnDesktop(platform, owner, path_);
  // Whether or not the desktop took the file, the button stays off until the next save.
  Withdraw();
}

bool OpenOnDesktop(Platform& platform, QWidget* owner, const QString& path) {
  const QFileInfo file(path);
  // A file deleted meanwhile would give the desktop nothing to show, and often no word about it.
  if (file.exists() && platform.OpenPath(owner, path)) return true;
  // A trailing slash counts as a folder even when nothing exists there, so a vanished folder still
  // gets the folder message.
  const bool folder = path.endsWith('/') || file.isDir();
  platform.ShowError(owner,
                     folder ? QStringLiteral("Der Ordner konnte nicht geöffnet werden!")
                            : QStringLiteral("Die Datei konnte nicht geöffnet werden!"),
                     folder ? QStringLiteral("Ordner: ") + QDir::toNativeSeparators(path)
                            : FileBoxTitle(file.fileName()));
  return false;
}

bool OpenAddressOnDesktop(Platform& platform, QWidget* owner, const QString& address) {
  if (platform.OpenAddress(owner, address)) return true;
  platform.ShowError(owner, QStringLiteral("Die Adresse konnte nicht geöffnet werden!"), address);
  return false;
}

}  // namespace zalvero
