// What the ranking screens need from rooms above this one (the shop, the ads, the multiplayer
// flow and the race screen), handed in by the application at start-up as one object. Without one,
// the neutral answers: nothing owned or bought, no prices, no video, no multiplayer games.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velkor {

class SinglePlayerRanking;

namespace platform::ui {
class ViewController;
}

class SPRankingServices {
 public:
  virtual ~SPRankingServices() = default;

  /// The application's, or the neutral one when none was handed in.
  static SPRankingServices& shared();
  /// Null puts back the neutral one; answers the one it replaces.
  static SPRankingServices* setShared(SPRankingServices* services);

  /// The application setting "GameMode" is "Pro".
  virtual bool paidEdition() { return false; }
  /// The shop's `comprouNoAds`.
  virtual bool boughtNoAds() { return false; }
  /// The shop's `hasBoughtProductWithId:` (bought, or its achievement group completed).
  virtual bool hasBoughtProductWithId(const std::string&) { return false; }
  /// The shop's `ownedBikes`.
  virtual std::vector<int> ownedBikes() { return {}; }
  /// The store's localised price text; none before the store data arrived.
  virtual std::optional<std::string> priceForProduct(const std::string&) { return std::nullopt; }
  /// `ShopViewController.buyProduct:fromExternalSource:` with this object as the shop's event
  /// listener until the result: `done` is told once whether the purchase completed.
  virtual void buyProduct(const std::string& productId, const std::string& source, std::function<void(bool completed)> done) {
    if (done) done(false);
  }
  /// The current user has an active multiplayer game.
  virtual bool hasActiveMultiplayerGames() { return false; }
  /// `AdsControllerRewardedVideo.showOneVideoOnTopOfController:`; whether a video was shown.
  virtual bool showRewardedVideo(platform::ui::ViewController&) { return false; }
  /// The race screen's `goToMultiplayer:` with NO: the multiplayer screens, where the login
  /// chooser and the guest-to-Facebook move are.
  virtual void goToMultiplayer() {}
  /// The race screen's `startAnimation`.
  virtual void startRaceAnimation() {}
  /// The player's best time for a replay of a friend on `bikeType`: the overall best, or the best
  /// with that bike's group when `sameGroup`.
  virtual float myBestTimeForReplay(SinglePlayerRanking& ranking, SinglePlayerRanking& sameBikeRanking, int bikeType,
                                    bool sameGroup);
  /// The current world and level.
  virtual int world() { return 0; }
  virtual int level() { return 0; }
};

}  // namespace velkor
