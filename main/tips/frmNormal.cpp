#include "main/tips/frmNormal.h"

#include "main/tips/TipListFile.h"

namespace zalvero {

frmNormal::frmNormal(MainContext& main)
    : TipWindow(main, Kind{"Normaltipp - ",
                           "frmNormal",
                           12,
                           {false, true, true},
                           kNormalHeading,
                           ProposedNormalName(main.DrawFileName().toStdString(),
                                              main.GetPlatform().Today())}) {}

void frmNormal::Generate() {
  ShowTip(GenerateNormalTip(random_, fraTippoptionen->Options(), main_.Tables().favourites));
}

void frmNormal::Automatik() {
  for (int k = AutomatikTips(); k > 0; --k) {
    Generate();
    AddTip();
  }
}

}  // namespace zalvero
