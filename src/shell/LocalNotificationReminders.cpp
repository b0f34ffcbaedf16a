/*
 * Turns the answers of the injected sources into delayed local notifications, each with the action
 * "Play" and a delay in seconds from now. sendNotification is the entry and runs once through its
 * groups in order: re-engagement, holidays, World Cup, tournaments. The World Cup part branches
 * into sendWorldCupNotifications, which calls prepareWorldTourNotifications for the country
 * reminders. Nothing is stored here, so calling it again repeats the requests.
 */
#include "shell/LocalNotificationReminders.hpp"

#include "common/LocalNotification.hpp"
#include "worldcup/MachinesPromotionManager.hpp"
#include "worldcup/WorldCupAvailabilityManager.hpp"
#include "worldcup/WorldCupNotificationScheduler.hpp"

namespace velkor {

namespace {
constexpr const char* kPlay = "Play";
constexpr const char* kNothingLeft = "Let's race!";
}  // namespace

void LocalNotificationReminders::sendNotification() const {
  // The fallback equals kNothingLeft, so a missing text source skips the re-engagement loop just
  // as a finished game does.
  const std::string message = s_.notificationMessage ? s_.notificationMessage() : std::string(kNothingLeft);
  if (s_.scheduleFestNotifications) s_.scheduleFestNotifications();

  // Counted from the session start; a long session hands the platform a day-1 date in the past.
  if (message != kNothingLeft) {
    const double age = s_.sessionAge ? s_.sessionAge() : 0;
    // With a session 7200 seconds old, day 1 gives 86400 - 7200 = 79200 seconds from now.
    for (int day : kReengagementDays) LocalNotification::sendNotification(message, kPlay, day * kDay - age);
  }

  for (const Holiday& h : s_.holidays) {
    // A holiday without this source is skipped; one without an ownership source counts as not
    // owned.
    if (!h.availableToShow || h.availableToShow() != 0) continue;
    if (h.owned && h.owned()) continue;
    const double remaining = h.remainingTime ? h.remainingTime() : 0;
    // Fires one day before the end: 259200 seconds left gives a delay of 172800. With a day or
    // less left nothing is sent.
    if (remaining > kDay) LocalNotification::sendNotification(h.text, kPlay, remaining - kDay);
  }

  WorldCupAvailabilityManager* worldCup = s_.worldCup ? s_.worldCup() : nullptr;
  if (worldCup && worldCup->isAvailable()) sendWorldCupNotifications(*worldCup);
  if (worldCup) {
    // These two reminders depend on the manager existing and on the test group, not on
    // isAvailable.
    const WorldCupNotificationScheduler scheduler(*worldCup, worldCup->stateMachine());
    const int group = s_.abTestGroup ? s_.abTestGroup("kABTest_custom_world_tour") : 0;
    if (group == 2) scheduler.scheduleFirstUnlockNotification();
    if (group == 1 || group == 2) scheduler.scheduleSecondChanceNotification();
  }

  if (s_.festAvailable && s_.festAvailable()) {
    const double left = s_.festTimeLeft ? s_.festTimeLeft() : 0;
    if (left > kDay && s_.festFinalDayText) LocalNotification::sendNotification(s_.festFinalDayText(), kPlay, left - kDay);
  }
}

void LocalNotificationReminders::sendWorldCupNotifications(WorldCupAvailabilityManager& worldCup) const {
  if (worldCup.timeLeft() > kDay) {
    prepareWorldTourNotifications(worldCup);
    LocalNotification::sendNotification("Last day to get World Tour Bikes. Don't miss it.", kPlay,
                                        worldCup.timeLeft() - kDay);
  }
  const auto promotion = WorldCupMachinesPromotionFactory(&worldCup, s_.now).createMachinesPromotionManager();
  // 43200 seconds is half a day, so 100000 seconds to the date gives a delay of 56800.
  if (promotion && promotion->timeTo4thOfJuly() > 43200) {
    LocalNotification::sendNotification("Happy 4th of July! Easier to win the awesome USA Bike. TODAY ONLY.", kPlay,
                                        promotion->timeTo4thOfJuly() - 43200);
  }
}

void LocalNotificationReminders::prepareWorldTourNotifications(WorldCupAvailabilityManager& worldCup) const {
  const auto promotion = WorldCupMachinesPromotionFactory(&worldCup, s_.now).createMachinesPromotionManager();
  if (!promotion) return;
  const double now = s_.now ? s_.now() : 0;
  for (int i = 1; i <= 9; ++i) {
    const double t = i * promotion->getSlotSizeInSeconds();
    const auto country = promotion->getCurrentCountryPromotionForDate(now + t);
    // The first slot without a country ends the loop; a country outside the four below just skips
    // its own slot.
    if (!country) break;
    if (*country != "United States" && *country != "Brazil" && *country != "United Kingdom" && *country != "Australia") {
      continue;
    }
    // Only the displayed name changes; the filter above still compares the manager's own spelling.
    const std::string name = *country == "United Kingdom" ? "England" : *country;
    if (s_.worldCupTodayBikeText) LocalNotification::sendNotification(s_.worldCupTodayBikeText(name), kPlay, t);
  }
}

}  // namespace velkor
