/*
 * Parses, shifts, numbers and formats calendar dates by turning each Date into a std::chrono
 * year_month_day. The chrono calendar arithmetic does the validation, the day counting and the
 * weekday, and formatting goes through one fixed-size snprintf buffer.
 */
#include "common/Date.h"

#include <chrono>
#include <cstdio>

namespace zalvero {

namespace {

std::chrono::year_month_day ToYmd(Date date) {
  return std::chrono::year{date.year} / std::chrono::month{static_cast<unsigned>(date.month)} /
         std::chrono::day{static_cast<unsigned>(date.day)};
}

std::string Format(const char* pattern, int a, int b, int c) {
  // snprintf cuts a result that does not fit at the buffer's end instead of writing past it.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, pattern, a, b, c);
  return buffer;
}

}  // namespace

std::optional<Date> ParseDate(std::string_view text) {
  // Only the exact ten-character dd.mm.yyyy layout passes: "1.1.2020" or "01.01.2020 " fails
  // before any digit is read.
  if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
  int parts[3] = {0, 0, 0};
  const std::size_t starts[3] = {0, 3, 6};
  const std::size_t widths[3] = {2, 2, 4};
  for (int i = 0; i < 3; ++i) {
    for (std::size_t k = 0; k < widths[i]; ++k) {
      const char c = text[starts[i] + k];
      if (c < '0' || c > '9') return std::nullopt;
      parts[i] = parts[i] * 10 + (c - '0');
    }
  }
  const Date date{parts[0], parts[1], parts[2]};
  // "31.02.2021" has only digits but fails here, because ok() checks the day against the length of
  // its month, leap years included.
  if (!ToYmd(date).ok()) return std::nullopt;
  return date;
}

Date AddDays(Date date, int days) {
  const std::chrono::year_month_day moved{std::chrono::sys_days{ToYmd(date)} +
                                          std::chrono::days{days}};
  return Date{static_cast<int>(static_cast<unsigned>(moved.day())),
              static_cast<int>(static_cast<unsigned>(moved.month())),
              static_cast<int>(moved.year())};
}

int DateKey(const Date& date) {
  // sys_days counts from 01.01.1970, so 02.01.1970 gives 1 and earlier dates give negative keys.
  return std::chrono::sys_days{ToYmd(date)}.time_since_epoch().count();
}

int Weekday(const Date& date) {
  return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{ToYmd(date)}}.c_encoding());
}

std::string FormatDotted(Date d) { return Format("%02d.%02d.%04d", d.day, d.month, d.year); }
std::string FormatDashed(Date d) { return Format("%02d-%02d-%04d", d.day, d.month, d.year); }
std::string FormatIsoDashed(Date d) { return Format("%04d-%02d-%02d", d.year, d.month, d.day); }

}  // namespace zalvero
