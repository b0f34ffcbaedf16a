// The managers the application owns for as long as it runs and that the rest of the game reaches
// through their class accessors or through what the application hands down.
#pragma once

#include "config/ABTestManagerVelkor.hpp"
#include "config/GameAnalytics.hpp"
#include "config/RemoteConfig.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerLocalDB.hpp"
#include "multiplayer/flow/ChooseLoginTypeViewController.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "raceflow/session/OneTimeStartFinishLevelEventManager.hpp"
#include "raceflow/session/SimpleAudioController.hpp"
#include "common/ApplicationInstance.hpp"
#include "shop/FRPromoManager.hpp"
#include "social/DVXFacebookCache.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"
#include "social/GiftManager.hpp"
#include "social/GiftMediator.hpp"
#include "social/OrbFacebookDialogManager.hpp"
#include "social/OrbFacebookManager.hpp"
#include "userlevels/EasterEggsManager.hpp"
#include "userlevels/MyTracksManager.hpp"

namespace velkor {

// Each is made on first use. The analytics and remote settings come first: the managers after
// them may hold on to them until they go.
struct AppManagers {
  ApplicationInstance<GameAnalytics>::Owned analytics;
  ApplicationInstance<RemoteConfig>::Owned remoteConfig;
  ApplicationInstance<ABTestManagerVelkor>::Owned abTests;
  // Before the work-queue registry, which holds the cache's lock during races: it goes after it.
  ApplicationInstance<DVXFacebookCache>::Owned facebookCache;
  ApplicationInstance<DVXFacebookSession>::Owned facebookSession;
  ApplicationInstance<DVXFacebookSessionWithCache>::Owned facebookSessionWithCache;
  ApplicationInstance<GameThreadManager>::Owned threads;
  ApplicationInstance<SimpleAudioController>::Owned audio;
  ApplicationInstance<OrbFacebookManager>::Owned facebook;
  ApplicationInstance<OrbFacebookDialogManager>::Owned facebookDialogs;
  ApplicationInstance<GiftManager::Instance>::Owned giftManager;
  ApplicationInstance<GiftMediator>::Owned gifts;
  ApplicationInstance<FRPromoManager>::Owned promotions;
  ApplicationInstance<MultiplayerConfiguration>::Owned multiplayerConfiguration;
  ApplicationInstance<MultiplayerLocalDB>::Owned multiplayerDatabase;
  ApplicationInstance<GameLevelManager>::Owned gameLevels;
  ApplicationInstance<MultiplayerFlowManager>::Owned multiplayerFlow;
  ApplicationInstance<ChooseLoginTypeViewController>::Owned chooseLogin;
  ApplicationInstance<MyTracksManager>::Owned myTracks;
  ApplicationInstance<EasterEggsManager>::Owned easterEggs;
  ApplicationInstance<OneTimeStartFinishLevelEventManager>::Owned oneTimeLevelEvents;
};

}  // namespace velkor
