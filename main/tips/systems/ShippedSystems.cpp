/*
 * Builds the systems that ship: full systems of 7 to 12 numbers, whose rows are every six of their
 * positions, and four reduced systems with fixed rows and one guarantee each. RowSets turns a
 * system's rows into position sets, which KeepsGuarantee and ComputeHitTable take. DefinitionLines
 * and HitTableLines produce the two files a system is written as, and both start from Description,
 * so the definition's first line and the page's guarantee text say the same.
 */
#include "main/tips/systems/ShippedSystems.h"

#include <bit>

#include "common/Fields.h"
#include "common/GameSettings.h"
#include "main/tips/systems/HitTable.h"

namespace zalvero {

namespace {

// The loops start each position one above the previous, so every 6-subset of 1..size comes out
// once, ascending and in lexicographic order: 7 rows for size 7, 924 = C(12, 6) for size 12, none
// below 6.
std::vector<std::array<int, 6>> AllRows(int size) {
  std::vector<std::array<int, 6>> rows;
  std::array<int, 6> row{};
  for (row[0] = 1; row[0] <= size; ++row[0])
    for (row[1] = row[0] + 1; row[1] <= size; ++row[1])
      for (row[2] = row[1] + 1; row[2] <= size; ++row[2])
        for (row[3] = row[2] + 1; row[3] <= size; ++row[3])
          for (row[4] = row[3] + 1; row[4] <= size; ++row[4])
            for (row[5] = row[4] + 1; row[5] <= size; ++row[5]) rows.push_back(row);
  return rows;
}

ShippedSystem Full(int size) {
  ShippedSystem system;
  // Pads the size to three digits, so 7 gives "VEW 007" and 12 gives "VEW 012".
  system.name = "VEW " + std::string(size < 10 ? "00" : "0") + std::to_string(size);
  system.full = true;
  system.size = size;
  system.rows = AllRows(size);
  // The guarantees are 6er bei 6 down to 3er bei 3; with size at least 7, some row holds all k
  // drawn numbers for each k from 3 to 6.
  for (int k = 6; k >= 3; --k) system.guarantees.push_back(Guarantee{k, k});
  return system;
}

ShippedSystem Reduced(int size, Guarantee guarantee, std::vector<std::array<int, 6>> rows) {
  ShippedSystem system;
  // Pads the size to two digits, and the guarantee is written matches first, so Reduced(10, {5,
  // 4}, …) is named "Teil 10 - 4er bei 5".
  system.name = "Teil " + std::string(size < 10 ? "0" : "") + std::to_string(size) + " - " +
                std::to_string(guarantee.matches) + "er bei " + std::to_string(guarantee.drawn);
  system.size = size;
  system.rows = std::move(rows);
  system.guarantees = {guarantee};
  return system;
}

}  // namespace

std::vector<ShippedSystem> ShippedSystems() {
  std::vector<ShippedSystem> systems;
  for (int size = 7; size <= 12; ++size) systems.push_back(Full(size));
  // Found by a greedy search over all rows and proven by KeepsGuarantee; for the 8, 9 and 10
  // number systems with the 3er and 5er guarantees an exhaustive search showed that one row
  // fewer cannot keep them.
  systems.push_back(Reduced(
      8, {6, 5}, {{1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 6, 8}, {1, 2, 5, 6, 7, 8}, {1, 4, 5, 6, 7, 8}}));
  systems.push_back(
      Reduced(9, {4, 3}, {{1, 2, 3, 4, 6, 8}, {1, 2, 3, 6, 7, 9}, {3, 4, 5, 7, 8, 9}}));
  systems.push_back(
      Reduced(10, {4, 3},
              {{1, 2, 3, 8, 9, 10}, {1, 2, 4, 5, 9, 10}, {1, 2, 5, 6, 7, 9}, {3, 4, 5, 6, 7, 8}}));
  systems.push_back(Reduced(10, {5, 4},
                            {{1, 2, 3, 6, 8, 9},
                             {1, 2, 3, 8, 9, 10},
                             {1, 2, 4, 5, 7, 9},
                             {1, 4, 6, 7, 9, 10},
                             {2, 3, 5, 6, 8, 10},
                             {3, 4, 5, 6, 7, 8},
                             {3, 4, 5, 7, 8, 10}}));
  return systems;
}

std::vector<NumberSet> RowSets(const ShippedSystem& system) {
  std::vector<NumberSet> sets;
  for (const auto& row : system.rows) {
    NumberSet set;
    for (int p : row) set.Add(p);
    sets.push_back(set);
  }
  return sets;
}

// Passes when no draw fails; with guarantee.drawn above size no mask has that many bits, so it
// returns true, and with no rows any draw fails. For size 9 and 4 drawn, 126 of the 512 masks are
// checked.
bool KeepsGuarantee(const std::vector<NumberSet>& rows, int size, Guarantee guarantee) {
  // Every choice of `drawn` positions as a bit mask, walked in ascending order.
  for (std::uint64_t drawn = 0; drawn < (std::uint64_t{1} << size); ++drawn) {
    if (std::popcount(drawn) != guarantee.drawn) continue;
    // The shift moves mask bit 0 to bit 1, so mask bit i stands for position i + 1.
    const NumberSet chosen = NumberSet::FromBits(drawn << 1);
    bool kept = false;
    // The || stops counting rows once one of them holds enough of the drawn positions.
    for (const NumberSet row : rows) kept = kept || (row & chosen).Count() >= guarantee.matches;
    if (!kept) return false;
  }
  return true;
}

// Only the first guarantee of a reduced system is described, e.g. "Teilsystem: sicher ein 4er,
// wenn 5 der 10 Systemzahlen gezogen werden".
std::string Description(const ShippedSystem& system) {
  if (system.full)
    return "Vollsystem: sicher ein 6er bei 6, ein 5er bei 5, ein 4er bei 4 und ein 3er bei 3 "
           "richtigen Systemzahlen";
  const Guarantee g = system.guarantees.front();
  return "Teilsystem: sicher ein " + std::to_string(g.matches) + "er, wenn " +
         std::to_string(g.drawn) + " der " + std::to_string(system.size) +
         " Systemzahlen gezogen werden";
}

// Each row becomes space-separated two-digit fields, so {1, 2, 3, 4, 5, 7} gives "01 02 03 04 05
// 07", the form IsSystemRow reads back.
std::vector<std::string> DefinitionLines(const ShippedSystem& system) {
  std::vector<std::string> lines = {Description(system)};
  for (const auto& row : system.rows) {
    std::string line;
    for (int p : row) {
      if (!line.empty()) line += ' ';
      AppendTwoDigits(line, p);
    }
    lines.push_back(line);
  }
  return lines;
}

// The page states kDefaultStakeCents as its row price, because it is written once, not per user.
std::vector<std::string> HitTableLines(const ShippedSystem& system) {
  const HitTablePageText text{
      system.name, system.full ? "Vollsystem" : "Teilsystem", Description(system),
      system.size, static_cast<int>(system.rows.size()),      kDefaultStakeCents};
  return HitTablePage(text, ComputeHitTable(RowSets(system), system.size));
}

}  // namespace zalvero
