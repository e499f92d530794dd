#pragma once

#include <cstdint>

#include <QString>

#include "common/Date.h"

class QWidget;

namespace zalvero {

// Everything that touches the desktop passes through here, so window tests can put a recording
// double in its place and no test ever shows a real box, opens a browser or starts a program.
class Platform {
 public:
  virtual ~Platform() = default;

  // Message boxes with the German standard buttons; the texts come from the callers.
  virtual void ShowError(QWidget* owner, const QString& text, const QString& title) = 0;
  virtual void ShowInformation(QWidget* owner, const QString& text, const QString& title) = 0;
  // True for "Ja".
  virtual bool AskYesNo(QWidget* owner, const QString& text, const QString& title) = 0;

  // The shell "open" of a file or folder, and of a web or mailto: address. False when the desktop
  // refused it.
  virtual bool OpenPath(QWidget* owner, const QString& path) = 0;
  virtual bool OpenAddress(QWidget* owner, const QString& address) = 0;

  // Starts a program of the suite from the folder of the programs by its plain name ("Ferunda") and
  // does not wait for it. False when the name is not plain or the start failed.
  virtual bool StartCompanion(const QString& program_name) = 0;

  // Calls nest: the cursor returns only when every "on" has had its "off".
  virtual void SetWaitCursor(bool on) = 0;

  // Where the data files of the suite live: the folder of the running program when it holds them,
  // else the user's data folder (SuiteFolders.h).
  virtual QString AppFolder() const = 0;
  // The data as this version ships it, where the help page is always current: share/zalvero of an
  // installed suite, else the AppFolder.
  virtual QString ShippedFolder() const { return AppFolder(); }
  virtual Date Today() const = 0;
  // The decimal separator of amounts, by the user's regional settings: the one source of it, so
  // every window shows amounts alike and tests pin it.
  virtual QString DecimalSeparator() const = 0;
  // A fresh seed for a window's random generator.
  virtual std::uint64_t RandomSeed() = 0;

  // Ends the program at once; the caller returns right after, as a double does not end anything.
  virtual void EndProgram() = 0;
};

// The wait cursor for the lifetime of the object, so an early return cannot leave it on.
class WaitCursor {
 public:
  explicit WaitCursor(Platform& platform) : platform_(platform) { platform_.SetWaitCursor(true); }
  ~WaitCursor() { platform_.SetWaitCursor(false); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  Platform& platform_;
};

}  // namespace zalvero
