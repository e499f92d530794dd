#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/TipListFile.h"

namespace zalvero::testing {

// The tips of a tip-list file as texts, to compare with what a list shows.
inline std::optional<std::vector<std::string>> ReadTipTexts(const std::filesystem::path& path) {
  const std::optional<std::vector<TipRow>> tips = ReadTipListFile(path);
  if (!tips) return std::nullopt;
  return TipTexts(*tips);
}

}  // namespace zalvero::testing
