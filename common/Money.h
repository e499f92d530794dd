#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zalvero {

// Amounts are whole cents so that no sum is ever off by rounding. The price of a row comes from the
// settings (ReadStakeCents), read where a window opens and handed down.
std::int64_t StakeCents(std::int64_t tips, std::int64_t cents_per_tip);

// Formats cents with a pattern of the kind "0.00" or "0.00 ": zeros before the point give the
// least integer digits, zeros after it the decimals, anything after the digits is copied as it
// stands. The point becomes the user's decimal separator, which the caller passes in.
std::string FormatAmount(std::int64_t cents, std::string_view pattern, std::string_view separator);

// Digits in groups of three for reading, "1.200.000" with the group separator that goes with the
// decimal separator ("." with ",", "," with "."). Only for what a window shows: files keep bare
// digits.
std::string GroupDigits(std::string digits, std::string_view decimal_separator);

// "12 Tipps - 14,40 €", "1 Tipp - 1,20 €", "20.000 Tipps - 24.000,00 €"
std::string CounterText(std::int64_t tips, std::int64_t cents_per_tip, std::string_view pattern,
                        std::string_view separator);

}  // namespace zalvero
