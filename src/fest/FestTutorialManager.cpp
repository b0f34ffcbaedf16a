/*
 * Keeps a step counter in memory and writes it to the user defaults after each change, so a
 * restart resumes at the same step. Construction loads the stored counter; advancing, bypassing
 * and resetting change it and then save. Only advancing reaches the observers and analytics, in
 * that order and before the save. Observers are raw pointers in a list without duplicates.
 */
#include "fest/FestTutorialManager.hpp"

#include <algorithm>
#include <limits>

#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace velkor {

FestTutorialManager::FestTutorialManager(VelkorAnalytics* analytics, platform::UserDefaults* defaults)
    : analytics_(analytics), defaults_(defaults) {
  load();
}

platform::UserDefaults& FestTutorialManager::defaults() const {
  return defaults_ ? *defaults_ : platform::UserDefaults::standard();
}

void FestTutorialManager::increaseStep() {
  // From 5 the counter goes to 6, past kLastStep, and becomes 101. A call when already finished
  // goes from 101 to 102 and back to 101, and still reports and saves.
  tutorialStep_ += 1;
  if (tutorialStep_ <= kLastStep) {
    // Observers may remove themselves while told.
    const std::vector<FestTutorialObserver*> observers = observers_;
    // The copy keeps this loop valid when a callback changes observers_. The search in the live
    // list skips an observer that an earlier callback removed, whose pointer may no longer be
    // valid; one added meanwhile is first told at the next step.
    for (FestTutorialObserver* o : observers) {
      if (std::find(observers_.begin(), observers_.end(), o) != observers_.end()) o->onTutorialStepIncreased();
    }
  } else {
    tutorialStep_ = kFinished;
  }
  if (analytics_) analytics_->festTutorialStep(static_cast<int>(tutorialStep_));
  save();
}

void FestTutorialManager::bypassTutorial() {
  tutorialStep_ = kFinished;
  save();
}

void FestTutorialManager::reset() {
  tutorialStep_ = 0;
  save();
}

void FestTutorialManager::addObserver(FestTutorialObserver* observer) {
  if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
    observers_.push_back(observer);
  }
}

void FestTutorialManager::removeObserver(FestTutorialObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void FestTutorialManager::load() {
  const platform::PlistValue stored = defaults().object(kDefaultsKey);
  // Nothing stored, or a value no step could be: the tutorial is not shown.
  if (!stored.is(platform::PlistValue::Type::Integer)) {
    tutorialStep_ = kFinished;
    return;
  }
  const long long step = stored.intValue();
  // The range is checked on the 64-bit value because the cast would wrap: 4294967297 would become
  // step 1.
  tutorialStep_ = step < 0 || step > std::numeric_limits<std::uint32_t>::max() ? kFinished
                                                                               : static_cast<std::uint32_t>(step);
}

void FestTutorialManager::save() {
  defaults().set(kDefaultsKey, platform::PlistValue(static_cast<long long>(tutorialStep_)));
  // A failed write keeps the step for this run; the next step writes it again.
  (void)defaults().synchronize();
}

}  // namespace velkor
