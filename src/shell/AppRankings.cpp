#include "shell/AppRankings.hpp"

#include "multiplayer/flow/GameLevelManager.hpp"
#include "rankings/RDStagingFactory.hpp"
#include "rankings/SPRankingFacebookFriends.hpp"
#include "rankings/SPRankingNotificationSender.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"

namespace velkor {

namespace {

// The rankings room sits below the multiplayer flow, so the flow's current user is handed down.
class GameLevelManagerCurrentUser final : public SPRankingCurrentUser {
 public:
  std::shared_ptr<User> currentUser() override { return GameLevelManager::sharedGameLevelManager().currentUser(); }
};

}  // namespace

AppRankings::AppRankings() = default;
AppRankings::~AppRankings() = default;

void AppRankings::build() {
  if (built()) return;
  currentUser_ = std::make_unique<GameLevelManagerCurrentUser>();
  facebookFriends_ = std::make_shared<SPRankingFacebookFriends>(DVXFacebookSessionWithCache::instance());
  SPRankingFriends::Collaborators friends;
  friends.currentUser = currentUser_.get();
  friends_ = SPRankingFriends::friendsWithFacebookFriends(facebookFriends_, friends);
  factory_ = RDStagingFactory::bestTimes(nullptr, {});
  pushSender_ = std::make_shared<SPRankingNotificationSender>();
  sameBike_ = std::make_shared<SinglePlayerSameBikeRanking>(friends_, factory_, pushSender_);
  allBike_ = std::make_shared<SinglePlayerAllBikeRanking>(friends_, factory_, pushSender_);
}

}  // namespace velkor
