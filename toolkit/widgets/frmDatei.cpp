#include "toolkit/widgets/frmDatei.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/FileNames.h"
#include "common/TextFile.h"
#include "common/TipListFile.h"
#include "common/Tools.h"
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

  filDatei->addItems(TipListNames(folder_));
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

QStringList TipListNames(const QString& folder) {
  // What resolves to an ordinary file, links followed: a FIFO or a device would freeze or end the
  // tool that opens it. Hidden files stay hidden, as in the desktop's list.
  QStringList names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(ToFilePath(folder), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = PathToUtf8(it->path().filename());
    if (IsHiddenFile(it->path()) || !MatchesWildcard("*.txt", name) || !IsReadableFile(it->path()))
      continue;
    names << FromFilePath(it->path().filename());
  }
  names.sort(Qt::CaseInsensitive);
  return names;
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
