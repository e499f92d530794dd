/*
 * Ties two item views together so they act as columns of one list: each scroll bar drives the
 * other, and the current row of each follows the other's. MakeUnhitLabel and ShowUnhit make and
 * fill the wrapping line that sits below such lists.
 */
#include "common/widgets/PairedLists.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollBar>

#include "common/Chance.h"

namespace zalvero {

void PairRows(QAbstractItemView* first, QAbstractItemView* second) {
  for (QAbstractItemView* list : {first, second})
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Each valueChanged feeds the other's setValue; the echo stops because setValue emits nothing
  // when the value is already set.
  QObject::connect(first->verticalScrollBar(), &QScrollBar::valueChanged,
                   second->verticalScrollBar(), &QScrollBar::setValue);
  QObject::connect(second->verticalScrollBar(), &QScrollBar::valueChanged,
                   first->verticalScrollBar(), &QScrollBar::setValue);
  const auto follow = [](QAbstractItemView* from, QAbstractItemView* to) {
    QObject::connect(from->selectionModel(), &QItemSelectionModel::currentRowChanged, to,
                     [to](const QModelIndex& current) {
                       const QModelIndex row = to->model()->index(current.row(), 0);
                       // The index is invalid when `to` has fewer rows; the inequality check keeps
                       // the two follow connections from calling each other back and forth.
                       if (row.isValid() && row != to->currentIndex()) to->setCurrentIndex(row);
                     });
  };
  follow(first, second);
  follow(second, first);
}

QLabel* MakeUnhitLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("lblNichtGetroffen"));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Plain text, so the joined class names show as written.
  label->setTextFormat(Qt::PlainText);
  // Two lines held free, so the lists above do not move when the line appears.
  label->setMinimumHeight(2 * label->fontMetrics().lineSpacing());
  return label;
}

void ShowUnhit(QLabel* label, const std::vector<std::string>& unhit) {
  label->setText(QString::fromStdString(UnhitLine(unhit)));
}

}  // namespace zalvero
