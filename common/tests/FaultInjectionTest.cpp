#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <process.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "common/FileNames.h"
#include "common/SettingsFile.h"
#include "common/TextFile.h"
#include "common/WriteFaults.h"
#include "common/testing/FileAttributes.h"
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
    names.push_back(PathToUtf8(entry.path().filename()));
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

// Two programs save the same name at once, the first one stalled halfway (a slow network drive).
// Each writes its own temporary file, so the target is one whole version, never a mix.
std::atomic<bool> stall_released{false};
std::atomic<bool> stalled{false};
std::thread::id stalled_writer;

TEST(FaultInjectionTest, TwoSavesOfOneNameAtOnceLeaveOneWholeVersion) {
  TempFolder folder;
  const fs::path target = folder.Write("liste.txt", "alt");
  const std::string first = "Erste Liste\r\n" + std::string(200000, '1');
  const std::string second = "Zweite Liste\r\n" + std::string(100, '2');
  const WriteFaultHook previous = SetWriteFaultHook([](WriteStep step) {
    if (step == WriteStep::kHalfWritten && std::this_thread::get_id() == stalled_writer) {
      stalled = true;
      while (!stall_released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  });
  bool first_saved = false;
  std::thread slow([&] {
    stalled_writer = std::this_thread::get_id();
    first_saved = ReplaceFile(target, first);
  });
  while (!stalled) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const bool second_saved = ReplaceFile(target, second);
  stall_released = true;
  slow.join();
  SetWriteFaultHook(previous);

  EXPECT_TRUE(first_saved);
  EXPECT_TRUE(second_saved);
  // The stalled writer renamed last: its whole version stands, and no temporary file is left.
  EXPECT_EQ(TempFolder::Read(target), first);
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"liste.txt"});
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

TEST(FaultInjectionTest, SavingIntoAMissingFolderOrOneThatIsAFileNeverReportsSuccess) {
  TempFolder folder;
  const fs::path not_a_folder = folder.Write("Html", "eine Datei, kein Ordner");
  for (const fs::path& target : {folder / "Export/neu.csv", not_a_folder / "neu.htm"}) {
    SCOPED_TRACE(target.string());
    EXPECT_FALSE(ReplaceFile(target, "x"));
    EXPECT_FALSE(WriteSetting(target, "Start", "Datei", "1"));
  }
  EXPECT_FALSE(fs::exists(folder / "Export"));
  EXPECT_EQ(TempFolder::Read(not_a_folder), "eine Datei, kein Ordner");
}

// Linux: a read-only folder is never written into, not even by root, and a file in it is not
// replaced. Windows has no read-only folders: the attribute of that name stops no file (Explorer
// marks customised folders such as Documents with it), so saving there works as anywhere.
TEST(FaultInjectionTest, AReadOnlyFolderRefusesSavesOnLinuxOnly) {
  TempFolder folder;
  const fs::path locked = folder / "Text";
  fs::create_directory(locked);
  const fs::path old_file = folder.Write("Text/alt.txt", "alt");
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
#ifdef _WIN32
  ASSERT_TRUE(testing::SetAttributes(locked, FILE_ATTRIBUTE_READONLY));
  constexpr bool kSaved = true;
#else
  constexpr bool kSaved = false;
#endif
  EXPECT_EQ(ReplaceFile(locked / "neu.txt", "neu"), kSaved);
  EXPECT_EQ(WriteSetting(locked / "Kelvorn.ini", "Start", "Datei", "1"), kSaved);
  EXPECT_EQ(WriteSetting(old_file, "Start", "Datei", "1"), kSaved);
  EXPECT_EQ(ReplaceFile(old_file, "ersetzt"), kSaved);
  EXPECT_EQ(TempFolder::Read(old_file), kSaved ? "ersetzt" : "alt");
  const std::vector<std::string> saved = {"Kelvorn.ini", "alt.txt", "neu.txt"};
  EXPECT_EQ(Names(locked), kSaved ? saved : std::vector<std::string>{"alt.txt"});
#ifdef _WIN32
  testing::SetAttributes(locked, FILE_ATTRIBUTE_NORMAL);
#endif
}

// A save that ended before its rename (the program killed, the machine off) left its temporary
// file; the next save of that file removes it. What is no such leftover stays: the file of a
// writer still at work, whose save can still succeed, another file's, and names that only look
// alike.
TEST(FaultInjectionTest, TheNextSaveRemovesWhatAnEndedWriterOfTheSameFileLeft) {
#ifdef _WIN32
  const std::string live = std::to_string(_getpid());
#else
  const std::string live = std::to_string(::getpid());
#endif
  const std::string ended = "2147483647";  // beyond every process id the system hands out
  const struct {
    std::string name;
    bool removed;
  } cases[] = {
      {"liste.txt." + ended + "-0-1.tmp~", true},
      {"liste.txt." + live + "-0-1.tmp~", false},
      {"liste.txt.bak." + ended + "-0-1.tmp~", false},
      {"liste.txt." + ended + "-0-1.tmp~.txt", false},
      {"liste.txt." + ended + "-0.tmp~", false},
  };
  TempFolder folder;
  const fs::path target = folder.Write("liste.txt", "alt");
  for (const auto& c : cases) folder.Write(c.name, "halb");
  ASSERT_TRUE(ReplaceFile(target, "neu"));
  for (const auto& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
}

#ifndef _WIN32
// A program that dies half-way through saving `target`, as a killed one does.
void DieWhileSaving(const fs::path& target) {
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    SetWriteFaultHook([](WriteStep step) {
      if (step == WriteStep::kHalfWritten) ::_exit(0);
      return false;
    });
    ReplaceFile(target, "halb geschrieben");
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer never got half-way";
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}
#endif

// A tip list may be named with up to 240 bytes; its temporary name must still fit the 255 bytes a
// file name may have. Three-byte characters at each offset: a cut that splits one shows in a row.
TEST(FaultInjectionTest, ALongNameSavesAndLeavesNoTemporary) {
  std::string euros;
  for (int i = 0; i < 78; ++i) euros += "€";
  for (const std::string& name : {euros + "ab.txt", "a" + euros + "b.txt", "ab" + euros + ".txt"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(name.size(), 240u);
    TempFolder folder;
    const fs::path target = folder.Write(name, "alt");
#ifndef _WIN32
    ASSERT_NO_FATAL_FAILURE(DieWhileSaving(target));
    std::vector<std::string> names = Names(folder.Path());
    ASSERT_EQ(names.size(), 2u);
    const std::string& leftover = names[0] == name ? names[1] : names[0];
    EXPECT_LE(leftover.size(), 255u);
    EXPECT_TRUE(IsUtf8(leftover));
#endif
    ASSERT_TRUE(ReplaceFile(target, "neu"));
    EXPECT_EQ(TempFolder::Read(target), "neu");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{name});
  }
}

}  // namespace
}  // namespace zalvero
