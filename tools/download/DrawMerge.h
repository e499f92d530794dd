#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/Date.h"
#include "tools/download/DrawArchive.h"

namespace zalvero {

// One draw file and the weekday of its draws.
struct DrawFileKind {
  const char* name;  // "Samstag"
  int weekday;       // 0 Sunday … 6 Saturday
};
inline constexpr DrawFileKind kSaturdayFile{"Samstag", 6};
inline constexpr DrawFileKind kWednesdayFile{"Mittwoch", 3};

struct MergeOutcome {
  std::string bytes;               // the whole file after the merge
  int added = 0;                   // draws appended after the last line
  int completed = 0;               // "00" lines that got their Superzahl
  std::vector<std::string> notes;  // disagreements, in German
  int newest = 0;                  // DateKey of the newest draw line before the merge
  bool Changed() const { return added > 0 || completed > 0; }
};

// The archive's draws merged into the bytes of one draw file, which stay as they are but for two
// things: draws of the file's weekday newer than its last draw line are appended in date order
// (an "S" line from 04.05.2013, else "00", since the archive has no Zusatzzahl), and lines from
// 04.05.2013 on whose bonus field is "00" get the archive's Superzahl when the numbers agree. A
// draw whose numbers disagree with the file's line of the same date is noted and left alone; draws
// older than the last line that the file lacks are never inserted. Draws after `today` are not
// taken. The file's own line breaks are kept.
MergeOutcome MergeDrawFile(const std::string& bytes, std::span<const ArchiveDraw> draws,
                           const DrawFileKind& kind, const Date& today);

// The result of an update of both files.
struct UpdateReport {
  bool ok = false;
  std::vector<std::string> lines;  // what was done, in German; the error last when not ok
};

// Reads Samstag.txt and Mittwoch.txt in `folder`, merges the archive's draws into each and
// replaces each changed file atomically. Nothing is written unless both files could be read and
// every changed one can be written; a failure leaves both as they were.
UpdateReport UpdateDrawFiles(const std::filesystem::path& folder, const ArchiveRead& archive,
                             const Date& today);

}  // namespace zalvero
