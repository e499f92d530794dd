/*
 * Holds the path and digest pairs from a sha256sum-style listing, so a user's copy of a file can
 * be recognised as an unchanged shipped version. Parse fills both sets. Lists asks only for the
 * path, and Shipped asks for the path together with the digest of the given bytes; both first pass
 * the path through Key so it compares in the listing's form.
 */
#include "common/ShippedVersions.h"

#include "common/FileNames.h"
#include "common/Sha256.h"

namespace zalvero {

namespace {

// Backslashes become '/' so a Windows path matches the listing's form.
std::string Key(const std::filesystem::path& relative) {
  std::string key = PathToUtf8(relative.lexically_normal());
  for (char& c : key)
    if (c == '\\') c = '/';
  return key;
}

bool IsHexDigest(std::string_view text) {
  if (text.size() != 64) return false;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

ShippedVersions ShippedVersions::Parse(std::string_view listing) {
  ShippedVersions versions;
  while (!listing.empty()) {
    const std::size_t end = listing.find('\n');
    std::string_view line = listing.substr(0, end);
    listing = end == std::string_view::npos ? std::string_view() : listing.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // sha256sum marks a file read in binary mode with '*' instead of the second blank.
    if (line.size() < 67 || !IsHexDigest(line.substr(0, 64)) || line[64] != ' ' ||
        (line[65] != ' ' && line[65] != '*'))
      continue;
    const std::string path(line.substr(66));
    // Kept apart from the pairs, so Lists answers for a path whatever its content.
    versions.paths_.insert(path);
    versions.versions_.emplace(path, std::string(line.substr(0, 64)));
  }
  return versions;
}

bool ShippedVersions::Lists(const std::filesystem::path& relative) const {
  return paths_.contains(Key(relative));
}

bool ShippedVersions::Shipped(const std::filesystem::path& relative, std::string_view bytes) const {
  return versions_.contains({Key(relative), Sha256Hex(bytes)});
}

}  // namespace zalvero
