// The download program's reader of the archive and its merge into a draw file. The input is the
// archive's body, then a line "--", then the draw file. Every draw read keeps the rules, and the
// merge only puts whole valid lines of the file's weekday in and fills "00" fields: the file's
// lines are otherwise kept in their order, and a second merge of the same archive changes nothing.
#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Draw.h"
#include "common/DrawHistory.h"
#include "common/TextFile.h"
#include "fuzz/FuzzSupport.h"
#include "tools/download/DrawArchive.h"
#include "tools/download/DrawMerge.h"

using namespace zalvero;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find("\n--\n");
  const std::string_view body = input.substr(0, split);
  const std::string file =
      split == std::string_view::npos ? std::string() : std::string(input.substr(split + 4));

  const ArchiveRead archive =
      ReadArchive(QByteArray(body.data(), static_cast<qsizetype>(body.size())));
  FUZZ_CHECK(archive.error.empty() || archive.draws.empty());
  for (std::size_t k = 0; k < archive.draws.size(); ++k) {
    const ArchiveDraw& draw = archive.draws[k];
    FUZZ_CHECK(ParseDate(FormatDotted(draw.date)).has_value());
    FUZZ_CHECK(std::is_sorted(draw.numbers.begin(), draw.numbers.end()));
    FUZZ_CHECK(std::adjacent_find(draw.numbers.begin(), draw.numbers.end()) == draw.numbers.end());
    FUZZ_CHECK(draw.numbers.front() >= 1 && draw.numbers.back() <= 49);
    FUZZ_CHECK(!draw.superzahl || (*draw.superzahl >= 0 && *draw.superzahl <= 9));
    // Ascending; one date twice only for Ziehung A and B of a Wednesday 1986-2000.
    if (k > 0)
      FUZZ_CHECK(DateKey(archive.draws[k - 1].date) < DateKey(draw.date) ||
                 (archive.draws[k - 1].date == draw.date && IsDoubleWednesday(draw.date)));
  }

  constexpr Date kToday{13, 12, 2026};
  for (const DrawFileKind& kind : {kSaturdayFile, kWednesdayFile}) {
    const MergeOutcome merged = MergeDrawFile(file, archive.draws, kind, kToday);
    FUZZ_CHECK(merged.bytes.size() >= file.size());
    // The old lines in their order, each as it was or with "00" turned into "S" and a digit; every
    // other line is a whole new draw of the file's weekday.
    const std::vector<std::string> before = SplitLines(file);
    const std::vector<std::string> after = SplitLines(merged.bytes);
    std::size_t kept = 0;
    std::size_t inserted = 0;
    for (const std::string& line : after) {
      if (kept < before.size() && line.size() == before[kept].size()) {
        const std::string& old = before[kept];
        const std::size_t field = kDrawBonusPosition - 1;
        if (line == old || (old.size() == field + 2 && old.compare(0, field, line, 0, field) == 0 &&
                            old.substr(field) == "00" && line[field] == 'S')) {
          ++kept;
          continue;
        }
      }
      FUZZ_CHECK(line.size() == kDrawLineLength && WriteDrawLine(ReadDrawLine(line)) == line);
      const std::optional<Date> date = ParseDate(line.substr(0, 10));
      FUZZ_CHECK(date && Weekday(*date) == kind.weekday);
      ++inserted;
    }
    FUZZ_CHECK(kept == before.size());
    FUZZ_CHECK(inserted >= static_cast<std::size_t>(merged.added) + merged.filled.size());
    FUZZ_CHECK(merged.Changed() || merged.bytes == file);
    const MergeOutcome again = MergeDrawFile(merged.bytes, archive.draws, kind, kToday);
    FUZZ_CHECK(again.added == 0 && again.filled.empty() && again.completed == 0 &&
               again.bytes == merged.bytes);
  }
  return 0;
}
