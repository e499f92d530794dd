#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

#include "main/checks/CheckAnalysis.h"

namespace zalvero {

// The entries of lstErgebnis. A whole history of hits can be listed, so the model keeps only the
// draw index and class of each and writes an entry when the view asks for that row.
class CheckHitsModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // The lines must outlive the model: they are the main window's, which stays open beneath.
  CheckHitsModel(const std::vector<std::string>& draw_lines, QObject* parent = nullptr);

  // The hits of a run; a run without any shows the one entry "keine Treffer".
  void Show(CheckRun run);
  void Clear();

  // Every entry as UTF-8, for the result file.
  std::vector<std::string> Entries() const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // The view asks for the index of every row whenever it lays the list out; this answers without
  // the two virtual calls of the base class.
  QModelIndex index(int row, int column = 0,
                    const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  const std::vector<std::string>& draw_lines_;
  CheckRun run_;
  bool shown_ = false;
};

}  // namespace zalvero
