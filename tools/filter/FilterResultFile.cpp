/*
 * Builds the tip list saved after filtering: a title with today's dotted date, the remaining tip
 * lines in order, and the tool's signature.
 */
#include "tools/filter/FilterResultFile.h"

namespace zalvero {

TipList FilterResultTipList(std::vector<std::string> tip_lines, Date today,
                            std::string_view tool_title) {
  return TipList{"Filter-Ergebnis vom " + FormatDotted(today),
                 {},
                 std::move(tip_lines),
                 {},
                 ToolSignature(tool_title)};
}

}  // namespace zalvero
