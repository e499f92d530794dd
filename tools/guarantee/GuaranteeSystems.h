#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/Random.h"

namespace zalvero {

// A wheel over the 49 numbers: its entry in cboSysDatei, its description and its rows (TipLines,
// ascending), compiled into the program.
struct GuaranteeSystem {
  const char* entry;
  const char* description;
  std::vector<std::string> rows;
};

// "2er Garantie (19)": every draw shares two numbers with some row.
const GuaranteeSystem& TwoMatchSystem();
// "3er Garantie (163)": every draw shares three numbers with some row.
const GuaranteeSystem& ThreeMatchSystem();

// NumberMap: for each number n (index n, 1..49) the number that takes its place; index 0 is unused.
using NumberMap = std::array<int, 50>;

// A fresh random permutation of 1..49: each position in turn draws 1..49 until the number is not
// placed yet.
NumberMap MakeNumberMap(Random& random);

// The system's rows relabelled by the map, each sorted ascending again. A permutation maps the
// matches of a row with any draw one to one, so the list keeps the system's guarantee.
std::vector<std::string> RelabelRows(const std::vector<std::string>& rows, const NumberMap& map);

}  // namespace zalvero
