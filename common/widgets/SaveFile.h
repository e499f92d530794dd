#pragma once

#include <filesystem>
#include <functional>

#include <QString>

class QWidget;

namespace zalvero {

class Platform;

// What became of a save.
enum class SaveResult { kWritten, kDeclined, kRefused, kFailed };

// Every save of the suite goes through here: the name typed into the window's box stays a plain
// name inside `folder` (anything else is refused with a message), an existing file is replaced
// only after "Die Datei existiert schon! Überschreiben?", a missing folder is created, and a write
// that fails says so — it never looks like success. `write` gets the full path and reports
// whether it wrote the whole file.
SaveResult SaveTypedFile(Platform& platform, QWidget* owner, const QString& folder,
                         const QString& name,
                         const std::function<bool(const std::filesystem::path&)>& write);

// The Click of every "Anzeigen": the shell "open" of `folder`/`name`, the file saved under the
// name in the window's box. The name may have been edited since the save; one that would leave
// `folder` is refused with the message a save gives, and nothing opens. True when the file was
// handed to the desktop.
bool ShowSavedFile(Platform& platform, QWidget* owner, const QString& folder, const QString& name);

// The title of every box about a file: "Datei: " and the name in lower case.
QString FileBoxTitle(const QString& name);

}  // namespace zalvero
