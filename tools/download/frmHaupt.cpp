#include "tools/download/frmHaupt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/widgets/QtPlatform.h"
#include "common/widgets/WindowKit.h"

namespace zalvero {

frmHaupt::frmHaupt(std::filesystem::path folder, Date today, FetchLimits limits)
    : update_(new DrawUpdate(std::move(folder), today, limits, this)) {
  QWidget* area = SetUpToolWindow(this, QStringLiteral("frmHaupt"));
  QGroupBox* fraDownload =
      MakeFrame(area, QStringLiteral("fraDownload"), QStringLiteral("Ziehungsarchiv"));
  txtAdresse = new QLineEdit(ShownAddress(update_->Address()), fraDownload);
  txtAdresse->setObjectName(QStringLiteral("txtAdresse"));
  txtAdresse->setReadOnly(true);
  txtAdresse->setAccessibleName(QStringLiteral("Adresse:"));
  txtAdresse->setMinimumWidth(460);
  txtAdresse->setCursorPosition(0);
  prgDownload = new QProgressBar(fraDownload);
  prgDownload->setObjectName(QStringLiteral("prgDownload"));
  prgDownload->setAccessibleName(QStringLiteral("Fortschritt"));
  prgDownload->setRange(0, 0);
  prgDownload->setTextVisible(false);
  lblBytes = MakeLabel(fraDownload, QStringLiteral("lblBytes"), QString());
  lstErgebnis = new QListWidget(fraDownload);
  lstErgebnis->setObjectName(QStringLiteral("lstErgebnis"));
  lstErgebnis->setAccessibleName(QStringLiteral("Ergebnis:"));
  lstErgebnis->setMinimumHeight(120);
  // A long message (a server's answer, a path) wraps rather than hiding behind a sideways scroll.
  lstErgebnis->setWordWrap(true);
  lstErgebnis->setTextElideMode(Qt::ElideNone);
  lstErgebnis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstErgebnis->setResizeMode(QListView::Adjust);
  cmdAbbrechen =
      MakeButton(fraDownload, QStringLiteral("cmdAbbrechen"), QStringLiteral("Abbrechen"));
  cmdSchliessen =
      MakeButton(fraDownload, QStringLiteral("cmdSchliessen"), QStringLiteral("Schließen"));
  cmdSchliessen->setEnabled(false);

  auto* grid = new QGridLayout(fraDownload);
  grid->addWidget(MakeLabel(fraDownload, {}, QStringLiteral("Adresse:")), 0, 0);
  grid->addWidget(txtAdresse, 0, 1);
  grid->addWidget(prgDownload, 1, 1);
  grid->addWidget(lblBytes, 2, 1);
  grid->addWidget(MakeLabel(fraDownload, {}, QStringLiteral("Ergebnis:")), 3, 0, Qt::AlignTop);
  grid->addWidget(lstErgebnis, 3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdAbbrechen);
  buttons->addWidget(cmdSchliessen);
  grid->addLayout(buttons, 4, 1);
  auto* column = new QVBoxLayout(area);
  column->setContentsMargins(8, 8, 8, 8);
  column->addWidget(fraDownload);

  connect(update_, &DrawUpdate::Progress, this, &frmHaupt::ShowProgress);
  connect(update_, &DrawUpdate::Finished, this, &frmHaupt::ShowReport);
  connect(cmdAbbrechen, &QPushButton::clicked, update_, &DrawUpdate::Cancel);
  connect(cmdSchliessen, &QPushButton::clicked, this, &QWidget::close);
  FinishToolWindow(this, QStringLiteral("Download"));
}

void frmHaupt::StartUpdate() {
  lblBytes->setText(QStringLiteral("Verbindung wird aufgebaut..."));
  update_->Start();
}

void frmHaupt::ShowProgress(qint64 received, qint64 total) {
  if (total > 0 && total <= INT_MAX) {
    prgDownload->setRange(0, static_cast<int>(total));
    prgDownload->setValue(static_cast<int>(std::min(received, total)));
  }
  received_ = received;
  lblBytes->setText(QStringLiteral("%1 Bytes empfangen").arg(NumberLocale().toString(received)));
}

void frmHaupt::ShowReport(const UpdateReport& report) {
  prgDownload->setRange(0, 1);
  prgDownload->setValue(report.ok ? 1 : 0);
  lblBytes->setText(
      report.ok
          ? QStringLiteral("Fertig: %1 Bytes empfangen").arg(NumberLocale().toString(received_))
          : QStringLiteral("Fehlgeschlagen"));
  for (const std::string& line : report.lines) lstErgebnis->addItem(QString::fromStdString(line));
  cmdAbbrechen->setEnabled(false);
  cmdSchliessen->setEnabled(true);
  cmdSchliessen->setFocus();
}

}  // namespace zalvero
