/*
 * Checks the shipped System folder byte for byte against what ShippedSystems generates, rechecks
 * every stated guarantee on the files themselves with a recursive enumeration independent of
 * KeepsGuarantee's bit masks, and checks that dropping a row breaks each reduced system.
 * ComputeHitTable is checked against the binomial counts of full systems and against a two-row
 * system counted by hand, and the page for its fixed texts and encodability.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "common/TextFile.h"
#include "common/testing/TempFolder.h"
#include "main/tips/SystemFile.h"
#include "main/tips/systems/HitTable.h"
#include "main/tips/systems/ShippedSystems.h"

namespace zalvero {
namespace {

namespace fs = std::filesystem;

const fs::path kSystemFolder = fs::path(ZALVERO_SHIPPED_DATA) / "System";

// Multiplying before dividing stays exact, since after step i result is C(n − k + i, i).
// Out-of-range arguments give 0, so terms such as C(N − k − 1, 5 − m) with 5 − m below 0 vanish.
long Choose(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  long result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// Every subset of `count` positions out of 1..size, by plain recursion.
void ForEachChoice(int size, int count, const std::function<void(NumberSet)>& f,
                   NumberSet chosen = {}, int next = 1) {
  // A count of 0 calls f once with the empty set.
  if (chosen.Count() == count) {
    f(chosen);
    return;
  }
  // Starting at next keeps the positions ascending, so each subset is reached once.
  for (int p = next; p <= size; ++p) {
    NumberSet more = chosen;
    more.Add(p);
    ForEachChoice(size, count, f, more, p + 1);
  }
}

// Besides matching content, no other .txt file may be listed; both lists are sorted because
// ShippedSystems returns the full systems first.
TEST(ShippedSystems, TheFolderHoldsExactlyTheGeneratedFiles) {
  std::vector<fs::path> expected;
  for (const ShippedSystem& system : ShippedSystems()) {
    SCOPED_TRACE(system.name);
    expected.push_back(system.name + ".txt");
    EXPECT_EQ(ReadBytes(kSystemFolder / (system.name + ".txt")),
              EncodeLines(DefinitionLines(system), FinalLineBreak::kWith));
    EXPECT_EQ(ReadBytes(kSystemFolder / "Tabelle" / (system.name + ".htm")),
              EncodeLines(HitTableLines(system), FinalLineBreak::kWith));
  }
  std::sort(expected.begin(), expected.end());
  std::vector<fs::path> listed = ListSystemFiles(kSystemFolder);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, expected);
}

TEST(ShippedSystems, FullSystemsHoldEveryRowOfTheirNumbers) {
  // C(size, 6) for sizes 7 to 12; the set of row bits catches duplicate rows, which the row count
  // alone would not.
  const int rows[] = {7, 28, 84, 210, 462, 924};
  for (int size = 7; size <= 12; ++size) {
    const auto system =
        ReadSystemFile(kSystemFolder / ("VEW 0" + std::string(size < 10 ? "0" : "") +
                                        std::to_string(size) + ".txt"));
    ASSERT_TRUE(system.has_value()) << size;
    EXPECT_EQ(system->size, size);
    EXPECT_EQ(static_cast<int>(system->rows.size()), rows[size - 7]);
    std::set<std::uint64_t> distinct;
    for (const SystemRow& row : system->rows) {
      NumberSet set;
      for (int p : row.positions) set.Add(p);
      EXPECT_EQ(set.Count(), 6);
      distinct.insert(set.Bits());
    }
    EXPECT_EQ(static_cast<int>(distinct.size()), rows[size - 7]);
  }
}

TEST(ShippedSystems, EveryStatedGuaranteeHoldsForEveryDraw) {
  int reduced = 0;
  for (const ShippedSystem& system : ShippedSystems()) {
    // The rows are taken from the shipped file, not from ShippedSystems, so the file itself must
    // keep the guarantee.
    const auto read = ReadSystemFile(kSystemFolder / (system.name + ".txt"));
    ASSERT_TRUE(read.has_value()) << system.name;
    std::vector<NumberSet> rows;
    for (const SystemRow& row : read->rows) {
      NumberSet set;
      for (int p : row.positions) set.Add(p);
      rows.push_back(set);
    }
    reduced += !system.full;
    for (const Guarantee g : system.guarantees) {
      SCOPED_TRACE(system.name + ": " + std::to_string(g.matches) + "er bei " +
                   std::to_string(g.drawn));
      EXPECT_NE(read->description.find(std::to_string(g.matches) + "er"), std::string::npos);
      int failures = 0;
      ForEachChoice(read->size, g.drawn, [&](NumberSet drawn) {
        bool kept = false;
        for (const NumberSet row : rows) kept = kept || (row & drawn).Count() >= g.matches;
        failures += !kept;
      });
      EXPECT_EQ(failures, 0);
      EXPECT_TRUE(KeepsGuarantee(rows, read->size, g));
    }
  }
  // Makes sure the reduced systems were checked at all.
  EXPECT_GE(reduced, 3);
}

TEST(ShippedSystems, TheGuaranteeCheckFindsARowTooFew) {
  for (const ShippedSystem& system : ShippedSystems()) {
    if (system.full) continue;
    std::vector<NumberSet> rows = RowSets(system);
    // Dropping the last row must break the guarantee; this shows KeepsGuarantee can report a
    // failure.
    rows.pop_back();
    EXPECT_FALSE(KeepsGuarantee(rows, system.size, system.guarantees.front())) << system.name;
  }
}

// In a full system of N numbers with k of them drawn, C(k, m) · C(N − k, 6 − m) rows hold m of
// them; with the bonus number among the other N − k, the rows that hold it as well number
// C(k, m) · C(N − k − 1, 5 − m).
TEST(HitTable, FullSystemsMatchTheCountingFormula) {
  for (const ShippedSystem& system : ShippedSystems()) {
    if (!system.full) continue;
    const int n = system.size;
    const std::vector<HitTableCase> table = ComputeHitTable(RowSets(system), n);
    // Seven drawn counts, each with and without the bonus; with size at least 7 no case is left
    // out. Least equals most because a full system's counts do not depend on which numbers are
    // drawn: N = 7, k = 4, 3er gives C(4, 3) · C(3, 3) = 4.
    ASSERT_EQ(table.size(), 14u);
    for (const HitTableCase& entry : table) {
      const int k = entry.drawn;
      for (std::size_t c = 0; c < kTableClasses.size(); ++c) {
        const HitClass hit = kTableClasses[c];
        const int m = hit.matches;
        long expected = 0;
        if (!entry.bonus)
          expected = hit.bonus ? 0 : Choose(k, m) * Choose(n - k, 6 - m);
        else if (hit.bonus)
          expected = Choose(k, m) * Choose(n - k - 1, 5 - m);
        else
          expected = Choose(k, m) * Choose(n - k - 1, 6 - m);
        EXPECT_EQ(entry.least[c], expected) << system.name << " k=" << k << " " << HitText(hit);
        EXPECT_EQ(entry.most[c], expected) << system.name << " k=" << k << " " << HitText(hit);
      }
    }
  }
}

// Two rows of 7 numbers, small enough to count by hand: with 1 2 3 4 drawn the first row holds
// four, the second three; with 1 2 6 7 the other way round; with 3 4 5 6 both hold three.
TEST(HitTable, ReducedSystemsSpanFromLeastToMost) {
  std::vector<NumberSet> rows(2);
  for (int p : {1, 2, 3, 4, 5, 6}) rows[0].Add(p);
  for (int p : {2, 3, 4, 5, 6, 7}) rows[1].Add(p);
  const std::vector<HitTableCase> table = ComputeHitTable(rows, 7);
  // Each row lacks one of the seven numbers, so it holds at least three of any four drawn; both
  // rows win on every draw, giving least and most winning of 2.
  const HitTableCase& four = table[4];  // 6, 6 + Zz, 5, 5 + Zz, 4
  ASSERT_EQ(four.drawn, 4);
  ASSERT_FALSE(four.bonus);
  // 4er: 1 2 3 4 gives one (row 1), 2 3 4 5 gives two; 3er: 1 2 3 7 gives two.
  EXPECT_EQ(four.least[4], 0);
  EXPECT_EQ(four.most[4], 2);
  EXPECT_EQ(four.least[6], 0);
  EXPECT_EQ(four.most[6], 2);
  EXPECT_EQ(four.least_winning, 2);
  EXPECT_EQ(four.most_winning, 2);
  // Six drawn with the seventh as bonus: one row is the 6er, the other a 5er + Zz.
  EXPECT_TRUE(table[1].bonus);
  // Drawing 1 2 3 4 5 7 with 6 as bonus gives no 6er, both rows being 5er + Zz; every draw gives
  // at least one 5er + Zz.
  EXPECT_EQ(table[1].least[0], 0);
  EXPECT_EQ(table[1].most[0], 1);
  EXPECT_EQ(table[1].least[1], 1);
}

TEST(HitTable, ThePageIsCompleteAndNamesEveryClass) {
  // The first system is the full one of 7 numbers, so the page is expected to show 7 rows at 1,20
  // Euro, 8,40 Euro in all.
  const ShippedSystem system = ShippedSystems().front();
  const std::vector<std::string> page = HitTableLines(system);
  EXPECT_EQ(page.front(), "<!DOCTYPE html>");
  EXPECT_EQ(page.back(), "</html>");
  std::string all;
  for (const std::string& line : page) all += line + "\n";
  for (const char* part :
       {"<meta charset=\"windows-1252\">", "<title>Treffertabelle VEW 007</title>",
        "<th>5er + Zz</th>", "<th>3er</th>", "Garantie: Vollsystem",
        "7 Tippreihen, Einsatz 8,40 Euro je Ziehung (1,20 Euro je Tippreihe)."})
    EXPECT_NE(all.find(part), std::string::npos) << part;
  // Every character of the page exists in Windows-1252.
  EXPECT_EQ(EncodeLines(page, FinalLineBreak::kWith).find('?'), std::string::npos);
}

}  // namespace
}  // namespace zalvero
