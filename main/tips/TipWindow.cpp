#include "main/tips/TipWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "common/widgets/Centering.h"
#include "common/widgets/IconStrip.h"
#include "main/tips/CheckHandOver.h"

namespace zalvero {

namespace {
constexpr int kTipSize = 6;
}  // namespace

TipWindow::TipWindow(MainContext& main, const TipWindowSettings& settings)
    : QDialog(main.Owner(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      main_(main),
      random_(main.GetPlatform().RandomSeed()) {
  setObjectName(QString::fromLatin1(settings.object_name));
  setModal(true);
  setWindowTitle(QString::fromUtf8(settings.caption) + main.DrawFileName() +
                 QStringLiteral("slotto"));

  fraTippzahlen = new QGroupBox(QStringLiteral("Tippzahlen"), this);
  fraTippzahlen->setObjectName(QStringLiteral("fraTippzahlen"));
  picTipp = new NumberGrid(main.Pictures(), kTipSize, NumberGrid::TipLabel::kWith, fraTippzahlen);
  cmdGenerieren =
      MakeButton(QStringLiteral("Generieren"), QStringLiteral("cmdGenerieren"), fraTippzahlen);
  cmdPruefen1 = MakeButton(QStringLiteral("Prüfen"), QStringLiteral("cmdPruefen1"), fraTippzahlen);
  cmdEinfuegen =
      MakeButton(QStringLiteral("Einfügen"), QStringLiteral("cmdEinfuegen"), fraTippzahlen);
  cmdLoeschen2 =
      MakeButton(QStringLiteral("Löschen"), QStringLiteral("cmdLoeschen2"), fraTippzahlen);
  cboAutomatik = new QComboBox(fraTippzahlen);
  cboAutomatik->setObjectName(QStringLiteral("cboAutomatik"));
  cboAutomatik->addItems(TwoDigitItems(settings.automatik_tips));
  cboAutomatik->setCurrentIndex(settings.automatik_tips - 1);
  cmdAutomatik =
      MakeButton(QStringLiteral("Automatik"), QStringLiteral("cmdAutomatik"), fraTippzahlen);
  auto* grid_buttons = new QVBoxLayout;
  for (QWidget* control :
       std::initializer_list<QWidget*>{cmdGenerieren, cmdPruefen1, cmdEinfuegen, cmdLoeschen2})
    grid_buttons->addWidget(control);
  grid_buttons->addStretch(1);
  grid_buttons->addWidget(cboAutomatik);
  grid_buttons->addWidget(cmdAutomatik);
  auto* numbers = new QHBoxLayout(fraTippzahlen);
  numbers->addWidget(picTipp, 0, Qt::AlignTop);
  numbers->addLayout(grid_buttons);

  fraTippoptionen =
      new TipOptionsFrame(settings.ticks, DefaultBankNumber(main.Tables().statistics), this);
  fraTippliste = new TipListFrame(main, TipListFrame::RemoveButton::kWith,
                                  QString::fromStdString(settings.proposed_name), this);

  auto* body = new QGridLayout;
  body->setContentsMargins(8, 6, 8, 8);
  body->addWidget(fraTippzahlen, 0, 0);
  body->addWidget(fraTippoptionen, 1, 0);
  body->addWidget(fraTippliste, 0, 1, 2, 1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(new IconStrip(this));
  layout->addLayout(body);

  connect(picTipp, &NumberGrid::Refreshed, this, &TipWindow::GridRefreshed);
  connect(cmdGenerieren, &QPushButton::clicked, this, [this] { Generate(); });
  connect(cmdEinfuegen, &QPushButton::clicked, this, &TipWindow::AddTip);
  connect(cmdLoeschen2, &QPushButton::clicked, this, [this] { picTipp->SetMarks({}); });
  connect(cmdAutomatik, &QPushButton::clicked, this, [this] { Automatik(); });
  connect(cmdPruefen1, &QPushButton::clicked, this,
          [this] { HandOverTip(main_, this, picTipp->lblTipp2->text().toStdString()); });
  connect(fraTippliste->cmdSpeichern, &QPushButton::clicked, this,
          [this, heading = settings.heading] {
            fraTippliste->SaveTipList(heading, fraTippoptionen->Options());
          });

  GridRefreshed({});
  CenterOnOwner(this, main.Owner());
}

void TipWindow::ShowTip(const Tip& tip) { picTipp->SetMarks(tip.Numbers()); }

void TipWindow::AddTip() { fraTippliste->AddTip(picTipp->lblTipp2->text()); }

void TipWindow::GridRefreshed(NumberSet marks) {
  cmdPruefen1->setEnabled(marks.Count() == kTipSize);
  cmdEinfuegen->setEnabled(marks.Count() == kTipSize);
  cmdLoeschen2->setEnabled(!marks.Empty());
  fraTippliste->cmdAnzeigen->setEnabled(false);
}

void TipWindow::done(int result) {
  main_.Tables().check_tip.clear();
  QDialog::done(result);
}

void TipWindow::keyPressEvent(QKeyEvent* event) {
  // Escape would close the window and throw the tip list away; only the close box does that.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

}  // namespace zalvero
