#pragma once

#include "main/tips/TipWindow.h"

namespace zalvero {

// The normal tip: six numbers marked or generated under the bank-number, high-quota and
// favourites options, collected into a tip list.
class frmNormal : public TipWindow {
  Q_OBJECT

 public:
  frmNormal(frmHaupt& main, const QString& decimal_separator);

 protected:
  void Generate() override;
  void Automatik() override;
};

}  // namespace zalvero
