/*
 * Tests the text file helpers: SplitLines turns bytes into lines, EncodeLines turns UTF-8 lines
 * into Windows-1252 bytes joined by CR LF, and ReplaceFile and WriteTextFile swap in a whole file.
 * Reading takes CR LF and LF alike, while writing uses CR LF and adds the final break only when
 * asked.
 */
#include "common/TextFile.h"

#include <gtest/gtest.h>

#include "common/testing/TempFolder.h"

namespace zalvero {
namespace {

using testing::TempFolder;
using Lines = std::vector<std::string>;

// Only LF ends a line, and a CR right before it is dropped. A lone CR therefore stays inside its
// line. A single final break adds no empty line, but a second break does, as the
// trailing-empty-line case shows.
TEST(TextFileTest, LineEndsAndAFinalBreakAllReadAlike) {
  const struct {
    const char* name;
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"CR LF, no final break", "a\r\nb", {"a", "b"}},
      {"CR LF, final break", "a\r\nb\r\n", {"a", "b"}},
      {"LF only", "a\nb\n", {"a", "b"}},
      {"mixed", "a\r\nb\nc", {"a", "b", "c"}},
      {"empty line kept", "a\r\n\r\nb", {"a", "", "b"}},
      {"trailing empty line kept", "a\r\n\r\n", {"a", ""}},
      {"lone CR stays in the line", "a\rb", {"a\rb"}},
      {"empty file", "", {}},
      {"NUL bytes kept", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.name;
}

TEST(TextFileTest, WritesWindows1252WithCrLfAndTheFinalBreakAsAsked) {
  const Lines lines = {"für Samstagslotto", "Einsatz = 9,00 €", "»"};
  EXPECT_EQ(EncodeLines(lines, FinalLineBreak::kWithout),
            "f\xfcr Samstagslotto\r\nEinsatz = 9,00 \x80\r\n\xbb");
  EXPECT_EQ(EncodeLines(lines, FinalLineBreak::kWith),
            "f\xfcr Samstagslotto\r\nEinsatz = 9,00 \x80\r\n\xbb\r\n");
  // No lines give no bytes, even when a final break is asked for.
  EXPECT_EQ(EncodeLines({}, FinalLineBreak::kWith), "");
}

TEST(TextFileTest, ReplacingAFileLeavesNoTemporaryBehind) {
  TempFolder folder;
  const auto file = folder.Write("liste.txt", "old");
  ASSERT_TRUE(WriteTextFile(file, {"neu"}, FinalLineBreak::kWithout));
  EXPECT_EQ(TempFolder::Read(file), "neu");
  // A single entry left in the folder shows that any temporary used by the replace is gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
  const auto lines = ReadLines(file);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, Lines{"neu"});
}

TEST(TextFileTest, AFailedWriteSaysSoAndKeepsTheOldFile) {
  TempFolder folder;
  // A missing parent folder and a path naming the folder itself must both fail.
  EXPECT_FALSE(ReplaceFile(folder / "fehlt/liste.txt", "x"));
  EXPECT_FALSE(ReplaceFile(folder.Path() / "", "x"));

  const auto locked = folder.Write("gesperrt.txt", "old");
  // Owner-read-only permission makes the file unwritable; the failed replace must leave the old
  // content in place.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
  EXPECT_FALSE(ReplaceFile(locked, "new"));
  EXPECT_EQ(TempFolder::Read(locked), "old");

  std::filesystem::create_directory(folder / "ordner.txt");
  // A folder under the target name must not be replaced by a file.
  EXPECT_FALSE(ReplaceFile(folder / "ordner.txt", "x"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "ordner.txt"));
}

TEST(TextFileTest, AMissingFileReadsAsNothing) {
  TempFolder folder;
  EXPECT_FALSE(ReadLines(folder / "fehlt.txt"));
  // Reading a folder as bytes gives nothing, just like a missing file.
  EXPECT_FALSE(ReadBytes(folder.Path()));
}

}  // namespace
}  // namespace zalvero
