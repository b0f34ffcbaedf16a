// A race of a tool through the race façade over managers of its own, as the application runs
// one: the progress, best races, user levels, achievements and multiplayer flow of a data folder,
// the game's shared managers for the rest, and the end popups a game without screens answers
// (only the rating prompt counts as shown, and the notices that need no screen).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "raceflow/session/HeadlessRace.hpp"
#include "raceflow/session/RaceEndReport.hpp"

namespace velkor {

class HeadlessRaceFlow;
class MultiplayerFlowManager;
class RaceSession;

namespace toolrace {

class ToolRaceRun {
 public:
  /// Every write goes under `folder` (made when missing); the edition is the paid one when
  /// `paidEdition` is set.
  ToolRaceRun(const std::filesystem::path& folder, bool paidEdition);
  ~ToolRaceRun();
  ToolRaceRun(const ToolRaceRun&) = delete;
  ToolRaceRun& operator=(const ToolRaceRun&) = delete;

  /// The session to load a level in; it is the race façade's current one for the run's lifetime.
  RaceSession& session();
  /// The flow a multiplayer turn is handed to at its end.
  MultiplayerFlowManager& flow();
  /// The runner of the race, made at the first call: from then on its manual clock is the process
  /// clock, so what must see the real one (a login) goes before, and the level is loaded after.
  HeadlessRaceFlow& flowRunner();
  /// Equips `bikeType` in the run's shop, which then rides it in the next race loaded.
  void equipBike(int bikeType);
  /// Runs the loaded race on the scripted input (see HeadlessRaceFlow::run).
  std::vector<RaceEndReport> run(const std::vector<ScriptedInput>& inputs, std::int64_t maxFrames);
  /// How often the race saved the progress.
  int saveCount() const;
  /// The analytics events the race sent, in order.
  std::vector<std::string> sentAnalytics() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

/// The edition the game would run as: "VELKOR_GAME_MODE" set to "Pro" is the paid one.
bool paidEditionFromEnvironment();

}  // namespace toolrace
}  // namespace velkor
