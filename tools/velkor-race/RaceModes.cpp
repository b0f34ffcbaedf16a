#include "RaceModes.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "JsonOut.hpp"
#include "LevelSource.hpp"
#include "ToolInput.hpp"
#include "ToolRaceRun.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/foundation/Clock.hpp"
#include "raceflow/session/HeadlessRaceFlow.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/SpecialPackLoader.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "rankings/SinglePlayerRankings.hpp"
#include "shop/ShopViewController.hpp"
#include "userlevels/LevelData.hpp"
#include "userlevels/LevelImporter.hpp"

namespace velkor::racetool {

namespace {

using toolinput::UsageError;

// Longer than a Graph request may take.
constexpr double kFacebookWait = 60.0;

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string quotedList(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + quoted(items[i]);
  return out + "]";
}

}  // namespace

int runModeCommand(int argc, char** argv) {
  try {
    std::string mode, levelFile, inputFile, dataDir, ghostOut;
    int world = 0, level = 0;
    bool hasWorld = false, hasLevel = false;
    long long maxFrames = 20000;
    float opponentTime = -1;
    bool withRankings = false;
    std::optional<int> bike;
    for (int i = 2; i < argc; ++i) {
      const std::string a = argv[i];
      auto nextValue = [&]() -> std::string {
        if (i + 1 >= argc) throw UsageError("missing value for " + a);
        return argv[++i];
      };
      if (a == "--mode") mode = nextValue();
      else if (a == "--world") { world = toolinput::number<int>(a, nextValue()); hasWorld = true; }
      else if (a == "--level") { level = toolinput::number<int>(a, nextValue()); hasLevel = true; }
      else if (a == "--level-file") levelFile = nextValue();
      else if (a == "--input") inputFile = nextValue();
      else if (a == "--data") dataDir = nextValue();
      else if (a == "--max-frames") maxFrames = toolinput::numberAtLeast<long long>(a, nextValue(), 0);
      else if (a == "--opponent-time") opponentTime = toolinput::number<float>(a, nextValue());
      else if (a == "--ghost-out") ghostOut = nextValue();
      else if (a == "--rankings") withRankings = true;
      else if (a == "--bike") bike = toolinput::number<int>(a, nextValue());
      else throw UsageError("unknown option " + a);
    }
    if (!ghostOut.empty()) {
      if (mode != "multiplayer") throw UsageError("--ghost-out is for --mode multiplayer");
      toolinput::checkOutputFile(ghostOut, "--ghost-out");
    }
    if (bike) {
      if (mode == "multiplayer") throw UsageError("--bike is for the single-player modes");
      const auto& shopBikes = ShopViewController::bikeTypes();
      if (std::find(shopBikes.begin(), shopBikes.end(), *bike) == shopBikes.end()) {
        throw UsageError("--bike takes one of the shop's bike types, not " + std::to_string(*bike));
      }
    }
    if (withRankings) {
      if (mode == "multiplayer") throw UsageError("--rankings is for the single-player modes");
      if (dataDir.empty()) throw UsageError("--rankings needs --data DIR, whose services.conf names the hosts");
      std::filesystem::create_directories(dataDir);
      // The settings, the kept logins and the rankings' tables are found through the data root.
      setenv("VELKOR_HOME", dataDir.c_str(), 1);
    }
    const bool fromLevelFile = mode == "user-level";
    if (fromLevelFile ? levelFile.empty() : !(hasWorld && hasLevel)) {
      throw UsageError(fromLevelFile ? "--mode user-level needs --level-file F" : "this mode needs --world W --level L");
    }
    if (!fromLevelFile) {
      // The race façade starts any world and level it is given; one that is not there is refused here.
      RaceLevel check;
      std::string error;
      if (!loadLevel({true, world, level, {}}, &check, &error)) throw UsageError(error);
    }
    const std::vector<ScriptedInput> inputs =
        inputFile.empty() ? std::vector<ScriptedInput>{} : toolinput::readInputFile(inputFile);

    // Every write goes under the data folder: a fresh one unless named.
    std::filesystem::path folder = dataDir.empty() ? std::filesystem::temp_directory_path() /
                                                      ("velkor-race-" + std::to_string(::getpid()))
                                                : std::filesystem::path(dataDir);
    auto run = std::make_unique<toolrace::ToolRaceRun>(folder, toolrace::paidEditionFromEnvironment());
    RaceSession& session = run->session();
    MultiplayerFlowManager& flow = run->flow();

    // The rankings as the game makes them at start-up, told of the kept Facebook login before the
    // race (the flow runner's clock stands still between frames).
    std::optional<SinglePlayerRankings> rankings;
    std::size_t pendingAtStart = 0, pendingAfter = 0;
    std::optional<std::size_t> pendingWhileHeld;
    const double realNow = platform::Clock::shared().now();
    HeadlessRaceFlow& flowRunner = run->flowRunner();
    // From here on the flow's stopped clock is the process clock. With rankings it must tell the
    // real time before the login starts work in the background: the cloud's credentials, the rows'
    // network time and the dates the Facebook cache stores (a friend stored with the flow's
    // starting date reads as long expired in the next process, which then lists no friends).
    if (withRankings) flowRunner.clock()->setNow(realNow);
    if (withRankings) {
      rankings = SinglePlayerRankings::make(nullptr);
      rankings->reopenFacebookLogin(kFacebookWait);
      session.race().allBikesRanking = rankings->allBike;
      session.race().sameBikeRanking = rankings->sameBike;
      pendingAtStart = rankings->pendingCount();
    }
    // Counted by the frame observer, which runs as long as the flow runner: it outlives the block.
    long frame = 0;
    if (rankings) {
      // What still waits for the cloud while the race holds the rankings' queues: nothing may go
      // out before the race ends.
      flowRunner.setFrameObserver([&] {
        if (++frame % 30 != 0 || !rankings->allBike->queueSuspended()) return;
        const std::size_t pending = rankings->pendingCount();
        pendingWhileHeld = pendingWhileHeld ? std::min(*pendingWhileHeld, pending) : pending;
      });
    }
    if (bike) run->equipBike(*bike);
    if (mode == "single-player") {
      session.carregaFase(level, world);
    } else if (mode == "special-pack") {
      auto d = SpecialPackLoader::loadTrackForWorld(world, level);
      if (!d) throw UsageError("world " + std::to_string(world) + " has no special-pack level " + std::to_string(level));
      session.carregaFase(level, world, d);
    } else if (mode == "user-level") {
      const std::string bytes = toolinput::readFile(levelFile, "level file");
      const auto d = LevelImporter::levelFromData(
          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
      if (!d) throw UsageError("bad level file " + levelFile + ": " + d.error().describe());
      if (d.value()->levelId().empty()) d.value()->setLevelId(std::filesystem::path(levelFile).stem().string());
      session.carregaFaseCustom(d.value());
    } else if (mode == "multiplayer") {
      std::vector<MotoFantasma> frames(kMaxGhostFrames);
      const bool withOpponent = opponentTime != -1;
      session.carregaMultiplayerFase(level, world, withOpponent, frames.data(), opponentTime, "player",
                                      "opponent", 0, "", "", 0, 0, "", "");
    } else {
      throw UsageError("--mode takes single-player, special-pack, user-level or multiplayer");
    }
    const auto ends = run->run(inputs, maxFrames);
    if (rankings) {
      rankings->settle();
      pendingAfter = rankings->pendingCount();
    }
    if (!ghostOut.empty()) {
      // The turn's ghost as the flow was handed it, one frame a line, for velkor-online's game race.
      std::ofstream ghost(ghostOut);
      if (!flow.turnsFinished().empty()) {
        for (const MotoFantasma& f : flow.turnsFinished().back().frames) {
          ghost << f.position.x << " " << f.position.y << " " << f.angle << "\n";
        }
      }
      if (!ghost) throw UsageError("cannot write " + ghostOut);
    }

    std::ostringstream out;
    out << "{\"mode\": " << quoted(mode) << ", \"state\": " << session.race().gameState
        << ", \"race_time\": " << jsonNumber(session.race().raceTime) << ", \"save_file_writes\": " << run->saveCount()
        << ", \"ends\": [";
    for (std::size_t i = 0; i < ends.size(); ++i) {
      const RaceEndReport& f = ends[i];
      out << (i ? ", " : "") << "{\"end\": " << quoted(f.end) << ", \"stars\": " << f.stars;
      if (f.resultCode != -2) {
        out << ", \"result\": " << f.resultCode << ", \"best_time\": " << jsonNumber(f.bestTime)
            << ", \"text\": " << quoted(f.multiplayerClearedText);
      }
      if (f.coinReward >= 0) out << ", \"coin_reward\": " << f.coinReward;
      out << ", \"level_cleared\": " << quoted(f.levelCleard) << ", \"records_written\": " << quotedList(f.recordsWritten)
          << ", \"popups\": " << quotedList(f.popups) << ", \"analytics\": " << quotedList(f.analytics) << "}";
    }
    out << "], \"analytics_events\": " << quotedList(run->sentAnalytics());
    if (rankings) {
      out << ", \"rankings\": {\"player\": " << quoted(rankings->allBike->currentPlayerID())
          << ", \"facebook\": " << (rankings->allBike->facebookHashKey().empty() ? "false" : "true")
          << ", \"pending_at_start\": " << pendingAtStart << ", \"pending_while_held\": "
          << (pendingWhileHeld ? std::to_string(*pendingWhileHeld) : std::string("null"))
          << ", \"pending_after\": " << pendingAfter << "}";
      session.race().allBikesRanking.reset();
      session.race().sameBikeRanking.reset();
    }
    out << "}\n";
    rankings.reset();
    run.reset();
    std::cout << out.str();
    if (dataDir.empty()) std::filesystem::remove_all(folder);
    return 0;
  } catch (const UsageError& e) {
    std::cerr << "velkor-race: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace velkor::racetool
