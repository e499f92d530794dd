#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Date.h"

namespace zalvero {

// The fixed calendar of one weekly draw: held every week on its weekday since its first date.
// Older lines of a file (the Sunday and holiday draws before 1965) lie outside it.
struct DrawCalendar {
  const char* name;  // the draw file's base name, "Samstag"
  int weekday;       // 0 Sunday … 6 Saturday
  Date first;
};
inline constexpr DrawCalendar kSaturdayCalendar{"Samstag", 6, {4, 9, 1965}};
inline constexpr DrawCalendar kWednesdayCalendar{"Mittwoch", 3, {4, 6, 1986}};

// The calendar of a draw file's base name, letter case ignored; nothing for any other name.
std::optional<DrawCalendar> CalendarOf(std::string_view base_name);

// On these Wednesdays two draws were held, "Ziehung A" and "Ziehung B"; the Wednesday file has
// both, under one date.
inline constexpr Date kFirstDoubleWednesday{4, 6, 1986};
inline constexpr Date kLastDoubleWednesday{29, 11, 2000};
bool IsDoubleWednesday(const Date& date);

// The dates of draw lines that are calendar dates, in file order; a line taken on its year alone
// has none.
std::vector<Date> DrawDates(std::span<const std::string> lines);

// What a draw file's dates say against its calendar.
struct DrawHistoryReview {
  // Draw days the file lacks between its first draw (not before the calendar's start) and its
  // newest one up to today, ascending. The file's own first draw bounds it, so a file kept from
  // some year on has no hole before that year.
  std::vector<Date> missing;
  // Draws dated after today, in file order: a typing slip, not a draw.
  std::vector<Date> future;
  // The newest draw up to today.
  std::optional<Date> newest;
};
DrawHistoryReview ReviewDrawHistory(std::span<const Date> dates, const DrawCalendar& calendar,
                                    const Date& today);

// The dates the draw entry may enter: every missing draw day, then the day a week after the
// newest draw. Empty when the file has no draw up to today.
std::vector<Date> EntryDates(const DrawHistoryReview& review);

// One line for the main window: "Es fehlen 2 Ziehungen: 15.08.2026, 22.08.2026", the first few
// dates named; a draw in the future is named too. Empty when nothing is wrong.
std::string HistoryProblemText(const DrawHistoryReview& review);

// Where a new draw line of `date` goes in the bytes of a draw file: the offset of the first draw
// line dated later, or nothing when it goes after the last line.
std::optional<std::size_t> InsertionOffset(std::string_view bytes, const Date& date);
// The same place among a file's taken draw lines: the index of the first line dated later, or the
// number of lines.
std::size_t InsertionRow(std::span<const std::string> lines, const Date& date);
// The range after the draw file changed on disk: each end stays on its draw (found by date; of
// two draws of one date the start takes the first, the end the last), and an end on the newest draw
// stays on the newest. Nothing when a draw of the range is gone or the range was empty: then the
// default range holds.
struct DrawRange {
  int start = -1;
  int end = -1;
  friend bool operator==(DrawRange, DrawRange) = default;
};
std::optional<DrawRange> FollowRange(const std::vector<std::string>& old_lines, DrawRange old_range,
                                     const std::vector<std::string>& new_lines);

// The draws of a draw file when they differ from `shown`, the draws a window holds: nothing when
// they are the same, or when the file cannot be read just now (an editor replacing it), so the
// window keeps what it shows until the next change.
std::optional<std::vector<std::string>> ReadChangedDrawFile(const std::filesystem::path& path,
                                                            const std::vector<std::string>& shown);

// The file's own line break: CR LF unless it has only LF.
std::string_view LineBreakOf(std::string_view bytes);

}  // namespace zalvero
