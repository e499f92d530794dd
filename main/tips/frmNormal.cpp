/*
 * Builds the normal tip window on TipWindow, with twelve Automatik tips and the high-quota and
 * bank-number options ticked at opening; each tip comes from the current options and favourites.
 */
#include "main/tips/frmNormal.h"

#include "main/tips/TipListFile.h"

namespace zalvero {

frmNormal::frmNormal(MainContext& main)
    : TipWindow(main, {.title = "Normaltipp",
                       .object_name = "frmNormal",
                       .automatik_tips = 12,
                       .ticks = {.favourites = false, .high_quota = true, .bank_number = true},
                       .heading = kNormalHeading,
                       .proposed_name = ProposedNormalName(main.DrawFileName().toStdString(),
                                                           main.GetPlatform().Today())}) {}

void frmNormal::Generate() {
  ShowTip(GenerateNormalTip(random_, fraTippoptionen->Options(), main_.Tables().favourites));
}

void frmNormal::Automatik() {
  // Each round generates onto the grid and then adds from it, so AddTip always reads the tip just
  // shown.
  for (int k = AutomatikTips(); k > 0; --k) {
    Generate();
    AddTip();
  }
}

}  // namespace zalvero
