#pragma once

#include <filesystem>

namespace zalvero {

// The draw file whose presence makes a folder one that holds the suite's data.
inline constexpr char kDrawFileMarker[] = "Samstag.txt";

// Writable for this program and not marked read-only: the suite leaves a read-only folder alone,
// even where root could write into it.
bool IsWritableFolder(const std::filesystem::path& folder);

// Where the AppFolder may be: the folder of the running program, the shipped data of an installed
// suite and the user's own data folder inside the home folder.
struct FolderPlaces {
  std::filesystem::path program_folder;
  std::filesystem::path installed_data;
  std::filesystem::path data_folder;
  // Must exist: without a home folder nothing is written anywhere.
  std::filesystem::path home_folder;
};

struct AppFolderChoice {
  enum class Failure {
    kNone,
    kNoHomeFolder,   // there is none, so no data folder either: `failed` is where it would be
    kNoDataFolder,   // `failed` could not be made
    kIncomplete,     // `failed`, a file or folder inside the data folder, could not be made
    kNoShippedData,  // the data folder lacks the draw files and `failed` holds no shipped data
  };
  std::filesystem::path app_folder;
  Failure failure = Failure::kNone;
  std::filesystem::path failed;
};

// The program's own folder when it is writable and holds the draw files (the build tree, a portable
// copy, a Windows folder): nothing else is touched then. Otherwise the data folder, created when
// missing and completed from the installed data by FillDataFolder. All programs of the suite decide
// alike, so they share one folder.
AppFolderChoice ChooseAppFolder(const FolderPlaces& places);

// Copies every file and folder of `installed_data` that `data_folder` lacks and never replaces one
// it has: those are the user's draws, lists and settings. Each file is written beside its place
// and renamed into it, so a copy cut short leaves only whole files and the next call completes it.
// The returned choice names the data folder, or what failed.
AppFolderChoice FillDataFolder(const std::filesystem::path& installed_data,
                               const std::filesystem::path& data_folder);

}  // namespace zalvero
