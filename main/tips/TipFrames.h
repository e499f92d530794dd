#pragma once

#include <memory>

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdint>
#include <string>
#include <vector>

#include "main/context/MainContext.h"
#include "main/tips/TipGeneration.h"

#include "common/widgets/SaveFile.h"

namespace zalvero {

// A thin rectangle in `colour` around one control, drawn to catch the eye.
QFrame* BorderAround(QWidget* parent, const QString& name, QWidget* control, const QColor& colour);

// "01" … "nn", so that text order is number order.
QStringList TwoDigitItems(int last);

// The "Tippoptionen" frame of the normal, minimal and system tip windows.
class TipOptionsFrame : public QGroupBox {
  Q_OBJECT

 public:
  struct Ticks {
    bool favourites;
    bool high_quota;
    bool bank_number;
  };

  TipOptionsFrame(Ticks ticks, int default_bank_number, QWidget* parent);

  TipOptions Options() const;

  QCheckBox* chkFavoriten;
  QCheckBox* chkHochquoten;
  QCheckBox* chkBankzahl;
  QComboBox* cboBankzahl;
};

// The "Tippliste" frame: the tips with their counter, the list buttons, and saving and showing the
// tip-list file in the Text folder.
class TipListFrame : public QGroupBox {
  Q_OBJECT

 public:
  enum class RemoveButton { kWithout, kWith };

  // `proposed_name` goes into txtDatei.
  TipListFrame(MainContext& main, RemoveButton remove, const QString& proposed_name,
               QWidget* parent);

  // Appends the line without looking for an equal one, selects it and enables the list buttons.
  void AddTip(const QString& line);
  // The same for many lines at once, as a system tip appends all its rows.
  void AddTips(const QStringList& lines);
  // Removes the selected tip; the last one left is selected.
  void RemoveTip();
  void ClearTipList();
  void UpdateTipCounter();
  std::vector<std::string> Tips() const;

  // Writes the list under the name in txtDatei, asking before replacing a file.
  void SaveTipList(const char* heading, const TipOptions& options);
  // Hands the list saved last to the desktop.
  void ShowTipList();
  // The marks changed: "Anzeigen" waits for the next save; the list written is still this one.
  void ForgetSaved() { shown_->Withdraw(); }
  bool HoldsUnsaved() const { return lstTippliste->count() > 0 && !shown_->Current(); }

  QLabel* lblZaehler;
  QListWidget* lstTippliste;
  QPushButton* cmdPruefen2;
  QPushButton* cmdLoeschen = nullptr;  // the system tip removes no single tips
  QPushButton* cmdListeLoeschen;
  QLabel* lblDatei;
  QLineEdit* txtDatei;
  QPushButton* cmdSpeichern;
  QPushButton* cmdAnzeigen;

 private:
  void EnableListButtons(bool enabled);
  void CheckSelectedTip();

  MainContext& main_;
  // Read once as the window opens, so the counter and the file always agree.
  std::int64_t cents_per_tip_;
  std::unique_ptr<ShownFile> shown_;
};

}  // namespace zalvero
