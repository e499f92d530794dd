#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Draw.h"

namespace zalvero {

// The date of the draw a week after the newest one, "dd.mm.yyyy". Nothing when the newest date is
// no calendar date: a hand-edited line is taken on its year alone.
std::optional<std::string> NextDrawDate(std::string_view newest_date);

// kNoSuperzahl: field 7 of a draw under the Superzahl rules holds no single digit 0-9.
enum class EntryProblem { kNone, kOutOfRange, kDuplicate, kNoSuperzahl };

// The first fault among the seven typed fields (six numbers, then the bonus number) and the field,
// 1-based, that the user has to correct: the first one outside 1..49, else the later field of the
// first pair of equal numbers.
struct EntryCheck {
  EntryProblem problem = EntryProblem::kNone;
  int field = 0;
  friend bool operator==(EntryCheck, EntryCheck) = default;
};
EntryCheck CheckEntry(const std::array<std::int64_t, 7>& fields);

// The draw of checked fields: the six numbers ascending, the bonus number as typed.
Draw MakeEntryDraw(std::string_view date, const std::array<std::int64_t, 7>& fields);

// From kFirstSuperzahlDraw on (HasSuperzahlRules) field 7 takes the Superzahl instead, read by
// ParseSuperzahl: two digits ("07" too) or an empty field give none.

// CheckEntry for a draw under the Superzahl rules. Field 7 holds the Superzahl, which is drawn from
// 0-9 apart from the six numbers and so is never a double. Fields out of range come first in field
// order, a missing Superzahl among them at field 7, then doubles among the six.
EntryCheck CheckSuperzahlEntry(const std::array<std::int64_t, 6>& numbers,
                               std::optional<int> superzahl);

// The draw of a checked Superzahl entry: the six numbers ascending, the Superzahl, no Zusatzzahl.
Draw MakeSuperzahlEntryDraw(std::string_view date, const std::array<std::int64_t, 6>& numbers,
                            int superzahl);

// What the entry of a draw did to the draw file.
enum class EntryResult {
  kWritten,
  kFileChanged,  // the file no longer holds the draws the window shows: nothing written
  kDateTaken,    // the file holds a draw of that date already: nothing written
  kNotWritten,   // the file could not be read or replaced (read-only, missing folder)
};

// Enters the draw `line` into the draw file, judged on the file as it is now: the caller holds its
// lock, and `shown` are the draw lines the window shows, which the file must still hold. A draw
// after the newest one is appended as a line break and the line, with no line break after it, so
// it starts on a line of its own whatever the file ended with; an earlier date (a missing draw)
// goes in before the first later draw. The whole file is written beside the old one and renamed
// over it: a failure leaves the old file as it was.
EntryResult EnterDraw(const std::filesystem::path& file, const std::vector<std::string>& shown,
                      std::string_view line);

}  // namespace zalvero
