#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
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

  // `lines` must outlive the model. Anything with a text, as a tip row, serves as a line.
  template <typename Line>
  LinesModel(const std::vector<Line>& lines, std::size_t shown_characters,
             QObject* parent = nullptr)
      : QAbstractListModel(parent),
        count_([&lines] { return lines.size(); }),
        line_([&lines](std::size_t row) { return TextOf(lines[row]); }),
        shown_characters_(shown_characters) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // Around every change of the lines the model reads: a reset for any change, an insert for one
  // line added at `row` (its position afterwards; at the end, an append).
  void BeginReset() { beginResetModel(); }
  void EndReset() { endResetModel(); }
  void BeginInsert(int row) { beginInsertRows(QModelIndex(), row, row); }
  void EndInsert() { endInsertRows(); }

 private:
  static std::string_view TextOf(const std::string& line) { return line; }
  template <typename Line>
  static std::string_view TextOf(const Line& line) {
    return line.Text();
  }

  std::function<std::size_t()> count_;
  std::function<std::string_view(std::size_t row)> line_;
  std::size_t shown_characters_;
};

}  // namespace zalvero
