#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/SettingsFile.h"
#include "common/TextFile.h"
#include "common/WriteFaults.h"
#include "common/testing/TempFolder.h"

namespace zalvero {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

constexpr WriteStep kSteps[] = {WriteStep::kTemporaryOpened, WriteStep::kHalfWritten,
                                WriteStep::kBeforeRename};

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FaultInjectionTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoTemporary) {
  const std::string old_bytes = "Normal-Tippliste vom 11.12.2024\r\n01 02 03 04 05 06";
  for (WriteStep step : kSteps) {
    SCOPED_TRACE(static_cast<int>(step));
    TempFolder folder;
    const fs::path kept = folder.Write("liste.txt", old_bytes);
    const fs::path missing = folder / "neu.txt";
    {
      ScopedWriteFault fault(step);
      EXPECT_FALSE(ReplaceFile(kept, std::string(100000, 'x')));
      EXPECT_FALSE(WriteTextFile(missing, {"07 08 09 10 11 12"}, FinalLineBreak::kWithout));
    }
    EXPECT_EQ(TempFolder::Read(kept), old_bytes);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"liste.txt"});

    // The seam leaves nothing behind: the next write goes through.
    EXPECT_TRUE(ReplaceFile(kept, "neu"));
    EXPECT_EQ(TempFolder::Read(kept), "neu");
  }
}

TEST(FaultInjectionTest, TheSettingsFileSurvivesAFailedWrite) {
  const std::string settings =
      "; von Hand\r\n[Start]\r\nDatei=1\r\nZiehungen=52\r\n[Favoriten]\r\nZahl7=49\r\n";
  for (WriteStep step : kSteps) {
    SCOPED_TRACE(static_cast<int>(step));
    TempFolder folder;
    const fs::path file = folder.Write(kSettingsFileName, settings);
    {
      ScopedWriteFault fault(step);
      EXPECT_FALSE(WriteSetting(file, "Start", "Ziehungen", "100"));
      EXPECT_FALSE(WriteSetting(file, "Neu", "Wert", "1"));
    }
    EXPECT_EQ(TempFolder::Read(file), settings);
    EXPECT_EQ(ReadSetting(file, "Start", "Ziehungen", "0"), "52");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{kSettingsFileName});
  }
}

TEST(FaultInjectionTest, SavingIntoAReadOnlyOrMissingFolderNeverReportsSuccess) {
  TempFolder folder;
  const fs::path locked = folder / "Text";
  fs::create_directory(locked);
  const fs::path old_file = folder.Write("Text/alt.txt", "alt");
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  const fs::path not_a_folder = folder.Write("Html", "eine Datei, kein Ordner");

  const fs::path targets[] = {locked / "neu.txt", old_file, folder / "Export/neu.csv",
                              not_a_folder / "neu.htm"};
  for (const fs::path& target : targets) {
    SCOPED_TRACE(target.string());
    EXPECT_FALSE(ReplaceFile(target, "x"));
    EXPECT_FALSE(WriteSetting(target, "Start", "Datei", "1"));
  }
  EXPECT_EQ(TempFolder::Read(old_file), "alt");
  EXPECT_EQ(Names(locked), std::vector<std::string>{"alt.txt"});
  EXPECT_FALSE(fs::exists(folder / "Export"));
}

}  // namespace
}  // namespace zalvero
