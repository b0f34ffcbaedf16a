// A race inside the application over progress of the test's own: a fresh shop, the four-inch
// phone's screen, and records, best races, user tracks and the multiplayer flow in a temporary
// folder. A fixture derives from it, so all of it is made before the fixture's race session, and
// points its race's services at it with `answerFrom`.
#pragma once

#include <filesystem>
#include <memory>

#include "common/Utils.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "progress/Records.hpp"
#include "shell/AppDelegate.hpp"
#include "shop/ShopViewController.hpp"
#include "support/ReplaceableRaceServices.hpp"
#include "support/TempDir.hpp"
#include "userlevels/MyTracksManager.hpp"

namespace velkor::test {

struct AppRaceProgress {
  AppRaceProgress() {
    std::filesystem::create_directories(dir / "Documents");
    AppDelegate::sharedInstance().controladorLoja() = ShopViewController();
    Utils::setScreenSize(568, 320);
    Records::Environment env;
    env.shop = &AppDelegate::sharedInstance().controladorLoja();
    records = std::make_unique<Records>(env);
    records->reset();
    records->setShouldAskRating(false);
  }

  /// The race's progress, best races, user tracks and multiplayer flow are this folder's.
  void answerFrom(ReplaceableRaceServices::Calls& s) {
    s.records = [this] { return records.get(); };
    s.bestRaces = [this]() -> BestRaceInformationManager& { return bests; };
    s.myTracks = [this]() -> MyTracksManager& { return tracks; };
    s.multiplayerFlow = [this]() -> MultiplayerFlowManager& { return flow; };
  }

  TempDir dir;
  BestRaceInformationManager bests{dir / "Documents"};
  MyTracksManager tracks{{dir / "Documents", dir / "Library/Caches"}, {[] { return 0.0; }, [] { return 3; }}};
  MultiplayerFlowManager flow;
  std::unique_ptr<Records> records;
};

}  // namespace velkor::test
