#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/NumberSet.h"

namespace zalvero {

// "A `matches`er whenever `drawn` of the system numbers are drawn": at least one row of the
// system holds `matches` of any `drawn` system numbers.
struct Guarantee {
  int drawn = 0;
  int matches = 0;
};

// A system that ships in the System folder, with the guarantees its first line states.
struct ShippedSystem {
  std::string name;  // of the definition file, without ".txt"
  bool full = false;
  int size = 0;
  std::vector<std::array<int, 6>> rows;  // positions 1..size, ascending
  std::vector<Guarantee> guarantees;
};

// The full systems of 7 to 12 numbers (every six of them) and a few reduced systems, each the
// smallest this project found for its guarantee.
std::vector<ShippedSystem> ShippedSystems();

// The rows as sets of positions.
std::vector<NumberSet> RowSets(const ShippedSystem& system);

// True when the rows keep the guarantee for every choice of drawn system numbers.
bool KeepsGuarantee(const std::vector<NumberSet>& rows, int size, Guarantee guarantee);

// The first line of the definition file: what the system guarantees.
std::string Description(const ShippedSystem& system);

// The definition file: the description, then one row per line in the TipLine form.
std::vector<std::string> DefinitionLines(const ShippedSystem& system);

// The hit table page of the system, computed over every draw.
std::vector<std::string> HitTableLines(const ShippedSystem& system);

}  // namespace zalvero
