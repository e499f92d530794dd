/*
 * Feeds the file readers hostile input and checks that their results stay correct and their memory
 * bounded. The input covers line ends at read-piece seams, overlong lines, FIFOs, devices and
 * dangling links, files of tens of megabytes, byte and row limits, and typed names that leave the
 * folder or name a device. Each case writes its files into a fresh TempFolder. Memory tests take
 * PeakMemory before reading and hand it to ExpectPeakGrewAtMost afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <limits>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/Draw.h"
#include "common/FileLimits.h"
#include "common/FileNames.h"
#include "common/SettingsFile.h"
#include "common/TextFile.h"
#include "common/Tip.h"
#include "common/TipListFile.h"
#include "common/testing/LargeFiles.h"
#include "common/testing/TempFolder.h"

namespace zalvero {
namespace {

namespace fs = std::filesystem;
using testing::kMegabyte;
using testing::PeakMemory;
using testing::TempFolder;
using testing::WriteRepeated;

// A well-formed draw line with a 00 bonus, used as the known line in most cases.
constexpr char kDrawLine[] = "09.10.1955  03 12 13 16 23 41 / 00";

// Where no growth figure is available, the bound goes unchecked rather than failing.
void ExpectPeakGrewAtMost(std::optional<std::size_t> before, std::size_t bound) {
  if (const auto growth = testing::PeakGrowthSince(before)) {
    EXPECT_LE(*growth, bound);
  }
}

// Each filler length puts the filler's line end at a different spot relative to the piece
// boundary. However the bytes are split, the reader must give the same lines as splitting the
// whole byte string at once.
TEST(HostileInputTest, LinesAcrossTheReadBufferReadAsWhenSplitWhole) {
  const std::size_t kBuffer = 1 << 16;  // the reader's piece size
  const struct {
    const char* name;
    std::size_t filler;  // bytes before the draw line
    const char* end;     // line end of the filler
  } cases[] = {
      {"CR last byte of a piece, LF first of the next", kBuffer - 2, "\r\n"},
      {"LF last byte of a piece", kBuffer - 1, "\n"},
      {"CR CR LF across two pieces", kBuffer - 1, "\r\r\n"},
      {"draw line starts a piece", kBuffer - 2, "\n\n"},
      {"line longer than two pieces", 2 * kBuffer + 7, "\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    // The layout is filler, its line end, the draw line, a second filler, and a lone final CR.
    const std::string bytes =
        std::string(c.filler, '7') + c.end + kDrawLine + "\r\n" + std::string(c.filler, '1') + "\r";
    const fs::path file = folder.Write("Samstag.txt", bytes);
    std::vector<std::string> expected = SplitLines(bytes);
    // ReadDrawFile keeps only the lines IsTakenDrawLine accepts, so the expected lines are
    // filtered the same way.
    std::erase_if(expected, [](const std::string& line) { return !IsTakenDrawLine(line); });
    EXPECT_EQ(ReadDrawFile(file), expected);
    // With a keep-all predicate and the largest bound, ReadKeptLines must return every split line.
    EXPECT_EQ(
        ReadKeptLines(
            file, [](std::string_view) { return true; }, std::numeric_limits<std::size_t>::max()),
        SplitLines(bytes));
  }
}

// A file without line breaks, or with one absurd line, is skipped as it is read: the draws around
// it stay, and the line is never held.
TEST(HostileInputTest, OverlongLinesAreSkippedWithoutBeingHeld) {
  const std::string junk(3 * (1 << 16) + 5, 'x');
  // kMaxLineBytes is the cut: a line of exactly that length is kept, and one byte more is dropped.
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"between two draws",
       std::string(kDrawLine) + "\r\n" + junk + "\r\n" + kDrawLine,
       {kDrawLine, kDrawLine}},
      {"at the end without a break", std::string(kDrawLine) + "\r\n" + junk, {kDrawLine}},
      {"one byte too long", std::string(kMaxLineBytes + 1, 'y') + "\n" + kDrawLine, {kDrawLine}},
      {"just long enough",
       std::string(kMaxLineBytes, 'y') + "\n" + kDrawLine,
       {std::string(kMaxLineBytes, 'y'), kDrawLine}},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const fs::path file = folder.Write("Samstag.txt", c.bytes);
    EXPECT_EQ(ReadLines(file), c.lines) << c.name;
  }
}

// Every entry point must treat the path as unusable: not readable, no bytes, lines or draws, the
// default setting, and a failed write.
void ExpectNeitherReadNorWritten(const fs::path& path) {
  SCOPED_TRACE(path.filename().string());
  EXPECT_FALSE(IsReadableFile(path));
  EXPECT_FALSE(ReadBytes(path).has_value());
  EXPECT_FALSE(ReadLines(path).has_value());
  EXPECT_FALSE(ReadDrawFile(path).has_value());
  EXPECT_EQ(ReadSetting(path, "Start", "Datei", "0"), "0");
  EXPECT_FALSE(WriteSetting(path, "Start", "Datei", "1"));
}

#ifdef _WIN32
// Windows has no FIFOs, and MinGW's std::filesystem makes no links; its devices are reached by
// name in any folder: "CON" would wait for the keyboard, and "nul.txt" swallows what is written.
TEST(HostileInputTest, OnlyOrdinaryFilesAreOpened) {
  TempFolder folder;
  for (const char* name : {"CON", "nul.txt", "Aux.ini", "COM1.txt", "lpt1"})
    ExpectNeitherReadNorWritten(folder / name);
}
#else
// Links to a FIFO or a device, and the FIFO itself, read as missing: opening a FIFO would block
// for good, and /dev/zero never ends.
TEST(HostileInputTest, OnlyOrdinaryFilesAreOpened) {
  TempFolder folder;
  const fs::path fifo = folder / "Kelvorn.ini";
  // Without a FIFO the test means nothing, so it stops here.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(fifo, folder / "Samstag.txt");
  fs::create_symlink("/dev/zero", folder / "Mittwoch.txt");
  // A dangling link. Next to it, a link to a real file must still be read.
  fs::create_symlink(folder / "fehlt.txt", folder / "leer.txt");
  const fs::path real = folder.Write("echt.txt", kDrawLine);
  fs::create_symlink(real, folder / "verweis.txt");
  for (const char* name : {"Kelvorn.ini", "Samstag.txt", "Mittwoch.txt", "leer.txt"})
    ExpectNeitherReadNorWritten(folder / name);
  EXPECT_EQ(ReadDrawFile(folder / "verweis.txt"), std::vector<std::string>{kDrawLine});
}
#endif

// The file holds a first draw, a long run of blank CRLF lines and a last draw. Reading it may
// raise the peak by at most 16 MB and must find both draws, the last with bonus 7.
TEST(HostileInputTest, SixtyMegabytesOfSkippedLinesCostNoMemory) {
  TempFolder folder;
  const fs::path file = folder / "Samstag.txt";
  // 31 million blank lines between the first and the last draw, just under the file's limit.
  WriteRepeated(file, std::string(kDrawLine) + "\r\n", "\r\n", 30 * kMegabyte,
                "31.12.2055  01 02 03 04 05 06 / 07");
  const auto before = PeakMemory();
  const auto lines = ReadDrawFile(file);
  ExpectPeakGrewAtMost(before, 16 * kMegabyte);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ(ReadDrawLine(lines->back()).bonus, 7);
}

// A million draw lines, and a million tips between blank lines, a heading and a footer, must all
// come back in order, with about 256 bytes of peak growth per line at most.
TEST(HostileInputTest, AMillionLinesReadInFullAndInOrder) {
  constexpr std::size_t kLines = 1'000'000;
  TempFolder folder;
  const fs::path draws = folder / "Mittwoch.txt";
  WriteRepeated(draws, "", std::string(kDrawLine) + "\r\n", kLines - 1,
                "04.06.1986  05 06 07 08 09 10 / 11");
  // Tips between headings and blank lines, as every tip-list file of the suite holds them.
  const fs::path tips = folder / "liste.txt";
  WriteRepeated(tips, "Normal-Tippliste vom 11.12.2024\r\n", "03 11 17 25 38 49\r\n\r\n", kLines,
                "Tippanzahl = 1000000");

  const auto before = PeakMemory();
  const auto lines = ReadDrawFile(draws);
  // IsTipLine drops the heading, the blank lines and the footer, leaving one line per tip.
  const auto tip_lines = ReadKeptLines(tips, IsTipLine);
  // What stays is one short string per line; the file itself is never held whole.
  ExpectPeakGrewAtMost(before, 2 * kLines * 128);
  ASSERT_TRUE(lines && tip_lines);
  ASSERT_EQ(lines->size(), kLines);
  EXPECT_EQ(lines->front(), kDrawLine);
  EXPECT_EQ(ReadDrawLine(lines->back()).numbers[5], 10);
  ASSERT_EQ(tip_lines->size(), kLines);
  EXPECT_EQ(tip_lines->back(), "03 11 17 25 38 49");
}

// Each row carries a 4000-byte comment after its fields, and the readers must keep only the
// fields.
TEST(HostileInputTest, WhatALineHoldsAfterItsFieldsCostsNothing) {
  constexpr std::size_t kRows = 10'000;
  const std::string comment = "  " + std::string(4000, 'x') + "\r\n";
  TempFolder folder;
  const fs::path draws = folder / "Samstag.txt";
  WriteRepeated(draws, "", kDrawLine + comment, kRows, "");
  const fs::path tips = folder / "liste.txt";
  WriteRepeated(tips, "", "03 11 17 25 38 49" + comment, kRows, "");

  // 40 MB of comments each; kept whole they would stay.
  const auto before = PeakMemory();
  const auto draw_lines = ReadDrawFile(draws);
  const auto tip_rows = ReadTipListFile(tips);
  ExpectPeakGrewAtMost(before, 8 * kMegabyte);
  ASSERT_TRUE(draw_lines && tip_rows);
  ASSERT_EQ(draw_lines->size(), kRows);
  EXPECT_EQ(draw_lines->back(), kDrawLine);
  // A capacity within twice the line length shows the string was not sized for the comment.
  EXPECT_LE(draw_lines->back().capacity(), 2 * kDrawLineLength);
  ASSERT_EQ(tip_rows->size(), kRows);
  EXPECT_EQ(tip_rows->back().Text(), "03 11 17 25 38 49");
}

// ReadDrawFile refuses a file beyond kMaxDrawFileBytes or kMaxDrawRows, and the flag tells whether
// it did. The flag starts opposite to the expected value, so the test sees it written in both
// outcomes. Blank lines pad the file toward the byte limit, and the extra leading LF makes the
// refused case one byte longer than the accepted one.
TEST(HostileInputTest, DrawFilesBeyondTheirLimitsAreRefused) {
  const std::string draw = std::string(kDrawLine) + "\r\n";
  const struct {
    const char* name;
    std::size_t blank_lines;
    std::size_t draws;
    bool read;
  } cases[] = {
      {"64 MB", (kMaxDrawFileBytes - draw.size()) / 2, 1, true},
      {"one byte more", (kMaxDrawFileBytes - draw.size()) / 2, 1, false},
      {"a million draws", 0, kMaxDrawRows, true},
      {"one draw more", 0, kMaxDrawRows + 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder / "Samstag.txt";
    const std::string odd_byte = c.blank_lines > 0 && !c.read ? "\n" : "";
    WriteRepeated(file, odd_byte + std::string(2 * c.blank_lines, '\n'), draw, c.draws, "");
    bool too_large = !c.read;
    const auto lines = ReadDrawFile(file, &too_large);
    EXPECT_EQ(lines.has_value(), c.read);
    EXPECT_EQ(too_large, !c.read);
    if (lines) {
      EXPECT_EQ(lines->size(), c.draws);
    }
  }
  bool too_large = true;
  TempFolder folder;
  // A missing file returns nothing and clears the flag.
  EXPECT_FALSE(ReadDrawFile(folder / "fehlt.txt", &too_large));
  EXPECT_FALSE(too_large);  // missing is not too large
}

// Names that only contain a device word or dots pass. Refused are names of dots and blanks, device
// names in any case (also with a blank or extensions), and names with separators, a share or a
// drive prefix.
TEST(HostileInputTest, TypedNamesThatWouldLeaveTheFolderOrReachADeviceAreRefused) {
  const struct {
    const char* name;
    bool plain;
  } cases[] = {
      {"sa-normaltipp-11-12-2024.txt", true},
      {"...txt", true},
      {"Konsole.txt", true},
      {"com10.txt", true},
      {"nullen.csv", true},
      {". .", false},
      {".. ", false},
      {"...", false},
      {" ", false},
      {"nul", false},
      {"NUL.txt", false},
      {"con .htm", false},
      {"Aux.tar.gz", false},
      {"com1.csv", false},
      {"LPT9", false},
      {"Text\\..\\..\\Samstag.txt", false},
      {"\\\\server\\share\\x.txt", false},
      {"D:x.txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
}

}  // namespace
}  // namespace zalvero
