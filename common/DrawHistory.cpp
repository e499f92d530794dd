/*
 * Checks a draw file's dated lines against the weekly calendar named by the file's base name, and
 * places new draws among those lines. ReviewDrawHistory sorts the dates from DrawDates into held,
 * future and missing ones. EntryDates and HistoryProblemText turn that review into the dates the
 * entry offers and the warning line. InsertionOffset and InsertionRow share one later-date rule,
 * the first over raw bytes and the second over taken lines. FollowRange and ReadChangedDrawFile
 * keep a window's range and lines in step with the file on disk.
 */
#include "common/DrawHistory.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "common/Draw.h"
#include "common/TextFile.h"

namespace zalvero {

namespace {

// More would not fit on one line of the main window.
constexpr std::size_t kNamedDates = 5;

// Compares through tolower, one character at a time. The cast to unsigned char keeps bytes above
// 127, such as UTF-8 letters, from reaching tolower as negative values.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<Date> LineDate(std::string_view line) {
  // Over-long lines and lines outside the taken years have no date. So does a taken line whose
  // first ten characters are no calendar date, and the insertion rules pass over all of them.
  if (line.size() > kMaxLineBytes || !IsTakenDrawLine(line)) return std::nullopt;
  return ParseDate(line.substr(0, 10));
}

std::string DateList(const std::vector<Date>& dates) {
  std::string text;
  for (std::size_t k = 0; k < dates.size() && k < kNamedDates; ++k) {
    if (k > 0) text += ", ";
    text += FormatDotted(dates[k]);
  }
  // With seven dates, the first five are named, followed by " …".
  if (dates.size() > kNamedDates) text += " …";
  return text;
}

std::string_view DateOf(const std::string& line) { return std::string_view(line).substr(0, 10); }

// Where one end of the range goes; -1 when its draw is gone.
int FollowEnd(const std::vector<std::string>& old_lines, int index,
              const std::vector<std::string>& new_lines, bool first_of_date) {
  // An empty range holds -1 and so comes back as -1.
  if (index < 0 || static_cast<std::size_t>(index) >= old_lines.size()) return -1;
  // An end on the last old line moves to the last new line, whatever its date; with no new lines
  // this gives -1.
  if (static_cast<std::size_t>(index) + 1 == old_lines.size())
    return static_cast<int>(new_lines.size()) - 1;
  const std::string_view date = DateOf(old_lines[static_cast<std::size_t>(index)]);
  int found = -1;
  for (std::size_t k = 0; k < new_lines.size(); ++k) {
    if (DateOf(new_lines[k]) != date) continue;
    found = static_cast<int>(k);
    // The start stops at the first line of its date and the end runs on to the last, so both lines
    // of a double Wednesday stay inside the range.
    if (first_of_date) break;
  }
  return found;
}

}  // namespace

std::optional<DrawCalendar> CalendarOf(std::string_view base_name) {
  for (const DrawCalendar& calendar : {kSaturdayCalendar, kWednesdayCalendar})
    if (SameLetters(base_name, calendar.name)) return calendar;
  return std::nullopt;
}

bool IsDoubleWednesday(const Date& date) {
  const int key = DateKey(date);
  return Weekday(date) == kWednesdayCalendar.weekday && key >= DateKey(kFirstDoubleWednesday) &&
         key <= DateKey(kLastDoubleWednesday);
}

std::vector<Date> DrawDates(std::span<const std::string> lines) {
  std::vector<Date> dates;
  dates.reserve(lines.size());
  for (const std::string& line : lines)
    if (std::optional<Date> date = ParseDate(std::string_view(line).substr(0, 10)))
      dates.push_back(*date);
  return dates;
}

DrawHistoryReview ReviewDrawHistory(std::span<const Date> dates, const DrawCalendar& calendar,
                                    const Date& today) {
  DrawHistoryReview review;
  const int today_key = DateKey(today);
  std::set<int> held;
  std::optional<int> oldest;
  std::optional<int> newest;
  // A date after today is set aside and is neither held nor oldest nor newest. Held keys go into a
  // set, so two lines of one date count once.
  for (const Date& date : dates) {
    const int key = DateKey(date);
    if (key > today_key) {
      review.future.push_back(date);
      continue;
    }
    held.insert(key);
    if (!oldest || key < *oldest) oldest = key;
    if (!newest || key > *newest) {
      newest = key;
      review.newest = date;
    }
  }
  // With no draw up to today, the review has no missing dates and no newest one.
  if (!newest) return review;

  // The first draw day of the calendar on or after both the calendar's start and the file's first
  // draw.
  Date first = AddDays(Date{1, 1, 1970}, std::max(DateKey(calendar.first), *oldest));
  while (Weekday(first) != calendar.weekday) first = AddDays(first, 1);
  // Steps one week at a time up to the newest draw. A Saturday file holding weeks 1 and 4 gets
  // weeks 2 and 3 as missing.
  for (Date date = first; DateKey(date) <= *newest; date = AddDays(date, 7))
    if (held.count(DateKey(date)) == 0) review.missing.push_back(date);
  return review;
}

std::vector<Date> EntryDates(const DrawHistoryReview& review) {
  std::vector<Date> dates = review.missing;
  // The week after the newest draw is always offered, after the missing days.
  if (review.newest) dates.push_back(AddDays(*review.newest, 7));
  return dates;
}

std::string HistoryProblemText(const DrawHistoryReview& review) {
  std::string text;
  const std::size_t missing = review.missing.size();
  if (missing == 1)
    text = "Es fehlt 1 Ziehung: " + DateList(review.missing);
  else if (missing > 1)
    text = "Es fehlen " + std::to_string(missing) + " Ziehungen: " + DateList(review.missing);
  if (!review.future.empty()) {
    if (!text.empty()) text += ". ";
    text += review.future.size() == 1
                ? "Die Ziehung vom " + DateList(review.future) + " liegt in der Zukunft"
                : "Die Ziehungen vom " + DateList(review.future) + " liegen in der Zukunft";
  }
  return text;
}

std::optional<std::size_t> InsertionOffset(std::string_view bytes, const Date& date) {
  const int key = DateKey(date);
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    // A last line without '\n' runs to the end of the bytes.
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (const std::optional<Date> line_date = LineDate(line);
        line_date && DateKey(*line_date) > key)
      return start;
    start = next;
  }
  return std::nullopt;
}

std::size_t InsertionRow(std::span<const std::string> lines, const Date& date) {
  const int key = DateKey(date);
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (const std::optional<Date> line_date = LineDate(lines[k]);
        line_date && DateKey(*line_date) > key)
      return k;
  return lines.size();
}

std::optional<DrawRange> FollowRange(const std::vector<std::string>& old_lines, DrawRange old_range,
                                     const std::vector<std::string>& new_lines) {
  const DrawRange range{FollowEnd(old_lines, old_range.start, new_lines, true),
                        FollowEnd(old_lines, old_range.end, new_lines, false)};
  // Both ends must survive; if the draw of either end is lost, the whole range is dropped.
  if (range.start < 0 || range.end < 0) return std::nullopt;
  return range;
}

std::optional<std::vector<std::string>> ReadChangedDrawFile(const std::filesystem::path& path,
                                                            const std::vector<std::string>& shown) {
  std::optional<std::vector<std::string>> lines = ReadDrawFile(path);
  // An unreadable file gives nothing as well, since lines is empty then.
  if (lines && *lines == shown) return std::nullopt;
  return lines;
}

std::string_view LineBreakOf(std::string_view bytes) {
  // Gives LF only when the bytes hold an LF and no CR LF anywhere. Empty bytes and mixed files get
  // CR LF.
  return bytes.find("\r\n") == std::string_view::npos && bytes.find('\n') != std::string_view::npos
             ? "\n"
             : "\r\n";
}

}  // namespace zalvero
