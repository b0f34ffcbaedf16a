// A race started and ended through the race façade without screens, for the race runner and
// tests: drives the race session, as the race screen's frame tick does, on a manual clock,
// replays the scripted input from every level start, and keeps each race end's report.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "raceflow/session/HeadlessRace.hpp"
#include "raceflow/session/RaceEndReport.hpp"
#include "raceflow/session/RaceSession.hpp"

namespace velkor {

class HeadlessRaceFlow {
 public:
  /// Runs `session` (by default the race façade's current session) and installs a manual clock as
  /// the process clock for the flow's lifetime: the session's clock must read the process clock,
  /// as the application's does, since the popups of a race end wait on the main queue by it.
  HeadlessRaceFlow();
  explicit HeadlessRaceFlow(RaceSession& session);
  ~HeadlessRaceFlow();

  const std::shared_ptr<platform::ManualClock>& clock() const { return clock_; }

  /// Runs display frames of dt seconds after a race start until a race end leaves the race
  /// finished (state 5), `maxEnds` race ends have run, or `maxFrames` frames. The input's frame
  /// numbers count from the latest level start. Each frame pumps the main run loop, and a finish
  /// is followed by the frames its end popups wait for. Answers the reports of the ends that ran.
  std::vector<RaceEndReport> run(const std::vector<ScriptedInput>& inputs, std::int64_t maxFrames,
                                   double dt = 1.0 / 60.0, int maxEnds = 10);

  /// Display frames of dt seconds for `seconds`, each pumping the main run loop: what a race end
  /// scheduled on the main queue meanwhile (its popups) runs.
  void waitOnMainQueue(double seconds, double dt = 1.0 / 60.0);

  /// Called after each frame's step and rules (to watch a race frame by frame).
  void setFrameObserver(std::function<void()> observer) { observer_ = std::move(observer); }

  /// How long a finish leaves its end popups waiting on the main queue.
  static constexpr double kPopupWait = 0.4;

 private:
  RaceSession& session_;
  std::shared_ptr<platform::ManualClock> clock_;
  std::function<void()> observer_;
};

}  // namespace velkor
