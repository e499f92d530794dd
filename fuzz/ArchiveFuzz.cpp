// The download program's reader of the archive and its merge into a draw file. The input is the
// archive's body, then a line "--", then the draw file. Every draw read keeps the rules, and the
// merge only appends valid lines and fills "00" fields: the file's bytes are otherwise kept, and
// a second merge of the same archive changes nothing.
#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Draw.h"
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
    if (k > 0) FUZZ_CHECK(DateKey(archive.draws[k - 1].date) < DateKey(draw.date));
  }

  constexpr Date kToday{13, 12, 2026};
  for (const DrawFileKind& kind : {kSaturdayFile, kWednesdayFile}) {
    const MergeOutcome merged = MergeDrawFile(file, archive.draws, kind, kToday);
    FUZZ_CHECK(merged.bytes.size() >= file.size());
    // Only "00" fields became "S" and a digit.
    for (std::size_t i = 0; i < file.size(); ++i) {
      if (merged.bytes[i] == file[i]) continue;
      FUZZ_CHECK(file[i] == '0' &&
                 (merged.bytes[i] == 'S' || (i > 0 && merged.bytes[i - 1] == 'S')));
    }
    FUZZ_CHECK(merged.Changed() || merged.bytes == file);
    const MergeOutcome again = MergeDrawFile(merged.bytes, archive.draws, kind, kToday);
    FUZZ_CHECK(again.added == 0 && again.completed == 0 && again.bytes == merged.bytes);
  }
  return 0;
}
