#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/HitRules.h"
#include "common/NumberSet.h"

namespace zalvero {

// The winning classes a row of a system can reach, in the order of the hit table's columns.
inline constexpr std::array<HitClass, 7> kTableClasses = {
    HitClass{6, false}, HitClass{5, true}, HitClass{5, false}, HitClass{4, true},
    HitClass{4, false}, HitClass{3, true}, HitClass{3, false}};

// One case of the table: `drawn` of the six drawn numbers are system numbers, and the bonus
// number is one of the other system numbers or not. For each class of kTableClasses the least and
// the greatest number of rows that reach it, over every draw of the case.
struct HitTableCase {
  int drawn = 0;
  bool bonus = false;
  std::array<long, kTableClasses.size()> least{};
  std::array<long, kTableClasses.size()> most{};
  // Rows that reach any of the classes: what a guarantee promises is that this is never 0.
  long least_winning = 0;
  long most_winning = 0;
};

// The rows are sets of positions 1..size. The cases run from 6 drawn down to 0, each without the
// bonus number first; a case no draw can make (the bonus among the system numbers when all of
// them are drawn) is left out.
std::vector<HitTableCase> ComputeHitTable(const std::vector<NumberSet>& rows, int size);

// What a hit table page says about its system.
struct HitTablePageText {
  std::string name;         // the definition file's name without ".txt"
  std::string kind;         // "Vollsystem" or "Teilsystem"
  std::string description;  // the first line of the definition file
  int size = 0;
  int rows = 0;
  // The pages are files made once, not per user, so each states the row price it assumed.
  std::int64_t cents_per_tip = 0;
};

// A complete German HTML page (UTF-8 lines; the file is Windows-1252) with the table.
std::vector<std::string> HitTablePage(const HitTablePageText& text,
                                      const std::vector<HitTableCase>& table);

}  // namespace zalvero
