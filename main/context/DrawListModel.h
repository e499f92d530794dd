#pragma once

#include <string>
#include <vector>

#include <QAbstractListModel>

namespace zalvero {

// The entries of cboZiehungen (whole lines) or of cboDatum1/cboDatum2 (their dates), read straight
// from the draw lines the main window holds: filling the lists after a load costs nothing, and the
// two date lists share one model.
class DrawListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum class Shows { kWholeLine, kDate };

  DrawListModel(const std::vector<std::string>& lines, Shows shows, QObject* parent = nullptr)
      : QAbstractListModel(parent), lines_(lines), shows_(shows) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // Calls around every change of the lines the model reads.
  void BeginReset() { beginResetModel(); }
  void EndReset() { endResetModel(); }
  void BeginAppend(int row) { beginInsertRows(QModelIndex(), row, row); }
  void EndAppend() { endInsertRows(); }

 private:
  const std::vector<std::string>& lines_;
  Shows shows_;
};

}  // namespace zalvero
