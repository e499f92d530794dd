/*
 * Gives each draw line as one row, decoded from Windows-1252: the whole line, or for the date
 * lists only its first ten characters, the date. Rows exist only at the top level.
 */
#include "main/context/DrawListModel.h"

#include "common/Windows1252.h"

namespace zalvero {

int DrawListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant DrawListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(lines_.size())) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  const std::string& line = lines_[static_cast<std::size_t>(index.row())];
  const std::string_view text =
      shows_ == Shows::kDate ? std::string_view(line).substr(0, 10) : std::string_view(line);
  return QString::fromStdString(DecodeWindows1252(text));
}

}  // namespace zalvero
