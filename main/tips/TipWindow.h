#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <string>

#include "common/Random.h"
#include "common/Tip.h"
#include "common/widgets/NumberGrid.h"
#include "main/context/MainContext.h"
#include "main/tips/TipFrames.h"

namespace zalvero {

// What the normal and the minimal tip window share: a grid of six numbers with its buttons, the
// options, the tip list and its file. They differ in how they generate and spread tips.
class TipWindow : public QDialog {
  Q_OBJECT

 public:
  QGroupBox* fraTippzahlen;
  NumberGrid* picTipp;
  QPushButton* cmdGenerieren;
  QPushButton* cmdPruefen1;
  QPushButton* cmdEinfuegen;
  QPushButton* cmdLoeschen2;
  QComboBox* cboAutomatik;
  QPushButton* cmdAutomatik;
  TipOptionsFrame* fraTippoptionen;
  TipListFrame* fraTippliste;

 protected:
  // What makes a tip window the normal or the minimal one.
  struct TipWindowSettings {
    const char* title;  // of the caption, before the draw file's name
    const char* object_name;
    int automatik_tips;  // the last entry of cboAutomatik, selected at opening
    TipOptionsFrame::Ticks ticks;
    const char* heading;  // of the saved file
    std::string proposed_name;
  };

  TipWindow(MainContext& main, const TipWindowSettings& settings);

  virtual void Generate() = 0;
  virtual void Automatik() = 0;

  // Marks the tip's numbers in place of all others.
  void ShowTip(const Tip& tip);
  void AddTip();
  int AutomatikTips() const { return cboAutomatik->currentIndex() + 1; }

  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;

  MainContext& main_;
  Random random_;

 private:
  void GridRefreshed(NumberSet marks);
};

}  // namespace zalvero
