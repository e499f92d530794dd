#pragma once

#include <optional>

#include <QString>

namespace zalvero {

// The two folders of a running program: where the programs of the suite are, to start one another,
// and the AppFolder that holds the data they share.
struct SuiteFolders {
  QString programs;
  QString app;
  // The data as this version ships it: share/zalvero of an installed suite, read-only and always
  // current (the help page opens from here); the AppFolder of a portable one.
  QString shipped;
};

// The AppFolder as all eight programs decide it (common/DataFolder.h): the program's own folder,
// unless the programs are installed (<prefix>/libexec/zalvero beside <prefix>/share/zalvero); then
// the user's data folder (on Linux ~/.local/share/Zalvero), created and brought up to date from the
// installed data. Nothing, and the German message in `error`, when the data folder cannot be made;
// nothing has been written elsewhere then.
std::optional<SuiteFolders> FindSuiteFolders(QString* error);

// The same for a program with windows: the message is shown in a box.
std::optional<SuiteFolders> FindSuiteFoldersOrShowError();

}  // namespace zalvero
