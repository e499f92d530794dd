#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace zalvero {

// Every version of its files the suite has shipped, read from a list as `sha256sum` writes it:
// "<64 hex digits>  <path inside the shipped data>" per line, '/' between folders. A copy in the
// user's folder that is one of them was never changed by the user, so a newer version may replace
// it; the draw files are never listed, as they are always the user's.
class ShippedVersions {
 public:
  ShippedVersions() = default;
  // Lines that are blank, start with '#' or do not have the form above are skipped.
  static ShippedVersions Parse(std::string_view listing);

  bool Lists(const std::filesystem::path& relative) const;
  bool Shipped(const std::filesystem::path& relative, std::string_view bytes) const;

 private:
  std::set<std::string> paths_;
  std::set<std::pair<std::string, std::string>> versions_;
};

}  // namespace zalvero
