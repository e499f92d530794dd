#pragma once

#include <string>

#include "common/NumberSet.h"
#include "main/data/Favourites.h"
#include "main/data/Statistics.h"

namespace zalvero {

// The main program's program-wide tables: written only by the statistics computation, the choice
// of favourites, the favourites editor and the tip windows' hand-over to the checks. One object,
// owned by the program and handed to each window.
struct ProgramTables {
  StatisticsTables statistics;
  FavouriteList favourites{};
  std::string check_tip;        // CheckTip: the TipLine handed to the single check, or empty
  NumberSet total_check_marks;  // TotalCheckMarks: the marks handed to the total check
};

}  // namespace zalvero
