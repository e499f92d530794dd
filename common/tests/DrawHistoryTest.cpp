/*
 * Tests how the dates of a draw file are checked against a weekly draw calendar and how new draws
 * are placed. ReviewDrawHistory takes the file's dates, a calendar and today, and reports the
 * calendar dates missing up to the newest draw, the dates after today, and that newest draw;
 * HistoryProblemText turns a review into the main window's line. InsertionOffset and InsertionRow
 * find where a new draw belongs in the raw bytes and among the taken lines, and FollowRange
 * carries a row range into a changed file.
 */
#include "common/DrawHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Draw.h"
#include "common/TextFile.h"

namespace zalvero {
namespace {

// A fixed today keeps every expectation independent of the clock; dates in 2036 lie after it and
// count as future.
constexpr Date kToday{13, 12, 2026};

std::vector<Date> Dates(std::initializer_list<const char*> texts) {
  std::vector<Date> dates;
  // The parse is dereferenced unchecked, so every text passed in must be a real dotted date.
  for (const char* text : texts) dates.push_back(*ParseDate(text));
  return dates;
}

// Gaps are sought only up to the newest draw not after today, so Saturdays between 13.06.2026 and
// today are new rather than missing, and a 2036 line is listed as future without widening the
// range. The search starts at the later of the file's first date and the calendar's first draw:
// 04.06.1986 is missing though the file starts a week earlier. A date repeated for Ziehung A and B
// counts once.
TEST(DrawHistoryTest, MissingDrawsAndDrawsInTheFuture) {
  const struct {
    const char* name;
    DrawCalendar calendar;
    std::vector<Date> file;
    std::vector<Date> missing;
    std::vector<Date> future;
    std::optional<Date> newest;
  } cases[] = {
      {"a complete run of Saturdays",
       kSaturdayCalendar,
       Dates({"01.08.2026", "08.08.2026", "15.08.2026"}),
       {},
       {},
       Date{15, 8, 2026}},
      {"two missing Saturdays between the first and the newest",
       kSaturdayCalendar,
       Dates({"08.08.2026", "29.08.2026"}),
       Dates({"15.08.2026", "22.08.2026"}),
       {},
       Date{29, 8, 2026}},
      {"the draws after the newest are new, not missing",
       kSaturdayCalendar,
       Dates({"13.06.2026"}),
       {},
       {},
       Date{13, 6, 2026}},
      {"a line in the future is named and bounds nothing",
       kSaturdayCalendar,
       Dates({"06.06.2026", "13.06.2036"}),
       {},
       Dates({"13.06.2036"}),
       Date{6, 6, 2026}},
      {"Sunday and holiday draws before 1965 are outside the calendar",
       kSaturdayCalendar,
       Dates({"22.08.1965", "24.08.1965", "04.09.1965", "18.09.1965"}),
       Dates({"11.09.1965"}),
       {},
       Date{18, 9, 1965}},
      {"a file kept from some day on misses nothing before it",
       kWednesdayCalendar,
       Dates({"07.01.2026", "21.01.2026"}),
       Dates({"14.01.2026"}),
       {},
       Date{21, 1, 2026}},
      {"Ziehung A and B of one Wednesday are no double and no hole",
       kWednesdayCalendar,
       Dates({"04.06.1986", "04.06.1986", "11.06.1986", "11.06.1986"}),
       {},
       {},
       Date{11, 6, 1986}},
      {"the Wednesday calendar starts on 04.06.1986",
       kWednesdayCalendar,
       Dates({"28.05.1986", "11.06.1986"}),
       Dates({"04.06.1986"}),
       {},
       Date{11, 6, 1986}},
      {"an empty file", kSaturdayCalendar, {}, {}, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    const DrawHistoryReview review = ReviewDrawHistory(c.file, c.calendar, kToday);
    EXPECT_EQ(review.missing, c.missing) << c.name;
    EXPECT_EQ(review.future, c.future) << c.name;
    EXPECT_EQ(review.newest, c.newest) << c.name;
  }
}

// The real files come from the ZALVERO_SHIPPED_DATA path, named by each calendar's name plus
// ".txt", and must show no gap and no future date as of kToday.
TEST(DrawHistoryTest, TheShippedFilesLackNoDraw) {
  for (const DrawCalendar& calendar : {kSaturdayCalendar, kWednesdayCalendar}) {
    const auto lines = ReadDrawFile(std::filesystem::path(ZALVERO_SHIPPED_DATA) /
                                    (std::string(calendar.name) + ".txt"));
    ASSERT_TRUE(lines) << calendar.name;
    const DrawHistoryReview review = ReviewDrawHistory(DrawDates(*lines), calendar, kToday);
    EXPECT_TRUE(review.missing.empty()) << calendar.name;
    EXPECT_TRUE(review.future.empty()) << calendar.name;
    // The entry offers just the next draw.
    EXPECT_EQ(EntryDates(review).size(), 1u) << calendar.name;
  }
}

// An empty review gives an empty line; one date takes the singular and more the plural, at most
// five dates are listed before "…", and a future draw follows after a full stop.
TEST(DrawHistoryTest, TheMainWindowsLineNamesWhatIsWrong) {
  DrawHistoryReview review;
  EXPECT_EQ(HistoryProblemText(review), "");
  review.missing = Dates({"15.08.2026"});
  EXPECT_EQ(HistoryProblemText(review), "Es fehlt 1 Ziehung: 15.08.2026");
  review.missing = Dates({"15.08.2026", "22.08.2026"});
  EXPECT_EQ(HistoryProblemText(review), "Es fehlen 2 Ziehungen: 15.08.2026, 22.08.2026");
  review.missing =
      Dates({"01.08.2026", "08.08.2026", "15.08.2026", "22.08.2026", "29.08.2026", "05.09.2026"});
  review.future = Dates({"13.06.2036"});
  EXPECT_EQ(HistoryProblemText(review),
            "Es fehlen 6 Ziehungen: 01.08.2026, 08.08.2026, 15.08.2026, 22.08.2026, 29.08.2026 "
            "…. Die Ziehung vom 13.06.2036 liegt in der Zukunft");
}

// The header and the blank line are not taken lines, so only three rows count, and the last line
// has no break. InsertionOffset gives the byte offset of the first line dated later, or nothing
// when the draw goes at the end; InsertionRow gives the same place as an index among taken lines,
// 3 for the end.
TEST(DrawHistoryTest, ANewLineGoesBeforeTheFirstLaterDraw) {
  const std::string bytes =
      "Samstag\r\n"
      "08.08.2026  01 02 03 04 05 06 / S1\r\n"
      "\r\n"
      "29.08.2026  01 02 03 04 05 06 / S1\r\n"
      "13.06.2036  01 02 03 04 05 06 / S1";
  const std::size_t second = bytes.find("29.08");
  const struct {
    const char* date;
    std::optional<std::size_t> offset;
    std::size_t row;
  } cases[] = {
      {"01.08.2026", bytes.find("08.08"), 0},
      {"15.08.2026", second, 1},
      {"05.09.2026", bytes.find("13.06"), 2},
      {"20.06.2036", std::nullopt, 3},
  };
  const std::vector<std::string> lines = TakenDrawLines(bytes);
  ASSERT_EQ(lines.size(), 3u);
  for (const auto& c : cases) {
    EXPECT_EQ(InsertionOffset(bytes, *ParseDate(c.date)), c.offset) << c.date;
    EXPECT_EQ(InsertionRow(lines, *ParseDate(c.date)), c.row) << c.date;
  }
  // LineBreakOf reports the file's own break and falls back to "\r\n" when the text has none.
  EXPECT_EQ(LineBreakOf(bytes), "\r\n");
  EXPECT_EQ(LineBreakOf("a\nb"), "\n");
  EXPECT_EQ(LineBreakOf("a"), "\r\n");
}

// A range is a pair of row indices into the taken lines. An end on the newest draw moves to the
// new newest, {1, 2} becoming {1, 4} after two appended draws; other ends stay on their own draw,
// shifting when a draw is inserted before them. Two lines of one date keep their own rows, and a
// range whose start draw is gone, or the empty range {-1, -1}, gives nothing.
TEST(DrawHistoryTest, TheRangeFollowsItsDrawsIntoTheChangedFile) {
  const std::string a = "30.05.2026  x", b = "06.06.2026  x", c = "13.06.2026  x",
                    d = "20.06.2026  x", e = "27.06.2026  x";
  const std::string a2 = "04.06.1986  A", b2 = "04.06.1986  B";
  const struct {
    const char* name;
    std::vector<std::string> before;
    DrawRange range;
    std::vector<std::string> after;
    std::optional<DrawRange> kept;
  } cases[] = {
      {"draws appended: an end on the newest follows",
       {a, b, c},
       {1, 2},
       {a, b, c, d, e},
       {{1, 4}}},
      {"an end before the newest stays on its draw", {a, b, c}, {0, 1}, {a, b, c, d}, {{0, 1}}},
      {"a draw inserted before the range shifts it", {a, c, d}, {1, 1}, {a, b, c, d}, {{2, 2}}},
      {"Ziehung A starts, Ziehung B ends", {a2, b2, c}, {0, 1}, {a2, b2, c, d}, {{0, 1}}},
      {"the start's draw is gone", {a, b, c}, {1, 2}, {a, c, d}, std::nullopt},
      {"an empty range", {}, {-1, -1}, {a}, std::nullopt},
  };
  for (const auto& t : cases) EXPECT_EQ(FollowRange(t.before, t.range, t.after), t.kept) << t.name;
}

// Names match without regard to case, and weekdays are numbered so that Wednesday is 3 and
// Saturday 6; an unknown name gives an empty result.
TEST(DrawHistoryTest, CalendarsByNameAndTheDoubleWednesdays) {
  EXPECT_EQ(CalendarOf("samstag")->weekday, 6);
  EXPECT_EQ(CalendarOf("Mittwoch")->weekday, 3);
  EXPECT_FALSE(CalendarOf("Sonntag"));
  EXPECT_TRUE(IsDoubleWednesday(Date{4, 6, 1986}));
  EXPECT_TRUE(IsDoubleWednesday(Date{29, 11, 2000}));
  EXPECT_FALSE(IsDoubleWednesday(Date{6, 12, 2000}));
  EXPECT_FALSE(IsDoubleWednesday(Date{7, 6, 1986}));  // a Saturday
}

}  // namespace
}  // namespace zalvero
