#pragma once

#include <string>
#include <vector>

#include <QAbstractListModel>

#include "toolkit/ToolAnalysis.h"

namespace zalvero {

// lstErgebnis: the hits of the last analysis, each entry's text made only when the list shows it,
// so that tens of thousands of hits appear at once. After an analysis without hits it holds the
// single entry "keine Treffer"; after one with more hits than it lists, a last entry that says how
// many more were counted.
class ToolHitsModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // `draw_lines` are the lines the hits' draw indexes point into; they must outlive the shown hits.
  explicit ToolHitsModel(const std::vector<std::string>& draw_lines, QObject* parent = nullptr)
      : QAbstractListModel(parent), draw_lines_(draw_lines) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // `unlisted` hits beyond the shown ones get a last row that says how many.
  void Show(std::vector<ToolHit> hits, std::uint64_t unlisted = 0);
  void Clear();

 private:
  const std::vector<std::string>& draw_lines_;
  std::vector<ToolHit> hits_;
  std::uint64_t unlisted_ = 0;
  bool no_hits_ = false;
};

}  // namespace zalvero
