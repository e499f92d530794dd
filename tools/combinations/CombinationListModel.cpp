/*
 * Serves combination entries to a list view. Show swaps in shared counts and a row order inside
 * one model reset, and data builds each entry's text only when the view asks a row for its display
 * text.
 */
#include "tools/combinations/CombinationListModel.h"

namespace zalvero {

int CombinationListModel::rowCount(const QModelIndex& parent) const {
  // The list is flat, so a valid parent index gets no child rows.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant CombinationListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  if (role != Qt::DisplayRole) return {};
  return QString::fromLatin1(
      CombinationEntry(*counts_, rows_[static_cast<std::size_t>(index.row())]));
}

void CombinationListModel::Show(std::shared_ptr<const CombinationCounts> counts,
                                std::vector<std::int32_t> rows) {
  beginResetModel();
  counts_ = std::move(counts);
  rows_ = std::move(rows);
  endResetModel();
}

void CombinationListModel::Clear() { Show(nullptr, {}); }

}  // namespace zalvero
