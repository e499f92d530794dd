#pragma once

#include <filesystem>
#include <functional>

#include <QString>

class QPushButton;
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

// What an "Anzeigen" button opens: exactly the file its window saved last, under the name it was
// saved with, whatever the box shows now. The button is enabled exactly while there is such a file.
class ShownFile {
 public:
  // Starts with none: the button is disabled.
  explicit ShownFile(QPushButton* button);

  // After every save: the file written; none after a refused or failed save. "Nein" to replacing
  // another file keeps the one saved before.
  void Saved(SaveResult result, const QString& folder, const QString& name);
  // What the window would save changed: the file saved before is not it any more.
  void Forget();
  // "Anzeigen" off until the next save, though what was written still holds what the window
  // holds, as when only the marks of a grid changed.
  void Withdraw();
  // The Click of "Anzeigen": the file to the desktop, then none until the next save.
  void Show(Platform& platform, QWidget* owner);
  // Whether what the window holds now was written since it last changed: a window asks before
  // it closes over anything else.
  bool Current() const { return current_; }

 private:
  QPushButton* button_;
  QString path_;
  bool current_ = false;
};

// The shell "open" of a file or folder, and of a web or mail address; when the desktop cannot
// open it, a message says so. True when it was handed over.
bool OpenOnDesktop(Platform& platform, QWidget* owner, const QString& path);
bool OpenAddressOnDesktop(Platform& platform, QWidget* owner, const QString& address);

inline constexpr const char* kUnsavedQuestion =
    "Die Tipps wurden noch nicht gespeichert. Trotzdem schließen?";

// Asked before a window closes over tips or results not saved; true when it may close. `unsaved`
// false closes at once without a word.
bool MayClose(Platform& platform, QWidget* window, bool unsaved);

// The title of every box about a file: "Datei: " and the name in lower case.
QString FileBoxTitle(const QString& name);

}  // namespace zalvero
