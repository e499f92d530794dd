/*
 * Builds the part both export dialogs share: a statistic frame tied to the main window's range and
 * a draws frame with its own date range, each with a file name box and save and show buttons. A
 * derived dialog calls MakeStatisticControls and MakeDrawsControls, lays the controls out with
 * AddStatisticRows, AddDrawsRows and SaveAndShowRow, and calls FinishDialog last. FinishDialog
 * connects the signals to the virtual handlers and selects the main window's statistic and range.
 * Each ShownFile holds the file saved last on its side and forgets it whenever that side's choice
 * changes.
 */
#include "main/export/ExportDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/widgets/WindowKit.h"
#include "main/context/MainContext.h"
#include "main/export/ExportWindowParts.h"

namespace zalvero {

using namespace export_parts;

ExportDialog::ExportDialog(MainContext& main)
    : QDialog(main.Owner()), main_(main), platform_(main.GetPlatform()) {}

QFrame* ExportDialog::MakeStatisticControls(const QColor& border) {
  fraStatistik = MakeFrame(this, QStringLiteral("fraStatistik"), QStringLiteral("Statistik"));
  cboStatistik = MakeStatisticList(fraStatistik);
  QFrame* range = MakeMainRangeBox(fraStatistik, main_, lblJahr1, lblJahr2, border);
  txtDateiStat = MakeExportNameBox(fraStatistik, QStringLiteral("txtDateiStat"));
  cmdSpeichernStat = MakeExportButton(fraStatistik, QStringLiteral("cmdSpeichernStat"),
                                      QStringLiteral("Speichern"));
  cmdAnzeigenStat =
      MakeExportButton(fraStatistik, QStringLiteral("cmdAnzeigenStat"), QStringLiteral("Anzeigen"));
  // Bound to the show button; it must exist before FinishDialog connects the statistic list, whose
  // handler calls Forget on it.
  shown_statistic_ = std::make_unique<ShownFile>(cmdAnzeigenStat);
  return range;
}

void ExportDialog::MakeDrawsControls() {
  fraZiehung = MakeFrame(this, QStringLiteral("fraZiehung"), QStringLiteral("Ziehung"));
  cboDatum1 = MakeDateList(fraZiehung, QStringLiteral("cboDatum1"), main_);
  cboDatum2 = MakeDateList(fraZiehung, QStringLiteral("cboDatum2"), main_);
  txtDateiZhg = MakeExportNameBox(fraZiehung, QStringLiteral("txtDateiZhg"));
  cmdSpeichernZhg =
      MakeExportButton(fraZiehung, QStringLiteral("cmdSpeichernZhg"), QStringLiteral("Speichern"));
  cmdAnzeigenZhg =
      MakeExportButton(fraZiehung, QStringLiteral("cmdAnzeigenZhg"), QStringLiteral("Anzeigen"));
  // Must likewise exist before FinishDialog binds the date lists.
  shown_draws_ = std::make_unique<ShownFile>(cmdAnzeigenZhg);
}

void ExportDialog::AddStatisticRows(QGridLayout* grid, QFrame* range, int columns) {
  grid->addWidget(cboStatistik, 0, 0, 1, columns);
  // The range box spans all columns of row 1.
  grid->addWidget(range, 1, 0, 1, columns);
  grid->addWidget(MakeLabel(fraStatistik, QString(), QStringLiteral("Dateiname:")), 2, 0);
  // The label takes column 0 and the name box the remaining columns - 1.
  grid->addWidget(txtDateiStat, 2, 1, 1, columns - 1);
}

void ExportDialog::AddDrawsRows(QGridLayout* grid, int columns) {
  QHBoxLayout* dates = DateRangeRow(fraZiehung, cboDatum1, cboDatum2);
  grid->addLayout(dates, 0, 0, 1, columns);
  grid->addWidget(MakeLabel(fraZiehung, QString(), QStringLiteral("Dateiname:")), 1, 0);
  grid->addWidget(txtDateiZhg, 1, 1, 1, columns - 1);
}

QHBoxLayout* ExportDialog::SaveAndShowRow(QPushButton* save, QPushButton* show) {
  // Has no parent; the caller owns it once it adds it to a layout.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(show);
  return buttons;
}

void ExportDialog::FinishDialog(const QString& name, const QString& title) {
  // Choosing another statistic drops the file saved before, so Anzeigen does not show a file made
  // for the old choice.
  connect(cboStatistik, &QComboBox::currentIndexChanged, this, [this] {
    shown_statistic_->Forget();
    StatisticChanged();
  });
  KeepRangeInOrder(cboDatum1, cboDatum2, this, [this] {
    shown_draws_->Forget();
    RangeChanged();
  });
  connect(cmdSpeichernStat, &QPushButton::clicked, this, [this] { SaveStatistic(); });
  connect(cmdSpeichernZhg, &QPushButton::clicked, this, [this] { SaveDraws(); });
  connect(cmdAnzeigenStat, &QPushButton::clicked, this,
          [this] { shown_statistic_->Show(platform_, this); });
  connect(cmdAnzeigenZhg, &QPushButton::clicked, this,
          [this] { shown_draws_->Show(platform_, this); });

  // The lists start at -1, so setting an index emits the change signal; the explicit call after it
  // also covers an index that does not change.
  cboStatistik->setCurrentIndex(main_.ChosenStatistic());
  StatisticChanged();
  // The start is set while the end still reads -1, so the start's handler does not swap; the end's
  // handler then puts the pair in order.
  cboDatum1->setCurrentIndex(main_.RangeStart());
  cboDatum2->setCurrentIndex(main_.RangeEnd());
  RangeChanged();
  // The caption is built from `title` and the draw file's name, and the two frames are stacked
  // vertically.
  FrameDialog(this, name, DrawFileCaption(title, main_.DrawFileName()),
              StackFrames(fraStatistik, fraZiehung), main_.Owner());
}

}  // namespace zalvero
