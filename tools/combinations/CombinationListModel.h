#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <memory>
#include <vector>

#include "tools/combinations/CombinationCounts.h"

namespace zalvero {

// lstDreier and lstDreierSort: combinations under their counts, each entry's text made only when
// the list shows it, so that 18 424 triples appear at once. Both lists share one set of counts.
class CombinationListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // `rows` are combination indexes in the order the list shows them.
  void Show(std::shared_ptr<const CombinationCounts> counts, std::vector<std::int32_t> rows);
  void Clear();

 private:
  std::shared_ptr<const CombinationCounts> counts_;
  std::vector<std::int32_t> rows_;
};

}  // namespace zalvero
