/*
 * Tests the SHA-256 helper against fixed digests. It then checks that ShippedVersions parses a
 * list in the format sha256sum writes, and that the packaged list names the current bytes of every
 * shipped data file. The parsing test feeds it comments, mixed line ends, a binary-mode star and a
 * short hash. The data test walks the shipped data folder and asks Shipped about each file's
 * actual bytes.
 */
#include "common/ShippedVersions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/FileNames.h"
#include "common/Sha256.h"
#include "common/TextFile.h"

namespace zalvero {
namespace {

namespace fs = std::filesystem;

TEST(Sha256Test, KnownDigests) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* digest;
  };
  // The cases cover empty input, input inside one 64-byte block, 56 bytes whose length field no
  // longer fits so the padding needs a second block, and a long input spanning many blocks.
  const Case cases[] = {
      {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"one block", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"padding spills into a second block",
       "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"a million bytes", std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Sha256Hex(c.bytes), c.digest);
  }
}

TEST(ShippedVersionsTest, ReadsWhatSha256sumWrites) {
  const std::string v1 = Sha256Hex("v1");
  // The input mixes a comment line, an empty line, CR LF and LF ends, and the star that sha256sum
  // writes before a name read in binary mode. It also has a hash one character short (substr(1)),
  // which must leave its line unlisted.
  const ShippedVersions versions = ShippedVersions::Parse(
      "# comment\r\n\n" + v1 + "  System/VEW 007.txt\r\n" + v1 + " *Kelvorn.htm\n" +
      Sha256Hex("x").substr(1) + "  Kurz.txt\n" + v1 + "  Html_Header1.txt");
  EXPECT_TRUE(versions.Shipped("System/VEW 007.txt", "v1"));
  // A path joined with the platform separator must match the slash-written name in the list.
  EXPECT_TRUE(versions.Shipped(fs::path("System") / "VEW 007.txt", "v1"));
  EXPECT_TRUE(versions.Shipped("Kelvorn.htm", "v1"));
  EXPECT_TRUE(versions.Shipped("Html_Header1.txt", "v1"));  // last line without a line break
  EXPECT_FALSE(versions.Shipped("System/VEW 007.txt", "v2"));
  EXPECT_FALSE(versions.Lists("Kurz.txt"));
  // Only the full relative path counts: the bare file name of a listed path is not listed.
  EXPECT_FALSE(versions.Lists("VEW 007.txt"));
}

// A shipped file changed without its new version in the list would never reach the users who
// have the old one.
TEST(ShippedVersionsTest, TheListHoldsTheCurrentVersionOfEveryReplaceableShippedFile) {
  const fs::path data = PathFromUtf8(ZALVERO_SHIPPED_DATA);
  const auto listing = ReadBytes(data / "../packaging/shipped-versions.sha256");
  ASSERT_TRUE(listing);
  const ShippedVersions versions = ShippedVersions::Parse(*listing);
  int checked = 0;
  // Each regular file below the data folder is checked under its path relative to that folder. Dot
  // files, the provenance note and the two named .txt files are skipped.
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const fs::path relative = entry.path().lexically_relative(data);
    const std::string name = PathToUtf8(relative.filename());
    if (!entry.is_regular_file() || name.starts_with('.') || name == "PROVENANCE.md" ||
        name == "Samstag.txt" || name == "Mittwoch.txt")
      continue;
    SCOPED_TRACE(PathToUtf8(relative));
    const auto bytes = ReadBytes(entry.path());
    ASSERT_TRUE(bytes);
    // On failure the message prints the command that appends the missing line, run from the app
    // folder so the list keeps relative names.
    EXPECT_TRUE(versions.Shipped(relative, *bytes))
        << "append: (cd appfolder && sha256sum '" << PathToUtf8(relative.generic_string())
        << "') >> packaging/shipped-versions.sha256";
    ++checked;
  }
  // A lower bound on the files checked keeps a wrong data path from passing by finding nothing.
  EXPECT_GE(checked, 25);
}

}  // namespace
}  // namespace zalvero
