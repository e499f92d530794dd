#include "main/mainwindow/frmDownload.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/widgets/Centering.h"
#include "common/widgets/IconStrip.h"
#include "common/widgets/Platform.h"
#include "common/widgets/WindowKit.h"

namespace zalvero {

frmDownload::frmDownload(Platform& platform, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      platform_(platform) {
  setObjectName(QStringLiteral("frmDownload"));
  setWindowTitle(QStringLiteral("Download"));
  setModal(true);

  auto* fraDatei = new QGroupBox(QStringLiteral("Datei"), this);
  fraDatei->setObjectName(QStringLiteral("fraDatei"));
  txtDatei = new QLineEdit(QString::fromLatin1(kArchiveAddress), fraDatei);
  txtDatei->setObjectName(QStringLiteral("txtDatei"));
  txtDatei->setReadOnly(true);

  QFrame* fraHinweis = MakeBorderBox(fraDatei, QStringLiteral("fraHinweis"), Qt::red);
  auto* lblHinweis = new QLabel(
      QStringLiteral("Die Datei wird einmal wöchentlich aktualisiert. Nach dem Download entpacken "
                     "Sie das ZIP-File und kopieren die beiden enthaltenen Dateien Samstag.txt und "
                     "Mittwoch.txt in das Verzeichnis vom Zalvero."),
      fraHinweis);
  lblHinweis->setObjectName(QStringLiteral("lblHinweis"));
  lblHinweis->setWordWrap(true);
  auto* note = new QVBoxLayout(fraHinweis);
  note->setContentsMargins(8, 6, 8, 6);
  note->addWidget(lblHinweis);

  cmdDownload = new QPushButton(QStringLiteral("Download"), fraDatei);
  cmdDownload->setObjectName(QStringLiteral("cmdDownload"));
  cmdAutomatik = new QPushButton(QStringLiteral("Automatik"), fraDatei);
  cmdAutomatik->setObjectName(QStringLiteral("cmdAutomatik"));
  connect(cmdDownload, &QPushButton::clicked, this,
          [this] { platform_.OpenAddress(this, txtDatei->text()); });
  // "Download" plus ".exe" on Windows, beside the programs of the suite.
  connect(cmdAutomatik, &QPushButton::clicked, this,
          [this] { platform_.StartCompanion(QStringLiteral("Download")); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdDownload);
  buttons->addWidget(cmdAutomatik);
  auto* column = new QVBoxLayout(fraDatei);
  column->setSpacing(8);
  column->addWidget(txtDatei);
  column->addWidget(fraHinweis);
  column->addLayout(buttons);
  fraDatei->setFixedWidth(340);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(8, 6, 8, 8);
  body->addWidget(fraDatei);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(new IconStrip(this));
  layout->addLayout(body);

  CenterOnOwner(this, owner);
}

}  // namespace zalvero
