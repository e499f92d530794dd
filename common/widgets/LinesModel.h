#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <QAbstractListModel>

namespace zalvero {

// List entries read straight from lines held elsewhere (Windows-1252, as read from the files),
// whole or cut to their first characters: thousands of draws fill a list at once, and one set of
// lines serves several lists (the whole draw lines in cboZiehungen, their dates in
// cboDatum1/cboDatum2).
class LinesModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr std::size_t kWhole = std::string::npos;
  // A draw line starts with its date, "05.01.2002".
  static constexpr std::size_t kDate = 10;

  // `lines` must outlive the model.
  LinesModel(const std::vector<std::string>& lines, std::size_t shown_characters,
             QObject* parent = nullptr)
      : QAbstractListModel(parent), lines_(lines), shown_characters_(shown_characters) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // Around every change of the lines the model reads: a reset for any change, an insert for one
  // line added at `row` (its position afterwards; at the end, an append).
  void BeginReset() { beginResetModel(); }
  void EndReset() { endResetModel(); }
  void BeginInsert(int row) { beginInsertRows(QModelIndex(), row, row); }
  void EndInsert() { endInsertRows(); }

 private:
  const std::vector<std::string>& lines_;
  std::size_t shown_characters_;
};

}  // namespace zalvero
