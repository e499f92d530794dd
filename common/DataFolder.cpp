#include "common/DataFolder.h"

#include <system_error>

#include "common/TextFile.h"

#ifdef _WIN32
#include <fstream>
#else
#include <unistd.h>
#endif

namespace zalvero {

namespace fs = std::filesystem;

namespace {

using Failure = AppFolderChoice::Failure;

AppFolderChoice Ready(const fs::path& folder) { return {folder, Failure::kNone, {}}; }
AppFolderChoice Failed(Failure failure, const fs::path& what) { return {{}, failure, what}; }

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Makes the folder and those above it that are missing, only below a folder open to writing.
bool MakeFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  fs::path existing = folder;
  while (!Exists(existing) && existing.has_relative_path()) existing = existing.parent_path();
  if (!IsWritableFolder(existing)) return false;
  fs::create_directories(folder, ec);
  return fs::is_directory(folder, ec);
}

}  // namespace

bool IsWritableFolder(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (!fs::is_directory(status)) return false;
#ifdef _WIN32
  // Windows ignores the read-only flag of a folder and guards it by rights: only a try tells.
  const fs::path probe = folder / ".zalvero-probe.tmp~";
  if (!std::ofstream(probe, std::ios::binary)) return false;
  fs::remove(probe, ec);
  return true;
#else
  if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) return false;
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}

AppFolderChoice ChooseAppFolder(const FolderPlaces& places) {
  std::error_code ec;
  if (fs::is_regular_file(places.program_folder / kDrawFileMarker, ec) &&
      IsWritableFolder(places.program_folder))
    return Ready(places.program_folder);
  if (places.home_folder.empty() || !fs::is_directory(places.home_folder, ec))
    return Failed(Failure::kNoHomeFolder, places.data_folder);
  if (!fs::is_directory(places.installed_data, ec)) {
    // Nothing to complete it from, but a folder the user already has still serves.
    if (fs::is_regular_file(places.data_folder / kDrawFileMarker, ec))
      return Ready(places.data_folder);
    return Failed(Failure::kNoShippedData, places.installed_data);
  }
  return FillDataFolder(places.installed_data, places.data_folder);
}

AppFolderChoice FillDataFolder(const fs::path& installed_data, const fs::path& data_folder) {
  std::error_code ec;
  if (!fs::is_directory(installed_data, ec)) return Failed(Failure::kNoShippedData, installed_data);
  if (!MakeFolder(data_folder)) return Failed(Failure::kNoDataFolder, data_folder);
  fs::recursive_directory_iterator entry(installed_data, ec);
  for (; !ec && entry != fs::recursive_directory_iterator(); entry.increment(ec)) {
    const fs::path target = data_folder / entry->path().lexically_relative(installed_data);
    if (entry->is_directory(ec)) {
      if (!MakeFolder(target)) return Failed(Failure::kIncomplete, target);
      continue;
    }
    if (Exists(target)) continue;
    const auto bytes = ReadBytes(entry->path());
    if (!bytes) return Failed(Failure::kNoShippedData, entry->path());
    // Another program of the suite, started at the same moment, may have put it there first.
    if (!ReplaceFile(target, *bytes) && !Exists(target))
      return Failed(Failure::kIncomplete, target);
  }
  if (ec) return Failed(Failure::kNoShippedData, installed_data);
  return Ready(data_folder);
}

}  // namespace zalvero
