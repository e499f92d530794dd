/*
 * Lists the hits of an analysis, each hit being a draw index plus its data. data() builds an
 * entry's text only when the view asks for it, from the draw line the hit points to in the shared
 * lines. The model has three states: empty after Clear, one "no hits" row, or the hits followed by
 * an optional row counting the unlisted ones.
 */
#include "toolkit/widgets/ToolHitsModel.h"

#include "common/HitRules.h"
#include "common/Windows1252.h"

namespace zalvero {

int ToolHitsModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  if (no_hits_) return 1;
  // For 3 hits and 5 unlisted there are 4 rows; row 3, equal to hits_.size(), is the count row.
  return static_cast<int>(hits_.size()) + (unlisted_ > 0 ? 1 : 0);
}

QVariant ToolHitsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  if (no_hits_) return QString::fromUtf8(kNoHits);
  if (static_cast<std::size_t>(index.row()) == hits_.size())
    return QString::fromStdString(UnlistedHitsText(unlisted_));
  const ToolHit& hit = hits_[static_cast<std::size_t>(index.row())];
  // A reload may have replaced the lines before the hits are cleared; a box shown meanwhile
  // repaints.
  if (static_cast<std::size_t>(hit.draw) >= draw_lines_.size()) return {};
  const std::string& line = draw_lines_[static_cast<std::size_t>(hit.draw)];
  return QString::fromStdString(DecodeWindows1252(HitEntryText(line, hit)));
}

void ToolHitsModel::Show(std::vector<ToolHit> hits, std::uint64_t unlisted) {
  beginResetModel();
  // "No hits" only when nothing was listed and nothing was counted beyond the list.
  no_hits_ = hits.empty() && unlisted == 0;
  hits_ = std::move(hits);
  unlisted_ = unlisted;
  endResetModel();
}

void ToolHitsModel::Clear() {
  // When nothing is shown, the reset is skipped, so views are not told of a change.
  if (hits_.empty() && !no_hits_) return;
  beginResetModel();
  hits_ = {};
  unlisted_ = 0;
  no_hits_ = false;
  endResetModel();
}

}  // namespace zalvero
