/*
 * Tests the file helpers the programs share: FileExists with wildcards, FindIgnoringCase,
 * MatchesWildcard, and IsPlainFileName for names the user types. It also covers SortAscending and
 * the arithmetic for centring a window. Some expectations differ by platform, because Windows
 * itself ignores case in names and hides files by an attribute rather than by a leading dot.
 */
#include "common/Tools.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/FileNames.h"
#include "common/testing/FileAttributes.h"
#include "common/testing/TempFolder.h"

namespace zalvero {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(ToolsTest, FileExistsCountsOrdinaryFilesOnly) {
  TempFolder folder;
  folder.Write("Samstag.txt", "x");
  [[maybe_unused]] const auto hidden = folder.Write(".versteckt.txt", "x");
#ifdef _WIN32
  // Hidden by its attribute there; the dot alone hides nothing (FileSystemTest).
  ASSERT_TRUE(testing::SetAttributes(hidden, FILE_ATTRIBUTE_HIDDEN));
#endif
  folder.Write("System/3er.txt", "x");
  folder.Write("System/Tabelle/3er.htm", "x");
  fs::create_directory(folder / "Text");
  fs::create_directory(folder / "Ordner.txt");
  const auto read_only = folder.Write("Mittwoch.txt", "x");
  // Owner-read-only permission makes this file read-only; it must still count as existing.
  fs::permissions(read_only, fs::perms::owner_read);

  const struct {
    const char* relative;
    bool exists;
  } cases[] = {
      {"Samstag.txt", true},  {"Mittwoch.txt", true},  // read-only files count
      {"Freitag.txt", false}, {"Text", false},         // a folder is no file
      {"Ordner.txt", false},  {".versteckt.txt", false}, {"*.txt", true},
      {"S?mstag.txt", true},  {"SAMSTAG.*", true},  // wildcards match without regard to case
      {"System/*.txt", true}, {"System/*.htm", false},   {"System/Tabelle/*.htm", true},
      {"Text/*.txt", false},  {"Text/*.*", false},       {"*.versteckt.txt", false},
      {"Ordner.*", false},    {"Fehlt/*.txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FileExists(folder / c.relative), c.exists) << c.relative;
  // An empty path names no file.
  EXPECT_FALSE(FileExists(""));
}

// Each part of the path is resolved in turn, and an exact name wins over one differing only in
// case. From the first part that is not found, the rest of the path is kept as asked, so
// "System/Neu.txt" gives "system/Neu.txt".
TEST(ToolsTest, FilesAreFoundWithoutRegardToCase) {
  TempFolder folder;
  folder.Write("samstag.txt", "x");
  folder.Write("system/TABELLE/teil 1.HTM", "x");
  folder.Write("Beide.txt", "x");
  folder.Write("beide.txt", "x");
  const struct {
    const char* relative;
    const char* found;  // below the folder
  } cases[] = {
      {"Samstag.txt", "samstag.txt"},
      {"System/Tabelle/Teil 1.htm", "system/TABELLE/teil 1.HTM"},
      {"Beide.txt", "Beide.txt"},  // an exact match wins
      {"beide.txt", "beide.txt"},
      {"Mittwoch.txt", "Mittwoch.txt"},  // nothing there: the name asked for
      {"System/Neu.txt", "system/Neu.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.relative);
    const fs::path found = FindIgnoringCase(folder.Path(), c.relative);
#ifdef _WIN32
    // Windows itself finds names without regard to case: the path as asked names the file, and
    // "Beide.txt" and "beide.txt" are one file.
    EXPECT_EQ(found, folder.Path() / c.relative);
    // equivalent reports failure through the error code instead of throwing.
    std::error_code ec;
    if (fs::exists(found)) {
      EXPECT_TRUE(fs::equivalent(found, folder.Path() / c.found, ec));
    }
#else
    EXPECT_EQ(found, folder.Path() / c.found);
#endif
  }
}

// Matching works on characters rather than bytes, so one "?" covers "ü" or "€". Case is folded for
// letters beyond ASCII too, but "ß" is not expanded to "ss". As in the Windows search, "*.*"
// matches a name with no dot.
TEST(ToolsTest, WildcardsMatchAsTheWindowsFileSearchDoes) {
  const struct {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.txt", "sa-normaltipp.txt", true},
      {"*.txt", "liste.txt.tmp~", false},
      {"*.TXT", "liste.txt", true},
      {"?.txt", "a.txt", true},
      {"?.txt", "ab.txt", false},
      {"*", "anything", true},
      {"*.*", "ohnepunkt", true},
      {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXbYY", false},
      {"**********a", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", false},
      {"J?rgen.txt", "Jürgen.txt", true},  // one character, two bytes in UTF-8
      {"J??rgen.txt", "Jürgen.txt", false},
      {"?.txt", "€.txt", true},
      {"*ÜBER*", "tipps über.txt", true},
      {"*ä*", "HÄUFIG.TXT", true},
      {"strasse.txt", "straße.txt", false},
      {"*×*", "a÷b", false},  // signs, not letters: no case to ignore
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}

// A plain name is one file directly inside the folder. It has no separator or drive prefix, no
// wildcard, quote, angle bracket, pipe or control character, is not "." or "..", and has no
// trailing point or blank. Points and blanks inside the name and non-ASCII letters are allowed.
TEST(ToolsTest, TypedFileNamesStayInsideTheirFolder) {
  const struct {
    const char* name;
    bool plain;
  } cases[] = {
      {"sa-normaltipp-11-12-2024.txt", true},
      {"plovenna ergebnis 2024-12-11.txt", true},
      {"a..b.txt", true},
      {"liste .txt", true},
      {"liste.txt.", false},  // Windows would save "liste.txt"
      {"liste.txt ", false},
      {"..", false},
      {".", false},
      {"", false},
      {"../Samstag.txt", false},
      {"..\\Samstag.txt", false},
      {"/etc/passwd", false},
      {"C:liste.txt", false},
      {"Text/liste.txt", false},
      {"Müller-Liste.txt", true},
      {"*.txt", false},
      {"liste?.txt", false},
      {"a\"b.txt", false},
      {"a<b.txt", false},
      {"a>b.txt", false},
      {"a|b.txt", false},
      {"tab\there.txt", false},
      {"zeile\nzwei.txt", false},
      {"\x7f.txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
}

// Repeated values must all be kept, and the most negative and most positive 32-bit values must
// sort into place.
TEST(ToolsTest, SortAscendingKeepsEveryValue) {
  const struct {
    std::vector<std::int32_t> values;
    std::vector<std::int32_t> sorted;
  } cases[] = {
      {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}},
      {{}, {}},
      {{7}, {7}},
      {{3, 1, 3, 2, 1, 3}, {1, 1, 2, 3, 3, 3}},
      {{-1, 2147483647, -2147483647 - 1, 0}, {-2147483647 - 1, -1, 0, 2147483647}},
      {{49, 1, 25, 25, 24, 49, 2, 3, 17, 17, 17, 40, 41, 42, 43, 5, 5, 6, 7, 8, 9, 10, 11, 12},
       {1, 2, 3, 5, 5, 6, 7, 8, 9, 10, 11, 12, 17, 17, 17, 24, 25, 25, 40, 41, 42, 43, 49, 49}},
  };
  // Each case is copied so it can be sorted in place.
  for (auto c : cases) {
    SortAscending(c.values);
    EXPECT_EQ(c.values, c.sorted);
  }
}

// The corner is the owner's left plus half the width difference, and the same for the top. For
// example, 100 + (600 - 200) / 2 = 300 and 50 + (400 - 100) / 2 = 200. A window 800 wide gives 100
// + (600 - 800) / 2 = 0.
TEST(ToolsTest, CentringComputesTheTopLeftCorner) {
  const Rect owner{100, 50, 600, 400};
  EXPECT_EQ(CenterOnOwner({0, 0, 200, 100}, owner), (Point{300, 200}));
  // Wider than its owner: it overhangs on the left as well.
  EXPECT_EQ(CenterOnOwner({0, 0, 800, 100}, owner), (Point{0, 200}));
  EXPECT_LT(CenterOnOwner({0, 0, 900, 100}, owner).x, owner.left);
  // The window's own position is ignored: (1280 - 400) / 2 = 440 and (1024 - 300) / 2 = 362.
  EXPECT_EQ(CenterOnScreen({5, 5, 400, 300}, {0, 0, 1280, 1024}), (Point{440, 362}));
}

}  // namespace
}  // namespace zalvero
