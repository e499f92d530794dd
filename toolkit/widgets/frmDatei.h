#pragma once

#include <filesystem>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QString>

#include "common/Tip.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zalvero {

class Platform;

// The tip-list file picker of Morquell, Plovenna and Wistrabel: the *.txt files of AppFolder\Text,
// the first one already selected; "Öffnen" or a double-click chooses, "Abbrechen" or closing
// chooses nothing. "Anderer Ordner …" chooses a tip list anywhere through the system's file
// dialog; an empty folder says how to make a tip list.
class frmDatei : public QDialog {
  Q_OBJECT

 public:
  frmDatei(Platform& platform, QWidget* owner);

  // The picker result: AppFolder\Text\ + the chosen name, empty while nothing is chosen. A path,
  // not a text: a name that is no valid UTF-8 still opens.
  const std::filesystem::path& Result() const { return result_; }

  QLabel* lblOrdner;
  QListWidget* filDatei;
  QLabel* lblHinweis;
  QPushButton* cmdOeffnen;
  QPushButton* cmdAndere;
  QPushButton* cmdAbbrechen;

 private:
  void Choose();
  void ChooseElsewhere();

  QString folder_;
  std::vector<std::filesystem::path> names_;  // as the folder holds them, in list order
  std::filesystem::path result_;
};

// Shows the picker modally over `owner` and hands back its result: the full path of the chosen
// file, or an empty text when the user closed it without choosing.
std::filesystem::path PickTipListFile(Platform& platform, QWidget* owner);

// The picker as a window calls it; tests put a stand-in in its place.
using FilePicker = std::function<std::filesystem::path(QWidget* owner)>;

// The names the picker lists: "*.txt" (letters without regard to case) that resolve to an
// ordinary file, by name without regard to case.
std::vector<std::filesystem::path> TipListNames(const QString& folder);

// The tips of the chosen file (ReadTipListFile). A file that cannot be read gives an error box over
// `owner` and nothing, so the caller keeps the tips it shows.
std::optional<std::vector<TipRow>> ReadPickedTipList(Platform& platform, QWidget* owner,
                                                     const std::filesystem::path& path);

}  // namespace zalvero
