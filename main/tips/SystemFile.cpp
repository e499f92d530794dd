/*
 * Reads, lists and applies lottery system definitions. ListSystemFiles finds the "*.txt"
 * definitions in a folder, and ReadSystemFile or ParseSystem turns one into a description, its
 * rows and its size N. BuildSystemTips maps each row's positions onto N marked numbers, and
 * GenerateSystemNumbers draws such numbers under the tip options. PageWithStake rewrites the stake
 * sentence of the matching hit-table page, whose name HitTableName derives from the definition
 * file.
 */
#include "main/tips/SystemFile.h"

#include <algorithm>
#include <regex>
#include <system_error>
#include <utility>

#include "common/Fields.h"
#include "common/FileLimits.h"
#include "common/FileNames.h"
#include "common/Money.h"
#include "common/TextFile.h"
#include "common/Tools.h"
#include "common/Windows1252.h"

namespace zalvero {

namespace fs = std::filesystem;

namespace {

// These are the columns where the six fields of a row start, three apart, so a row such as "01 02
// 03 04 05 07" spans 17 characters.
constexpr std::array<int, 6> kFieldPositions = {1, 4, 7, 10, 13, 16};
// The 11 high-quota numbers fill at most positions 1 to 11, so the branch that uses them can
// always find one not yet taken.
constexpr int kHighQuotaLimit = 12;
constexpr int kFavouriteLimit = 25;
// There are 49 − 11 = 38 numbers outside the low-quota list, so refusing the low-quota numbers up
// to position 38 still leaves a candidate, and from position 39 on they must be allowed.
constexpr int kLowQuotaLimit = 39;

template <typename List>
NumberSet SetOf(const List& numbers) {
  NumberSet set;
  for (int n : numbers) set.Add(n);
  return set;
}

// Folds only ASCII A–Z; bytes from 0x80 upward stay as they are.
std::string FoldCase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

bool IsSystemRow(std::string_view line) {
  return std::all_of(kFieldPositions.begin(), kFieldPositions.end(), [line](int position) {
    // A row needs all six fields to read as numbers; one field that fails makes the line no row.
    return NumberSet::IsNumber(ReadField(line, position));
  });
}

namespace {

// Adds the line to the system as its description when it is the first, else as a row when it is
// one. False for a row beyond kMaxSystemRows, which is not kept.
bool AddSystemLine(SystemDefinition& system, bool first, std::string_view line) {
  // The first line becomes the description even when it looks like a row.
  if (first) {
    system.description = DecodeWindows1252(line);
    return true;
  }
  if (!IsSystemRow(line)) return true;
  // The limit is checked before anything is added, so the caller sees false for the first row that
  // is over the limit.
  if (system.rows.size() >= kMaxSystemRows) return false;
  SystemRow row{TipRow(line), {}};
  for (std::size_t k = 0; k < kFieldPositions.size(); ++k) {
    const int position = ReadField(line, kFieldPositions[k]);
    // The cast keeps the value, because IsSystemRow already ensured the field reads as a number.
    row.positions[k] = static_cast<std::uint8_t>(position);
    system.size = std::max(system.size, position);
  }
  system.rows.push_back(row);
  return true;
}

}  // namespace

SystemDefinition ParseSystem(const std::vector<std::string>& lines) {
  SystemDefinition system;
  // The false returned for rows past kMaxSystemRows is ignored here, so the extra rows are dropped
  // and parsing goes on.
  for (std::size_t i = 0; i < lines.size(); ++i) AddSystemLine(system, i == 0, lines[i]);
  return system;
}

std::optional<SystemDefinition> ReadSystemFile(const fs::path& path, bool* too_many) {
  SystemDefinition system;
  bool first = true;
  bool kept_all = true;
  const ReadOutcome outcome = ForEachLine(path, [&](std::string_view line) {
    // std::exchange hands true to the first line only. Once a row is refused, every later line is
    // skipped.
    if (kept_all) kept_all = AddSystemLine(system, std::exchange(first, false), line);
  });
  // After a read failure with no overflow, too_many stays false, which is how callers tell the two
  // failures apart.
  if (too_many != nullptr) *too_many = !kept_all;
  if (outcome != ReadOutcome::kRead || !kept_all) return std::nullopt;
  return system;
}

std::vector<fs::path> ListSystemFiles(const fs::path& folder) {
  std::vector<fs::path> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return names;
  // Any error while stepping through the folder ends the listing; the names found so far are kept.
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const fs::path name = it->path().filename();
    if (MatchesWildcard("*.txt", PathToUtf8(name)) && FileExists(it->path())) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const fs::path& a, const fs::path& b) {
    const std::string ta = PathToUtf8(a);
    const std::string tb = PathToUtf8(b);
    const std::string fa = FoldCase(ta);
    const std::string fb = FoldCase(tb);
    // The exact bytes break ties between names that differ only in case, so "A.txt" sorts before
    // "a.txt" and the order does not depend on the order in which the folder was read.
    return fa != fb ? fa < fb : ta < tb;
  });
  return names;
}

fs::path HitTableName(const fs::path& system_file) {
  // replace_extension changes the path in place, so it works on a copy.
  fs::path name = system_file;
  return name.replace_extension(".htm");
}

std::vector<std::string> BuildSystemTips(const SystemDefinition& system, NumberSet marks) {
  std::vector<std::string> tips;
  // Example: N = 7 with marks 2, 5, 9, 11, 20, 33 and 41, and a row with positions 1 2 3 4 5 7,
  // gives "02 05 09 11 20 41".
  if (system.size == 0 || marks.Count() != system.size) return tips;
  std::vector<int> ascending;
  // ForEach fills `ascending` in the order NumberSet yields its numbers, and the index position −
  // 1 relies on that order being ascending.
  marks.ForEach([&ascending](int n) { ascending.push_back(n); });
  tips.reserve(system.rows.size());
  for (const SystemRow& row : system.rows) {
    std::string tip;
    for (int position : row.positions) {
      if (!tip.empty()) tip += ' ';
      AppendTwoDigits(tip, ascending[static_cast<std::size_t>(position - 1)]);
    }
    tips.push_back(std::move(tip));
  }
  return tips;
}

std::vector<int> GenerateSystemNumbers(Random& random, int size, const TipOptions& options,
                                       const FavouriteList& favourites) {
  const NumberSet favourite_numbers = SetOf(favourites);
  const NumberSet low_quota = SetOf(kLowQuotaNumbers);
  std::vector<int> numbers;
  NumberSet taken;
  // A size above 49 is capped at 49, because there are only 49 distinct numbers.
  for (int p = 1; p <= std::min(size, 49); ++p) {
    const bool refuses_low_quota = p < kLowQuotaLimit && options.high_quota;
    std::uint64_t refused = taken.Bits();
    if (refuses_low_quota) refused |= low_quota.Bits();
    // Favourites left for this position; with none the redrawing below could never end.
    const bool favourite_left = !NumberSet::FromBits(favourite_numbers.Bits() & ~refused).Empty();

    int candidate = 0;
    do {
      // Example: for size 10, size / 2 is 5, so positions 1 to 4 come from the high-quota list.
      if (p < kHighQuotaLimit && p < size / 2 && options.high_quota)
        candidate = kHighQuotaNumbers[static_cast<std::size_t>(random.Next(11) - 1)];
      else if (p < kFavouriteLimit && options.favourites && favourite_left)
        candidate = favourites[static_cast<std::size_t>(random.Next(kFavouriteCount) - 1)];
      else
        candidate = random.Next(49);
    } while (!NumberSet::IsNumber(candidate) || taken.Contains(candidate) ||
             (refuses_low_quota && low_quota.Contains(candidate)));
    numbers.push_back(candidate);
    taken.Add(candidate);
  }
  return numbers;
}

// The amounts are always written with a comma, whatever the platform's separator is. The rows are
// read from the page itself, up to 7 digits, so stoll cannot overflow.
std::optional<std::string> PageWithStake(std::string_view page, std::int64_t cents_per_tip) {
  static const std::regex kStake(
      "in ([0-9]{1,7}) Tippreihen, Einsatz [0-9.,]+ Euro je Ziehung \\([0-9.,]+ Euro je "
      "Tippreihe\\)");
  std::match_results<std::string_view::const_iterator> found;
  if (!std::regex_search(page.begin(), page.end(), found, kStake)) return std::nullopt;
  const std::int64_t rows = std::stoll(found[1].str());
  const std::string stated = "in " + found[1].str() + " Tippreihen, Einsatz " +
                             FormatAmount(StakeCents(rows, cents_per_tip), "0.00", ",") +
                             " Euro je Ziehung (" + FormatAmount(cents_per_tip, "0.00", ",") +
                             " Euro je Tippreihe)";
  // When the sentence already reads exactly like this, nothing is returned, so the caller has
  // nothing to rewrite.
  if (found.str() == stated) return std::nullopt;
  // found.position() counts from page.begin(), so the bytes before and after the match are copied
  // unchanged around the new sentence.
  std::string restated(page.substr(0, static_cast<std::size_t>(found.position())));
  restated += stated;
  restated += page.substr(static_cast<std::size_t>(found.position() + found.length()));
  return restated;
}

}  // namespace zalvero
