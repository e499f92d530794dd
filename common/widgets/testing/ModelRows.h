#pragma once

#include <QAbstractItemModel>
#include <QStringList>

namespace zalvero::testing {

// The text of every row of a list model, as a view shows it.
inline QStringList DisplayedRows(const QAbstractItemModel& model) {
  QStringList rows;
  for (int row = 0; row < model.rowCount(); ++row)
    rows << model.data(model.index(row, 0), Qt::DisplayRole).toString();
  return rows;
}

}  // namespace zalvero::testing
