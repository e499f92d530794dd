// The file system where Windows and Linux differ: names beyond ASCII, hidden files, a file held
// open, names Windows refuses, line ends. Where the meaning differs by nature, a test states both.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "common/Draw.h"
#include "common/FileNames.h"
#include "common/SettingsFile.h"
#include "common/TextFile.h"
#include "common/Tools.h"
#include "common/testing/FileAttributes.h"
#include "common/testing/TempFolder.h"

namespace zalvero {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using Names = std::vector<std::string>;

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

Names NamesIn(const fs::path& folder) {
  Names names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(PathToUtf8(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

// An AppFolder such as C:\Users\Jürgen\Zalvero: every kind of file is written, found and read
// there, and names come back as the UTF-8 they were given, not as "JÃ¼rgen".
TEST(FileSystemTest, AFolderNamedWithUmlautsEuroAndBlanksWorksLikeAnyOther) {
  TempFolder temp;
  const fs::path app = temp / "Users/Jürgen Weiß/Zalvero €";
  fs::create_directories(app);
  const std::string draw = "09.10.1955  03 12 13 16 23 41 / 00";
  const std::string tips = "Tipps für Jürgen (€ 1,20).txt";
  ASSERT_TRUE(WriteTextFile(app / "Samstag.txt", {draw}, FinalLineBreak::kWithout));
  ASSERT_TRUE(WriteSetting(app / "Kelvorn.ini", "Spiel", "Einsatz", "1,20"));
  ASSERT_TRUE(WriteTextFile(app / PathFromUtf8(tips), {"Tipp für Jürgen"}, FinalLineBreak::kWith));

  EXPECT_EQ(NamesIn(app), (Names{"Kelvorn.ini", "Samstag.txt", tips}));
  EXPECT_EQ(PathToUtf8(app.parent_path().filename()), "Jürgen Weiß");
  EXPECT_EQ(ReadDrawFile(app / "Samstag.txt"), Names{draw});
  EXPECT_EQ(ReadSetting(app / "Kelvorn.ini", "Spiel", "Einsatz", ""), "1,20");
  EXPECT_EQ(ReadBytes(app / PathFromUtf8(tips)), "Tipp f\xfcr J\xfcrgen\r\n");
  for (const char* pattern : {"*.txt", "Tipps für*", "tipps F?R JÜRGEN (? 1,20).TXT"})
    EXPECT_TRUE(FileExists(app / PathFromUtf8(pattern))) << pattern;
  EXPECT_FALSE(FileExists(app / PathFromUtf8("Tipps f??r*"))) << "ü is one character";

  const fs::path found = FindIgnoringCase(temp.Path(), PathFromUtf8("USERS/JÜRGEN WEISS"));
  EXPECT_FALSE(fs::exists(found)) << "ß is no SS in a file name";
  const fs::path asked = PathFromUtf8("users/jürgen weiß/ZALVERO €/TIPPS FÜR JÜRGEN (€ 1,20).TXT");
  EXPECT_TRUE(fs::equivalent(FindIgnoringCase(temp.Path(), asked), app / PathFromUtf8(tips)));
}

TEST(FileSystemTest, PathsAndUtf8TextConvertBothWays) {
  const struct {
    std::string utf8;
    std::u8string standard;  // what the standard library makes of the same text
  } cases[] = {
      {"Jürgen", u8"Jürgen"},
      {"Weiß", u8"Weiß"},
      {"€ 1,20", u8"€ 1,20"},
      {"Zalvero", u8"Zalvero"},
      {"", u8""},
      {"\xf0\x9f\x8e\xb2.txt", u8"\U0001F3B2.txt"},  // beyond 16 bits: two UTF-16 units
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(PathFromUtf8(c.utf8), fs::path(c.standard));
    EXPECT_EQ(PathToUtf8(fs::path(c.standard)), c.utf8);
  }
#ifdef _WIN32
  EXPECT_EQ(PathFromUtf8("Jürgen").native(), L"J\u00fcrgen");
  // NTFS holds names that are no valid UTF-16; listing such a file must not throw.
  EXPECT_EQ(PathToUtf8(fs::path(std::wstring{L'a', wchar_t{0xD800}})), "a\xef\xbf\xbd");
  EXPECT_EQ(PathFromUtf8("a\xff").native(), L"a\uFFFD");
#else
  // Linux names are bytes: nothing is lost either way.
  EXPECT_EQ(PathFromUtf8("a\xff").native(), "a\xff");
  EXPECT_EQ(PathToUtf8(fs::path("a\xff")), "a\xff");
#endif
}

// Windows hides by attribute, and its file search leaves system files out too; Linux hides names
// that start with a dot.
TEST(FileSystemTest, HiddenIsAnAttributeOnWindowsAndALeadingDotOnLinux) {
  TempFolder folder;
  const fs::path dot = folder.Write("Dot/.profil.txt", "x");
  const fs::path hidden = folder.Write("Hidden/versteckt.txt", "x");
  const fs::path system_file = folder.Write("System/system.txt", "x");
  const fs::path read_only = folder.Write("ReadOnly/schreibgeschützt.txt", "x");
  fs::permissions(read_only, fs::perms::owner_read);
  bool dot_hidden = true;
#ifdef _WIN32
  ASSERT_TRUE(testing::SetAttributes(hidden, FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(testing::SetAttributes(system_file, FILE_ATTRIBUTE_SYSTEM));
  // Windows leaves a dot file as it is; Wine marks it hidden, as Linux sees it.
  dot_hidden = (testing::AttributesOf(dot) & FILE_ATTRIBUTE_HIDDEN) != 0;
#endif
  const struct {
    fs::path file;
    bool counts_on_windows;
    bool counts_on_linux;
  } cases[] = {
      {dot, !dot_hidden, false},
      {hidden, false, true},
      {system_file, false, true},
      {read_only, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(PathToUtf8(c.file.filename()));
    const bool counts = kWindows ? c.counts_on_windows : c.counts_on_linux;
    EXPECT_EQ(IsHiddenFile(c.file), !counts);
    EXPECT_EQ(FileExists(c.file), counts);
    EXPECT_EQ(FileExists(c.file.parent_path() / "*.*"), counts);
    // Hidden or not, the file itself reads.
    EXPECT_EQ(ReadBytes(c.file), "x");
  }
}

TEST(FileSystemTest, AFileAnotherHandleHoldsOpenIsReplacedOnLinuxOnly) {
  TempFolder folder;
  const fs::path file = folder.Write("Samstag.txt", "alt");
  std::ifstream reader(file, std::ios::binary);
  ASSERT_TRUE(reader);
  // Windows renames over no file that is open without delete sharing, as programs open it: the
  // save fails and says so. On Linux the name moves to the new file.
  EXPECT_EQ(ReplaceFile(file, "neu"), !kWindows);
  EXPECT_EQ(TempFolder::Read(file), kWindows ? "alt" : "neu");
  EXPECT_EQ(NamesIn(folder.Path()), Names{"Samstag.txt"});
  // The reader keeps what it opened either way.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), "alt");
  reader.close();
  EXPECT_TRUE(ReplaceFile(file, "neu"));
  EXPECT_EQ(TempFolder::Read(file), "neu");
}

// Typed names are refused alike everywhere; these rows show what each would do on its own.
TEST(FileSystemTest, NamesWindowsRefusesWouldNeverSaveAsTyped) {
  const struct {
    const char* name;
    const char* windows_saves;  // the file Windows makes, nothing where the write fails
  } cases[] = {
      {"NUL", nullptr},             // a device: the bytes would vanish
      {"con.txt", nullptr},         // the console
      {"Com1 .csv", nullptr},       // blanks before the extension change nothing
      {"liste.txt.", "liste.txt"},  // trailing dots and blanks are dropped
      {"liste.txt ", "liste.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(IsPlainFileName(c.name));
    TempFolder folder;
    const bool saved = ReplaceFile(folder / c.name, "neu");
    const Names expected = !kWindows         ? Names{c.name}
                           : c.windows_saves ? Names{c.windows_saves}
                                             : Names{};
    EXPECT_EQ(saved, !expected.empty());
    EXPECT_EQ(NamesIn(folder.Path()), expected);
    if (saved) {
      EXPECT_EQ(TempFolder::Read(folder / expected.front()), "neu");
    }
  }
}

// Windows' text mode would write LF as CR LF and stop reading at Ctrl-Z: every file of the suite is
// written and read as bytes.
TEST(FileSystemTest, BytesReachTheDiskAndComeBackUnchanged) {
  const struct {
    const char* name;
    std::string bytes;
    Names lines;
  } cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"LF only", "a\nb", {"a", "b"}},
      {"CR CR LF", "a\r\r\nb", {"a", "b"}},
      {"Ctrl-Z inside", "a\x1a\r\nb", {"a\x1a", "b"}},
      {"Windows-1252", "\x80 1,20\r\nf\xfcr", {"\x80 1,20", "f\xfcr"}},
  };
  TempFolder folder;
  const fs::path file = folder / "Samstag.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ReplaceFile(file, c.bytes));
    EXPECT_EQ(TempFolder::Read(file), c.bytes);
    EXPECT_EQ(ReadBytes(file), c.bytes);
    EXPECT_EQ(ReadLines(file), c.lines);
  }
  ASSERT_TRUE(WriteTextFile(file, {"für", "1,20 €"}, FinalLineBreak::kWith));
  EXPECT_EQ(TempFolder::Read(file), "f\xfcr\r\n1,20 \x80\r\n");
}

// A save keeps who may read and change the file: a private list stays private, a shared one
// shared, and another user's file stays theirs where the writer may give it back; on Windows a
// hidden or system file stays so. A new file gets what any new file gets.
TEST(FileSystemTest, AReplacedFileKeepsWhoMayReadAndChangeIt) {
  TempFolder folder;
#ifdef _WIN32
  constexpr DWORD kMarks = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  const struct {
    const char* name;
    DWORD marks;
  } cases[] = {
      {"normal.txt", 0},
      {"versteckt.txt", FILE_ATTRIBUTE_HIDDEN},
      {"system.txt", FILE_ATTRIBUTE_SYSTEM},
      {"beides.txt", kMarks},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = folder.Write(c.name, "alt");
    if (c.marks != 0) {
      ASSERT_TRUE(testing::SetAttributes(file, c.marks));
    }
    ASSERT_TRUE(ReplaceFile(file, "neu"));
    EXPECT_EQ(TempFolder::Read(file), "neu");
    EXPECT_EQ(testing::AttributesOf(file) & kMarks, c.marks);
  }
  ASSERT_TRUE(ReplaceFile(folder / "neu.txt", "neu"));
  EXPECT_EQ(testing::AttributesOf(folder / "neu.txt") & kMarks, 0u);
#else
  // Under this mask a new file is 0644, and every kept mode differs from it.
  struct Mask {
    mode_t before = ::umask(022);
    ~Mask() { ::umask(before); }
  } mask;
  const struct {
    const char* name;
    mode_t mode;
    bool other_user;  // only root may give a file to another user
  } cases[] = {
      {"privat.txt", 0600, false},
      {"gruppe.txt", 0640, false},
      {"geteilt.txt", 0664, false},
      {"fremd.txt", 0640, true},
  };
  for (const auto& c : cases) {
    if (c.other_user && ::geteuid() != 0) continue;
    SCOPED_TRACE(c.name);
    const fs::path file = folder.Write(c.name, "alt");
    const uid_t owner = c.other_user ? 4242 : ::geteuid();
    const gid_t group = c.other_user ? 4243 : ::getegid();
    ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    ASSERT_TRUE(ReplaceFile(file, "neu"));
    EXPECT_EQ(TempFolder::Read(file), "neu");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, c.mode);
    EXPECT_EQ(status.st_uid, owner);
    EXPECT_EQ(status.st_gid, group);
  }
  ASSERT_TRUE(ReplaceFile(folder / "neu.txt", "neu"));
  struct stat status {};
  ASSERT_EQ(::stat((folder / "neu.txt").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0644u);
#endif
}

#ifndef _WIN32
// A user may write another user's file but not give it back: the save still goes through, and the
// file is the writer's now, with the mode it had.
TEST(FileSystemTest, AFileTheWriterMayNotGiveBackIsSavedAsTheWriters) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can act as a second user";
  TempFolder folder;
  fs::permissions(folder.Path(), fs::perms::all);
  const fs::path file = folder.Write("geteilt.txt", "alt");
  ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
  constexpr uid_t kUser = 65534;
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    if (::setgid(kUser) != 0 || ::setuid(kUser) != 0) ::_exit(2);
    ::_exit(ReplaceFile(file, "neu") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no second user to be";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(TempFolder::Read(file), "neu");
  struct stat saved {};
  ASSERT_EQ(::stat(file.c_str(), &saved), 0);
  EXPECT_EQ(saved.st_uid, kUser);
  EXPECT_EQ(saved.st_mode & 07777, 0666u);
}
#endif

}  // namespace
}  // namespace zalvero
