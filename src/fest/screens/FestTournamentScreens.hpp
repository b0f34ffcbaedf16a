// The tournament and garage screens as the hub reaches them (`FestScreens`), and their registration with the
// interface loader.
#pragma once

#include <functional>

#include "fest/hub/FestScreens.hpp"

namespace velkor {

/// Registers the screens, cells and views of this room with the interface loader (once per run).
void registerFestScreens();

class FestTournamentScreens final : public FestScreens {
 public:
  explicit FestTournamentScreens(std::function<void()> buttonSound = {});
  platform::ui::ViewController::Ptr makeJoinPopup(JoinPopupValues values) override;
  std::shared_ptr<BikeSelectionScreen> makeBikeSelection(BikeSelectionValues values) override;
  platform::ui::ViewController::Ptr makeLevelUp(LevelUpValues values) override;
  std::shared_ptr<TrackPopupScreen> makeTrackPopup(TrackPopupValues values) override;
  platform::ui::ViewController::Ptr makeTrackRanking(const std::vector<TrackRank>& ranking,
                                                     const std::string& playerId) override;
  platform::ui::ViewController::Ptr makeBikeDetails(const std::shared_ptr<FestBike>& bike,
                                                    const FestGarageValues& values) override;
  void openLevelUp(platform::ui::ViewController& bikeDetails, const std::shared_ptr<FestBike>& bike) override;
  void presentCatalog(const FestGarageValues& values, const platform::Json& recipes) override;
  platform::ui::ViewController::Ptr makeTournamentDetails(TournamentDetailsValues values) override;
  platform::ui::ViewController::Ptr makeUncompleteBike(UncompleteBikeValues values) override;

 private:
  std::function<void()> buttonSound_;
};

}  // namespace velkor
