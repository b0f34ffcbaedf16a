/*
 * Answers the race drawing's questions from the application's shop, settings and device. The set
 * is filled once, on the first call, but its lambdas ask the shop or the delegate anew each time,
 * so later changes are seen. Hooks not assigned here keep the struct's defaults.
 */
#include "raceflow/RaceDrawingHooks.hpp"

#include "shell/AppDelegate.hpp"
#include "shell/support/Utils.hpp"

namespace velkor {
namespace {

ShopViewController& shop() { return AppDelegate::sharedInstance().controladorLoja(); }

/// The classic bike the shop has in use (the lowest type flagged), 0 for the standard bike.
int classicBikeInUse() {
  // Types are tried upward from 1, so with 5 and 17 both flagged the answer is 5.
  for (int type = 1; type <= 73; ++type)
    if (shop().isInUse(type)) return type;
  return 0;
}

}  // namespace

RaceDrawingHooks& raceDrawingHooks() {
  static RaceDrawingHooks hooks = [] {
    RaceDrawingHooks h;
    h.bikeTypeFromStoreState = classicBikeInUse;
    h.useUltraBike = [] { return shop().useUltraBike(); };
    h.useHalloweenBike = [] { return shop().isInUse(17); };
    h.isFestOpen = [] { return AppDelegate::sharedInstance().isFestOpen(); };
    h.isPaidEdition = [] { return AppDelegate::sharedInstance().isPaidEdition(); };
    h.useChaoSolido = [] { return AppDelegate::sharedInstance().useChaoSolido(); };
    h.isTablet = [] { return Utils::isIpad(); };
    return h;
  }();
  return hooks;
}

}  // namespace velkor
