/*
 * Tests that merge a downloaded draw archive into the Saturday and Wednesday draw files, that read
 * the archive's JSON, and that run the whole update over a folder. MergeDrawFile is fed the file
 * bytes, the archive draws, the weekday of the file and a fixed today. It is checked on the bytes
 * it returns and on the counts and date lists in MergeOutcome. ReadArchive is checked on its draw
 * count, the start of its error and its German notes. DrawUpdateTest copies the shipped files'
 * bytes and lines, writes shortened or blanked copies into a temporary folder, builds an archive
 * from the shipped history with ArchiveOf, and runs UpdateDrawFiles on the report lines and the
 * resulting files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/Draw.h"
#include "common/TextFile.h"
#include "common/testing/TempFolder.h"
#include "tools/download/DrawArchive.h"
#include "tools/download/DrawMerge.h"

namespace zalvero {
namespace {

using testing::TempFolder;

// Dereferences ParseDate's result without a check, so every caller here passes a valid dotted
// dd.mm.yyyy date.
ArchiveDraw Drawn(const char* date, std::array<int, 6> numbers, std::optional<int> superzahl) {
  return {*ParseDate(date), numbers, superzahl};
}

// A fixed today keeps the future cases stable: archive draws and file lines dated after it count
// as future, whatever day the tests run on.
constexpr Date kToday{13, 12, 2026};

// A user's Saturday file: one draw whose Superzahl was typed as 00, one complete.
constexpr char kSaturday[] =
    "04.07.2026  01 02 03 04 05 06 / 00\r\n"
    "11.07.2026  07 08 09 10 11 12 / S3";

// Each case gives the Saturday file's bytes, the archive draws and the expected bytes. added
// counts draws appended after the file's newest line; completed counts "00" Superzahlen that were
// filled in. In "new Saturdays" the archive draws come unsorted and include two days that are not
// Saturdays. Only the two Saturday draws are appended, in date order, each after a "\r\n" because
// the file has no final newline. A Superzahl of 0 is written "S0", while an absent one (the LF
// case) is written "00".
TEST(DrawMergeTest, AppendsNewDrawsAndCompletesSuperzahlen) {
  const struct {
    const char* name;
    std::string file;
    std::vector<ArchiveDraw> draws;
    std::string expected;
    int added;
    int completed;
    std::vector<std::string> notes;
  } cases[] = {
      {"nothing new",
       kSaturday,
       {Drawn("11.07.2026", {7, 8, 9, 10, 11, 12}, 3)},
       kSaturday,
       0,
       0,
       {}},
      {"new Saturdays in date order, other weekdays left to their file",
       kSaturday,
       {Drawn("25.07.2026", {2, 9, 17, 30, 41, 49}, 0), Drawn("15.07.2026", {1, 2, 3, 4, 5, 6}, 1),
        Drawn("18.07.2026", {13, 14, 15, 16, 17, 18}, 6),
        Drawn("19.07.2026", {1, 2, 3, 4, 5, 6}, 1)},
       std::string(kSaturday) +
           "\r\n18.07.2026  13 14 15 16 17 18 / S6\r\n25.07.2026  02 09 17 30 41 49 / S0",
       2,
       0,
       {}},
      {"a 00 line gets the archive's Superzahl when the numbers agree",
       kSaturday,
       {Drawn("04.07.2026", {1, 2, 3, 4, 5, 6}, 5)},
       "04.07.2026  01 02 03 04 05 06 / S5\r\n11.07.2026  07 08 09 10 11 12 / S3",
       0,
       1,
       {}},
      {"disagreeing numbers and Superzahl are named and left alone",
       kSaturday,
       {Drawn("04.07.2026", {1, 2, 3, 4, 5, 7}, 5), Drawn("11.07.2026", {7, 8, 9, 10, 11, 12}, 4)},
       kSaturday,
       0,
       0,
       {"Samstag: Die Ziehung vom 04.07.2026 weicht vom Archiv ab und bleibt, wie sie ist.",
        "Samstag: Die Superzahl vom 11.07.2026 weicht vom Archiv ab und bleibt, wie sie ist."}},
      {"an older draw the file lacks is never inserted, a future one never taken",
       kSaturday,
       {Drawn("27.06.2026", {1, 2, 3, 4, 5, 6}, 5), Drawn("19.12.2026", {1, 2, 3, 4, 5, 6}, 5)},
       kSaturday,
       0,
       0,
       {}},
      {"a file with a final LF keeps its LF style",
       "11.07.2026  07 08 09 10 11 12 / S3\n",
       {Drawn("18.07.2026", {13, 14, 15, 16, 17, 18}, std::nullopt)},
       "11.07.2026  07 08 09 10 11 12 / S3\n18.07.2026  13 14 15 16 17 18 / 00\n",
       1,
       0,
       {}},
      {"a draw before May 2013 gets no Superzahl",
       "27.04.2013  01 02 03 04 05 06 / 07",
       {Drawn("04.05.2013", {1, 2, 3, 4, 5, 7}, 2), Drawn("02.05.2013", {1, 2, 3, 4, 5, 7}, 2)},
       "27.04.2013  01 02 03 04 05 06 / 07\r\n04.05.2013  01 02 03 04 05 07 / S2",
       1,
       0,
       {}},
      {"an empty file takes every draw",
       "",
       {Drawn("18.07.2026", {1, 2, 3, 4, 5, 6}, 1)},
       "18.07.2026  01 02 03 04 05 06 / S1",
       1,
       0,
       {}},
  };
  // Every expectation streams the case name, so a failure says which row broke.
  for (const auto& c : cases) {
    // kSaturdayFile picks which weekday's draws the merge takes; kToday is the bound past which no
    // archive draw is taken.
    const MergeOutcome outcome = MergeDrawFile(c.file, c.draws, kSaturdayFile, kToday);
    EXPECT_EQ(outcome.bytes, c.expected) << c.name;
    EXPECT_EQ(outcome.added, c.added) << c.name;
    EXPECT_EQ(outcome.completed, c.completed) << c.name;
    EXPECT_EQ(outcome.notes, c.notes) << c.name;
  }
}

// The one insertion Download makes besides new draws: a draw day the file lacks between its first
// and its newest draw, put in its place. What the archive cannot fill stays named.
TEST(DrawMergeTest, FillsMissingDrawsInDateOrderAndNamesTheRest) {
  // a and c leave one Saturday between them that b fills. d lies after c, so it is a new draw
  // rather than a filled hole.
  const std::string a = "04.07.2026  01 02 03 04 05 06 / S5";
  const std::string c = "18.07.2026  05 17 33 35 39 47 / S6";
  // Dated far after kToday, so the merge must keep it last without treating it as the file's
  // newest draw.
  const std::string future = "13.06.2036  01 02 03 04 05 06 / S1";
  const ArchiveDraw b = Drawn("11.07.2026", {7, 8, 9, 10, 11, 12}, 3);
  const std::string b_line = "11.07.2026  07 08 09 10 11 12 / S3";
  const ArchiveDraw d = Drawn("25.07.2026", {2, 9, 17, 30, 41, 49}, 0);
  const std::string d_line = "25.07.2026  02 09 17 30 41 49 / S0";
  // filled lists draws inserted inside the file, missing lists the dates between the first and
  // newest draw that the archive cannot supply, and future lists file lines dated after today. In
  // the future case, b goes before the future line and counts in added, not filled, because the
  // newest real draw is a.
  const struct {
    const char* name;
    std::string file;
    std::vector<ArchiveDraw> draws;
    std::string expected;
    int added;
    std::vector<Date> filled;
    std::vector<Date> missing;
    std::vector<Date> future;
  } cases[] = {
      {"a hole filled in its place",
       a + "\r\n" + c,
       {b},
       a + "\r\n" + b_line + "\r\n" + c,
       0,
       {Date{11, 7, 2026}},
       {},
       {}},
      {"a hole the archive lacks stays named",
       a + "\r\n" + c,
       {d},
       a + "\r\n" + c + "\r\n" + d_line,
       1,
       {},
       {Date{11, 7, 2026}},
       {}},
      {"a line in the future neither stops new draws nor loses its place",
       a + "\r\n" + future,
       {b},
       a + "\r\n" + b_line + "\r\n" + future,
       1,
       {},
       {},
       {Date{13, 6, 2036}}},
      {"an LF file gets LF",
       a + "\n" + c + "\n",
       {b},
       a + "\n" + b_line + "\n" + c + "\n",
       0,
       {Date{11, 7, 2026}},
       {},
       {}},
  };
  // The same check as above, extended to the three date lists.
  for (const auto& t : cases) {
    const MergeOutcome outcome = MergeDrawFile(t.file, t.draws, kSaturdayFile, kToday);
    EXPECT_EQ(outcome.bytes, t.expected) << t.name;
    EXPECT_EQ(outcome.added, t.added) << t.name;
    EXPECT_EQ(outcome.filled, t.filled) << t.name;
    EXPECT_EQ(outcome.missing, t.missing) << t.name;
    EXPECT_EQ(outcome.future, t.future) << t.name;
  }
}

// Ziehung A and B of one Wednesday fill one missing day, A first.
TEST(DrawMergeTest, BothDrawsOfADoubleWednesdayFillItsDay) {
  // Each present Wednesday has two lines; the Wednesday between them is absent.
  const std::string file =
      "04.06.1986  01 02 03 04 05 06 / 07\r\n04.06.1986  11 12 13 14 15 16 / 17\r\n"
      "18.06.1986  21 22 23 24 25 26 / 27\r\n18.06.1986  31 32 33 34 35 36 / 37";
  // Two archive draws for the one absent date, without Superzahl, so both are written with "/ 00".
  const std::vector<ArchiveDraw> draws = {Drawn("11.06.1986", {1, 2, 3, 4, 5, 7}, std::nullopt),
                                          Drawn("11.06.1986", {1, 2, 3, 4, 5, 8}, std::nullopt)};
  // kWednesdayFile makes the merge accept Wednesday draws and two lines per date.
  const MergeOutcome outcome = MergeDrawFile(file, draws, kWednesdayFile, kToday);
  // The day is named once in filled, though two lines are inserted for it.
  EXPECT_EQ(outcome.filled, std::vector<Date>{Date(11, 6, 1986)});
  // The inserted pair keeps the archive's order, A before B, and sits between the neighbouring
  // dates.
  EXPECT_EQ(TakenDrawLines(outcome.bytes),
            (std::vector<std::string>{
                "04.06.1986  01 02 03 04 05 06 / 07", "04.06.1986  11 12 13 14 15 16 / 17",
                "11.06.1986  01 02 03 04 05 07 / 00", "11.06.1986  01 02 03 04 05 08 / 00",
                "18.06.1986  21 22 23 24 25 26 / 27", "18.06.1986  31 32 33 34 35 36 / 37"}));
}

// error holds only the expected start of the message, checked by prefix below. The first two cases
// show that both a {"data":[…]} wrapper and a bare list are read, and that numbers need not come
// sorted. In the broken case, the six bad entries for one date give one counted note and the one
// bad entry for another date gives the singular note. The four entries with no usable date (an
// impossible calendar day, a numeric date and two non-objects) are only counted. Identical repeats
// of a draw collapse into one; differing numbers or Superzahlen for one date drop that date with a
// note. The exception is a double Wednesday of the stated years, which keeps two distinct draws.
TEST(DrawArchiveTest, ReadsTheArchiveAndLeavesOutWhatBreaksARule) {
  const struct {
    const char* name;
    const char* body;
    std::size_t draws;
    std::string error;  // its start
    std::vector<std::string> notes;
  } cases[] = {
      {"the archive's layout",
       R"({"data":[{"id":1,"date":"18.07.2026","Lottozahl":[47,5,17,33,35,39],"Superzahl":6},)"
       R"({"id":2,"date":"09.10.1955","Lottozahl":[3,12,13,16,23,41]}]})",
       2,
       "",
       {}},
      {"a plain list",
       R"([{"date":"18.07.2026","Lottozahl":[5,17,33,35,39,47],"Superzahl":null}])",
       1,
       "",
       {}},
      {"broken entries are named by their date, the rest counted",
       R"([{"date":"18.07.2026","Lottozahl":[5,17,33,35,39,47]},)"
       R"({"date":"31.02.2026","Lottozahl":[1,2,3,4,5,6]},)"
       R"({"date":"22.07.0226","Lottozahl":[1,2,3,4,5,6]},)"
       R"({"date":"25.07.2026","Lottozahl":[1,2,3,4,5,5]},)"
       R"({"date":"25.07.2026","Lottozahl":["1",2,3,4,5,6]},)"
       R"({"date":"25.07.2026","Lottozahl":[1e300,2,3,4,5,6]},)"
       R"({"date":"25.07.2026","Lottozahl":[1.5,2,3,4,5,6]},)"
       R"({"date":"25.07.2026","Lottozahl":[0,2,3,4,5,6,7]},)"
       R"({"date":"25.07.2026","Lottozahl":[1,2,3,4,5,6],"Superzahl":10},)"
       R"({"date":2026,"Lottozahl":[1,2,3,4,5,6]}, 17, "x"])",
       1,
       "",
       {"Der Eintrag des Archivs für den 22.07.0226 ist unbrauchbar und wurde übergangen.",
        "6 Einträge des Archivs für den 25.07.2026 sind unbrauchbar und wurden übergangen.",
        "4 weitere Einträge des Archivs sind unbrauchbar und wurden übergangen."}},
      {"one date with two draws is left out",
       R"([{"date":"18.07.2026","Lottozahl":[5,17,33,35,39,47]},)"
       R"({"date":"18.07.2026","Lottozahl":[5,17,33,35,39,47],"Superzahl":6},)"
       R"({"date":"25.07.2026","Lottozahl":[1,2,3,4,5,6]},)"
       R"({"date":"25.07.2026","Lottozahl":[1,2,3,4,5,7]}])",
       1,
       "",
       {"Das Archiv nennt für den 25.07.2026 verschiedene Zahlen; diese Ziehung wird übergangen."}},
      {"both draws of a Wednesday 1986 to 2000, one of them named twice",
       R"([{"date":"04.06.1986","Lottozahl":[11,26,27,30,35,38]},)"
       R"({"date":"04.06.1986","Lottozahl":[4,15,28,31,35,43]},)"
       R"({"date":"04.06.1986","Lottozahl":[11,26,27,30,35,38]}])",
       2,
       "",
       {}},
      {"a third draw of such a Wednesday is disputed",
       R"([{"date":"29.11.2000","Lottozahl":[3,8,25,36,40,48]},)"
       R"({"date":"29.11.2000","Lottozahl":[15,24,33,41,46,49]},)"
       R"({"date":"29.11.2000","Lottozahl":[1,2,3,4,5,6]},)"
       R"({"date":"22.11.2000","Lottozahl":[1,2,3,4,5,6]}])",
       1,
       "",
       {"Das Archiv nennt für den 29.11.2000 verschiedene Zahlen; diese Ziehung wird übergangen."}},
      {"two draws of a Saturday then, or of a Wednesday after 2000, are disputed",
       R"([{"date":"07.06.1986","Lottozahl":[1,2,3,4,5,6]},)"
       R"({"date":"07.06.1986","Lottozahl":[1,2,3,4,5,7]},)"
       R"({"date":"06.12.2000","Lottozahl":[1,2,3,4,5,6]},)"
       R"({"date":"06.12.2000","Lottozahl":[1,2,3,4,5,7]}])",
       0,
       "Das Archiv enthält keine brauchbare Ziehung.",
       {"Das Archiv nennt für den 07.06.1986 verschiedene Zahlen; diese Ziehung wird übergangen.",
        "Das Archiv nennt für den 06.12.2000 verschiedene Zahlen; diese Ziehung wird übergangen."}},
      {"one draw with two Superzahlen is disputed on such a Wednesday too",
       R"([{"date":"02.06.1999","Lottozahl":[1,2,3,4,5,6],"Superzahl":1},)"
       R"({"date":"02.06.1999","Lottozahl":[1,2,3,4,5,6],"Superzahl":2}])",
       0,
       "Das Archiv enthält keine brauchbare Ziehung.",
       {"Das Archiv nennt für den 02.06.1999 verschiedene Zahlen; diese Ziehung wird übergangen."}},
      {"no list", R"({"data":5})", 0, "Die Antwort enthält keine Liste von Ziehungen.", {}},
      {"an empty list", R"({"data":[]})", 0, "Das Archiv enthält keine Ziehungen.", {}},
      {"nothing usable",
       R"([17])",
       0,
       "Das Archiv enthält keine brauchbare Ziehung.",
       {"1 Eintrag des Archivs ist unbrauchbar und wurde übergangen."}},
  };
  // When the case expects no error, substr(0, 0) compares two empty strings; the next check then
  // demands that read.error is empty too.
  for (const auto& c : cases) {
    const ArchiveRead read = ReadArchive(QByteArray(c.body));
    EXPECT_EQ(read.draws.size(), c.draws) << c.name;
    // The actual error is streamed as well, so a wrong message shows in full.
    EXPECT_EQ(read.error.substr(0, c.error.size()), c.error) << c.name << ": " << read.error;
    EXPECT_EQ(c.error.empty(), read.error.empty()) << c.name;
    EXPECT_EQ(read.notes, c.notes) << c.name;
  }
  // One draw listed twice: unsorted without Superzahl, then sorted with Superzahl 6. ReadArchive
  // keeps one draw, with sorted numbers and the Superzahl taken from the entry that has it.
  const ArchiveRead read =
      ReadArchive(R"([{"date":"18.07.2026","Lottozahl":[47,5,17,33,35,39]},)"
                  R"({"date":"18.07.2026","Lottozahl":[5,17,33,35,39,47],"Superzahl":6}])");
  ASSERT_EQ(read.draws.size(), 1u);
  EXPECT_EQ(read.draws[0], Drawn("18.07.2026", {5, 17, 33, 35, 39, 47}, 6));
  // Ziehung B after Ziehung A, whichever numbers are smaller.
  const ArchiveRead both = ReadArchive(R"([{"date":"04.06.1986","Lottozahl":[11,26,27,30,35,38]},)"
                                       R"({"date":"04.06.1986","Lottozahl":[4,15,28,31,35,43]}])");
  // The two draws keep the archive's order, though B's numbers start lower.
  EXPECT_EQ(both.draws,
            (std::vector<ArchiveDraw>{Drawn("04.06.1986", {11, 26, 27, 30, 35, 38}, std::nullopt),
                                      Drawn("04.06.1986", {4, 15, 28, 31, 35, 43}, std::nullopt)}));
}

// Every JSON fault is wrapped in the same German sentence and names a character position counted
// from 1; the HTML body's opening '<' is "Zeichen 1".
TEST(DrawArchiveTest, NamesJsonFaultsInGerman) {
  const struct {
    const char* body;
    std::string fault;
  } cases[] = {
      {"<html><body>Wartungsarbeiten</body></html>", "Zeichen 1: ungültiger Wert"},
      {R"({"data":[{"date":"18.07.2026","Lottozahl":[5,17)",
       "Zeichen 47: die Antwort bricht in einer Zahl ab"},
      {R"({"data" [1]})", "Zeichen 9: nach einem Namen fehlt der Doppelpunkt"},
      {"[1 2]", "Zeichen 4: zwischen zwei Werten fehlt ein Komma"},
      {"[1e400]", "Zeichen 6: ungültige Zahl"},
      {R"(["18.07.2026)", "Zeichen 13: eine Zeichenkette ist nicht abgeschlossen"},
      {"[\"\xff\"]", "Zeichen 2: eine Zeichenkette ist kein gültiges UTF-8"},
      {"[1,]", "Zeichen 4: nach einem Komma fehlt ein Wert"},
      {"[1] x", "Zeichen 4: nach dem Ende folgen weitere Zeichen"},
      {"{5:1}", "Zeichen 2: ein Objekt ist nicht abgeschlossen"},
  };
  // The body is streamed on failure, since these cases have no name field.
  for (const auto& c : cases) {
    EXPECT_EQ(ReadArchive(QByteArray(c.body)).error,
              "Die Antwort ist kein gültiges Ziehungsarchiv (JSON-Fehler bei " + c.fault + ").")
        << c.body;
  }
  // Deep nesting is refused by the parser, not by the stack.
  EXPECT_EQ(ReadArchive(QByteArray(100'000, '[') + QByteArray(100'000, ']')).error,
            "Die Antwort ist kein gültiges Ziehungsarchiv (JSON-Fehler bei Zeichen 1025: zu tief "
            "verschachtelt).");
  // A body of only whitespace gets its own message instead of a JSON fault.
  EXPECT_EQ(ReadArchive(" \r\n").error, "Die Antwort ist leer; sie enthält kein Ziehungsarchiv.");
}

// The archive as the shipped history gives it, Wednesday and Saturday in one list.
QByteArray ArchiveOf(const std::vector<std::string>& lines) {
  // Writes the {"data":[…]} layout that ReadArchive reads, one object per shipped line.
  QByteArray json = "{\"data\":[";
  std::set<std::string> dates;
  for (const std::string& line : lines) {
    // Each shipped line is parsed back into a Draw; its date stays a dotted string, which the set
    // below keys on.
    const Draw draw = ReadDrawLine(line);
    // The archive has no second Wednesday draw of 1986 to 2000.
    if (!dates.insert(draw.date).second) continue;
    // The prefix {"data":[ is 9 bytes, so a longer buffer already holds an entry and needs a comma
    // before the next one.
    if (json.size() > 9) json += ',';
    json += "{\"date\":\"" + QByteArray::fromStdString(draw.date) + "\",\"Lottozahl\":[";
    // The six numbers are written in the line's own order, with a comma before every one but the
    // first.
    for (std::size_t k = 0; k < 6; ++k)
      json += (k > 0 ? "," : "") + QByteArray::number(draw.numbers[k]);
    json += "]";
    // The Superzahl key is written only when the line has one, so the archive mirrors lines
    // without a Superzahl.
    if (draw.superzahl) json += ",\"Superzahl\":" + QByteArray::number(*draw.superzahl);
    json += "}";
  }
  return json + "]}";
}

// Gives each test the shipped Samstag.txt and Mittwoch.txt as raw bytes and as draw lines, plus an
// empty temporary folder to write into.
class DrawUpdateTest : public ::testing::Test {
 protected:
  // Reads each shipped file twice: its bytes go into full_ for byte-for-byte checks, and its lines
  // are appended to history_, Saturday first, for building archives.
  void SetUp() override {
    for (const char* name : {"Samstag.txt", "Mittwoch.txt"}) {
      const std::string shipped = std::string(ZALVERO_SHIPPED_DATA) + "/" + name;
      full_[name] = *ReadBytes(shipped);
      const std::vector<std::string> lines = *ReadDrawFile(shipped);
      history_.insert(history_.end(), lines.begin(), lines.end());
    }
  }

  // The shipped file without its last `dropped` draws and with "00" for the Superzahl of the
  // `blanked` draws before them.
  std::string Shortened(const char* name, int dropped, int blanked) const {
    // Lines lose a trailing '\r', so the column offsets below hold for CRLF files too.
    std::vector<std::string> lines = SplitLines(full_.at(name));
    for (std::string& line : lines)
      if (!line.empty() && line.back() == '\r') line.pop_back();
    // dropped must not exceed the line count; the size_t subtraction would wrap otherwise.
    lines.resize(lines.size() - static_cast<std::size_t>(dropped));
    // Offset 32 is where the Superzahl starts: the date takes 10 bytes, then 2 spaces, the six
    // numbers take 17 bytes (to offset 28), then " / ", so "S5" in "04.07.2026  01 02 03 04 05 06
    // / S5" sits at offsets 32 and 33.
    for (std::size_t k = lines.size() - static_cast<std::size_t>(blanked); k < lines.size(); ++k)
      lines[k].replace(32, 2, "00");
    std::string bytes;
    // Rejoined with "\r\n" between lines and none after the last.
    for (std::string& line : lines) bytes += (bytes.empty() ? "" : "\r\n") + line;
    return bytes;
  }

  // Removed with the fixture, so every test starts from an empty folder.
  TempFolder folder_;
  // Shipped bytes keyed by file name; Shortened reads it with at(), which throws for an unknown
  // name.
  std::map<std::string, std::string> full_;
  // Every shipped draw line of both files; the source for ArchiveOf.
  std::vector<std::string> history_;
};

// Saturday loses its last 12 draws and the Superzahl of the 3 before them; Wednesday keeps all its
// draws but loses 2 Superzahlen. The full-history archive must restore both files exactly, and the
// report counts each kind of change per file.
TEST_F(DrawUpdateTest, TheShippedFilesAreRebuiltByteForByte) {
  folder_.Write("Samstag.txt", Shortened("Samstag.txt", 12, 3));
  folder_.Write("Mittwoch.txt", Shortened("Mittwoch.txt", 0, 2));
  const UpdateReport report =
      UpdateDrawFiles(folder_.Path(), ReadArchive(ArchiveOf(history_)), kToday);
  EXPECT_TRUE(report.ok);
  EXPECT_EQ(report.lines,
            (std::vector<std::string>{"12 neue Ziehungen für Samstag übernommen",
                                      "Superzahl bei 3 Ziehungen für Samstag ergänzt",
                                      "Superzahl bei 2 Ziehungen für Mittwoch ergänzt"}));
  EXPECT_EQ(TempFolder::Read(folder_ / "Samstag.txt"), full_["Samstag.txt"]);
  EXPECT_EQ(TempFolder::Read(folder_ / "Mittwoch.txt"), full_["Mittwoch.txt"]);

  // Once more: both are current, and nothing is written.
  const auto before = std::filesystem::last_write_time(folder_ / "Samstag.txt");
  // A second run over current files must not touch them; the unchanged write time shows that
  // nothing was written.
  const UpdateReport again =
      UpdateDrawFiles(folder_.Path(), ReadArchive(ArchiveOf(history_)), kToday);
  EXPECT_EQ(again.lines, (std::vector<std::string>{"Samstag ist aktuell", "Mittwoch ist aktuell"}));
  EXPECT_EQ(std::filesystem::last_write_time(folder_ / "Samstag.txt"), before);
}

// Named at every run until an archive fills it; then the file is the shipped one again.
TEST_F(DrawUpdateTest, AMissingDrawIsNamedUntilTheArchiveFillsIt) {
  // The hole's text includes its "\r\n", so its neighbours join cleanly. The ASSERT stops the test
  // if the shipped data no longer has that line.
  std::string saturday = full_["Samstag.txt"];
  const std::string hole = "11.07.2026  01 04 06 20 41 48 / S3\r\n";
  ASSERT_NE(saturday.find(hole), std::string::npos);
  saturday.erase(saturday.find(hole), hole.size());
  folder_.Write("Samstag.txt", saturday);
  folder_.Write("Mittwoch.txt", full_["Mittwoch.txt"]);
  // An archive from the whole history except that one date.
  std::vector<std::string> lacking;
  for (const std::string& line : history_)
    if (line.substr(0, 10) != "11.07.2026") lacking.push_back(line);
  // Two runs give the same report and leave the file as it was, so the missing date is found again
  // from the file on each run.
  for (int run = 0; run < 2; ++run) {
    const UpdateReport report =
        UpdateDrawFiles(folder_.Path(), ReadArchive(ArchiveOf(lacking)), kToday);
    EXPECT_TRUE(report.ok);
    EXPECT_EQ(report.lines,
              (std::vector<std::string>{
                  "Samstag: Die Ziehung vom 11.07.2026 fehlt und ist im Archiv nicht zu finden.",
                  "Mittwoch ist aktuell"}));
    EXPECT_EQ(TempFolder::Read(folder_ / "Samstag.txt"), saturday);
  }
  // With the full archive, the date is inserted in place and the file matches the shipped bytes
  // again.
  const UpdateReport filled =
      UpdateDrawFiles(folder_.Path(), ReadArchive(ArchiveOf(history_)), kToday);
  EXPECT_EQ(filled.lines,
            (std::vector<std::string>{"Ziehung vom 11.07.2026 für Samstag nachgetragen",
                                      "Mittwoch ist aktuell"}));
  EXPECT_EQ(TempFolder::Read(folder_ / "Samstag.txt"), full_["Samstag.txt"]);
}

// A mistyped newest line no longer makes every run say "aktuell".
TEST_F(DrawUpdateTest, ALineDatedInTheFutureIsNamedAndNewDrawsStillCome) {
  // The future line is the last line, after an older real draw; the archive brings the draw
  // between them.
  folder_.Write("Samstag.txt",
                "04.07.2026  01 02 03 04 05 06 / S5\r\n13.06.2036  01 02 03 04 05 06 / S1");
  folder_.Write("Mittwoch.txt", full_["Mittwoch.txt"]);
  // The report names the appended draw first, then the future line, then the other file.
  const UpdateReport report = UpdateDrawFiles(
      folder_.Path(),
      ReadArchive(R"([{"date":"11.07.2026","Lottozahl":[7,8,9,10,11,12],"Superzahl":3}])"), kToday);
  EXPECT_EQ(report.lines,
            (std::vector<std::string>{"1 neue Ziehung für Samstag übernommen",
                                      "Samstag: Die Ziehung vom 13.06.2036 liegt in der Zukunft; "
                                      "bitte prüfen Sie das Datum in der Datei.",
                                      "Mittwoch ist aktuell"}));
  EXPECT_EQ(TempFolder::Read(folder_ / "Samstag.txt"),
            "04.07.2026  01 02 03 04 05 06 / S5\r\n11.07.2026  07 08 09 10 11 12 / S3\r\n"
            "13.06.2036  01 02 03 04 05 06 / S1");
}

// Each run must fail with ok false and leave every file byte for byte as it was, even where a new
// draw could have been written.
TEST_F(DrawUpdateTest, FailuresChangeNoFile) {
  const std::string saturday = Shortened("Samstag.txt", 1, 0);
  const std::string wednesday = Shortened("Mittwoch.txt", 1, 0);
  const ArchiveRead archive = ReadArchive(ArchiveOf(history_));

  // Only Samstag.txt exists at first; both files are shortened by one draw, so each has a draw to
  // add.
  folder_.Write("Samstag.txt", saturday);
  UpdateReport report = UpdateDrawFiles(folder_.Path(), archive, kToday);
  EXPECT_FALSE(report.ok);
  EXPECT_EQ(report.lines.back(),
            "Die Datei Mittwoch.txt wurde nicht gefunden oder ist nicht lesbar; nichts wurde "
            "geändert.");
  EXPECT_EQ(TempFolder::Read(folder_ / "Samstag.txt"), saturday);

  folder_.Write("Mittwoch.txt", wednesday);
  // The file is made read-only to the owner; permissions are restored right after the call, before
  // any expectation can end the test.
  std::filesystem::permissions(folder_ / "Mittwoch.txt", std::filesystem::perms::owner_read);
  report = UpdateDrawFiles(folder_.Path(), archive, kToday);
  std::filesystem::permissions(folder_ / "Mittwoch.txt", std::filesystem::perms::owner_all);
  EXPECT_FALSE(report.ok);
  EXPECT_EQ(report.lines.back(),
            "Die Datei Mittwoch.txt ist schreibgeschützt oder gesperrt; nichts wurde geändert.");
  // Samstag.txt had a new draw too, and is left as it was.
  EXPECT_EQ(TempFolder::Read(folder_ / "Samstag.txt"), saturday);

  // An unreadable archive gives a single report line and no line per file.
  report = UpdateDrawFiles(folder_.Path(), ReadArchive("kaputt"), kToday);
  EXPECT_FALSE(report.ok);
  EXPECT_EQ(report.lines.size(), 1u);
}

// Neither archive draw fits a file: one falls on neither weekday, one lies after today. Both files
// report "aktuell", and each skipped draw gets a line after them.
TEST_F(DrawUpdateTest, NewDrawsThatNoFileTakesAreNamed) {
  folder_.Write("Samstag.txt", "11.07.2026  07 08 09 10 11 12 / S3");
  folder_.Write("Mittwoch.txt", "08.07.2026  07 08 09 10 11 12 / S3");
  const ArchiveRead archive = ReadArchive(R"([{"date":"19.07.2026","Lottozahl":[1,2,3,4,5,6]},)"
                                          R"({"date":"16.12.2026","Lottozahl":[1,2,3,4,5,6]}])");
  const UpdateReport report = UpdateDrawFiles(folder_.Path(), archive, kToday);
  EXPECT_TRUE(report.ok);
  EXPECT_EQ(report.lines,
            (std::vector<std::string>{
                "Samstag ist aktuell", "Mittwoch ist aktuell",
                "Die Ziehung vom 19.07.2026 fällt weder auf einen Mittwoch noch auf einen Samstag "
                "und wird übergangen.",
                "Die Ziehung vom 16.12.2026 liegt in der Zukunft und wird übergangen."}));
}

}  // namespace
}  // namespace zalvero
