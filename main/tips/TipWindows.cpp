#include "main/tips/TipWindows.h"

#include <QLocale>

#include "main/tips/frmFavoriten.h"
#include "main/tips/frmMinimal.h"
#include "main/tips/frmNormal.h"
#include "main/tips/frmSystem.h"

namespace zalvero {

namespace {

// Amounts follow the user's regional settings.
QString SystemDecimalSeparator() { return QLocale::system().decimalPoint(); }

}  // namespace

void RegisterTipWindows(WindowOpeners& openers) {
  openers.normal = [](frmHaupt& main) {
    frmNormal window(main, SystemDecimalSeparator());
    window.exec();
  };
  openers.minimal = [](frmHaupt& main) {
    frmMinimal window(main, SystemDecimalSeparator());
    window.exec();
  };
  openers.system = [](frmHaupt& main) {
    frmSystem window(main, SystemDecimalSeparator());
    window.exec();
  };
  openers.favourites = [](frmHaupt& main) {
    frmFavoriten window(main);
    window.exec();
  };
}

}  // namespace zalvero
