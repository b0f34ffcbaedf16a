#include "shell/TitleScreenStart.hpp"

#include "config/ABTestManagerVelkor.hpp"
#include "config/RemoteConfig.hpp"
#include "fest/BikeFestAvailability.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "progress/Records.hpp"
#include "shell/support/NetworkClock.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/AppManagers.hpp"
#include "shell/MainMenuViewController.hpp"
#include "shell/base/MenuServices.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

std::shared_ptr<BikeFestAvailability> TitleScreenStart::createBikeFestAvailability(AppDelegate& app) {
  BikeFestAvailability::Collaborators c;
  c.now = [] { return NetworkClock::shared().currentTime(); };
  c.multiplayerUnlocked = [&app] { return app.recordsJogo() && app.recordsJogo()->isMultiplayerUnlocked(); };
  c.festUnlocked = [&app] { return app.recordsJogo() && app.recordsJogo()->isFestUnlocked(); };
  auto readEndDate = [](BikeFestAvailability& a) {
    if (auto end = RemoteConfig::sharedInstance().dateValue("finalFestDate")) a.setEndDate(end->seconds);
  };
  auto* made = new BikeFestAvailability(std::move(c));
  readEndDate(*made);
  // Read again whenever the settings change: a download that ends, or the kept copy that the
  // deferred start loads after this screen may have been made.
  auto& center = platform::NotificationCenter::defaultCenter();
  const auto token = center.addObserver(made, KTRemoteConfigStatusChangedNotification, nullptr,
                                        [made, readEndDate](const platform::Notification&) {
                                          if (RemoteConfig::sharedInstance().status() != KTBaseRemoteConfig::kDownloading) {
                                            readEndDate(*made);
                                          }
                                        });
  std::shared_ptr<BikeFestAvailability> availability(made, [token](BikeFestAvailability* a) {
    platform::NotificationCenter::defaultCenter().removeObserver(token);
    delete a;
  });
  return availability;
}

std::shared_ptr<MainMenuViewController> TitleScreenStart::install(platform::ui::Window& window, AppDelegate& app) {
  MenuServices& s = *app.managers().menus;
  s.records = [&app] { return app.recordsJogo(); };
  s.saveRecords = [&app] { app.saveRecords(); };
  s.paidEdition = app.isPaidEdition();
  s.adMobId = [] { return MultiplayerConfiguration::sharedMultiplayerConfiguration().adMobId(); };
  s.bannersRefreshRate = [] { return RemoteConfig::sharedInstance().value("gadBannersRefreshRate"); };
  s.comprouNoAds = [&app] { return app.controladorLoja().comprouNoAds(); };
  s.giftCardStorage = [&app] { return app.giftCardStorage(); };
  s.ownedBikes = [&app] { return app.controladorLoja().ownedBikes(); };
  s.abTestGroup = [](const std::string& test) { return ABTestManagerVelkor::sharedABTestManager().getTestForTestKey(test); };
  s.overrideFestText = [] { return RemoteConfig::sharedInstance().overrideFestText(); };
  s.showFestTimeLeft = [] { return RemoteConfig::sharedInstance().showFestTimeLeft(); };
  s.createBikeFestAvailability = [&app] { return createBikeFestAvailability(app); };
  s.bought = [&app](int world) { return app.controladorLoja().worldPackBought(world); };
  s.shopScreen = [&app]() -> platform::ui::ViewController::Ptr { return app.shopScreen(); };
  s.buyProduct = [&app](const std::string& productId, const std::string& source, std::function<void()> answered) {
    // The shop's one-shot listener: whichever way the purchase ends, the screen is told once.
    struct Answer final : ShopEventListener {
      std::function<void()> answered;
      void handleOnShopTransactionCompleted(const std::string&) override { answered(); }
      void handleOnShopTransactionFailed(const std::string&) override { answered(); }
    };
    auto listener = std::make_shared<Answer>();
    listener->answered = std::move(answered);
    app.controladorLoja().setEventListener(listener);
    app.controladorLoja().buyProduct(productId, source);
  };
  auto title = std::make_shared<MainMenuViewController>();
  app.setControladorMainMenu(title);
  window.setRootViewController(title);
  return title;
}

}  // namespace velkor
