#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "common/widgets/SaveFile.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace zalvero {

class Platform;
class ToolDrawRange;
class ToolTipAnalysis;

struct SavingControls {
  QLineEdit* txtDatei = nullptr;
  QPushButton* cmdSpeichern = nullptr;
  QPushButton* cmdAnzeigen = nullptr;
};

// SaveToolTipList and ShowToolTipList of the tools that make tips. The Click of cmdAnzeigen is
// bound here; the Click of cmdSpeichern stays with the tool, which knows its heading line.
class ToolTipListSaving : public QObject {
  Q_OBJECT

 public:
  // `tool_title` signs the file: "Sendravik 1.11 (Zusatztool für Zalvero)".
  ToolTipListSaving(Platform& platform, QWidget* window, const ToolDrawRange& range,
                    const ToolTipAnalysis& analysis, const SavingControls& controls,
                    const QString& tool_title);

  // Writes the tip list into AppFolder\Text under the name in txtDatei, after the overwrite
  // question when it exists; "Anzeigen" becomes usable once the file is written.
  SaveResult SaveToolTipList(const QString& heading);

  // A new list or another system: the file saved before is not this list.
  void ListChanged();

  // The Click of cmdAnzeigen: the list saved last to the desktop.
  void ShowToolTipList();

 private:
  Platform& platform_;
  QWidget* window_;
  const ToolDrawRange& range_;
  const ToolTipAnalysis& analysis_;
  SavingControls controls_;
  QString tool_title_;
  std::unique_ptr<ShownFile> shown_;
};

}  // namespace zalvero
