/*
 * Builds the two group boxes that the tip windows share. TipOptionsFrame turns its check boxes and
 * bank-number combo into a TipOptions value. TipListFrame holds the generated tip lines and keeps
 * a counter label showing the count and the stake. It saves the list through SaveTypedFile and
 * hands saved files to a ShownFile for "Anzeigen". It hands the selected tip to the check window
 * through HandOverTip. Every change to the list calls shown_->Forget, so the file shown is always
 * one that matches the list.
 */
#include "main/tips/TipFrames.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "common/GameSettings.h"
#include "common/Money.h"
#include "common/SettingsFile.h"
#include "common/Windows1252.h"
#include "common/widgets/SaveFile.h"
#include "common/widgets/WindowKit.h"
#include "main/tips/CheckHandOver.h"
#include "main/tips/TipListFile.h"

namespace zalvero {

namespace {

// Wide enough for the longest name the windows propose, with room to edit it.
constexpr const char* kFileNameSample = "sa-2024-12-11-sys-Vollsystem 10.txt";

}  // namespace

QFrame* BorderAround(QWidget* parent, const QString& name, QWidget* control, const QColor& colour) {
  QFrame* frame = MakeBorderBox(parent, name, colour);
  auto* layout = new QVBoxLayout(frame);
  // Leaves a 5-pixel gap between the coloured border and the control inside it.
  layout->setContentsMargins(5, 5, 5, 5);
  layout->addWidget(control);
  return frame;
}

QStringList TwoDigitItems(int last) {
  QStringList items;
  // Pads to two digits with a leading zero, so 7 becomes "07".
  for (int n = 1; n <= last; ++n) items << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
  return items;
}

TipOptionsFrame::TipOptionsFrame(Ticks ticks, int default_bank_number, QWidget* parent)
    : QGroupBox(QStringLiteral("Tippoptionen"), parent) {
  setObjectName(QStringLiteral("fraTippoptionen"));
  chkFavoriten = new QCheckBox(QStringLiteral("Möglichst Favoriten bevorzugen"), this);
  chkFavoriten->setObjectName(QStringLiteral("chkFavoriten"));
  chkFavoriten->setChecked(ticks.favourites);
  chkHochquoten = new QCheckBox(QStringLiteral("Möglichst Hochquotentipps ermitteln"), this);
  chkHochquoten->setObjectName(QStringLiteral("chkHochquoten"));
  chkHochquoten->setChecked(ticks.high_quota);
  chkBankzahl = new QCheckBox(QStringLiteral("Folgende Bankzahl einfügen:"), this);
  chkBankzahl->setObjectName(QStringLiteral("chkBankzahl"));
  chkBankzahl->setChecked(ticks.bank_number);
  cboBankzahl = new QComboBox(this);
  cboBankzahl->setObjectName(QStringLiteral("cboBankzahl"));
  cboBankzahl->addItems(TwoDigitItems(49));
  // Item 0 is "01", so bank number b sits at index b − 1. A value outside 1..49 leaves no valid
  // index.
  cboBankzahl->setCurrentIndex(default_bank_number - 1);
  cboBankzahl->setEnabled(ticks.bank_number);
  // The combo follows the check box, so it can be edited only while the bank number is ticked.
  connect(chkBankzahl, &QCheckBox::toggled, cboBankzahl, &QComboBox::setEnabled);

  auto* layout = new QGridLayout(this);
  layout->addWidget(chkFavoriten, 0, 0, 1, 2);
  layout->addWidget(chkHochquoten, 1, 0, 1, 2);
  layout->addWidget(chkBankzahl, 2, 0);
  layout->addWidget(cboBankzahl, 2, 1, Qt::AlignLeft);
  // The stretch on the empty third column pushes spare width to the right, which keeps the combo
  // next to its check box.
  layout->setColumnStretch(2, 1);
}

TipOptions TipOptionsFrame::Options() const {
  // An unticked bank number gives 0, which TipOptions reads as "none"; a ticked one gives index +
  // 1, back in 1..49.
  return TipOptions{chkFavoriten->isChecked(), chkHochquoten->isChecked(),
                    chkBankzahl->isChecked() ? cboBankzahl->currentIndex() + 1 : 0};
}

TipListFrame::TipListFrame(MainContext& main, RemoveButton remove, const QString& proposed_name,
                           QWidget* parent)
    : QGroupBox(QStringLiteral("Tippliste"), parent),
      main_(main),
      cents_per_tip_(ReadStakeCents(main.AppFolderFile(QString::fromLatin1(kSettingsFileName)))) {
  setObjectName(QStringLiteral("fraTippliste"));
  lblZaehler = MakeCounterLabel(this, QString());

  lstTippliste = new QListWidget(this);
  lstTippliste->setObjectName(QStringLiteral("lstTippliste"));
  NameControl(lstTippliste, QStringLiteral("Tippliste"));
  lstTippliste->setUniformItemSizes(true);
  lstTippliste->setSelectionMode(QAbstractItemView::SingleSelection);
  // The list is as wide as one tip line "00 00 00 00 00 00", plus a scroll bar, the frame on both
  // sides and 16 pixels of slack.
  lstTippliste->setFixedWidth(
      lstTippliste->fontMetrics().horizontalAdvance(QStringLiteral("00 00 00 00 00 00")) +
      style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * lstTippliste->frameWidth() + 16);

  cmdPruefen2 = MakeButton(this, QStringLiteral("cmdPruefen2"), QStringLiteral("Prüfen"));
  if (remove == RemoveButton::kWith)
    cmdLoeschen = MakeButton(this, QStringLiteral("cmdLoeschen"), QStringLiteral("Löschen"));
  cmdListeLoeschen = MakeButton(this, QStringLiteral("cmdListeLoeschen"),
                                QStringLiteral("Liste komplett löschen"));
  // A taller button is harder to hit by mistake, since it clears the whole list.
  cmdListeLoeschen->setMinimumHeight(2 * cmdListeLoeschen->sizeHint().height());
  lblDatei = MakeLabel(this, QStringLiteral("lblDatei"), QStringLiteral("Dateiname:"));
  txtDatei = MakeFileNameBox(this, QStringLiteral("txtDatei"));
  txtDatei->setText(proposed_name);
  txtDatei->setMinimumWidth(txtDatei->fontMetrics().horizontalAdvance(kFileNameSample) + 12);
  cmdSpeichern = MakeButton(this, QStringLiteral("cmdSpeichern"), QStringLiteral("Speichern"));
  cmdAnzeigen = MakeButton(this, QStringLiteral("cmdAnzeigen"), QStringLiteral("Anzeigen"));

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdPruefen2);
  if (cmdLoeschen != nullptr) buttons->addWidget(cmdLoeschen);
  buttons->addStretch(1);
  buttons->addWidget(
      BorderAround(this, QStringLiteral("shpListeLoeschen"), cmdListeLoeschen, Qt::red));
  auto* list_row = new QHBoxLayout;
  list_row->addWidget(lstTippliste);
  list_row->addLayout(buttons);
  auto* file_buttons = new QHBoxLayout;
  file_buttons->addWidget(cmdSpeichern);
  file_buttons->addWidget(cmdAnzeigen);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblZaehler);
  layout->addLayout(list_row, 1);
  layout->addSpacing(4);
  layout->addWidget(lblDatei);
  layout->addWidget(txtDatei);
  layout->addLayout(file_buttons);

  connect(cmdPruefen2, &QPushButton::clicked, this, &TipListFrame::CheckSelectedTip);
  connect(lstTippliste, &QListWidget::itemDoubleClicked, this, &TipListFrame::CheckSelectedTip);
  if (cmdLoeschen != nullptr)
    connect(cmdLoeschen, &QPushButton::clicked, this, &TipListFrame::RemoveTip);
  connect(cmdListeLoeschen, &QPushButton::clicked, this, &TipListFrame::ClearTipList);
  connect(cmdAnzeigen, &QPushButton::clicked, this, &TipListFrame::ShowTipList);
  // shown_ must exist before ClearTipList, which calls shown_->Forget. ClearTipList also sets the
  // zero counter and disables the list buttons.
  shown_ = std::make_unique<ShownFile>(cmdAnzeigen);
  ClearTipList();
}

void TipListFrame::AddTip(const QString& line) {
  lstTippliste->addItem(line);
  // Selecting the new last row scrolls it into view and makes it the tip that "Prüfen" checks.
  lstTippliste->setCurrentRow(lstTippliste->count() - 1);
  UpdateTipCounter();
  EnableListButtons(true);
  shown_->Forget();
}

void TipListFrame::AddTips(const QStringList& lines) {
  // Without this return, an empty list would get setCurrentRow(-1), enabled buttons and a
  // forgotten save, though nothing changed.
  if (lines.isEmpty()) return;
  lstTippliste->addItems(lines);
  lstTippliste->setCurrentRow(lstTippliste->count() - 1);
  UpdateTipCounter();
  EnableListButtons(true);
  shown_->Forget();
}

void TipListFrame::RemoveTip() {
  const int row = lstTippliste->currentRow();
  // A selection the user took away with Ctrl+click leaves nothing to remove.
  if (row < 0 || !lstTippliste->item(row)->isSelected()) return;
  // takeItem removes the item and returns it without freeing it, so it must be deleted here.
  delete lstTippliste->takeItem(row);
  if (lstTippliste->count() > 0)
    lstTippliste->setCurrentRow(lstTippliste->count() - 1);
  else
    EnableListButtons(false);
  UpdateTipCounter();
  // The list now differs from any saved file, so "Anzeigen" must not show that file as this list.
  shown_->Forget();
}

void TipListFrame::ClearTipList() {
  lstTippliste->clear();
  // The counter text is built for 0 tips with the platform's decimal separator.
  lblZaehler->setText(QString::fromStdString(CounterText(
      0, cents_per_tip_, "0.00", main_.GetPlatform().DecimalSeparator().toStdString())));
  EnableListButtons(false);
  shown_->Forget();
}

void TipListFrame::UpdateTipCounter() {
  lblZaehler->setText(
      QString::fromStdString(CounterText(lstTippliste->count(), cents_per_tip_, "0.00 ",
                                         main_.GetPlatform().DecimalSeparator().toStdString())));
}

std::vector<std::string> TipListFrame::Tips() const {
  std::vector<std::string> tips;
  tips.reserve(static_cast<std::size_t>(lstTippliste->count()));
  for (int row = 0; row < lstTippliste->count(); ++row)
    tips.push_back(lstTippliste->item(row)->text().toStdString());
  return tips;
}

void TipListFrame::SaveTipList(const char* heading, const TipOptions& options) {
  Platform& platform = main_.GetPlatform();
  // The list shows UTF-8; the file holds Windows-1252.
  std::vector<std::string> tips;
  for (const std::string& tip : Tips()) tips.push_back(EncodeWindows1252(tip));
  const TipList list = MainProgramTipList(
      heading, platform.Today(), main_.DrawFileName().toStdString(), std::move(tips), options);
  const std::string separator = platform.DecimalSeparator().toStdString();
  // SaveTypedFile chooses the path from txtDatei inside the "Text" folder and calls the callback
  // to write the file. The callback uses the same stake as the counter, so the file and the label
  // agree.
  const SaveResult result =
      SaveTypedFile(platform, window(), main_.AppFolderPath(QStringLiteral("Text")),
                    txtDatei->text(), [&](const std::filesystem::path& path) {
                      return WriteTipList(path, list, cents_per_tip_, separator);
                    });
  // shown_ learns the outcome and the name, which decide whether "Anzeigen" can open the file
  // afterwards.
  shown_->Saved(result, main_.AppFolderPath(QStringLiteral("Text")), txtDatei->text());
}

void TipListFrame::ShowTipList() { shown_->Show(main_.GetPlatform(), window()); }

void TipListFrame::EnableListButtons(bool enabled) {
  // cmdAnzeigen is not changed here, because shown_ was given that button and controls it.
  cmdPruefen2->setEnabled(enabled);
  if (cmdLoeschen != nullptr) cmdLoeschen->setEnabled(enabled);
  cmdListeLoeschen->setEnabled(enabled);
  cmdSpeichern->setEnabled(enabled);
}

void TipListFrame::CheckSelectedTip() {
  const QList<QListWidgetItem*> selected = lstTippliste->selectedItems();
  // With nothing selected, an empty string is handed over, the same value CheckTip is reset to
  // once the check closes.
  HandOverTip(main_, window(),
              selected.isEmpty() ? std::string() : selected.first()->text().toStdString());
}

}  // namespace zalvero
