#include "main/mainwindow/frmEinstell.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "common/GameSettings.h"
#include "common/Money.h"
#include "common/SettingsFile.h"
#include "common/Windows1252.h"
#include "common/widgets/FilePaths.h"
#include "common/widgets/Platform.h"
#include "common/widgets/WindowKit.h"

namespace zalvero {

namespace {

constexpr const char* kSection = "Start";
constexpr int kMaxZiehungenLength = 4;
// Room for "100,00" and a slip or two; longer is never a stake.
constexpr int kMaxEinsatzLength = 10;

std::filesystem::path SettingsPath(const Platform& platform) {
  return ToFilePath(platform.AppFolder()) / kSettingsFileName;
}

// A hand-edited position outside the list would select nothing; the default is the sound choice.
int ListPosition(const std::filesystem::path& file, const char* key, int count) {
  const std::int64_t position = ReadSettingRounded(file, kSection, key, "0");
  return position >= 0 && position < count ? static_cast<int>(position) : 0;
}

// The file must read back whatever the locale: a separator other than comma or point becomes a
// comma.
std::string StakeText(std::int64_t cents, const QString& separator) {
  const QString written = separator == QLatin1String(".") ? separator : QStringLiteral(",");
  return FormatAmount(cents, "0.00", written.toStdString());
}

// A screen reader names the control by the label beside it.
QLabel* LabelFor(QWidget* parent, const QString& text, QWidget* control) {
  QLabel* label = MakeLabel(parent, {}, text, Qt::AlignRight);
  label->setBuddy(control);
  control->setAccessibleName(text);
  return label;
}

}  // namespace

frmEinstell::frmEinstell(Platform& platform, QWidget* owner) : QDialog(owner), platform_(platform) {
  QGroupBox* fraStart = MakeFrame(this, QStringLiteral("fraStart"), QStringLiteral("Start"));

  cboDatei = new QComboBox(fraStart);
  cboDatei->setObjectName(QStringLiteral("cboDatei"));
  cboDatei->addItems({QStringLiteral("Samstag"), QStringLiteral("Mittwoch")});

  txtZiehungen = new QLineEdit(fraStart);
  txtZiehungen->setObjectName(QStringLiteral("txtZiehungen"));
  txtZiehungen->setMaxLength(kMaxZiehungenLength);
  // [0-9], not \d: other scripts' digits would not read as a number. Pasting is held to the same
  // rule as typing.
  txtZiehungen->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtZiehungen));

  cboMethode = new QComboBox(fraStart);
  cboMethode->setObjectName(QStringLiteral("cboMethode"));
  for (int method = 1; method <= 5; ++method)
    cboMethode->addItem(QStringLiteral("Methode %1").arg(method));

  cmdSpeichern = MakeButton(fraStart, QStringLiteral("cmdSpeichern"), QStringLiteral("Speichern"));
  // Unlike most of the suite's buttons, the usual dialog button: Enter in the box saves.
  cmdSpeichern->setAutoDefault(true);
  connect(cmdSpeichern, &QPushButton::clicked, this, &frmEinstell::SaveSettings);

  auto* grid = new QGridLayout(fraStart);
  grid->setColumnMinimumWidth(1, 120);
  grid->addWidget(LabelFor(fraStart, QStringLiteral("Datei:"), cboDatei), 0, 0);
  grid->addWidget(cboDatei, 0, 1);
  grid->addWidget(LabelFor(fraStart, QStringLiteral("Ziehungen:"), txtZiehungen), 1, 0);
  grid->addWidget(txtZiehungen, 1, 1);
  grid->addWidget(LabelFor(fraStart, QStringLiteral("Methode:"), cboMethode), 2, 0);
  grid->addWidget(cboMethode, 2, 1);
  grid->setRowMinimumHeight(3, 4);
  grid->addWidget(cmdSpeichern, 4, 1);

  QGroupBox* fraSpiel = MakeFrame(this, QStringLiteral("fraSpiel"), QStringLiteral("Spiel"));
  txtEinsatz = new QLineEdit(fraSpiel);
  txtEinsatz->setObjectName(QStringLiteral("txtEinsatz"));
  txtEinsatz->setMaxLength(kMaxEinsatzLength);
  cboSuperzahl = new QComboBox(fraSpiel);
  cboSuperzahl->setObjectName(QStringLiteral("cboSuperzahl"));
  cboSuperzahl->addItem(QStringLiteral("keine"));
  for (int digit = 0; digit <= 9; ++digit) cboSuperzahl->addItem(QString::number(digit));

  auto* game = new QGridLayout(fraSpiel);
  game->setColumnMinimumWidth(1, 80);
  game->addWidget(LabelFor(fraSpiel, QStringLiteral("Einsatz je Tippreihe:"), txtEinsatz), 0, 0);
  game->addWidget(txtEinsatz, 0, 1);
  game->addWidget(LabelFor(fraSpiel, QStringLiteral("Superzahl des Spielscheins:"), cboSuperzahl),
                  1, 0);
  game->addWidget(cboSuperzahl, 1, 1);
  game->setRowStretch(2, 1);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(8, 6, 8, 8);
  body->addWidget(fraStart);
  body->addWidget(fraSpiel);

  Load();
  FrameDialog(this, QStringLiteral("frmEinstell"), QStringLiteral("Einstellungen"), body, owner);
}

void frmEinstell::Load() {
  const std::filesystem::path file = SettingsPath(platform_);
  cboDatei->setCurrentIndex(ListPosition(file, "Datei", cboDatei->count()));
  txtZiehungen->setText(
      QString::fromStdString(DecodeWindows1252(ReadSetting(file, kSection, "Ziehungen", "0"))));
  cboMethode->setCurrentIndex(ListPosition(file, "Methode", cboMethode->count()));
  // What applies, so a hand-made value the programs ignore shows as the stake they use.
  txtEinsatz->setText(QString::fromStdString(
      FormatAmount(ReadStakeCents(file), "0.00", platform_.DecimalSeparator().toStdString())));
  const std::optional<int> superzahl = ReadPlayerSuperzahl(file);
  cboSuperzahl->setCurrentIndex(superzahl ? *superzahl + 1 : 0);
}

void frmEinstell::SaveSettings() {
  const std::optional<std::int64_t> stake =
      ParseStakeCents(txtEinsatz->text().trimmed().toStdString());
  if (!stake) {
    // Nothing is written: a stake the programs would ignore must not look saved.
    const std::string separator = platform_.DecimalSeparator().toStdString();
    platform_.ShowError(
        this,
        QStringLiteral("Der Einsatz je Tippreihe muss ein Betrag von %1 bis %2 "
                       "Euro sein!")
            .arg(QString::fromStdString(FormatAmount(1, "0.00", separator)),
                 QString::fromStdString(FormatAmount(kMaxStakeCents, "0.00", separator))),
        QStringLiteral("Einstellungen"));
    txtEinsatz->setFocus();
    txtEinsatz->selectAll();
    return;
  }
  const std::filesystem::path file = SettingsPath(platform_);
  const std::string ziehungen = EncodeWindows1252(txtZiehungen->text().toStdString());
  const int superzahl = cboSuperzahl->currentIndex() - 1;
  const bool saved =
      WriteSetting(file, kSection, "Datei", std::to_string(cboDatei->currentIndex())) &&
      WriteSetting(file, kSection, "Ziehungen", ziehungen) &&
      WriteSetting(file, kSection, "Methode", std::to_string(cboMethode->currentIndex())) &&
      WriteSetting(file, kGameSection, kStakeKey,
                   StakeText(*stake, platform_.DecimalSeparator())) &&
      WriteSetting(file, kGameSection, kSuperzahlKey,
                   superzahl < 0 ? std::string() : std::to_string(superzahl));
  if (!saved) {
    // Staying open lets the user see nothing was kept, and try again once the folder is writable.
    platform_.ShowError(
        this, QStringLiteral("Die Einstellungen konnten nicht gespeichert werden!"),
        QStringLiteral("Datei: ") + QString::fromLatin1(kSettingsFileName).toLower());
    return;
  }
  accept();
}

}  // namespace zalvero
