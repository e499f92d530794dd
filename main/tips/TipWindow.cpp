/*
 * Builds the dialog shared by the normal and the minimal tip window: a six-number grid with its
 * buttons, the options frame and the tip-list frame. Every change of the grid's marks resets the
 * buttons through GridRefreshed. Derived windows supply the settings and the two pure virtual
 * actions, Generate and Automatik, which put tips on the grid with ShowTip and move them into the
 * list with AddTip. Closing goes through done, which asks before unsaved tips are lost and then
 * clears the tip handed to the check.
 */
#include "main/tips/TipWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "common/widgets/WindowKit.h"
#include "main/tips/CheckHandOver.h"

namespace zalvero {

namespace {
constexpr int kTipSize = 6;
}  // namespace

// Everything is created and connected before FrameDialog lays out the body. settings is needed
// only while this constructor runs, because what the window keeps from it is copied.
TipWindow::TipWindow(MainContext& main, const TipWindowSettings& settings)
    : QDialog(main.Owner()), main_(main), random_(main.GetPlatform().RandomSeed()) {
  fraTippzahlen = MakeFrame(this, QStringLiteral("fraTippzahlen"), QStringLiteral("Tippzahlen"));
  picTipp = new NumberGrid(main.Pictures(), kTipSize, NumberGrid::TipLabel::kWith, fraTippzahlen);
  cmdGenerieren =
      MakeButton(fraTippzahlen, QStringLiteral("cmdGenerieren"), QStringLiteral("Generieren"));
  cmdPruefen1 = MakeButton(fraTippzahlen, QStringLiteral("cmdPruefen1"), QStringLiteral("Prüfen"));
  cmdEinfuegen =
      MakeButton(fraTippzahlen, QStringLiteral("cmdEinfuegen"), QStringLiteral("Einfügen"));
  cmdLoeschen2 =
      MakeButton(fraTippzahlen, QStringLiteral("cmdLoeschen2"), QStringLiteral("Löschen"));
  cboAutomatik = new QComboBox(fraTippzahlen);
  cboAutomatik->setObjectName(QStringLiteral("cboAutomatik"));
  cboAutomatik->addItems(TwoDigitItems(settings.automatik_tips));
  // Index automatik_tips - 1 is the last entry, and AutomatikTips adds the 1 back, so for the
  // normal window index 11 means 12 tips.
  cboAutomatik->setCurrentIndex(settings.automatik_tips - 1);
  cmdAutomatik =
      MakeButton(fraTippzahlen, QStringLiteral("cmdAutomatik"), QStringLiteral("Automatik"));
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

  connect(picTipp, &NumberGrid::Refreshed, this, &TipWindow::GridRefreshed);
  connect(cmdGenerieren, &QPushButton::clicked, this, [this] { Generate(); });
  connect(cmdEinfuegen, &QPushButton::clicked, this, &TipWindow::AddTip);
  connect(cmdLoeschen2, &QPushButton::clicked, this, [this] { picTipp->SetMarks({}); });
  connect(cmdAutomatik, &QPushButton::clicked, this, [this] { Automatik(); });
  // Checking and adding read the tip from the grid's label lblTipp2, not from the marks, so both
  // need a complete six-number tip on the grid; GridRefreshed enables them only then.
  connect(cmdPruefen1, &QPushButton::clicked, this,
          [this] { HandOverTip(main_, this, picTipp->lblTipp2->text().toStdString()); });
  // Only the heading pointer is copied into the lambda. settings refers to a temporary built in
  // the derived constructor and is gone once construction ends.
  connect(fraTippliste->cmdSpeichern, &QPushButton::clicked, this,
          [this, heading = settings.heading] {
            fraTippliste->SaveTipList(heading, fraTippoptionen->Options());
          });

  // Runs the refresh handler once with no marks, so the buttons start as they are after clearing
  // the grid: all three disabled.
  GridRefreshed({});
  FrameDialog(this, QString::fromLatin1(settings.object_name),
              DrawFileCaption(QString::fromUtf8(settings.title), main.DrawFileName()), body,
              main.Owner());
}

void TipWindow::ShowTip(const Tip& tip) { picTipp->SetMarks(tip.Numbers()); }

void TipWindow::AddTip() { fraTippliste->AddTip(picTipp->lblTipp2->text()); }

void TipWindow::GridRefreshed(NumberSet marks) {
  // Exactly kTipSize, i.e. 6, marks are needed to check or add; five or seven keep both disabled,
  // while any single mark allows clearing.
  cmdPruefen1->setEnabled(marks.Count() == kTipSize);
  cmdEinfuegen->setEnabled(marks.Count() == kTipSize);
  cmdLoeschen2->setEnabled(!marks.Empty());
  fraTippliste->ForgetSaved();
}

void TipWindow::done(int result) {
  // MayClose is told whether the list holds unsaved tips; if it refuses, the dialog stays open and
  // nothing is cleared.
  if (!MayClose(main_.GetPlatform(), this, fraTippliste->HoldsUnsaved())) return;
  // The tip handed to the check is dropped only when the window really closes.
  main_.Tables().check_tip.clear();
  QDialog::done(result);
}

void TipWindow::keyPressEvent(QKeyEvent* event) {
  // Escape would close the window and throw the tip list away; only the close box does that.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

}  // namespace zalvero
