/*
 * Turns whole cents into the texts a window shows. StakeCents multiplies a tip count by the price
 * of one tip. FormatAmount lays cents out by a digit pattern with the caller's decimal separator,
 * and GroupDigits puts group marks into the first run of digits. CounterText chains all three into
 * one counter line.
 */
#include "common/Money.h"

#include <cstdlib>

namespace zalvero {

std::int64_t StakeCents(std::int64_t tips, std::int64_t cents_per_tip) {
  return tips * cents_per_tip;
}

std::string FormatAmount(std::int64_t cents, std::string_view pattern, std::string_view separator) {
  std::size_t integer_zeros = 0;
  std::size_t decimal_zeros = 0;
  std::size_t i = 0;
  // The pattern reads as leading zeros, an optional point, zeros after it, then a suffix: "0.00 €"
  // gives 1, 2 and " €".
  for (; i < pattern.size() && pattern[i] == '0'; ++i) ++integer_zeros;
  const bool has_point = i < pattern.size() && pattern[i] == '.';
  if (has_point)
    for (++i; i < pattern.size() && pattern[i] == '0'; ++i) ++decimal_zeros;
  const std::string_view suffix = pattern.substr(i);

  const bool negative = cents < 0;
  // Negated in unsigned arithmetic, so even the most negative int64 has a magnitude.
  const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(cents)
                                           : static_cast<std::uint64_t>(cents);
  std::string whole = std::to_string(magnitude / 100);
  std::string fraction = std::to_string(magnitude % 100);
  if (fraction.size() < 2) fraction.insert(0, 1, '0');
  // Amounts are whole cents: more decimals pad with zeros, fewer drop the cents (rounding half up).
  if (decimal_zeros < 2) {
    const std::uint64_t scale = decimal_zeros == 0 ? 100 : 10;
    // Adding half the scale rounds half up. 1450 cents with pattern "0" gives (1450 + 50) / 100 =
    // 15; with "0.0" it gives 145, split into 14 and 5.
    const std::uint64_t rounded = (magnitude + scale / 2) / scale;
    whole = std::to_string(decimal_zeros == 0 ? rounded : rounded / 10);
    fraction = decimal_zeros == 0 ? "" : std::to_string(rounded % 10);
  } else {
    fraction.append(decimal_zeros - 2, '0');
  }
  if (whole.size() < integer_zeros) whole.insert(0, integer_zeros - whole.size(), '0');
  // Appended, not assigned: GCC 12 warns falsely (-Wrestrict) on assigning "0" here.
  if (whole.empty() && integer_zeros == 0 && fraction.empty()) whole.push_back('0');

  std::string text = negative ? "-" : "";
  text += whole;
  if (decimal_zeros > 0) {
    text += separator;
    text += fraction;
  }
  text += suffix;
  return text;
}

std::string GroupDigits(std::string digits, std::string_view decimal_separator) {
  const char group = decimal_separator == "." ? ',' : '.';
  std::size_t start = 0;
  while (start < digits.size() && (digits[start] < '0' || digits[start] > '9')) ++start;
  std::size_t end = start;
  while (end < digits.size() && digits[end] >= '0' && digits[end] <= '9') ++end;
  // Inserting from the right keeps the earlier offsets valid. "24000,00" gets a mark before index
  // 2, giving "24.000,00", and the digits after the comma are never touched.
  for (std::size_t at = end; at > start + 3; at -= 3) digits.insert(at - 3, 1, group);
  return digits;
}

std::string CounterText(std::int64_t tips, std::int64_t cents_per_tip, std::string_view pattern,
                        std::string_view separator) {
  return GroupDigits(std::to_string(tips), separator) + (tips == 1 ? " Tipp - " : " Tipps - ") +
         GroupDigits(FormatAmount(StakeCents(tips, cents_per_tip), pattern, separator), separator) +
         " €";
}

}  // namespace zalvero
