/*
 * Keeps running duration statistics per name. A start stamps the name's unit and a finish turns
 * that stamp into a duration and folds it into the mean and extremes. Both run as queued
 * operations, one at a time and in the order of the calls, which is what pairs a finish with its
 * start. A lookup drains the queue first and then copies the unit.
 */
#include "multiplayer/data/PerformanceManager.hpp"

#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/KeyedUnarchiver.hpp"

namespace velkor {

void PerformanceUnit::finished(double now) {
  // A start time of 0 means that nothing is running, so a second finish in a row counts nothing.
  if (timeStarted > 1.0) {
    const double duration = now - timeStarted;
    // Wall time can be set back between start and finish; such a duration is dropped, but the
    // start is still cleared below.
    if (duration > 0) {
      lastStep_ = duration;
      adjustAverage(duration);
      adjustMax(duration);
      adjustMin(duration);
    }
  }
  timeStarted = 0;
}

void PerformanceUnit::adjustAverage(double duration) {
  const auto n = static_cast<float>(numberOfRepetitions_);
  const auto next = static_cast<float>(numberOfRepetitions_ + 1);
  // Running mean without a stored sum: a mean of 2 over 3 runs and a new 6 give 6/4 + 2 * 3/4 = 3.
  // It needs the count from before this duration, so the increment comes last.
  average_ = duration / next + average_ * (n / next);
  ++numberOfRepetitions_;
}

void PerformanceUnit::adjustMax(double duration) {
  // Zero or less means no duration yet, so the first one is taken whatever its size.
  if (max_ <= 0 || max_ < duration) max_ = duration;
}

void PerformanceUnit::adjustMin(double duration) {
  if (min_ <= 0 || min_ > duration) min_ = duration;
}

void PerformanceUnit::encode(platform::KeyedArchiver& archiver) const {
  archiver.encode("timeStarted", timeStarted);
  archiver.encode("lastStep", lastStep_);
  archiver.encode("average", average_);
  archiver.encode("numberOfRepetitions", static_cast<std::int64_t>(numberOfRepetitions_));
  archiver.encode("max", max_);
  archiver.encode("min", min_);
}

bool PerformanceUnit::decode(platform::KeyedUnarchiver& unarchiver) {
  timeStarted = unarchiver.decodeDouble("timeStarted");
  lastStep_ = unarchiver.decodeDouble("lastStep");
  average_ = unarchiver.decodeDouble("average");
  numberOfRepetitions_ = static_cast<int>(unarchiver.decodeInt("numberOfRepetitions"));
  max_ = unarchiver.decodeDouble("max");
  min_ = unarchiver.decodeDouble("min");
  return true;
}

PerformanceManager::PerformanceManager(const platform::Clock& clock) : clock_(clock) {}

PerformanceManager& PerformanceManager::sharedPerformanceManager() {
  static auto* manager = new PerformanceManager();
  return *manager;
}

void PerformanceManager::startMeasure(const std::string& name) {
  // The moment is read when the operation runs, so a duration includes its wait in the queue.
  operationQueue_.addOperation([this, name] {
    std::shared_ptr<PerformanceUnit> unit;
    {
      std::lock_guard lock(dictionaryLock_);
      auto& slot = performanceDictionary_[name];
      if (!slot) slot = std::make_shared<PerformanceUnit>(0.0, 0, -1.0, -1.0);
      unit = slot;
    }
    unit->started(clock_.now());
  });
}

void PerformanceManager::finishMeasure(const std::string& name, bool) {
  operationQueue_.addOperation([this, name] {
    std::lock_guard lock(dictionaryLock_);
    const auto it = performanceDictionary_.find(name);
    // Looked up with `find`, because `operator[]` would add an empty slot for a name that was
    // never started.
    if (it != performanceDictionary_.end()) it->second->finished(clock_.now());
  });
}

std::optional<PerformanceUnit> PerformanceManager::unitFor(const std::string& name) {
  // Must come before the lock: the queued operations take `dictionaryLock_` themselves, so waiting
  // while holding it would never end.
  operationQueue_.waitUntilAllOperationsAreFinished();
  std::lock_guard lock(dictionaryLock_);
  const auto it = performanceDictionary_.find(name);
  if (it == performanceDictionary_.end()) return std::nullopt;
  return *it->second;
}

}  // namespace velkor
