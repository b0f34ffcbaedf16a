// Timing of named operations in memory, for diagnosis: per name, how often it was timed and its
// mean, longest, shortest and last duration. Starts and finishes only queue their work on one
// serial operation queue, so a caller never waits; the statistics are lost at the end of the run.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/foundation/Archivable.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/OperationQueue.hpp"

namespace velkor {

/// The statistics of one name (seconds; `max` and `min` are −1 until a duration counts).
class PerformanceUnit final : public platform::Archivable {
 public:
  PerformanceUnit() = default;
  PerformanceUnit(double average, int repetitions, double max, double min)
      : average_(average), max_(max), min_(min), numberOfRepetitions_(repetitions) {}

  /// Marks the start at `now` (wall seconds since 2001).
  void started(double now) { timeStarted = now; }
  /// Counts the time since the start, if one is in progress and the time is positive.
  void finished(double now);
  void adjustAverage(double duration);
  void adjustMax(double duration);
  void adjustMin(double duration);

  double timeStarted = 0;
  double lastStep() const { return lastStep_; }
  double max() const { return max_; }
  double min() const { return min_; }
  double average() const { return average_; }
  int numberOfRepetitions() const { return numberOfRepetitions_; }

  std::string archiveClassName() const override { return "PerformanceUnit"; }
  void encode(platform::KeyedArchiver& archiver) const override;
  bool decode(platform::KeyedUnarchiver& unarchiver) override;

 private:
  double lastStep_ = 0;
  double average_ = 0;
  double max_ = -1;
  double min_ = -1;
  int numberOfRepetitions_ = 0;
};

class PerformanceManager {
 public:
  explicit PerformanceManager(const platform::Clock& clock = platform::Clock::shared());
  /// The application's instance.
  static PerformanceManager& sharedPerformanceManager();

  void startMeasure(const std::string& name);
  /// A name never started is ignored. `onlyInDebug` changes nothing.
  void finishMeasure(const std::string& name, bool onlyInDebug = false);

  /// A copy of the statistics of `name` once the queued starts and finishes ran; none when unknown.
  std::optional<PerformanceUnit> unitFor(const std::string& name);

 private:
  const platform::Clock& clock_;
  std::mutex dictionaryLock_;
  std::map<std::string, std::shared_ptr<PerformanceUnit>> performanceDictionary_;
  platform::OperationQueue operationQueue_{"PerformanceManager", 1};
};

}  // namespace velkor
