/*
 * Writes the 24 favourites into the settings file while keeping its other content. It reads the
 * whole file, or starts from empty content when the file does not exist, sets each key in memory,
 * and then replaces the file in a single write.
 */
#include "main/tips/FavouriteStore.h"

#include <optional>
#include <string>
#include <system_error>

#include "common/SettingsFile.h"
#include "common/TextFile.h"

namespace zalvero {

bool StoreFavourites(const std::filesystem::path& settings_file, const FavouriteList& favourites) {
  std::optional<std::string> content = ReadBytes(settings_file);
  if (!content) {
    std::error_code error;
    // A missing file is the only unreadable case that is fine, because there are no other settings
    // to lose; any other failure returns false before anything is written.
    if (std::filesystem::status(settings_file, error).type() !=
        std::filesystem::file_type::not_found)
      return false;
    content.emplace();
  }
  // Key k takes list entry k − 1, so "Zahl1" holds favourites[0] and "Zahl24" holds
  // favourites[23].
  for (int k = 1; k <= kFavouriteCount; ++k)
    *content = WriteSettingInto(*content, "Favoriten", "Zahl" + std::to_string(k),
                                std::to_string(favourites[static_cast<std::size_t>(k - 1)]));
  return ReplaceFile(settings_file, *content);
}

}  // namespace zalvero
