/*
 * Connects the single-player rankings to the shop, the ads, the multiplayer flow and the race
 * session. Constructing AppRankings installs its services object as the shared one the ranking
 * screens ask, and destroying it puts the previous one back. The rankings themselves are made only
 * by build, which first creates the source of the current user they read from. The services keep
 * no data and look up the delegate and managers on each call.
 */
#include "shell/AppRankings.hpp"

#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "progress/CustomBestRaceInformationManagerAccessor.hpp"
#include "progress/RegularBestRaceInformationManagerAccessor.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "raceflow/session/BestRaceMediator.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "userlevels/LevelData.hpp"
#include "rankings/SPRankingServices.hpp"
#include "shell/AppDelegate.hpp"
#include "shop/ShopEventListener.hpp"
#include "shop/ShopViewController.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "rankings/SinglePlayerRankings.hpp"

namespace velkor {

namespace {

// The rankings room sits below the multiplayer flow, so the flow's current user is handed down.
class GameLevelManagerCurrentUser final : public SPRankingCurrentUser {
 public:
  std::shared_ptr<User> currentUser() override { return GameLevelManager::sharedGameLevelManager().currentUser(); }
};

// The ranking screens' reach into the shop, the ads, the multiplayer flow and the race screen.
class AppRankingServices final : public SPRankingServices {
 public:
  bool paidEdition() override { return AppDelegate::sharedInstance().isPaidEdition(); }
  bool boughtNoAds() override { return AppDelegate::sharedInstance().controladorLoja().comprouNoAds(); }
  bool hasBoughtProductWithId(const std::string& productId) override {
    return AppDelegate::sharedInstance().controladorLoja().hasBoughtProductWithId(productId);
  }
  std::vector<int> ownedBikes() override { return AppDelegate::sharedInstance().controladorLoja().ownedBikes(); }
  std::optional<std::string> priceForProduct(const std::string& productId) override {
    return AppDelegate::sharedInstance().controladorLoja().getPriceForShopIdentifier(productId);
  }
  // Turns the shop's listener interface into a single callback: true for a completed transaction,
  // false for a failed one.
  void buyProduct(const std::string& productId, const std::string& source, std::function<void(bool)> done) override {
    ShopViewController& shop = AppDelegate::sharedInstance().controladorLoja();
    // The listener must be set before the purchase starts, or a result delivered during buyProduct
    // would miss it.
    shop.setEventListener(std::make_shared<PurchaseAnswer>(std::move(done)));
    shop.buyProduct(productId, source);
  }
  bool hasActiveMultiplayerGames() override {
    const auto& user = GameLevelManager::sharedGameLevelManager().currentUser();
    std::string id = user ? user->getUserId() : std::string();
    // Covers both a missing user and a user with an empty id: the guest id stands in for either.
    // If that is absent as well, the id stays empty and the answer is false without asking the
    // database.
    if (id.empty()) id = GuestManager::sharedGuestManager().getGuestId().value_or("");
    return !id.empty() && MultiplayerDBManager::sharedMultiplayerDBManager().hasActiveMultiplayerGames(id);
  }
  bool showRewardedVideo(platform::ui::ViewController& over) override {
    return AdsControllerRewardedVideo::instance().showOneVideoOnTopOfController(&over);
  }
  void goToMultiplayer() override {
    // Without a race screen this does nothing, and so does startRaceAnimation.
    if (GameViewController* screen = AppDelegate::sharedInstance().controladorJogo()) screen->goToMultiplayer();
  }
  void startRaceAnimation() override {
    if (GameViewController* screen = AppDelegate::sharedInstance().controladorJogo()) screen->startAnimation();
  }
  // Builds a mediator for this one question from the level's stored best race and the two
  // rankings, then reads a single time from it. With no race session there is no level to ask
  // about and the result is 0.
  float myBestTimeForReplay(SinglePlayerRanking& ranking, SinglePlayerRanking& sameBikeRanking, int bikeType,
                            bool sameGroup) override {
    if (!GameLogic::hasSession()) return 0;
    std::shared_ptr<BestRaceInformationManagerAccessor> accessor;
    BestRaceInformationManager& bestRaces = BestRaceInformationManager::sharedBestRaceInformationManager();
    // Regular levels have both numbers above zero or at least nonzero: world 2, level 5 reads the
    // record kept under that pair. If either is 0, the race is on a custom level, whose record is
    // found by the level data's id.
    if (GameLogic::getWorld() != 0 && GameLogic::getLevel() != 0) {
      accessor = std::make_shared<RegularBestRaceInformationManagerAccessor>(GameLogic::getWorld(), GameLogic::getLevel(), bestRaces);
    } else if (const auto data = GameLogic::getLevelData()) {
      accessor = std::make_shared<CustomBestRaceInformationManagerAccessor>(CustomLevelKey{data->levelId()}, bestRaces);
    }
    // The mediator keeps the rankings it reads; these live for the whole run.
    auto noDelete = [](SinglePlayerRanking*) {};
    // The rankings belong to the caller, so the shared pointers get a deleter that does nothing;
    // with the default one the mediator's end would delete objects it does not own.
    BestRaceMediator mediator(accessor, std::shared_ptr<SinglePlayerRanking>(&ranking, noDelete),
                              std::shared_ptr<SinglePlayerRanking>(&sameBikeRanking, noDelete), bikeType);
    // The same group asks for the current best time, a different one for the overall best.
    return sameGroup ? mediator.currentBestTime() : mediator.overallBestTime();
  }
  // The session is checked first because GameLogic's getters are asked only while one exists; 0
  // stands for no world, and level follows the same rule.
  int world() override { return GameLogic::hasSession() ? GameLogic::getWorld() : 0; }
  int level() override { return GameLogic::hasSession() ? GameLogic::getLevel() : 0; }

 private:
  // The shop keeps its listener until the next purchase result.
  struct PurchaseAnswer final : ShopEventListener {
    explicit PurchaseAnswer(std::function<void(bool)> done) : done(std::move(done)) {}
    void handleOnShopTransactionCompleted(const std::string&) override { answer(true); }
    void handleOnShopTransactionFailed(const std::string&) override { answer(false); }
    void answer(bool completed) {
      // The callback is moved out and cleared before it runs, so a second result finds nothing to
      // call. The local copy also lets the callback start another purchase, which replaces this
      // listener, without destroying the function while it is running.
      auto d = std::move(done);
      done = nullptr;
      if (d) d(completed);
    }
    std::function<void(bool)> done;
  };
};

}  // namespace

// The services object is created before it is published, and the pointer it displaces is
// remembered for the destructor.
AppRankings::AppRankings() : services_(std::make_unique<AppRankingServices>()) {
  previousServices_ = SPRankingServices::setShared(services_.get());
}

AppRankings::~AppRankings() {
  // setShared returns what was installed until now. If that is not this object's services, a later
  // installation has taken over, and it is put back so that this destructor does not undo it.
  // services_ is still alive for the comparison, as members are destroyed after the body.
  if (SPRankingServices* current = SPRankingServices::setShared(previousServices_); current != services_.get()) {
    SPRankingServices::setShared(current);
  }
}

void AppRankings::build() {
  // A repeated call keeps the existing rankings, so pointers to them stay valid.
  if (built()) return;
  // The user source comes first because the rankings are given a bare pointer to it; it has to
  // stay alive as long as they do.
  currentUser_ = std::make_unique<GameLevelManagerCurrentUser>();
  rankings_ = SinglePlayerRankings::make(currentUser_.get());
}

}  // namespace velkor
