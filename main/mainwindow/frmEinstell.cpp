#include "main/mainwindow/frmEinstell.h"

#include <filesystem>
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

#include "common/SettingsFile.h"
#include "common/Windows1252.h"
#include "common/widgets/FilePaths.h"
#include "common/widgets/Platform.h"
#include "common/widgets/WindowKit.h"

namespace zalvero {

namespace {

constexpr const char* kSection = "Start";
constexpr int kMaxZiehungenLength = 4;

std::filesystem::path SettingsPath(const Platform& platform) {
  return ToFilePath(platform.AppFolder()) / kSettingsFileName;
}

// A hand-edited position outside the list would select nothing; the default is the sound choice.
int ListPosition(const std::filesystem::path& file, const char* key, int count) {
  const std::int64_t position = ReadSettingNumber(file, kSection, key, "0");
  return position >= 0 && position < count ? static_cast<int>(position) : 0;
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
  grid->addWidget(MakeLabel(fraStart, {}, QStringLiteral("Datei:"), Qt::AlignRight), 0, 0);
  grid->addWidget(cboDatei, 0, 1);
  grid->addWidget(MakeLabel(fraStart, {}, QStringLiteral("Ziehungen:"), Qt::AlignRight), 1, 0);
  grid->addWidget(txtZiehungen, 1, 1);
  grid->addWidget(MakeLabel(fraStart, {}, QStringLiteral("Methode:"), Qt::AlignRight), 2, 0);
  grid->addWidget(cboMethode, 2, 1);
  grid->setRowMinimumHeight(3, 4);
  grid->addWidget(cmdSpeichern, 4, 1);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(8, 6, 8, 8);
  body->addWidget(fraStart);

  Load();
  FrameDialog(this, QStringLiteral("frmEinstell"), QStringLiteral("Einstellungen"), body, owner);
}

void frmEinstell::Load() {
  const std::filesystem::path file = SettingsPath(platform_);
  cboDatei->setCurrentIndex(ListPosition(file, "Datei", cboDatei->count()));
  txtZiehungen->setText(
      QString::fromStdString(DecodeWindows1252(ReadSetting(file, kSection, "Ziehungen", "0"))));
  cboMethode->setCurrentIndex(ListPosition(file, "Methode", cboMethode->count()));
}

void frmEinstell::SaveSettings() {
  const std::filesystem::path file = SettingsPath(platform_);
  const std::string ziehungen = EncodeWindows1252(txtZiehungen->text().toStdString());
  const bool saved =
      WriteSetting(file, kSection, "Datei", std::to_string(cboDatei->currentIndex())) &&
      WriteSetting(file, kSection, "Ziehungen", ziehungen) &&
      WriteSetting(file, kSection, "Methode", std::to_string(cboMethode->currentIndex()));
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
