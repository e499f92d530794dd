/*
 * Checks that EnterDraw keeps a draw file intact. ScopedWriteFault makes the write fail at each
 * step, from the opened temporary file to just before the rename; each time the file keeps its
 * bytes, no extra file remains and it still reads as two lines. An append after any kind of final
 * line ending reads back as the old line followed by the new one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/Draw.h"
#include "common/WriteFaults.h"
#include "common/testing/TempFolder.h"
#include "main/data/DrawEntry.h"

namespace zalvero {
namespace {

using testing::TempFolder;

TEST(DrawEntryRobustnessTest, AnAppendThatFailsAtAnyStepKeepsTheDrawFileAsItWas) {
  const std::string before =
      "30.04.2011  01 02 03 04 05 06 / 07\r\n07.05.2011  08 09 10 11 12 13 / 14";
  for (WriteStep step :
       {WriteStep::kTemporaryOpened, WriteStep::kHalfWritten, WriteStep::kBeforeRename}) {
    // The step number names the failing case in the test output.
    SCOPED_TRACE(static_cast<int>(step));
    TempFolder folder;
    const auto file = folder.Write("Samstag.txt", before);
    {
      // The fault lasts only while this scope is open, so the reads below run without it.
      ScopedWriteFault fault(step);
      EXPECT_NE(
          EnterDraw(file,
                    {"30.04.2011  01 02 03 04 05 06 / 07", "07.05.2011  08 09 10 11 12 13 / 14"},
                    "14.05.2011  03 05 08 17 22 49 / 11"),
          EntryResult::kWritten);
    }
    EXPECT_EQ(TempFolder::Read(file), before);
    // One entry in the folder means no temporary file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    EXPECT_EQ(ReadDrawFile(file)->size(), 2u);
  }
}

// Found by fuzzing: after a final CR the appended CR LF made the old last line read with a CR.
TEST(DrawEntryRobustnessTest, AfterAnAppendTheOldLinesReadAsBeforeWhateverEndedTheFile) {
  const std::string draw = "07.05.2011  01 02 03 04 05 06 / 07";
  const std::string added = "14.05.2011  03 05 08 17 22 49 / 11";
  // The endings tried are none, CR LF, LF, a lone CR, two CRs and CR CR LF. Each must read as the
  // single draw, both before the append and after it.
  for (const char* end : {"", "\r\n", "\n", "\r", "\r\r", "\r\r\n"}) {
    SCOPED_TRACE(::testing::PrintToString(end));
    TempFolder folder;
    const auto file = folder.Write("Samstag.txt", draw + end);
    ASSERT_EQ(ReadDrawFile(file), std::vector<std::string>{draw});
    ASSERT_EQ(EnterDraw(file, {draw}, added), EntryResult::kWritten);
    EXPECT_EQ(ReadDrawFile(file), (std::vector<std::string>{draw, added}));
  }
}

}  // namespace
}  // namespace zalvero
