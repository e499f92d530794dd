/*
 * Serves list rows from lines held elsewhere through the two stored callbacks, cutting and
 * decoding each line anew at every request.
 */
#include "common/widgets/LinesModel.h"

#include "common/Windows1252.h"

namespace zalvero {

int LinesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(count_());
}

QVariant LinesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  const std::string_view line = line_(static_cast<std::size_t>(index.row()));
  // With kWhole (npos), substr keeps the whole line; with kDate, the first ten bytes; a shorter
  // line stays as it is.
  return QString::fromStdString(DecodeWindows1252(line.substr(0, shown_characters_)));
}

}  // namespace zalvero
