// The application's reminders: what the background reminders read of this application, the
// once-per-session flag, and the remote-configured list.
#include "config/RemoteConfig.hpp"
#include "fest/BikeFestAvailability.hpp"
#include "progress/Records.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/DVXLocalNotificationAsPushModule.hpp"
#include "shell/LocalNotificationReminders.hpp"
#include "shell/TitleScreenStart.hpp"
#include "common/LocalNotification.hpp"
#include "shop/ShopViewController.hpp"
#include "shop/SpecialBikeAvailabilityManager.hpp"
#include "worldcup/WorldCupAvailabilityManager.hpp"

namespace velkor {

namespace {

// The window is captured by reference in both callbacks and must outlive the returned Holiday. The
// text and the ownership test are moved in and need no such care.
LocalNotificationReminders::Holiday holiday(std::string text, const SpecialBikeAvailabilityManager& window,
                                            std::function<bool()> owned) {
  return {std::move(text), [&window] { return window.isBikeAvailableToShow(); }, std::move(owned),
          [&window] { return window.remainingTime(); }};
}

// What the World Cup's promoted-country reminders read.
void worldTourSources(AppDelegate& app, LocalNotificationReminders::Sources& s) {
  // Captures the application by reference, so the sources must not outlive it.
  s.now = [&app] { return app.currentTime(); };
  s.worldCupTodayBikeText = [](const std::string& country) {
    return RemoteConfig::sharedInstance().wcLocalNotificationTodayBikeMessage(country);
  };
}

}  // namespace

// Gathers the answers the reminders need as callbacks, then schedules once. Later calls return at
// once until clearNotifications lowers the flag.
void AppDelegate::sendNotification() {
  if (notificationsScheduled_) return;
  // Raised before any work, so a call arriving while the sources are being built does not schedule
  // twice.
  notificationsScheduled_ = true;

  ShopViewController& shop = controladorLoja();
  // The windows made for this question live until the reminders are scheduled.
  const SpecialBikeAvailabilityManager touchdown =
      SpecialBikeAvailabilityManager::managerTouchdown([&shop] { return shop.comprouTouchdownBike(); });
  const SpecialBikeAvailabilityManager liberty =
      SpecialBikeAvailabilityManager::manager4thJuly([&shop] { return shop.comprou4thJulyBike(); });
  // May be null. The two fest callbacks below share this pointer, keep the object alive, and
  // answer "not available" and 0.0 when there is none.
  const std::shared_ptr<BikeFestAvailability> fest = TitleScreenStart::createBikeFestAvailability(*this);

  LocalNotificationReminders::Sources s;
  // The records are looked up when the text is wanted, and a fixed sentence serves when there are
  // none.
  s.notificationMessage = [this] {
    Records* records = recordsJogo();
    return records ? records->getNotificationMessage() : std::string("Let's race!");
  };
  // Worked out at each call: a session begun at 1000 with the clock now at 1090 gives 90.
  s.sessionAge = [this] { return deviceClock_->now() - tempoDeInicioDaSessao_; };
  s.scheduleFestNotifications = [this] { call(ShellCall::FestScheduleNotifications); };
  // The first four windows are shared instances, but touchdown and liberty are locals captured by
  // reference. These entries therefore must not be kept beyond this function.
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
  // Asked again at each use and may give null, as prepareWorldTourNotifications below also allows
  // for.
  s.worldCup = [this]() -> WorldCupAvailabilityManager* { return worldCupManager(); };
  s.abTestGroup = [this](const std::string& test) { return services_.abTestGroup(test); };
  s.festAvailable = [fest] { return fest && fest->isAvailable(); };
  s.festTimeLeft = [fest] { return fest ? fest->timeLeft() : 0.0; };
  s.festFinalDayText = [] { return RemoteConfig::sharedInstance().festFinalDayNotification(); };
  worldTourSources(*this, s);
  // The reminders object is a temporary: it takes the sources, schedules and is destroyed in this
  // statement, while touchdown and liberty still exist.
  LocalNotificationReminders(std::move(s)).sendNotification();
}

// Both steps belong together. If the flag stayed up after the clearing, the next sendNotification
// would return early and nothing would be scheduled again.
void AppDelegate::clearNotifications() {
  LocalNotification::clearAllNotifications();
  notificationsScheduled_ = false;
}

// Does not touch the once-per-session flag. Only the two sources set by worldTourSources are
// filled, so the reminders' method called here may read no others; a new need there must be added
// to that helper.
void AppDelegate::prepareWorldTourNotifications() {
  WorldCupAvailabilityManager* worldCup = worldCupManager();
  if (!worldCup) return;
  LocalNotificationReminders::Sources s;
  worldTourSources(*this, s);
  LocalNotificationReminders(std::move(s)).prepareWorldTourNotifications(*worldCup);
}

// Made on first use and then kept, so every call returns the same module, which works with this
// application's notifications_ and device clock.
DVXLocalNotificationAsPushModule& AppDelegate::localAsPushModule() {
  if (!localAsPushModule_) {
    localAsPushModule_ = std::make_unique<DVXLocalNotificationAsPushModule>(notifications_, *deviceClock_);
  }
  return *localAsPushModule_;
}

}  // namespace velkor
