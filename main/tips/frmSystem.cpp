/*
 * Builds the system tip window: a definition from the System folder is read into system_, shown in
 * the combo boxes and labels, and sets how many numbers the grid takes. Marking exactly that many
 * enables building the system's rows into the tip list and handing the marks to the check.
 * GridRefreshed keeps the buttons in line with system_.size and the marks, so LoadSystem updates
 * system_ before it changes the marks. Message boxes raised before the window is visible are
 * queued by Say and opened from showEvent.
 */
#include "main/tips/frmSystem.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "common/FileLimits.h"
#include "common/GameSettings.h"
#include "common/SettingsFile.h"
#include "common/TextFile.h"
#include "common/Tools.h"
#include "common/widgets/FilePaths.h"
#include "common/widgets/LinesModel.h"
#include "common/widgets/SaveFile.h"
#include "common/widgets/WindowKit.h"
#include "main/tips/CheckHandOver.h"
#include "main/tips/SystemFile.h"
#include "main/tips/TipListFile.h"

namespace zalvero {

namespace {

// A system row, "01 02 03 04 05 06", and room to spare.
constexpr int kSystemRowsWidth = 186;

}  // namespace

// BuildControls must run first: the connections and LoadSystem below use the controls it creates.
frmSystem::frmSystem(MainContext& main)
    : QDialog(main.Owner()), main_(main), random_(main.GetPlatform().RandomSeed()) {
  QLayout* body = BuildControls();

  // QComboBox::activated fires only for a user's choice, so the first file, selected in code
  // below, is loaded by an explicit LoadSystem call.
  connect(cboDatei, &QComboBox::activated, this, &frmSystem::LoadSystem);
  connect(cmdGewinn, &QPushButton::clicked, this, &frmSystem::ShowHitTable);
  connect(picTipp, &NumberGrid::Refreshed, this, &frmSystem::GridRefreshed);
  connect(cmdGenerieren, &QPushButton::clicked, this, &frmSystem::GenerateSystemNumbers);
  connect(cmdEinfuegen, &QPushButton::clicked, this, &frmSystem::BuildSystemTips);
  connect(cmdLoeschen2, &QPushButton::clicked, this, [this] { picTipp->SetMarks({}); });
  connect(cmdPruefen1, &QPushButton::clicked, this,
          [this] { HandOverMarks(main_, this, picTipp->GridMarks()); });
  connect(fraTippliste->cmdSpeichern, &QPushButton::clicked, this,
          [this] { fraTippliste->SaveTipList(kSystemHeading, fraTippoptionen->Options()); });

  for (const std::filesystem::path& name :
       ListSystemFiles(main.AppFolderFile(QStringLiteral("System"))))
    cboDatei->addItem(FromFilePath(name));
  // With no files the grid takes no numbers, the hit-table button is disabled, and the message
  // waits in Say until the window is visible.
  if (cboDatei->count() > 0) {
    cboDatei->setCurrentIndex(0);
    LoadSystem();
  } else {
    picTipp->SetLimit(0);
    picTipp->SetMarks({});
    cmdGewinn->setEnabled(false);
    Say([this] {
      main_.GetPlatform().ShowInformation(
          this, QStringLiteral("Im Ordner System wurde keine Systemdatei (*.txt) gefunden!"),
          QStringLiteral("Datei: system\\*.txt"));
    });
  }
  FrameDialog(this, QStringLiteral("frmSystem"),
              DrawFileCaption(QStringLiteral("Systemtipp"), main.DrawFileName()), body,
              main.Owner());
}

// system_ is emptied before reading, so a failed read leaves no system: size 0 disables generating
// and building, and the rows list is empty.
void frmSystem::LoadSystem() {
  const QString name = cboDatei->currentText();
  // BeginReset and EndReset bracket every change of system_ because the model reads system_.rows
  // directly.
  system_model_->BeginReset();
  system_ = SystemDefinition{};
  system_model_->EndReset();
  picTipp->SetLimit(0);
  const std::filesystem::path file = main_.AppFolderFile(QStringLiteral("System/") + name);
  const bool found = FileExists(file);
  std::optional<SystemDefinition> read;
  bool too_many = false;
  // ReadSystemFile sets too_many; it chooses the message only when the read fails.
  if (found) read = ReadSystemFile(file, &too_many);
  if (!read) {
    // The marks stay; without a system they can make nothing.
    GridRefreshed(picTipp->GridMarks());
    // A missing file, too many rows and any other read failure each get their own text.
    const QString text = !found     ? QStringLiteral("Datei wurde nicht gefunden!")
                         : too_many ? QString::fromUtf8(kTooManySystemRowsMessage)
                                    : QStringLiteral("Die Datei konnte nicht gelesen werden!");
    Say([this, name, text] {
      main_.GetPlatform().ShowError(this, text, QStringLiteral("Datei: ") + name);
    });
    return;
  }
  system_model_->BeginReset();
  system_ = std::move(*read);
  system_model_->EndReset();
  lblSystem[2]->setText(QString::fromStdString(system_.description));
  // Selects the first row when the model has any, and none for a system without rows.
  cboSystem->setCurrentIndex(cboSystem->count() > 0 ? 0 : -1);
  lblSystem[0]->setText(QString::number(system_.size));
  lblSystem[1]->setText(QString::number(system_.rows.size()));
  // The proposed file name carries the chosen system's name, so it changes with each load.
  fraTippliste->txtDatei->setText(QString::fromStdString(ProposedSystemName(
      main_.DrawFileName().toStdString(), main_.GetPlatform().Today(), name.toStdString())));
  // The limit is set and the marks cleared only after system_ holds the new definition, so the
  // refresh that follows compares the marks against the new size.
  picTipp->SetLimit(system_.size);
  picTipp->SetMarks({});
  // A file without rows still counts as loaded; only a message says so.
  if (system_.rows.empty())
    Say([this, name] {
      main_.GetPlatform().ShowInformation(
          this, QStringLiteral("Die Systemdatei enthält keine Tippreihen!"),
          QStringLiteral("Datei: ") + name);
    });
}

void frmSystem::GenerateSystemNumbers() {
  NumberSet marks;
  // Qualified with zalvero:: because inside the class the member of the same name would be found
  // first and call itself.
  for (int n : zalvero::GenerateSystemNumbers(random_, system_.size, fraTippoptionen->Options(),
                                              main_.Tables().favourites))
    marks.Add(n);
  picTipp->SetMarks(marks);
}

void frmSystem::BuildSystemTips() {
  QStringList tips;
  // Same qualification as above; all built tips go into the list in one call.
  for (const std::string& tip : zalvero::BuildSystemTips(system_, picTipp->GridMarks()))
    tips << QString::fromStdString(tip);
  fraTippliste->AddTips(tips);
}

void frmSystem::ShowHitTable() {
  // The table's name is derived from the chosen system file's name and looked up under
  // System/Tabelle.
  const QString table = FromFilePath(HitTableName(ToFilePath(cboDatei->currentText())));
  const QString page = main_.AppFolderPath(QStringLiteral("System/Tabelle/") + table);
  // The page was made for one stake; it shows the one the settings hold now.
  const std::int64_t cents_per_tip =
      ReadStakeCents(main_.AppFolderFile(QString::fromLatin1(kSettingsFileName)));
  // The page is rewritten only when it can be read and PageWithStake returns a restated page;
  // otherwise it is left as it is. Only a failed write shows an error.
  if (const std::optional<std::string> bytes = ReadBytes(ToFilePath(page)))
    if (const std::optional<std::string> restated = PageWithStake(*bytes, cents_per_tip))
      if (!ReplaceFile(ToFilePath(page), *restated))
        main_.GetPlatform().ShowError(this,
                                      QStringLiteral("Der Einsatz der Treffertabelle konnte nicht "
                                                     "angepasst werden!"),
                                      QStringLiteral("Datei: ") + table.toLower());
  // Opened in any case, whether or not its stake could be updated.
  OpenOnDesktop(main_.GetPlatform(), this, page);
}

void frmSystem::GridRefreshed(NumberSet marks) {
  // The size > 0 test matters while no system is loaded: 0 marks would otherwise equal a size of 0
  // and enable building. With a system of 10 numbers, exactly 10 marks are needed.
  const bool complete = system_.size > 0 && marks.Count() == system_.size;
  cmdEinfuegen->setEnabled(complete);
  cmdPruefen1->setEnabled(complete);
  cmdLoeschen2->setEnabled(!marks.Empty());
  cmdGenerieren->setEnabled(system_.size > 0);
  fraTippliste->ForgetSaved();
}

void frmSystem::Say(std::function<void()> box) {
  if (isVisible()) {
    box();
    return;
  }
  // Queued boxes keep their call order; each captures what it shows, such as the file name, by
  // value.
  waiting_boxes_.push_back(std::move(box));
}

void frmSystem::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (waiting_boxes_.empty()) return;
  // After the window has been painted, so the box stands over it.
  QTimer::singleShot(0, this, [this] {
    std::vector<std::function<void()>> boxes;
    // Swapping empties the member before any box runs, so a later showEvent does not repeat them,
    // and the loop never walks a vector that a running box could change.
    boxes.swap(waiting_boxes_);
    for (const auto& box : boxes) box();
  });
}

void frmSystem::done(int result) {
  if (!MayClose(main_.GetPlatform(), this, fraTippliste->HoldsUnsaved())) return;
  // Both check inputs are cleared on closing: the single tip and the marks that Prüfen hands to
  // the total check.
  main_.Tables().check_tip.clear();
  main_.Tables().total_check_marks.Clear();
  QDialog::done(result);
}

void frmSystem::keyPressEvent(QKeyEvent* event) {
  // Escape would close the window and throw the tip list away; only the close box does that.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

QLayout* frmSystem::BuildControls() {
  fraTippsystem = MakeFrame(this, QStringLiteral("fraTippsystem"), QStringLiteral("Tippsystem"));
  cboDatei = new QComboBox(fraTippsystem);
  cboDatei->setObjectName(QStringLiteral("cboDatei"));
  NameControl(cboDatei, QStringLiteral("Systemdatei"));
  // Sized for 22 characters of a file name, whatever the longest entry is.
  cboDatei->setMinimumContentsLength(22);
  cboDatei->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cboSystem = MakeLongComboBox(fraTippsystem, QStringLiteral("cboSystem"), kSystemRowsWidth);
  // Rows are drawn when shown: a system of a million rows costs no list items.
  system_model_ = new LinesModel(system_.rows, LinesModel::kWhole, cboSystem);
  cboSystem->setModel(system_model_);
  NameControl(cboSystem, QStringLiteral("Tippreihen des Systems"));
  const char* texts[] = {"Zahlen:", "Tippreihen:", "Garantie:"};
  // Each value box is fixed to the width of four digits plus 16 pixels.
  const int value_width = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16;
  for (int k = 0; k < 3; ++k) {
    lblSystemText[static_cast<std::size_t>(k)] = MakeLabel(
        fraTippsystem, QStringLiteral("lblSystemText_%1").arg(k + 1), QLatin1String(texts[k]));
    QLabel* value = MakeLabel(fraTippsystem, QStringLiteral("lblSystem_%1").arg(k + 1), QString(),
                              Qt::AlignCenter);
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    value->setFixedWidth(value_width);
    lblSystem[static_cast<std::size_t>(k)] = value;
  }
  // The guarantee label holds the system's description. Resetting its minimum to 0 and its maximum
  // to QWIDGETSIZE_MAX undoes the fixed width from the loop, so it can stretch, align left and
  // wrap.
  QLabel* guarantee = lblSystem[2];
  guarantee->setMinimumWidth(0);
  guarantee->setMaximumWidth(QWIDGETSIZE_MAX);
  guarantee->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  guarantee->setWordWrap(true);
  guarantee->setMargin(2);
  cmdGewinn =
      MakeButton(fraTippsystem, QStringLiteral("cmdGewinn"), QStringLiteral("Treffertabelle"));

  auto* chosen = new QHBoxLayout;
  chosen->addWidget(cboDatei, 1);
  chosen->addWidget(cboSystem);
  chosen->addSpacing(8);
  chosen->addWidget(lblSystemText[0]);
  chosen->addWidget(lblSystem[0]);
  chosen->addSpacing(8);
  chosen->addWidget(lblSystemText[1]);
  chosen->addWidget(lblSystem[1]);
  chosen->addSpacing(8);
  chosen->addWidget(cmdGewinn);
  auto* promise = new QHBoxLayout;
  promise->addWidget(lblSystemText[2]);
  promise->addWidget(guarantee, 1);
  auto* system = new QVBoxLayout(fraTippsystem);
  system->addLayout(chosen);
  system->addLayout(promise);

  fraTippzahlen = MakeFrame(this, QStringLiteral("fraTippzahlen"), QStringLiteral("Tippzahlen"));
  // Takes 0 numbers until LoadSystem sets the limit to the system's size.
  picTipp = new NumberGrid(main_.Pictures(), 0, NumberGrid::TipLabel::kWithout, fraTippzahlen);
  cmdGenerieren =
      MakeButton(fraTippzahlen, QStringLiteral("cmdGenerieren"), QStringLiteral("Generieren"));
  cmdPruefen1 = MakeButton(fraTippzahlen, QStringLiteral("cmdPruefen1"), QStringLiteral("Prüfen"));
  cmdEinfuegen =
      MakeButton(fraTippzahlen, QStringLiteral("cmdEinfuegen"), QStringLiteral("System erstellen"));
  // The build button is made twice as tall as Generieren.
  cmdEinfuegen->setMinimumHeight(2 * cmdGenerieren->sizeHint().height());
  cmdLoeschen2 =
      MakeButton(fraTippzahlen, QStringLiteral("cmdLoeschen2"), QStringLiteral("Löschen"));
  auto* grid_buttons = new QVBoxLayout;
  grid_buttons->addWidget(cmdGenerieren);
  grid_buttons->addWidget(cmdPruefen1);
  grid_buttons->addStretch(1);
  grid_buttons->addWidget(
      BorderAround(fraTippzahlen, QStringLiteral("shpEinfuegen"), cmdEinfuegen, Qt::blue));
  grid_buttons->addStretch(1);
  grid_buttons->addWidget(cmdLoeschen2);
  auto* numbers = new QHBoxLayout(fraTippzahlen);
  numbers->addWidget(picTipp, 0, Qt::AlignTop);
  numbers->addLayout(grid_buttons);

  // Only the high-quota option is ticked; the favourites option starts unticked.
  fraTippoptionen =
      new TipOptionsFrame({.favourites = false, .high_quota = true, .bank_number = false},
                          DefaultBankNumber(main_.Tables().statistics), this);
  // The system tip never inserts a bank number.
  fraTippoptionen->chkBankzahl->setEnabled(false);
  fraTippoptionen->cboBankzahl->setEnabled(false);
  // No proposed name yet: LoadSystem writes it into txtDatei once a system is read.
  fraTippliste = new TipListFrame(main_, TipListFrame::RemoveButton::kWithout, QString(), this);

  auto* body = new QGridLayout;
  body->setContentsMargins(8, 6, 8, 8);
  body->addWidget(fraTippsystem, 0, 0, 1, 2);
  body->addWidget(fraTippzahlen, 1, 0);
  body->addWidget(fraTippoptionen, 2, 0);
  body->addWidget(fraTippliste, 1, 1, 2, 1);
  // The empty fourth row takes any extra height, so the frames keep their sizes at the top.
  body->setRowStretch(3, 1);
  return body;
}

}  // namespace zalvero
