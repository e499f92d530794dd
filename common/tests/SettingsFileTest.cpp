/*
 * Tests the settings code. ReadSettingFrom and WriteSettingInto work on text in memory, while
 * ReadSetting, WriteSetting and ReadSettingNumber work on a file. ReadRoundedNumber turns a value
 * into a whole number. Each write case reads its own output back, so reading and writing are held
 * to the same rules.
 */
#include "common/SettingsFile.h"

#include <gtest/gtest.h>

#include <limits>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "common/TextFile.h"

namespace zalvero {
namespace {

using namespace std::string_literals;

const std::string kLongLine(100000, 'x');
// The s suffix keeps the embedded NUL bytes, at which a plain char literal would end.
const std::string kGarbage = "\0\xff\x01 binary = [\r\n"s + kLongLine + "\n\0=\0[]\r"s;

struct ReadCase {
  const char* name;
  std::string content;
  const char* section;
  const char* key;
  std::string expected;
};

// A key is found only under the first section of its name, in any case, with blanks trimmed. The
// value is everything after the first =, with one pair of matching quotes removed, cut to 254
// characters. An empty value comes back empty, not as the default.
TEST(SettingsFileRead, FollowsTheWindowsRules) {
  const ReadCase cases[] = {
      {"missing key", "[Start]\r\nDatei=a\r\n", "Start", "Methode", "DEF"},
      {"key before any section", "Datei=a\r\n[Other]\r\n", "Start", "Datei", "DEF"},
      {"key of the next section", "[Start]\r\n[Favoriten]\r\nDatei=a\r\n", "Start", "Datei", "DEF"},
      {"empty value is not the default", "[Start]\r\nDatei=\r\n", "Start", "Datei", ""},
      {"case of section and key", "[sTaRt]\r\ndATEI=a\r\n", "Start", "Datei", "a"},
      {"LF only, last line unterminated", "[Start]\nX=1\nDatei=a", "Start", "Datei", "a"},
      {"blanks around name, key and value", "[ \tStart ]\r\n \tDatei \t= \tC:\\Lotto 1.txt \t\r\n",
       "Start", "Datei", "C:\\Lotto 1.txt"},
      {"value holding =", "[Start]\r\nDatei=a=b\r\n", "Start", "Datei", "a=b"},
      {"double quotes", "[Start]\r\nDatei=\" a \"\r\n", "Start", "Datei", " a "},
      {"single quotes", "[Start]\r\nDatei='a'\r\n", "Start", "Datei", "a"},
      {"unmatched quotes stay", "[Start]\r\nDatei=\"a'\r\n", "Start", "Datei", "\"a'"},
      {"only the first section of a name",
       "[Start]\r\nX=1\r\n[Favoriten]\r\n[Start]\r\nDatei=b\r\n", "Start", "Datei", "DEF"},
      {"first section wins over the second", "[Start]\r\nDatei=a\r\n[START]\r\nDatei=b\r\n",
       "Start", "Datei", "a"},
      {"comment and line without =", "[Start]\r\n ;Datei=a\r\nDatei\r\nDatei=b\r\n", "Start",
       "Datei", "b"},
      {"value cut to 254", "[Start]\r\nDatei=" + std::string(300, 'v') + "\r\n", "Start", "Datei",
       std::string(254, 'v')},
      {"not INI at all", kGarbage, "Start", "Datei", "DEF"},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(ReadSettingFrom(c.content, c.section, c.key, "DEF"), c.expected) << c.name;
  }
}

struct WriteCase {
  const char* name;
  std::string content;
  const char* section;
  const char* key;
  const char* value;
  std::string expected;
};

// A key that exists is rewritten in place as key=value, keeping the file's spelling of the key,
// dropping blanks and leaving every other byte as it was. A new key goes after the section's last
// non-blank line and a new section goes at the end, each ending in CRLF. An unterminated last line
// gets a CRLF first.
TEST(SettingsFileWrite, ChangesNothingButTheOneLine) {
  const WriteCase cases[] = {
      {"in place, other lines and terminators kept",
       "; Kelvorn\n[Start]\r\nDatei=alt.txt\nZiehungen=12\r\n\r\n[Favoriten]\r\nZahl1=7", "START",
       "datei", "neu.txt",
       "; Kelvorn\n[Start]\r\nDatei=neu.txt\nZiehungen=12\r\n\r\n[Favoriten]\r\nZahl1=7"},
      {"in place, blanks dropped", "[Start]\r\n  Datei = alt \r\n", "Start", "Datei", "neu",
       "[Start]\r\nDatei=neu\r\n"},
      {"in place on an unterminated last line", "[Start]\r\nDatei=alt", "Start", "Datei", "neu",
       "[Start]\r\nDatei=neu"},
      {"added after the last non-blank line",
       "[Start]\r\nDatei=a\r\n; note\r\n\r\n \r\n[Favoriten]\r\nZahl1=1\r\n", "Start", "Methode",
       "2", "[Start]\r\nDatei=a\r\n; note\r\nMethode=2\r\n\r\n \r\n[Favoriten]\r\nZahl1=1\r\n"},
      {"added right after a bare header", "[Start]\r\n\r\n[Favoriten]\r\n", "Start", "Datei", "x",
       "[Start]\r\nDatei=x\r\n\r\n[Favoriten]\r\n"},
      {"added after an unterminated last line", "[Favoriten]\nZahl1=1", "Favoriten", "Zahl2", "5",
       "[Favoriten]\nZahl1=1\r\nZahl2=5\r\n"},
      {"added to the first section of a name", "[Start]\r\nX=1\r\n[Start]\r\nDatei=b\r\n", "Start",
       "Datei", "c", "[Start]\r\nX=1\r\nDatei=c\r\n[Start]\r\nDatei=b\r\n"},
      {"missing section appended", "[Start]\r\nDatei=a\r\n", "Favoriten", "Zahl1", "7",
       "[Start]\r\nDatei=a\r\n[Favoriten]\r\nZahl1=7\r\n"},
      {"section appended after an unterminated line", "[Start]\nDatei=a", "Favoriten", "Zahl1", "7",
       "[Start]\nDatei=a\r\n[Favoriten]\r\nZahl1=7\r\n"},
      {"empty content", "", "Start", "Datei", "0", "[Start]\r\nDatei=0\r\n"},
      {"line break in the value cannot add lines", "", "Start", "Datei", "a\r\n[X]",
       "[Start]\r\nDatei=a\r\n"},
      {"foreign bytes kept", kGarbage, "Start", "Datei", "0",
       kGarbage + "\r\n[Start]\r\nDatei=0\r\n"},
  };
  for (const WriteCase& c : cases) {
    const std::string written = WriteSettingInto(c.content, c.section, c.key, c.value);
    EXPECT_EQ(written, c.expected) << c.name;
    // Read back, the value stops at its first CR. If there is none, substr keeps the value whole.
    EXPECT_EQ(ReadSettingFrom(written, c.section, c.key, "DEF"),
              std::string_view(c.value).substr(0, std::string_view(c.value).find('\r')))
        << c.name;
  }
}

// A quadratic pass would not finish here. Compared in parts, since a diff of two
// million-line texts would not finish either.
TEST(SettingsFileWrite, ManyLinesInOnePass) {
  // The key is absent, so its new line lands at the very end.
  std::string content = "[Favoriten]\r\n";
  for (int i = 0; i < 1'000'000; ++i) content += "Zahl=1\r\n";
  const std::string written = WriteSettingInto(content, "Favoriten", "Zahl24", "49");
  ASSERT_GE(written.size(), content.size());
  EXPECT_TRUE(std::string_view(written).starts_with(content));
  EXPECT_EQ(written.substr(content.size()), "Zahl24=49\r\n");
}

// Each test gets its own folder under the temp directory, named with a random number and removed
// afterwards with errors ignored.
class SettingsFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("zalvero-settings-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path folder_;
};

// A missing file gives the defaults, with 12 parsed from the default text, and the first write
// creates the file with one section. An empty stored value reads as the number 0.
TEST_F(SettingsFileOnDisk, CreatesWritesAndReadsBack) {
  const auto file = folder_ / kSettingsFileName;
  EXPECT_EQ(ReadSetting(file, "Start", "Datei", "DEF"), "DEF");
  EXPECT_EQ(ReadSettingNumber(file, "Start", "Ziehungen", "12"), 12);

  ASSERT_TRUE(WriteSetting(file, "Start", "Datei", "Lotto.txt"));
  EXPECT_EQ(ReadBytes(file), "[Start]\r\nDatei=Lotto.txt\r\n");
  ASSERT_TRUE(WriteSetting(file, "Start", "Ziehungen", ""));
  EXPECT_EQ(ReadSetting(file, "start", "DATEI", "DEF"), "Lotto.txt");
  EXPECT_EQ(ReadSettingNumber(file, "Start", "Ziehungen", "12"), 0);
}

TEST_F(SettingsFileOnDisk, ReportsAFailedWrite) {
  // One target lies in a missing folder and the other is a folder itself. Neither may be created
  // or replaced.
  const std::filesystem::path targets[] = {folder_ / "missing" / kSettingsFileName, folder_};
  for (const auto& target : targets) {
    EXPECT_FALSE(WriteSetting(target, "Start", "Datei", "x")) << target;
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
  EXPECT_TRUE(std::filesystem::is_directory(folder_));
}

// An exact half rounds to even, and any further nonzero digit rounds up. Blanks are skipped, and
// parsing stops at a comma, a second point or other text. A minus sign gives 0, and an overflowing
// value clamps to the int64 maximum.
TEST(SettingsFileRead, WholeNumberValuesAreRoundedHalfToEven) {
  const struct {
    const char* text;
    std::int64_t value;
  } cases[] = {
      {"2", 2},     {"2.6", 3},
      {"2.4", 2},   {"2.5", 2},
      {"3.5", 4},   {"2.50", 2},
      {"2.501", 3}, {" 1 . 7 ", 2},
      {".5", 0},    {".6", 1},
      {"4,6", 4},   {"1.2.9", 1},
      {"x", 0},     {"", 0},
      {"7.", 7},    {"2.6x", 3},
      {"-1.7", 0},  {"99999999999999999999.9", std::numeric_limits<std::int64_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRoundedNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace zalvero
