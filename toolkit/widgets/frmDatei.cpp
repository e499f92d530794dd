/*
 * Lets the user pick a tip-list file and reads it. The dialog lists the names TipListNames finds
 * in the text folder and keeps names_ in the same order as the rows, so a row number picks its
 * path. Choose or ChooseElsewhere store the full path in result_ and accept. PickTipListFile runs
 * the dialog modally and returns that path, empty on cancel, and ReadPickedTipList turns it into
 * tips or an error box.
 */
#include "toolkit/widgets/frmDatei.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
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

namespace {

// A file name as the desktop shows it; bytes that are no UTF-8 become stand-in characters.
QString DisplayName(const std::filesystem::path& name) {
#ifdef _WIN32
  // On Windows the wide form of the path converts to QString directly; elsewhere decodeName uses
  // the local file-name encoding.
  return QString::fromStdWString(name.wstring());
#else
  return QFile::decodeName(QByteArray::fromStdString(name.string()));
#endif
}

}  // namespace

frmDatei::frmDatei(Platform& platform, QWidget* owner)
    : QDialog(owner), folder_(TextFolder(platform)) {
  QGroupBox* fraDatei = MakeFrame(this, "fraDatei", "Datei");
  auto* column = new QVBoxLayout(fraDatei);
  lblOrdner = MakeLabel(fraDatei, "lblOrdner", "Ordner \\Text");
  filDatei = new QListWidget(fraDatei);
  filDatei->setObjectName("filDatei");
  filDatei->setUniformItemSizes(true);
  filDatei->setMinimumSize(220, 200);
  NameControl(filDatei, QStringLiteral("Tipplisten"));
  lblHinweis =
      MakeLabel(fraDatei, "lblHinweis",
                QStringLiteral("Im Ordner \\Text liegt noch keine Tippliste: Speichern Sie "
                               "eine in Dorvantis unter Tipp > Normal, oder wählen Sie "
                               "mit „Anderer Ordner …“ eine Datei von anderswo."));
  lblHinweis->setWordWrap(true);
  lblHinweis->setMaximumWidth(260);
  cmdOeffnen = MakeButton(fraDatei, "cmdOeffnen", "Öffnen");
  cmdAndere = MakeButton(fraDatei, "cmdAndere", QStringLiteral("Anderer Ordner …"));
  cmdAbbrechen = MakeButton(fraDatei, "cmdAbbrechen", QStringLiteral("Abbrechen"));
  // Unlike the buttons of the tools' windows, the usual dialog button: Enter chooses.
  cmdOeffnen->setAutoDefault(true);
  // As the default button, Öffnen is what Enter presses in this dialog.
  cmdOeffnen->setDefault(true);
  column->addWidget(lblOrdner);
  column->addWidget(filDatei, 1);
  column->addWidget(lblHinweis);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdAndere);
  buttons->addStretch(1);
  buttons->addWidget(cmdOeffnen);
  buttons->addWidget(cmdAbbrechen);
  column->addLayout(buttons);
  auto* margin = new QVBoxLayout;
  margin->setContentsMargins(8, 8, 8, 8);
  margin->addWidget(fraDatei);

  // The rows are added in the order of names_, so row i is names_[i]; Choose depends on this.
  names_ = TipListNames(folder_);
  // As the system shows them: a name that is no valid UTF-8 shows its stand-in characters.
  for (const std::filesystem::path& name : names_) filDatei->addItem(DisplayName(name));
  if (filDatei->count() > 0) filDatei->setCurrentRow(0);
  // With no names the hint appears and Öffnen is disabled, while "Anderer Ordner …" still works.
  lblHinweis->setVisible(names_.empty());
  cmdOeffnen->setEnabled(!names_.empty());

  connect(cmdOeffnen, &QPushButton::clicked, this, &frmDatei::Choose);
  connect(cmdAndere, &QPushButton::clicked, this, &frmDatei::ChooseElsewhere);
  connect(cmdAbbrechen, &QPushButton::clicked, this, &frmDatei::reject);
  // A double-click goes through the same checks as the button.
  connect(filDatei, &QListWidget::itemDoubleClicked, this, &frmDatei::Choose);
  FrameDialog(this, "frmDatei", "Datei öffnen", margin, owner);
}

void frmDatei::Choose() {
  const QListWidgetItem* item = filDatei->currentItem();
  const int row = filDatei->currentRow();
  // With no current row, or a current item that is not selected, the dialog just stays open.
  if (item == nullptr || !item->isSelected() || row < 0 || row >= static_cast<int>(names_.size()))
    return;
  result_ = ToFilePath(folder_) / names_[static_cast<std::size_t>(row)];
  accept();
}

void frmDatei::ChooseElsewhere() {
  const QString chosen = QFileDialog::getOpenFileName(
      this, QStringLiteral("Tippliste öffnen"), folder_, QStringLiteral("Tipplisten (*.txt)"));
  // Cancelling the system dialog leaves this dialog open and result_ unchanged.
  if (chosen.isEmpty()) return;
  result_ = ToFilePath(chosen);
  accept();
}

std::vector<std::filesystem::path> TipListNames(const QString& folder) {
  // What resolves to an ordinary file, links followed: a FIFO or a device would freeze or end the
  // tool that opens it. Hidden files stay hidden, as in the desktop's list.
  std::vector<std::filesystem::path> names;
  // Errors land in ec instead of throwing: a missing or unreadable folder gives no names, and an
  // error while iterating keeps those found so far.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(ToFilePath(folder), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = PathToUtf8(it->path().filename());
    // The wildcard test uses the UTF-8 form of the name, while the stored path keeps the name's
    // own form so the file still opens.
    if (IsHiddenFile(it->path()) || !MatchesWildcard("*.txt", name) || !IsReadableFile(it->path()))
      continue;
    names.push_back(it->path().filename());
  }
  // Sorted on the text the list shows; being stable, names equal apart from case keep the
  // directory's order.
  std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
    return DisplayName(a).compare(DisplayName(b), Qt::CaseInsensitive) < 0;
  });
  return names;
}

std::filesystem::path PickTipListFile(Platform& platform, QWidget* owner) {
  frmDatei picker(platform, owner);
  // exec blocks until Öffnen, a double-click, Abbrechen or closing; after a rejection Result is
  // still empty.
  picker.exec();
  return picker.Result();
}

std::optional<std::vector<TipRow>> ReadPickedTipList(Platform& platform, QWidget* owner,
                                                     const std::filesystem::path& path) {
  bool too_many = false;
  std::optional<std::vector<TipRow>> tips;
  {
    // The wait cursor lives only in this block, so it is gone before any error box appears.
    WaitCursor wait(platform);
    tips = ReadTipListFile(path, &too_many);
  }
  // too_many, set by ReadTipListFile, picks the message; the box title carries only the file name.
  if (!tips)
    platform.ShowError(owner,
                       too_many ? QString::fromUtf8(kTooManyTipsMessage)
                                : QStringLiteral("Die Datei konnte nicht gelesen werden!"),
                       FileBoxTitle(DisplayName(path.filename())));
  return tips;
}

}  // namespace zalvero
