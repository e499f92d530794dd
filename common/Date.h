#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zalvero {

// A calendar date as the suite writes it into files, headings and proposed file names.
struct Date {
  int day = 1;
  int month = 1;
  int year = 2000;

  friend bool operator==(const Date&, const Date&) = default;
};

// "dd.mm.yyyy"; nothing else is accepted, and the date must exist in the calendar.
std::optional<Date> ParseDate(std::string_view text);

Date AddDays(Date date, int days);

// Days since 01.01.1970, so that dates compare and subtract as numbers, and the weekday (0 Sunday
// … 6 Saturday), by which the two weekly draws are told apart.
int DateKey(const Date& date);
int Weekday(const Date& date);

std::string FormatDotted(Date date);     // dd.mm.yyyy
std::string FormatDashed(Date date);     // dd-mm-yyyy
std::string FormatIsoDashed(Date date);  // yyyy-mm-dd

}  // namespace zalvero
