#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Date.h"
#include "common/TipListFile.h"

namespace zalvero {

// The tips left after filtering, as a tip list: "Filter-Ergebnis vom dd.mm.yyyy" without a
// "für …slotto" line, since the tips may come from any list, and "Plovenna 1.10 (Zusatztool für
// Zalvero)" as signature. An empty list is saved too.
TipList FilterResultTipList(std::vector<std::string> tip_lines, Date today,
                            std::string_view tool_title);

}  // namespace zalvero
