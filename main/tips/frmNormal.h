#pragma once

#include "main/tips/TipWindow.h"

namespace zalvero {

// The normal tip: six numbers marked or generated under the bank-number, high-quota and
// favourites options, collected into a tip list.
class frmNormal : public TipWindow {
  Q_OBJECT

 public:
  explicit frmNormal(MainContext& main);

 protected:
  void Generate() override;
  void Automatik() override;
};

}  // namespace zalvero
