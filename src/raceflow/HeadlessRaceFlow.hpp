// A race started and ended through the race façade without screens, for the race runner and
// tests: runs the physics frames on a manual clock together with what the scene drawing does
// for the race besides drawing (the ghost recording, the time limit, the end of a replay and of
// a crash), replays the scripted input from every level start, and keeps each race end's report.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "raceflow/HeadlessRace.hpp"
#include "raceflow/RaceEndReport.hpp"

namespace velkor {

class HeadlessRaceFlow {
 public:
  /// Installs a manual clock as the process clock for the flow's lifetime.
  HeadlessRaceFlow();
  ~HeadlessRaceFlow();

  const std::shared_ptr<platform::ManualClock>& clock() const { return clock_; }

  /// Runs display frames of dt seconds after a race start until a race end leaves the race
  /// finished (state 5), `maxEnds` race ends have run, or `maxFrames` frames. The input's frame
  /// numbers count from the latest level start. Each frame pumps the main run loop, and a finish
  /// is followed by the frames its end popups wait for. Answers the reports of the ends that ran.
  std::vector<RaceEndReport> corre(const std::vector<EntradaRoteiro>& entradas, std::int64_t maxFrames,
                                   double dt = 1.0 / 60.0, int maxEnds = 10);

  /// Display frames of dt seconds for `seconds`, each pumping the main run loop: what a race end
  /// scheduled on the main queue meanwhile (its popups) runs.
  void esperaNaFilaPrincipal(double seconds, double dt = 1.0 / 60.0);

  /// How long a finish leaves its end popups waiting on the main queue.
  static constexpr double kEsperaDosPopups = 0.4;

 private:
  void passoDeDesenho();
  std::shared_ptr<platform::ManualClock> clock_;
};

}  // namespace velkor
