// The application's reminders: what the background reminders read of this application, the
// once-per-session flag, and the remote-configured list.
#include "config/RemoteConfig.hpp"
#include "fest/BikeFestAvailability.hpp"
#include "progress/Records.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/DVXLocalNotificationAsPushModule.hpp"
#include "shell/LocalNotificationReminders.hpp"
#include "shell/TitleScreenStart.hpp"
#include "shell/support/LocalNotification.hpp"
#include "shop/ShopViewController.hpp"
#include "shop/SpecialBikeAvailabilityManager.hpp"

namespace velkor {

namespace {

LocalNotificationReminders::Holiday holiday(std::string text, const SpecialBikeAvailabilityManager& window,
                                            std::function<bool()> owned) {
  return {std::move(text), [&window] { return window.isBikeAvailableToShow(); }, std::move(owned),
          [&window] { return window.remainingTime(); }};
}

}  // namespace

void AppDelegate::sendNotification() {
  if (notificationsScheduled_) return;
  notificationsScheduled_ = true;

  ShopViewController& shop = controladorLoja();
  // The windows made for this question live until the reminders are scheduled.
  const SpecialBikeAvailabilityManager touchdown =
      SpecialBikeAvailabilityManager::managerTouchdown([&shop] { return shop.comprouTouchdownBike(); });
  const SpecialBikeAvailabilityManager liberty =
      SpecialBikeAvailabilityManager::manager4thJuly([&shop] { return shop.comprou4thJulyBike(); });
  const std::shared_ptr<BikeFestAvailability> fest = TitleScreenStart::createBikeFestAvailability(*this);

  LocalNotificationReminders::Sources s;
  s.notificationMessage = [this] {
    Records* records = recordsJogo();
    return records ? records->getNotificationMessage() : std::string("Let's race!");
  };
  s.sessionAge = [this] { return deviceClock_->now() - tempoDeInicioDaSessao_; };
  s.holidays = {
      holiday("Last day to get the Halloween Bike. Don't miss it.", HalloweenBikeAvailabilityManager::getInstance(),
              [&shop] { return shop.comprouHalloweenBike(); }),
      holiday("Last day to get the Thanksgiving Bike. Don't miss it.", ThanksgivingBikeAvailabilityManager::getInstance(),
              [&shop] { return shop.comprouThanksgivingBike(); }),
      holiday("Last day to get the Santa's Bike. Don't miss it.", XmasBikeAvailabilityManager::getInstance(),
              [&shop] { return shop.comprouXmasBike(); }),
      holiday("Last day to get the Easter Bike. Don't miss it.", EasterBikeAvailabilityManager::getInstance(),
              [&shop] { return shop.comprouEasterBike(); }),
      holiday("Last day to get the Touchdown Bike. Don't miss it.", touchdown,
              [&shop] { return shop.comprouTouchdownBike(); }),
      holiday("Last day to get the exclusive Liberty Bike. Don't miss it!", liberty,
              [&shop] { return shop.comprou4thJulyBike(); }),
  };
  // The World Cup manager is made by its start barrier, which is not built yet: none answers.
  s.worldCup = [] { return nullptr; };
  s.now = [this] { return currentTime(); };
  s.abTestGroup = [this](const std::string& test) { return services_.abTestGroup(test); };
  s.festAvailable = [fest] { return fest && fest->isAvailable(); };
  s.festTimeLeft = [fest] { return fest ? fest->timeLeft() : 0.0; };
  s.festFinalDayText = [] { return RemoteConfig::sharedInstance().festFinalDayNotification(); };
  s.worldCupTodayBikeText = [](const std::string& country) {
    return RemoteConfig::sharedInstance().wcLocalNotificationTodayBikeMessage(country);
  };
  LocalNotificationReminders(std::move(s)).sendNotification();
}

void AppDelegate::clearNotifications() {
  LocalNotification::clearAllNotifications();
  notificationsScheduled_ = false;
}

void AppDelegate::prepareWorldTourNotifications() {
  // Without a World Cup manager there is no promotion calendar to remind of.
}

DVXLocalNotificationAsPushModule& AppDelegate::localAsPushModule() {
  if (!localAsPushModule_) {
    localAsPushModule_ = std::make_unique<DVXLocalNotificationAsPushModule>(notifications_, *deviceClock_);
  }
  return *localAsPushModule_;
}

}  // namespace velkor
