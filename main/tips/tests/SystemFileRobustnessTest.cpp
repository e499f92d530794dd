/*
 * Reads large system files and checks that ReadSystemFile's peak memory grows with the rows kept,
 * not with comment or blank lines or with text after a row's fields, and that it refuses one row
 * beyond kMaxSystemRows and reports it.
 */
#include <gtest/gtest.h>

#include "common/FileLimits.h"
#include "common/testing/LargeFiles.h"
#include "common/testing/TempFolder.h"
#include "main/tips/SystemFile.h"

namespace zalvero {
namespace {

using namespace zalvero::testing;

TEST(SystemFileRobustnessTest, AHundredMegabytesOfOtherLinesCostNoMemory) {
  TempFolder folder;
  const auto file = folder / "VEW 007.txt";
  // 100 MB: forty million comment and blank lines between the description and the last row.
  WriteRepeated(file, "Vollsystem\r\n01 02 03 04 05 06\r\n", ";\r\n\r\n", 20 * kMegabyte,
                "02 03 04 05 06 07");
  const auto before = PeakMemory();
  const auto system = ReadSystemFile(file);
  // The bound is checked only where peak memory can be measured.
  if (const auto growth = PeakGrowthSince(before)) {
    EXPECT_LE(*growth, 16 * kMegabyte);
  }
  ASSERT_TRUE(system);
  EXPECT_EQ(system->description, "Vollsystem");
  ASSERT_EQ(system->rows.size(), 2u);
  // The rows are 01…06 and 02…07, so the greatest position, 7, is the size.
  EXPECT_EQ(system->size, 7);
}

TEST(SystemFileRobustnessTest, RowsAreKeptWithoutTheirCommentsUpToTheLimit) {
  const struct {
    const char* name;
    std::size_t rows;
    const char* comment;
    bool read;
  } cases[] = {
      {"ten thousand rows with 4 KB comments", 10'000, "x", true},
      {"a million rows", kMaxSystemRows, "", true},
      {"one row more", kMaxSystemRows + 1, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder / "VEW 007.txt";
    // A space and 4000 characters after the six fields, which still count as a row.
    const std::string comment = *c.comment ? " " + std::string(4000, *c.comment) : "";
    WriteRepeated(file, "Vollsystem\r\n", "01 02 03 04 05 07" + comment + "\r\n", c.rows, "");
    const auto before = PeakMemory();
    // Set to the opposite of the expected outcome, so the test shows ReadSystemFile writes the
    // flag either way.
    bool too_many = !c.read;
    const auto system = ReadSystemFile(file, &too_many);
    EXPECT_EQ(system.has_value(), c.read);
    EXPECT_EQ(too_many, !c.read);
    if (!system) continue;
    // A row takes 24 bytes, whatever its line held after its fields.
    if (const auto growth = PeakGrowthSince(before)) {
      // Twice the 24 bytes per row plus 8 MB of slack: about 56 MB for a million rows.
      EXPECT_LE(*growth, c.rows * 48 + 8 * kMegabyte);
    }
    ASSERT_EQ(system->rows.size(), c.rows);
    EXPECT_EQ(system->rows.back().Text(), "01 02 03 04 05 07");
    EXPECT_EQ(system->size, 7);
  }
}

}  // namespace
}  // namespace zalvero
