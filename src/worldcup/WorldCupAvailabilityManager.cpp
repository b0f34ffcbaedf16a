/*
 * Combines a global final date with the personal windows of the state machine to decide whether
 * the event is open. Each availability query also passes its answer to the opening counter, which
 * the second-chance popup depends on. A repeating timer runs only while there are subscribers and
 * calls them on every tick.
 */
#include "worldcup/WorldCupAvailabilityManager.hpp"

#include <algorithm>

#include "common/NSDateMissingFunctions.hpp"
#include "config/DateForSpecialHolidaysDecrypter.hpp"
#include "screenbase/MultiPurposePopUpViewController.hpp"
#include "worldcup/WorldCupUtils.hpp"

namespace velkor {

WorldCupAvailabilityManager::WorldCupAvailabilityManager(std::shared_ptr<WorldCupStateMachine> stateMachine,
                                                         WorldCupEnvironment environment)
    : stateMachine_(std::move(stateMachine)), env_(std::move(environment)), finalDate_(builtInFinalDate()) {
  platform::UserDefaults& defaults = env_.userDefaults();
  worldCupsCount_ = static_cast<std::int32_t>(defaults.integer(kWorldCupsCountKey));
  wasWorldCupActive_ = defaults.boolean(kWasActiveKey);
  seenSecondChancePopup_ = defaults.boolean(kSeenSecondChanceKey);
}

WorldCupAvailabilityManager::~WorldCupAvailabilityManager() {
  // The timer's callback holds a bare `this`, so it must not fire after destruction.
  if (timer_) timer_->invalidate();
}

double WorldCupAvailabilityManager::builtInFinalDate() { return NSDateMissingFunctions::dateWithYear(2014, 7, 13, 19, 0); }

void WorldCupAvailabilityManager::updateFinalDateWithFinalDateString(const std::string& text) {
  const auto date = DateForSpecialHolidaysDecrypter::decryptDate(text);
  updateFinalDate(date ? std::optional<double>(date->seconds) : std::nullopt);
}

void WorldCupAvailabilityManager::updateFinalDate(std::optional<double> finalDate) {
  // None keeps the date already in force, be it the built-in one or an earlier update.
  if (finalDate) finalDate_ = *finalDate;
}

double WorldCupAvailabilityManager::timeLeft() {
  // With 3600 seconds of personal window left and a final date two hours past, the result is 3600,
  // not -7200.
  return std::max(stateMachine_->availableRemainingTime(), finalDate_ - env_.currentTime());
}

std::string WorldCupAvailabilityManager::timeLeftAsPrettyString() {
  return WorldCupUtils::formatTimeAsPrettyString(timeLeft());
}

bool WorldCupAvailabilityManager::isAvailable() {
  // An environment without this callback counts as multiplayer not unlocked.
  const bool multiplayer = env_.multiplayerUnlocked && env_.multiplayerUnlocked();
  if (timeLeft() > 0 && multiplayer && !stateMachine_->locked()) {
    updateWorldTourActiveState(true);
    return true;
  }
  // Reached when the general conditions fail; the state machine alone may still open the event.
  const bool available = stateMachine_->available();
  updateWorldTourActiveState(available);
  return available;
}

void WorldCupAvailabilityManager::updateWorldTourActiveState(bool active) {
  // Only a change is recorded, so repeated queries during one opening count once. The stored flag
  // extends this across launches. Old users are never counted.
  if (active == wasWorldCupActive_ || stateMachine_->isOldUser()) return;
  platform::UserDefaults& defaults = env_.userDefaults();
  wasWorldCupActive_ = active;
  defaults.set(kWasActiveKey, platform::PlistValue(active));
  if (active) {
    ++worldCupsCount_;
    defaults.set(kWorldCupsCountKey, platform::PlistValue(static_cast<long long>(worldCupsCount_)));
  }
}

void WorldCupAvailabilityManager::addSubscriber(std::shared_ptr<WorldCupAvailabilitySubscriber> subscriber) {
  if (!subscriber) return;
  // The first subscriber starts the timer; removing the last one stops it.
  if (subscribers_.empty() && !timer_) {
    timer_ = platform::Timer::scheduled(1.0, true, [this](platform::Timer&) { updateAvailability(); }, env_.tickLoop());
  }
  // Identity is by pointer: adding the same object twice still gives one call per tick.
  const auto same = [&](const auto& s) { return s.get() == subscriber.get(); };
  if (std::none_of(subscribers_.begin(), subscribers_.end(), same)) subscribers_.push_back(std::move(subscriber));
}

void WorldCupAvailabilityManager::removeSubscriber(const WorldCupAvailabilitySubscriber* subscriber) {
  std::erase_if(subscribers_, [&](const auto& s) { return s.get() == subscriber; });
  if (subscribers_.empty() && timer_) {
    timer_->invalidate();
    timer_ = nullptr;
  }
}

void WorldCupAvailabilityManager::updateAvailability() {
  // A subscriber may leave during its tick: walk a copy, telling only those still in the list.
  const auto subscribers = subscribers_;
  // The copy also keeps a subscriber alive while its own call removes it. One added during the
  // tick waits for the next.
  for (const auto& s : subscribers) {
    if (std::find(subscribers_.begin(), subscribers_.end(), s) != subscribers_.end()) s->updateAvailability();
  }
}

bool WorldCupAvailabilityManager::shouldShowSecondChancePopup() {
  // The count is tested before `isAvailable` can raise it, so an earlier availability query must
  // already have recorded the second opening.
  return worldCupsCount_ == 2 && !seenSecondChancePopup_ && !stateMachine_->isOldUser() && isAvailable();
}

bool WorldCupAvailabilityManager::showSecondChancePopupOnViewController(platform::ui::ViewController& controller) {
  if (!shouldShowSecondChancePopup()) return false;
  // Set in memory at once so a second call cannot present another popup; the stored flag follows
  // only when presentation completes.
  seenSecondChancePopup_ = true;
  auto popup = std::make_shared<MultiPurposePopUpViewController>(kSecondChancePopup);
  // Undoes the presentation style set on the controller below. The controller is held by reference
  // and must outlive this callback.
  popup->failure = [&controller] { controller.setModalPresentationStyle(platform::ui::ModalPresentationStyle::FullScreen); };
  popup->setModalPresentationStyle(platform::ui::ModalPresentationStyle::OverCurrentContext);
  controller.setModalPresentationStyle(platform::ui::ModalPresentationStyle::CurrentContext);
  // The completion captures the defaults rather than `this`, so it does not need the manager to be
  // alive.
  platform::UserDefaults* defaults = &env_.userDefaults();
  controller.presentViewController(popup, false, [defaults] {
    defaults->set(kSeenSecondChanceKey, platform::PlistValue(true));
  });
  return true;
}

}  // namespace velkor
