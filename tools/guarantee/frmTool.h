#pragma once

#include "common/Random.h"
#include "toolkit/widgets/ToolWindow.h"

class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace zalvero {

struct GuaranteeSystem;

// Sendravik's window: a built-in guarantee system relabelled at random into a tip list, with the
// shared analysis, saving and showing.
class frmTool : public ToolWindow {
  Q_OBJECT

 public:
  explicit frmTool(Platform& platform);

  // Chooses the 19-row system, loads "Samstag", centres the window and sets its caption. False when
  // the tool had to end because the draw file is missing.
  bool StartUp();

  // The Click of cboSysDatei: shows the chosen system and generates from it.
  void ChooseSystem();
  // The Click of cmdGenerieren: a new NumberMap and the tip list made with it.
  void Generate();
  // The Click of cmdSpeichern.
  void Save();

  QGroupBox* fraTippsystem;
  QComboBox* cboSysDatei;
  QComboBox* cboSystem;
  QPlainTextEdit* txtTippsystem;
  QPushButton* cmdGenerieren;

 private:
  const GuaranteeSystem& ChosenSystem() const;

  Random random_;
};

}  // namespace zalvero
