#pragma once

#include "main/tips/TipWindow.h"

namespace zalvero {

// The minimal tip: tips only from the 24 favourites; its "Automatik" spreads them over up to four
// tips without a repeated number.
class frmMinimal : public TipWindow {
  Q_OBJECT

 public:
  explicit frmMinimal(MainContext& main);

 protected:
  void Generate() override;
  void Automatik() override;

 private:
  // Method 5 may repeat numbers; then a tip or the spread cannot be completed.
  void TooFewFavourites(const QString& need);
};

}  // namespace zalvero
