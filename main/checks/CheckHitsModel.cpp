/*
 * Serves the hits of one check run to a list view and writes each entry only when its row is asked
 * for. shown_ separates a cleared model, which has no rows, from a run without hits, which shows
 * one row.
 */
#include "main/checks/CheckHitsModel.h"

namespace zalvero {

CheckHitsModel::CheckHitsModel(const std::vector<std::string>& draw_lines, QObject* parent)
    : QAbstractListModel(parent), draw_lines_(draw_lines) {}

void CheckHitsModel::Show(CheckRun run) {
  beginResetModel();
  run_ = std::move(run);
  shown_ = true;
  endResetModel();
}

void CheckHitsModel::Clear() {
  // Skips the reset when nothing is shown, so repeated clears do not make the view reload.
  if (!shown_) return;
  beginResetModel();
  run_ = CheckRun{};
  shown_ = false;
  endResetModel();
}

std::vector<std::string> CheckHitsModel::Entries() const {
  return shown_ ? HitEntries(draw_lines_, run_) : std::vector<std::string>{};
}

int CheckHitsModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !shown_) return 0;
  return run_.Empty() ? 1 : static_cast<int>(run_.hits.size());
}

QModelIndex CheckHitsModel::index(int row, int column, const QModelIndex& parent) const {
  // Bounds the row by rowCount, so a row left over from before a reset gets an invalid index.
  if (parent.isValid() || column != 0 || row < 0 || row >= rowCount()) return {};
  return createIndex(row, column);
}

QVariant CheckHitsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() ||
      (role != Qt::DisplayRole && role != Qt::EditRole))
    return {};
  // Only reached with the single row of an empty run.
  if (run_.Empty()) return QString::fromLatin1(kNoHits);
  const CheckHit& hit = run_.hits[static_cast<std::size_t>(index.row())];
  return QString::fromStdString(HitEntry(draw_lines_[static_cast<std::size_t>(hit.draw)], hit.hit));
}

}  // namespace zalvero
