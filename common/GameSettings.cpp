/*
 * Reads the stake and the player's Superzahl from the settings text, or from the file holding it.
 * The file is read whole into bytes and handed to the same parsers, so an unreadable file behaves
 * like one without the keys. ParseStakeCents holds the stake rules; the Superzahl follows
 * ParseSuperzahl.
 */
#include "common/GameSettings.h"

#include "common/Draw.h"
#include "common/SettingsFile.h"
#include "common/TextFile.h"

namespace zalvero {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::int64_t> ParseStakeCents(std::string_view text) {
  std::int64_t euros = 0;
  std::size_t i = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    euros = euros * 10 + (text[i] - '0');
    // Stops the sum long before it could overflow; such a stake is refused anyway.
    if (euros > kMaxStakeCents) return std::nullopt;
  }
  if (i == 0) return std::nullopt;
  // At most 10000 euros get this far, so multiplying by 100 cannot overflow.
  std::int64_t cents = euros * 100;
  if (i < text.size()) {
    if (text[i] != ',' && text[i] != '.') return std::nullopt;
    const std::string_view fraction = text.substr(i + 1);
    if (fraction.empty() || fraction.size() > 2 || !IsDigit(fraction[0]) ||
        (fraction.size() == 2 && !IsDigit(fraction[1]))) {
      return std::nullopt;
    }
    // One fraction digit counts tens of cents: "1.2" gives 100 + 20 = 120, and "1,05" gives 105.
    cents += (fraction[0] - '0') * 10 + (fraction.size() == 2 ? fraction[1] - '0' : 0);
  }
  // A row is never free.
  if (cents <= 0 || cents > kMaxStakeCents) return std::nullopt;
  return cents;
}

std::int64_t StakeCentsFrom(std::string_view settings) {
  // A missing key reads as the empty text, which parses to nothing and so falls back to 120 cents.
  return ParseStakeCents(ReadSettingFrom(settings, kGameSection, kStakeKey, ""))
      .value_or(kDefaultStakeCents);
}

std::optional<int> SuperzahlFrom(std::string_view settings) {
  return ParseSuperzahl(ReadSettingFrom(settings, kGameSection, kSuperzahlKey, ""));
}

std::int64_t ReadStakeCents(const std::filesystem::path& settings_file) {
  return StakeCentsFrom(ReadBytes(settings_file).value_or(std::string()));
}

std::optional<int> ReadPlayerSuperzahl(const std::filesystem::path& settings_file) {
  return SuperzahlFrom(ReadBytes(settings_file).value_or(std::string()));
}

}  // namespace zalvero
