#include "rankings/SPRankingLabels.hpp"

#include "platform/ui/InterfaceLoader.hpp"
#include "worldcup/WorldCupInterfaceClasses.hpp"

namespace velkor {

namespace {

template <class T>
void view(const char* name) {
  platform::ui::InterfaceLoader::registerViewClass(name, [] { return platform::ui::View::make<T>(); });
}

}  // namespace

void registerRankingInterfaceClasses() {
  static const bool registered = [] {
    registerWorldCupInterfaceClasses();
    view<SPRankingReplayLabel>("SPRankingReplayLabel");
    view<RankingReplayPopupLabel>("RankingReplayPopupLabel");
    view<RankingReplayPopupLabelWithOutline>("RankingReplayPopupLabelWithOutline");
    view<SPRankingBikeOfferLabelAutoAdjustable>("SPRankingBikeOfferLabelAutoAdjustable");
    view<SPRankingBikeOfferLabelWithOutlineAutoAdjustable>("SPRankingBikeOfferLabelWithOutlineAutoAdjustable");
    return true;
  }();
  (void)registered;
}

// The interface-file check loads every file in a fresh run: the names are there from the start.
const bool kRegisteredAtStart = (registerRankingInterfaceClasses(), true);

}  // namespace velkor
