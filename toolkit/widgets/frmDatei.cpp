#include "toolkit/widgets/frmDatei.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/TipListFile.h"
#include "common/widgets/Platform.h"
#include "common/widgets/SaveFile.h"
#include "common/widgets/WindowKit.h"
#include "toolkit/widgets/ToolPaths.h"

namespace zalvero {

frmDatei::frmDatei(Platform& platform, QWidget* owner)
    : QDialog(owner), folder_(TextFolder(platform)) {
  QGroupBox* fraDatei = MakeFrame(this, "fraDatei", "Datei");
  auto* column = new QVBoxLayout(fraDatei);
  lblOrdner = MakeLabel(fraDatei, "lblOrdner", "Ordner \\Text");
  filDatei = new QListWidget(fraDatei);
  filDatei->setObjectName("filDatei");
  filDatei->setUniformItemSizes(true);
  filDatei->setMinimumSize(220, 200);
  cmdOeffnen = MakeButton(fraDatei, "cmdOeffnen", "Öffnen");
  // Unlike the buttons of the tools' windows, the usual dialog button: Enter chooses.
  cmdOeffnen->setAutoDefault(true);
  cmdOeffnen->setDefault(true);
  column->addWidget(lblOrdner);
  column->addWidget(filDatei, 1);
  column->addWidget(cmdOeffnen, 0, Qt::AlignRight);
  auto* margin = new QVBoxLayout;
  margin->setContentsMargins(8, 8, 8, 8);
  margin->addWidget(fraDatei);

  // The file list of the desktop: ordinary files only, the pattern without regard to case, by name.
  const QStringList names =
      QDir(folder_).entryList({"*.txt"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  filDatei->addItems(names);
  if (filDatei->count() > 0) filDatei->setCurrentRow(0);

  connect(cmdOeffnen, &QPushButton::clicked, this, &frmDatei::Choose);
  connect(filDatei, &QListWidget::itemDoubleClicked, this, &frmDatei::Choose);
  FrameDialog(this, "frmDatei", "Datei öffnen", margin, owner);
}

void frmDatei::Choose() {
  const QListWidgetItem* item = filDatei->currentItem();
  if (item == nullptr || !item->isSelected()) return;
  result_ = QDir::toNativeSeparators(folder_ + '/' + item->text());
  accept();
}

QString PickTipListFile(Platform& platform, QWidget* owner) {
  frmDatei picker(platform, owner);
  picker.exec();
  return picker.Result();
}

std::optional<std::vector<std::string>> ReadPickedTipList(Platform& platform, QWidget* owner,
                                                          const QString& path) {
  bool too_many = false;
  std::optional<std::vector<std::string>> tips;
  {
    WaitCursor wait(platform);
    tips = ReadTipListFile(ToFilePath(path), &too_many);
  }
  if (!tips)
    platform.ShowError(owner,
                       too_many ? QString::fromUtf8(kTooManyTipsMessage)
                                : QStringLiteral("Die Datei konnte nicht gelesen werden!"),
                       FileBoxTitle(QFileInfo(path).fileName()));
  return tips;
}

}  // namespace zalvero
