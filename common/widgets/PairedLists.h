#pragma once

#include <string>
#include <vector>

class QAbstractItemView;
class QLabel;
class QWidget;

namespace zalvero {

// Keeps `second` row for row beside `first`: they scroll together and share the current row.
// Neither scrolls sideways, so both always show the same rows. Call once both have their models.
void PairRows(QAbstractItemView* first, QAbstractItemView* second);

// The line under the totals and what chance expects, for the classes nobody hit; it wraps.
QLabel* MakeUnhitLabel(QWidget* parent);
void ShowUnhit(QLabel* label, const std::vector<std::string>& unhit);

}  // namespace zalvero
