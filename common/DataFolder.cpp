#include "common/DataFolder.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "common/TextFile.h"

#ifdef _WIN32
#include <fstream>
#else
#include <sys/stat.h>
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

// Made with its mode at once, so the folder is never open to others, not even for a moment.
bool MakeOneFolder(const fs::path& folder) {
  std::error_code ec;
#ifdef _WIN32
  fs::create_directory(folder, ec);
#else
  ::mkdir(folder.c_str(), S_IRWXU);
#endif
  return fs::is_directory(folder, ec);
}

// Makes the folder and those above it that are missing, only below a folder open to writing.
bool MakeFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  std::vector<fs::path> missing;
  fs::path existing = folder;
  while (!Exists(existing) && existing.has_relative_path()) {
    missing.push_back(existing);
    existing = existing.parent_path();
  }
  if (!IsWritableFolder(existing)) return false;
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    if (!MakeOneFolder(*it)) return false;
  return true;
}

// The path's last components, ignoring a trailing separator.
std::vector<fs::path> Components(const fs::path& path) {
  std::vector<fs::path> parts;
  for (const fs::path& part : path.lexically_normal())
    if (!part.empty()) parts.push_back(part);
  return parts;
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

fs::path UserDataFolder(const fs::path& home, std::string_view xdg_data_home) {
  const fs::path xdg(xdg_data_home);
  const fs::path base = xdg.is_absolute() ? xdg : home / ".local/share";
  return base / "Zalvero";
}

bool IsInstalledLayout(const FolderPlaces& places) {
  const std::vector<fs::path> programs = Components(places.program_folder);
  const std::vector<fs::path> tail = Components(places.installed_programs);
  if (tail.empty() || tail.size() > programs.size()) return false;
  if (places.installed_programs.is_absolute()
          ? tail != programs
          : !std::equal(tail.rbegin(), tail.rend(), programs.rbegin()))
    return false;
  std::error_code ec;
  return fs::is_directory(places.installed_data, ec);
}

AppFolderChoice ChooseAppFolder(const FolderPlaces& places, const ShippedVersions& once_shipped) {
  if (!IsInstalledLayout(places)) return Ready(places.program_folder);
  std::error_code ec;
  if (places.home_folder.empty() || !fs::is_directory(places.home_folder, ec))
    return Failed(Failure::kNoHomeFolder, places.data_folder);
  return FillDataFolder(places.installed_data, places.data_folder, once_shipped);
}

AppFolderChoice FillDataFolder(const fs::path& installed_data, const fs::path& data_folder,
                               const ShippedVersions& once_shipped) {
  std::error_code ec;
  if (!fs::is_directory(installed_data, ec)) return Failed(Failure::kNoShippedData, installed_data);
  if (!MakeFolder(data_folder)) return Failed(Failure::kNoDataFolder, data_folder);
  fs::recursive_directory_iterator entry(installed_data, ec);
  for (; !ec && entry != fs::recursive_directory_iterator(); entry.increment(ec)) {
    const fs::path relative = entry->path().lexically_relative(installed_data);
    const fs::path target = data_folder / relative;
    if (entry->is_directory(ec)) {
      if (!MakeFolder(target)) return Failed(Failure::kIncomplete, target);
      continue;
    }
    const bool present = Exists(target);
    if (present && !once_shipped.Lists(relative)) continue;
    const auto bytes = ReadBytes(entry->path());
    if (!bytes) return Failed(Failure::kNoShippedData, entry->path());
    if (present) {
      // Only an ordinary file the user never changed gives way to this version.
      std::error_code type_ec;
      if (!fs::is_regular_file(fs::symlink_status(target, type_ec))) continue;
      const auto kept = ReadBytes(target);
      if (!kept || *kept == *bytes || !once_shipped.Shipped(relative, *kept)) continue;
      // The old version still serves where it cannot be replaced (a read-only file).
      ReplaceFile(target, *bytes);
      continue;
    }
    // Another program of the suite, started at the same moment, may have put it there first.
    if (!ReplaceFile(target, *bytes) && !Exists(target))
      return Failed(Failure::kIncomplete, target);
  }
  if (ec) return Failed(Failure::kNoShippedData, installed_data);
  return Ready(data_folder);
}

}  // namespace zalvero
