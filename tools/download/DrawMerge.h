#pragma once

#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/Date.h"
#include "common/DrawHistory.h"
#include "common/locking/DrawFileLock.h"
#include "tools/download/DrawArchive.h"

namespace zalvero {

// One draw file and its calendar.
using DrawFileKind = DrawCalendar;
inline constexpr DrawFileKind kSaturdayFile = kSaturdayCalendar;
inline constexpr DrawFileKind kWednesdayFile = kWednesdayCalendar;

struct MergeOutcome {
  std::string bytes;               // the whole file after the merge
  int added = 0;                   // draws newer than the file's newest
  std::vector<Date> filled;        // missing draw days taken from the archive
  int completed = 0;               // "00" lines that got their Superzahl
  std::vector<std::string> notes;  // disagreements, in German
  std::vector<Date> missing;       // draw days still missing after the merge
  std::vector<Date> future;        // lines dated after today
  int newest = 0;                  // DateKey of the newest draw up to today before the merge
  bool Changed() const { return added > 0 || !filled.empty() || completed > 0; }
};

// The archive's draws merged into the bytes of one draw file, which stay as they are but for three
// things: draws of the file's weekday newer than its newest draw up to today are added, draw days
// the file lacks between its first and its newest draw are filled, each inserted in date order (an
// "S" line from 04.05.2013, else "00", since the archive has no Zusatzzahl); and lines from
// 04.05.2013 on whose bonus field is "00" get the archive's Superzahl when the numbers agree. A
// draw whose numbers disagree with the file's line of the same date is noted and left alone; days
// before the file's first draw are never added, nor draws after `today`. The file's own line
// breaks are kept.
MergeOutcome MergeDrawFile(const std::string& bytes, std::span<const ArchiveDraw> draws,
                           const DrawFileKind& kind, const Date& today);

// The result of an update of both files.
struct UpdateReport {
  bool ok = false;
  std::vector<std::string> lines;  // what was done, in German; the error last when not ok
};

// Under the lock of both files: reads Samstag.txt and Mittwoch.txt in `folder`, merges the
// archive's draws into each and replaces each changed file atomically. Nothing is written unless
// both locks were had within `lock_wait`, both files could be read and every changed one can be
// written; a failure leaves both as they were.
UpdateReport UpdateDrawFiles(const std::filesystem::path& folder, const ArchiveRead& archive,
                             const Date& today,
                             std::chrono::milliseconds lock_wait = kDrawFileLockWait);

}  // namespace zalvero
