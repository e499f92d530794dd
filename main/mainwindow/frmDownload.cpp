/*
 * Builds the download dialog around one address read from the settings file in the program's
 * folder: a read-only field shows it in display form, and two buttons act on the full address kept
 * in address_. Download opens that address through the platform; Automatik asks the platform to
 * start the companion program and shows an error when that returns false. The platform is held by
 * reference, so it must outlive the dialog, and FrameDialog finishes it with title and owner.
 */
#include "main/mainwindow/frmDownload.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/DownloadSettings.h"
#include "common/widgets/FilePaths.h"
#include "common/widgets/Platform.h"
#include "common/widgets/SaveFile.h"
#include "common/widgets/ShownAddress.h"
#include "common/widgets/WindowKit.h"

namespace zalvero {

frmDownload::frmDownload(Platform& platform, QWidget* owner) : QDialog(owner), platform_(platform) {
  QGroupBox* fraDatei = MakeFrame(this, QStringLiteral("fraDatei"), QStringLiteral("Datei"));
  // The bytes are taken as Latin-1, and the address is read only once, so a settings change made
  // while the dialog is open is not seen.
  address_ =
      QString::fromLatin1(ReadArchiveAddress(ToFilePath(platform.AppFolder()) / kSettingsFileName));
  // A password in the address is used, never shown.
  txtDatei = new QLineEdit(ShownAddress(address_), fraDatei);
  txtDatei->setObjectName(QStringLiteral("txtDatei"));
  txtDatei->setReadOnly(true);

  QFrame* fraHinweis = MakeBorderBox(fraDatei, QStringLiteral("fraHinweis"), Qt::red);
  QLabel* lblHinweis = MakeLabel(
      fraHinweis, QStringLiteral("lblHinweis"),
      QStringLiteral("Download öffnet die Adresse im Browser. Automatik startet das Programm "
                     "Download: Es holt von dort neue und fehlende Ziehungen, trägt sie in "
                     "Samstag.txt und Mittwoch.txt ein und ergänzt fehlende Superzahlen. Zalvero "
                     "zeigt die Ziehungen, sobald Download sie geschrieben hat."));
  lblHinweis->setWordWrap(true);
  auto* note = new QVBoxLayout(fraHinweis);
  note->setContentsMargins(8, 6, 8, 6);
  note->addWidget(lblHinweis);

  cmdDownload = MakeButton(fraDatei, QStringLiteral("cmdDownload"), QStringLiteral("Download"));
  cmdAutomatik = MakeButton(fraDatei, QStringLiteral("cmdAutomatik"), QStringLiteral("Automatik"));
  // Nothing here is typed, so Enter may press a button: the one with the focus, else Download.
  cmdDownload->setAutoDefault(true);
  cmdAutomatik->setAutoDefault(true);
  connect(cmdDownload, &QPushButton::clicked, this,
          [this] { OpenAddressOnDesktop(platform_, this, address_); });
  // "Download" plus ".exe" on Windows, beside the programs of the suite.
  connect(cmdAutomatik, &QPushButton::clicked, this, [this] {
    // A false return covers both a missing and an unstartable program, so one message names both.
    if (!platform_.StartCompanion(QStringLiteral("Download")))
      platform_.ShowError(this,
                          QStringLiteral("Das Programm Download wurde im Programmordner nicht "
                                         "gefunden oder konnte nicht gestartet werden!"),
                          QStringLiteral("Download"));
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdDownload);
  buttons->addWidget(cmdAutomatik);
  auto* column = new QVBoxLayout(fraDatei);
  column->setSpacing(8);
  column->addWidget(txtDatei);
  column->addWidget(fraHinweis);
  column->addLayout(buttons);
  // The fixed width lets the long note wrap instead of widening the dialog.
  fraDatei->setFixedWidth(340);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(8, 6, 8, 8);
  body->addWidget(fraDatei);
  FrameDialog(this, QStringLiteral("frmDownload"), QStringLiteral("Download"), body, owner);
}

}  // namespace zalvero
