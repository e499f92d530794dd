#pragma once

#include <filesystem>
#include <string_view>

#include "common/ShippedVersions.h"

namespace zalvero {

// Writable for this program and not marked read-only: the suite leaves a read-only folder alone,
// even where root could write into it.
bool IsWritableFolder(const std::filesystem::path& folder);

// Where the AppFolder may be: the folder of the running program, the shipped data of an installed
// suite and the user's own data folder inside the home folder.
struct FolderPlaces {
  std::filesystem::path program_folder;
  std::filesystem::path installed_data;
  // The programs' folder of an installed suite below its prefix ("libexec/zalvero"), or absolute.
  std::filesystem::path installed_programs;
  std::filesystem::path data_folder;
  // Must exist: without a home folder nothing is written anywhere.
  std::filesystem::path home_folder;
};

// The user's data folder on Linux: $XDG_DATA_HOME/Zalvero, or ~/.local/share/Zalvero when that is
// unset or relative. A relative one would move the folder with the working directory, and the XDG
// rules call it invalid.
std::filesystem::path UserDataFolder(const std::filesystem::path& home,
                                     std::string_view xdg_data_home);

// The programs sit in <prefix>/libexec/zalvero beside the shipped data in <prefix>/share/zalvero.
bool IsInstalledLayout(const FolderPlaces& places);

struct AppFolderChoice {
  enum class Failure {
    kNone,
    kNoHomeFolder,   // there is none, so no data folder either: `failed` is where it would be
    kNoDataFolder,   // `failed` could not be made
    kIncomplete,     // `failed`, a file or folder inside the data folder, could not be made
    kNoShippedData,  // `failed`, in the shipped data, could not be read
  };
  std::filesystem::path app_folder;
  Failure failure = Failure::kNone;
  std::filesystem::path failed;
};

// The program's own folder, whatever it holds (the build tree, a portable copy, a Windows folder),
// unless the programs are installed: then the data folder, created when missing and brought up to
// date from the installed data by FillDataFolder. All programs of the suite decide alike, so they
// share one folder.
AppFolderChoice ChooseAppFolder(const FolderPlaces& places,
                                const ShippedVersions& once_shipped = {});

// Copies every file and folder of `installed_data` that `data_folder` lacks, and replaces a file it
// has only where that copy is a version the suite once shipped and differs from this one: whatever
// the user changed or added stays. Folders it makes are the user's alone (0700). Each file is
// written beside its place and renamed into it, so a copy cut short leaves only whole files and the
// next call completes it. The returned choice names the data folder, or what failed.
AppFolderChoice FillDataFolder(const std::filesystem::path& installed_data,
                               const std::filesystem::path& data_folder,
                               const ShippedVersions& once_shipped = {});

}  // namespace zalvero
