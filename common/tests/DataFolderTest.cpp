#include "common/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "common/WriteFaults.h"
#include "common/testing/TempFolder.h"

namespace zalvero {
namespace {

namespace fs = std::filesystem;
using Failure = AppFolderChoice::Failure;
using testing::TempFolder;

// Every file and folder below `root`, by relative path: the bytes of a file, "<>" for a folder.
using Tree = std::map<std::string, std::string>;

Tree TreeOf(const fs::path& root) {
  Tree tree;
  if (!fs::exists(root)) return tree;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = entry.path().lexically_relative(root).generic_string();
    tree[name] = entry.is_directory() ? "<>" : TempFolder::Read(entry.path());
  }
  return tree;
}

void MakeReadOnly(const fs::path& path) {
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

void AllowWriting(const fs::path& path) {
  std::error_code ignored;
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
}

// An installed suite in a temporary folder: the programs in prefix/libexec/zalvero, the shipped
// data in prefix/share/zalvero, and a home folder with no data folder yet.
struct InstalledSuite {
  InstalledSuite() {
    temp.Write("prefix/libexec/zalvero/Dorvantis", "program");
    temp.Write("prefix/share/zalvero/Samstag.txt", "09.10.1955  03 12 13 16 23 41 / 00\r\n");
    temp.Write("prefix/share/zalvero/Mittwoch.txt", "04.06.1986  02 11 18 20 31 44 / 33\r\n");
    temp.Write("prefix/share/zalvero/System/Tabelle/A.htm", "<html></html>");
    fs::create_directories(places.installed_data / "Text");
    fs::create_directories(places.home_folder);
  }
  ~InstalledSuite() {
    for (const fs::path& folder : {places.program_folder, places.home_folder, places.data_folder})
      AllowWriting(folder);
  }

  Tree Shipped() const { return TreeOf(places.installed_data); }
  Tree Data() const { return TreeOf(places.data_folder); }

  TempFolder temp;
  FolderPlaces places{temp / "prefix/libexec/zalvero", temp / "prefix/share/zalvero",
                      temp / "home/.local/share/Zalvero", temp / "home"};
};

// A folder marked read-only stops new files on Linux; Windows ignores that mark on folders (rights
// guard them there), so the same folder serves.
#ifdef _WIN32
constexpr bool kReadOnlyFolderStopsWriting = false;
#else
constexpr bool kReadOnlyFolderStopsWriting = true;
#endif

TEST(DataFolderTest, TheProgramFolderServesOnlyWhenWritableAndHoldingTheDrawFiles) {
  struct Case {
    const char* name;
    bool draw_files;
    bool read_only;
    bool portable;
  };
  const Case cases[] = {
      {"build tree or portable copy", true, false, true},
      {"read-only copy with draw files", true, true, !kReadOnlyFolderStopsWriting},
      {"installed programs, writable folder", false, false, false},
      {"installed programs, read-only folder", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstalledSuite suite;
    const FolderPlaces& places = suite.places;
    if (c.draw_files) suite.temp.Write("prefix/libexec/zalvero/Samstag.txt", "meine Ziehungen");
    if (c.read_only) MakeReadOnly(places.program_folder);
    const Tree programs = TreeOf(places.program_folder);

    const AppFolderChoice choice = ChooseAppFolder(places);

    EXPECT_EQ(choice.failure, Failure::kNone);
    EXPECT_EQ(choice.app_folder, c.portable ? places.program_folder : places.data_folder);
    EXPECT_EQ(suite.Data(), c.portable ? Tree{} : suite.Shipped());
    EXPECT_EQ(TreeOf(places.program_folder), programs);
  }
}

TEST(DataFolderTest, ALaterStartCopiesOnlyWhatIsMissing) {
  InstalledSuite suite;
  ASSERT_EQ(ChooseAppFolder(suite.places).failure, Failure::kNone);
  const fs::path data = suite.places.data_folder;
  // The user's work since the first start.
  suite.temp.Write("home/.local/share/Zalvero/Samstag.txt", "meine Ziehungen");
  suite.temp.Write("home/.local/share/Zalvero/Kelvorn.ini", "[Start]\r\nDatei=1\r\n");
  suite.temp.Write("home/.local/share/Zalvero/Text/liste.txt", "01 02 03 04 05 06");
  fs::remove(data / "Mittwoch.txt");
  fs::remove_all(data / "System/Tabelle");
  // A newer version ships changed draws and a new system.
  suite.temp.Write("prefix/share/zalvero/Samstag.txt", "neuere Ziehungen");
  suite.temp.Write("prefix/share/zalvero/System/B.txt", "neues System");

  const AppFolderChoice choice = ChooseAppFolder(suite.places);

  EXPECT_EQ(choice.failure, Failure::kNone);
  EXPECT_EQ(choice.app_folder, data);
  Tree expected = suite.Shipped();
  expected["Samstag.txt"] = "meine Ziehungen";
  expected["Kelvorn.ini"] = "[Start]\r\nDatei=1\r\n";
  expected["Text/liste.txt"] = "01 02 03 04 05 06";
  EXPECT_EQ(suite.Data(), expected);
}

TEST(DataFolderTest, AFolderThatCannotBeMadeIsNamedAndNothingIsWritten) {
  using Prepare = void (*)(InstalledSuite&);
  struct Case {
    const char* name;
    Prepare prepare;
    Failure failure;
    bool names_data_folder;  // else the shipped data, or whichever file was missing
  };
  const Case cases[] = {
      {"a file where the data folder should be",
       [](InstalledSuite& s) { s.temp.Write("home/.local/share/Zalvero", "Datei"); },
       Failure::kNoDataFolder, true},
      {"a file where a folder above it should be",
       [](InstalledSuite& s) { s.temp.Write("home/.local", "Datei"); }, Failure::kNoDataFolder,
       true},
      {"no home folder", [](InstalledSuite& s) { fs::remove_all(s.places.home_folder); },
       Failure::kNoHomeFolder, true},
      {"no home folder named", [](InstalledSuite& s) { s.places.home_folder.clear(); },
       Failure::kNoHomeFolder, true},
#ifndef _WIN32  // the mark means nothing on a Windows folder
      {"a read-only home folder", [](InstalledSuite& s) { MakeReadOnly(s.places.home_folder); },
       Failure::kNoDataFolder, true},
      {"a read-only data folder that lacks files",
       [](InstalledSuite& s) {
         s.temp.Write("home/.local/share/Zalvero/Kelvorn.ini", "[Start]\r\n");
         MakeReadOnly(s.places.data_folder);
       },
       Failure::kIncomplete, false},
#endif
      {"no shipped data and no draw files",
       [](InstalledSuite& s) { fs::remove_all(s.places.installed_data); }, Failure::kNoShippedData,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstalledSuite suite;
    c.prepare(suite);
    const Tree before = TreeOf(suite.temp.Path());

    const AppFolderChoice choice = ChooseAppFolder(suite.places);

    EXPECT_EQ(choice.failure, c.failure);
    EXPECT_TRUE(choice.app_folder.empty());
    if (c.names_data_folder) {
      EXPECT_EQ(choice.failed, suite.places.data_folder);
    } else if (c.failure == Failure::kNoShippedData) {
      EXPECT_EQ(choice.failed, suite.places.installed_data);
    }
    EXPECT_EQ(TreeOf(suite.temp.Path()), before);
  }
}

TEST(DataFolderTest, AFileWhereAShippedFolderShouldBeIsNamedAndKept) {
  InstalledSuite suite;
  suite.temp.Write("home/.local/share/Zalvero/System", "meine Notizen");

  const AppFolderChoice choice = ChooseAppFolder(suite.places);

  EXPECT_EQ(choice.failure, Failure::kIncomplete);
  EXPECT_EQ(choice.failed, suite.places.data_folder / "System");
  EXPECT_EQ(TempFolder::Read(suite.places.data_folder / "System"), "meine Notizen");
}

// Fails one write at `fault_step` after `writes_before_fault` others got past it, as a full disk
// or an ended program would.
WriteStep fault_step;
int writes_before_fault = 0;
bool FailOneWrite(WriteStep step) { return step == fault_step && writes_before_fault-- == 0; }

TEST(DataFolderTest, ACopyCutShortLeavesWholeFilesAndIsCompletedNextStart) {
  for (WriteStep step :
       {WriteStep::kTemporaryOpened, WriteStep::kHalfWritten, WriteStep::kBeforeRename}) {
    for (int copied = 0; copied < 3; ++copied) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(step) << " after " << copied);
      InstalledSuite suite;
      fault_step = step;
      writes_before_fault = copied;
      const WriteFaultHook previous = SetWriteFaultHook(FailOneWrite);
      const AppFolderChoice cut = ChooseAppFolder(suite.places);
      SetWriteFaultHook(previous);

      EXPECT_EQ(cut.failure, Failure::kIncomplete);
      const Tree shipped = suite.Shipped();
      int files = 0;
      for (const auto& [name, bytes] : suite.Data()) {
        ASSERT_TRUE(shipped.contains(name)) << name;  // no temporary file is left
        EXPECT_EQ(bytes, shipped.at(name)) << name;
        files += bytes != "<>";
      }
      EXPECT_EQ(files, copied);

      EXPECT_EQ(ChooseAppFolder(suite.places).failure, Failure::kNone);
      EXPECT_EQ(suite.Data(), shipped);
    }
  }
}

// Every save writes a temporary file of its own name, so a half file an ended program left behind
// is neither taken for the file nor in the way of it: the file is copied whole, and the half file
// goes with that save.
TEST(DataFolderTest, AHalfFileOfAnEndedProgramDoesNotStandInForTheFile) {
  InstalledSuite suite;
  // A process id beyond any the system hands out: its writer has ended.
  suite.temp.Write("home/.local/share/Zalvero/Samstag.txt.2147483647-0-815.tmp~", "09.10.19");

  EXPECT_EQ(ChooseAppFolder(suite.places).failure, Failure::kNone);
  EXPECT_EQ(suite.Data(), suite.Shipped());
}

}  // namespace
}  // namespace zalvero
