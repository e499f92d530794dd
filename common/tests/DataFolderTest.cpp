#include "common/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "common/FileNames.h"
#include "common/Sha256.h"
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
                      "libexec/zalvero", temp / "home/.local/share/Zalvero", temp / "home"};
};

// The programs' folder is the AppFolder unless the programs sit in <prefix>/libexec/zalvero beside
// <prefix>/share/zalvero, whatever files it holds: a portable folder without its draw file stays
// portable, so the main program says "Datei wurde nicht gefunden!" as it always did.
TEST(DataFolderTest, TheProgramsFolderServesUnlessItIsTheInstalledLayout) {
  struct Case {
    const char* name;
    const char* programs;   // below the temporary folder
    const char* draw_file;  // written into the programs' folder, or none
    bool shipped_data;      // prefix/share/zalvero is there
    bool read_only;
    bool portable;
  };
  const Case cases[] = {
      {"portable copy with Samstag.txt", "USB/Zalvero", "Samstag.txt", true, false, true},
      {"portable copy with samstag.txt", "USB/Zalvero", "samstag.txt", true, false, true},
      {"portable copy without its draw file", "USB/Zalvero", nullptr, true, false, true},
      {"read-only portable copy", "USB/Zalvero", "Samstag.txt", true, true, true},
      {"build tree with draw files", "prefix/build/AppFolder", "Samstag.txt", true, false, true},
      {"a zalvero folder elsewhere in the prefix", "prefix/lib/zalvero", nullptr, true, false,
       true},
      {"libexec/zalvero without shipped data", "prefix/libexec/zalvero", nullptr, false, false,
       true},
      {"installed programs", "prefix/libexec/zalvero", nullptr, true, false, false},
      {"installed programs in a read-only folder", "prefix/libexec/zalvero", nullptr, true, true,
       false},
      {"installed programs beside a draw file", "prefix/libexec/zalvero", "Samstag.txt", true,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstalledSuite suite;
    FolderPlaces& places = suite.places;
    places.program_folder = suite.temp / c.programs;
    // As the programs see it: the shipped data by the fixed path from their folder.
    places.installed_data = places.program_folder / "../../share/zalvero";
    fs::create_directories(places.program_folder);
    if (c.draw_file != nullptr) suite.temp.Write(std::string(c.programs) + "/" + c.draw_file, "");
    if (!c.shipped_data) fs::remove_all(suite.temp / "prefix/share/zalvero");
    if (c.read_only) MakeReadOnly(places.program_folder);
    const Tree before = TreeOf(suite.temp.Path());

    const AppFolderChoice choice = ChooseAppFolder(places);

    EXPECT_EQ(choice.failure, Failure::kNone);
    if (c.portable) {
      EXPECT_EQ(choice.app_folder, places.program_folder);
      EXPECT_EQ(TreeOf(suite.temp.Path()), before);  // nothing made anywhere
    } else {
      EXPECT_EQ(choice.app_folder, places.data_folder);
      EXPECT_EQ(suite.Data(), suite.Shipped());
    }
    AllowWriting(places.program_folder);
  }
}

TEST(DataFolderTest, TheDataFolderFollowsAnAbsoluteXdgDataHomeOnly) {
  const fs::path home = fs::temp_directory_path() / "anna";
  const fs::path elsewhere = fs::temp_directory_path() / "daten";
  struct Case {
    const char* name;
    std::string xdg_data_home;
    fs::path expected;
  };
  const Case cases[] = {
      {"unset", "", home / ".local/share/Zalvero"},
      {"absolute", PathToUtf8(elsewhere), elsewhere / "Zalvero"},
      {"relative, which would move with the working directory", "daten",
       home / ".local/share/Zalvero"},
      {"relative with a dot", "./daten", home / ".local/share/Zalvero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UserDataFolder(home, c.xdg_data_home), c.expected);
  }
}

#ifndef _WIN32  // Windows folders carry rights, not modes
// Tip lists and settings are private: no other user of the machine may read them, even where the
// home folder is open to all.
TEST(DataFolderTest, FoldersMadeForTheUserAreTheirsAlone) {
  InstalledSuite suite;
  fs::permissions(suite.places.home_folder, fs::perms::all);

  ASSERT_EQ(ChooseAppFolder(suite.places).failure, Failure::kNone);

  const fs::path home = suite.places.home_folder;
  for (const fs::path& folder :
       {home / ".local", home / ".local/share", suite.places.data_folder,
        suite.places.data_folder / "System/Tabelle", suite.places.data_folder / "Text"}) {
    SCOPED_TRACE(folder.string());
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  }
  EXPECT_EQ(fs::status(home).permissions(), fs::perms::all);  // not ours to change
}
#endif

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

// An upgrade brings the new templates, systems and hit tables, but only into copies that are byte
// for byte a version the suite once shipped there: what the user changed stays.
TEST(DataFolderTest, AnUpgradeReplacesOnlyCopiesTheUserNeverChanged) {
  struct Case {
    const char* name;
    const char* file;
    std::string copy;  // in the user's folder
    bool replaced;
  };
  const Case cases[] = {
      {"an old template, unchanged", "Html_Header1.txt", "<h1>alt</h1>", true},
      {"an old template the user changed", "Html_Header1.txt", "<h1>meins</h1>", false},
      {"the same old bytes under another file's name", "Html_Header2.txt", "<h1>alt</h1>", false},
      {"an old hit table, unchanged", "System/Tabelle/A.htm", "<html>alt</html>", true},
      {"draws that equal the shipped ones of old", "Samstag.txt", "09.10.1955", false},
  };
  const ShippedVersions versions =
      ShippedVersions::Parse(Sha256Hex("<h1>alt</h1>") + "  Html_Header1.txt\n" +
                             Sha256Hex("<html>alt</html>") + "  System/Tabelle/A.htm\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstalledSuite suite;
    suite.temp.Write("prefix/share/zalvero/Html_Header1.txt", "<h1>neu</h1>");
    suite.temp.Write("prefix/share/zalvero/Html_Header2.txt", "<h2>neu</h2>");
    ASSERT_EQ(ChooseAppFolder(suite.places, versions).failure, Failure::kNone);
    suite.temp.Write("home/.local/share/Zalvero/" + std::string(c.file), c.copy);

    const AppFolderChoice choice = ChooseAppFolder(suite.places, versions);

    EXPECT_EQ(choice.failure, Failure::kNone);
    Tree expected = suite.Shipped();
    if (!c.replaced) expected[c.file] = c.copy;
    EXPECT_EQ(suite.Data(), expected);
  }
}

TEST(DataFolderTest, AFolderThatCannotBeMadeIsNamedAndNothingIsWritten) {
  using Prepare = void (*)(InstalledSuite&);
  struct Case {
    const char* name;
    Prepare prepare;
    Failure failure;
    bool names_data_folder;  // else whichever file was missing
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
