#pragma once

#include <filesystem>
#include <string>

#include "common/SettingsFile.h"

namespace zalvero {

// The public archive of all draws since 1955. The setting Download/Adresse in Kelvorn.ini can name
// another, an offline copy ("file:") too; the main program shows it, the download program reads
// from it.
inline constexpr const char* kDefaultArchiveAddress =
    "https://johannesfriedrich.github.io/LottoNumberArchive/Lottonumbers_complete.json";
inline constexpr const char* kDownloadSection = "Download";
inline constexpr const char* kAddressKey = "Adresse";

// The configured address, else the public archive. The file is Windows-1252; an address is ASCII.
inline std::string ReadArchiveAddress(const std::filesystem::path& settings_file) {
  const std::string address = ReadSetting(settings_file, kDownloadSection, kAddressKey, "");
  return address.empty() ? kDefaultArchiveAddress : address;
}

}  // namespace zalvero
