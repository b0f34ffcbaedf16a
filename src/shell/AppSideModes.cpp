/*
 * Fills the contexts through which the daily world, the bonus round and the Easter screens reach
 * the shop, the clock, the settings, analytics and the rewarded videos. Entries are either lambdas
 * that ask the game at the moment they are called, or values such as the paid edition that are
 * fixed when the context is made. The lambdas hold the application and its shop by reference, so
 * both must outlive the screens and contexts built here.
 */
#include "shell/AppSideModes.hpp"

#include "platform/foundation/RandomSource.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "shell/AppDelegate.hpp"
#include "shop/ShopViewController.hpp"
#include "userlevels/DailyTracksManager.hpp"
#include "userlevels/screens/BonusRoundScreens.hpp"
#include "userlevels/screens/DailyTracksViewController.hpp"
#include "userlevels/screens/EasterScreens.hpp"
#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "config/GameAnalytics.hpp"
#include "config/RemoteConfig.hpp"
#include "platform/foundation/Clock.hpp"

namespace velkor {

bool AppSideModes::dailyWorldAvailable(AppDelegate& app) {
  DailyTracksManager::AvailabilityInputs in;
  in.abGroup = [&app] { return app.appServices().abTestGroup(DailyTracksManager::kShowDailyWorldTest); };
  in.isOnFirstFiveMinutesSession = [&app] { return app.appServices().isOnFirst5MinutesSession(); };
  in.dailyBikeOwned = [&app] { return app.controladorLoja().comprouDailyBike(); };
  return DailyTracksManager::isDailyWorldAvailable(in);
}

std::shared_ptr<DailyTracksViewController> AppSideModes::makeDailyWorld(AppDelegate& app) {
  DailyTracksViewController::Collaborators c;
  c.environment.defaults = &platform::UserDefaults::standard();
  c.environment.now = [&app]() -> std::optional<double> { return app.currentTime(); };
  c.environment.random = [] { return static_cast<std::uint32_t>(platform::RandomSource::shared().next()); };
  c.paidEdition = app.isPaidEdition();
  ShopViewController& shop = app.controladorLoja();
  c.dailyBikeOwned = [&shop] { return shop.comprouDailyBike(); };
  c.dailyBikeInUse = [&shop] { return shop.useDailyBike(); };
  c.setUseDailyBike = [&shop](bool on) { shop.setUseDailyBike2(on); };
  c.setComprouDailyBike = [&shop](bool on) { shop.setComprouDailyBike2(on); };
  c.priceOf = [&shop](const std::string& id) { return shop.getPriceForShopIdentifier(id); };
  c.buy = [&shop](const std::string& id, const std::string& source, std::function<void()> answered) {
    // The same callback serves both outcomes: the screen learns that the purchase ended, not how,
    // and has to ask dailyBikeOwned for the result.
    shop.buyProduct(id, source, answered, answered);
  };
  auto screen = std::make_shared<DailyTracksViewController>(std::move(c));
  screen->setMenus(&app.menus());
  return screen;
}

namespace {

// Adapts a plain callback to the delegate interface of the rewarded videos. The callback is
// invoked unchecked, so it must hold a function; an empty one would throw when a video ends.
class VideoListener final : public AdsControllerRewardedVideoDelegate {
 public:
  explicit VideoListener(std::function<void()> listener) : listener_(std::move(listener)) {}
  void watchedFullVideo() override { listener_(); }

 private:
  std::function<void()> listener_;
};

}  // namespace

std::shared_ptr<platform::ui::ViewController> AppSideModes::makeEasterScreen(bool location) {
  EasterScreensContext c;
  c.eggs = &EasterEggsManager::getInstance();
  // Asked anew on each call, so a settings change reaches a screen that is already open.
  c.videosPerEgg = [] { return RemoteConfig::sharedInstance().numberOfVideosToWatchForFreeEgg(); };
  c.addRewardedVideoListener = [](std::function<void()> listener) {
    auto* delegate = new VideoListener(std::move(listener));
    AdsControllerRewardedVideo::instance().addRewardedVideoDelegate(delegate);
    // The returned handle is the registration: when its last copy goes, the deleter first takes
    // the delegate off the controller and then frees it. The order matters, as the controller was
    // given a bare pointer and must not keep it past the delete. Whoever wants the callbacks has
    // to hold on to the handle.
    return std::shared_ptr<void>(delegate, [](void* d) {
      auto* l = static_cast<VideoListener*>(d);
      AdsControllerRewardedVideo::instance().removeRewardedVideoDelegate(l);
      delete l;
    });
  };
  c.showVideo = [](platform::ui::ViewController& over) {
    return AdsControllerRewardedVideo::instance().showOneVideoOnTopOfController(&over);
  };
  if (location) return std::make_shared<EasterShowEggsLocationViewController>(std::move(c));
  return std::make_shared<EasterBikeWatchVideosViewController>(std::move(c));
}

BonusRoundContext AppSideModes::bonusRound(AppDelegate& app) {
  BonusRoundContext c;
  ShopViewController& shop = app.controladorLoja();
  c.abTestGroup = [&app](const std::string& test) { return app.appServices().abTestGroup(test); };
  // The position in this array is the bike number that shop.owned takes below, so the two orders
  // must change together.
  c.bikesBought = [&shop] {
    return std::array<bool, 3>{shop.comprouUltraBike(), shop.comprouSuperNivlo(), shop.comprouMagicNivlo()};
  };
  c.environment.defaults = &platform::UserDefaults::standard();
  // The bonus round runs on the device clock, while the daily world asks the application for the
  // time.
  c.environment.deviceClock = platform::Clock::sharedPointer();
  // Read once here, so a context made before new remote settings arrive keeps the thresholds it
  // started with.
  c.environment.thresholds = RemoteConfig::sharedInstance().value("bonusRoundLevelsWorldToShowBonus").arrayValue();
  c.sendEvent = [](const std::string& name, const platform::PlistValue::Dictionary& params) {
    GameAnalytics::sendEvent(name, params);
  };
  c.shop.paidEdition = app.isPaidEdition();
  c.shop.priceOf = [&shop](const std::string& id) { return shop.getPriceForProductIdentifier(id); };
  c.shop.owned = [&shop](int bike) {
    // 0 is the Ultra bike, 1 the Super Nivlo, and every other number falls through to the Magic
    // Nivlo: owned(2) and owned(5) give the same answer.
    return bike == 0 ? shop.comprouUltraBike() : bike == 1 ? shop.comprouSuperNivlo() : shop.comprouMagicNivlo();
  };
  c.shop.buy = [&shop](const std::string& id, const std::string& source, std::function<void(bool)> answered) {
    // Unlike the daily world's purchase, the two outcomes are told apart: the shop's first
    // callback becomes true and its second false.
    shop.buyProduct(id, source, [answered] { answered(true); }, [answered] { answered(false); });
  };
  return c;
}

}  // namespace velkor
