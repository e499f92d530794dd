#include <gtest/gtest.h>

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
  if (const auto growth = PeakGrowthSince(before)) {
    EXPECT_LE(*growth, 16 * kMegabyte);
  }
  ASSERT_TRUE(system);
  EXPECT_EQ(system->description, "Vollsystem");
  ASSERT_EQ(system->rows.size(), 2u);
  EXPECT_EQ(system->size, 7);
}

}  // namespace
}  // namespace zalvero
