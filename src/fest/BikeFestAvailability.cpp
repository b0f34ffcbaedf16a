/*
 * Weighs an end date against a supplied clock and runs a repeating one-second timer from the first
 * subscriber until the last one leaves. Ticks and updateFinalDate both go through
 * updateAvailability, which notifies without passing any values. Subscribers are held as raw
 * pointers, so each must remove itself before it is destroyed.
 */
#include "fest/BikeFestAvailability.hpp"

#include <algorithm>

#include "common/NSDateMissingFunctions.hpp"
#include "common/Utils.hpp"

namespace velkor {

BikeFestAvailability::BikeFestAvailability(Collaborators collaborators) : c_(std::move(collaborators)) {
  if (!c_.loop) c_.loop = &platform::RunLoop::main();
}

double BikeFestAvailability::defaultEndDate() { return NSDateMissingFunctions::dateWithYear(2014, 11, 30, 23, 59); }

void BikeFestAvailability::updateFinalDate(std::optional<double> secondsSinceReferenceDate) {
  if (secondsSinceReferenceDate) endDate_ = *secondsSinceReferenceDate;
  updateAvailability();
}

void BikeFestAvailability::updateAvailability() {
  // A subscriber may leave while it is told.
  const auto told = subscribers_;
  for (auto* s : told) {
    // Looks in the live list, as an earlier subscriber may have removed this one. One added during
    // the round waits for the next.
    if (std::find(subscribers_.begin(), subscribers_.end(), s) != subscribers_.end()) s->updateAvailability();
  }
}

BikeFestAvailability::~BikeFestAvailability() {
  // The timer's callback holds this object's address and must not run after it is gone.
  if (timer_) timer_->invalidate();
}

// Without a clock, now is 0, so the whole end date counts as time left.
double BikeFestAvailability::timeLeft() const { return endDate_ - (c_.now ? c_.now() : 0.0); }

bool BikeFestAvailability::isAvailable() const {
  // The exact end moment already counts as closed, and so does a missing multiplayer check.
  return timeLeft() > 0 && c_.multiplayerUnlocked && c_.multiplayerUnlocked();
}

bool BikeFestAvailability::isLocked() const { return !(c_.festUnlocked && c_.festUnlocked()); }

std::string BikeFestAvailability::timeLeftAsPrettyString() const { return Utils::formatTimeAsPrettyString(timeLeft()); }

void BikeFestAvailability::addSubscriber(BikeFestAvailabilitySubscriber* subscriber) {
  if (!subscriber || std::find(subscribers_.begin(), subscribers_.end(), subscriber) != subscribers_.end()) return;
  subscribers_.push_back(subscriber);
  if (timer_) return;
  timer_ = c_.loop->scheduleTimer(1.0, true, [this](platform::Timer&) { updateAvailability(); });
}

void BikeFestAvailability::removeSubscriber(BikeFestAvailabilitySubscriber* subscriber) {
  std::erase(subscribers_, subscriber);
  if (subscribers_.empty() && timer_) {
    timer_->invalidate();
    // Cleared so that the next addSubscriber schedules a new timer.
    timer_.reset();
  }
}

}  // namespace velkor
