#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zalvero {

// Section `Spiel` of the settings file: the stake per tip row and the Superzahl of the player's
// ticket. Both are read fresh from the file where a window opens; a bad hand-made value never
// stops a program, it only gives way to the default, and the file keeps it.
inline constexpr const char* kGameSection = "Spiel";
inline constexpr const char* kStakeKey = "Einsatz";
inline constexpr const char* kSuperzahlKey = "Superzahl";

inline constexpr std::int64_t kDefaultStakeCents = 120;
// Far above any real price of a row; a larger value is a typing slip, not a stake.
inline constexpr std::int64_t kMaxStakeCents = 10000;

// "1,20", "1.2" or "2" as whole cents: digits, then optionally a comma or point with one or two
// digits. Nothing for anything else, for a stake of nothing and for one above kMaxStakeCents.
std::optional<std::int64_t> ParseStakeCents(std::string_view text);

// On the settings file's content, so the rules are tested without files.
std::int64_t StakeCentsFrom(std::string_view settings);
std::optional<int> SuperzahlFrom(std::string_view settings);

// On the file; a missing or unreadable file gives the defaults.
std::int64_t ReadStakeCents(const std::filesystem::path& settings_file);
std::optional<int> ReadPlayerSuperzahl(const std::filesystem::path& settings_file);

}  // namespace zalvero
