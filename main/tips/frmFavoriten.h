#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "common/widgets/NumberGrid.h"
#include "main/context/MainContext.h"
#include "main/data/Favourites.h"

namespace zalvero {

// The favourites editor: the current 24 favourites crossed on a grid; "Übernehmen" makes the
// marked numbers the favourites until the next choice, the other button stores them as method 5.
class frmFavoriten : public QDialog {
  Q_OBJECT

 public:
  explicit frmFavoriten(MainContext& main);

  QGroupBox* fraFavoriten;
  NumberGrid* picTipp;
  QLabel* lblHinweis;
  QPushButton* cmdUebernehmen;
  QPushButton* cmdSpeichern;

 private:
  void TakeOverFavourites();
  void SaveFavourites();
  // Exactly 24 are marked whenever the buttons can be pressed.
  FavouriteList MarkedNumbers() const;

  MainContext& main_;
};

}  // namespace zalvero
