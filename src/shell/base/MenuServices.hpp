// What the menus reach of the rest of the game: the progress records, the achievements, the A/B
// world lock, the shop's bought worlds and no-ads flag, analytics events, the race start and the
// race screen, the banners' ad-unit id.
// Each hook may be left empty; the menus then take the neutral answer (locks on, nothing bought,
// no race screen). Start-up fills the application's; tests hand their own to each screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class Records;
class AchievementsManager;
class RaceScreenTarget;
class GiftCardStorage;
class BikeFestAvailability;

struct MenuServices {
  std::function<Records*()> records;
  std::function<AchievementsManager*()> achievements;
  /// `ABTestManagerVelkor.shouldLockWorlds`.
  std::function<bool()> shouldLockWorlds;
  std::function<int(const std::string& test)> abTestGroup;
  /// The shop's bought flag of a purchasable world.
  std::function<bool(int world)> bought;
  /// `GameLogic.eventoFlurryE:` and `GameAnalytics.sendEvent:`.
  std::function<void(const std::string& event)> event;
  /// Starts a built-in level (`GameLogic.carregaFase:doMundo:`) or one from stored level data.
  std::function<void(int level, int world)> startRace;
  /// Makes the screen whose retry, menu and next the race screen calls.
  std::function<void(RaceScreenTarget* target)> setRaceTarget;
  /// Ends the race in progress (`GameLogic.termina`).
  std::function<void()> endRace;
  /// The shop screen to present; none until the shop's screen exists.
  std::function<platform::ui::ViewController::Ptr()> shopScreen;
  /// The race screen the level list presents (`AppDelegate.controladorJogo`).
  std::function<platform::ui::ViewController::Ptr()> raceScreen;
  /// Buys a product through the shop, naming the screen it is bought from; `answered` runs once
  /// the purchase completed or failed. None: the store is not available.
  std::function<void(const std::string& productId, const std::string& source, std::function<void()> answered)>
      buyProduct;
  /// Writes the save file.
  std::function<void()> saveRecords;
  /// `MultiplayerConfiguration.shouldUseMultiplayer`.
  std::function<bool()> shouldUseMultiplayer;
  bool paidEdition = false;
  /// `MultiplayerConfiguration.adMobId`: the banners' ad-unit id.
  std::function<std::string()> adMobId;
  /// The remote "gad_banners_refresh_rate" as the file gives it (seconds); none before it is wired.
  std::function<platform::PlistValue()> bannersRefreshRate;
  /// The shop's `comprouNoAds`.
  std::function<bool()> comprouNoAds;
  /// `AppDelegate.giftCardStorage`, none until its start barrier completes.
  std::function<GiftCardStorage*()> giftCardStorage;
  /// The shop's owned bike types.
  std::function<std::vector<int>()> ownedBikes;
  /// The pages of the game and of its maker on the social network that the shop's like buttons
  /// open; empty opens nothing.
  std::string gamePageLink;
  std::string makerPageLink;
  /// Opens a link in the system; none where the desktop opens nothing.
  std::function<void(const std::string& url)> openURL;
  /// `MultiplayerFlowManager.tryToStartMultiplayer:` (as a guest or not): 0 started, 2 the
  /// application is too old for multiplayer, anything else not started. None: never started.
  std::function<int(bool guest)> tryToStartMultiplayer;
  /// The multiplayer screens' navigation controller, presented once multiplayer has started.
  std::function<platform::ui::ViewController::Ptr()> multiplayerNavigationController;
  /// `FestUpdateManager.updateRequired`: the tournaments need a newer application.
  std::function<bool()> festUpdateRequired;
  /// `BikeFestAvailabilityFactory.createBikeFestAvailability`; none: the tournaments stay closed.
  std::function<std::shared_ptr<BikeFestAvailability>()> createBikeFestAvailability;
  /// The remote settings' tournaments texts: the override of the time left, and whether it shows.
  std::function<std::string()> overrideFestText;
  std::function<bool()> showFestTimeLeft;

  Records* recordsOrNull() const { return records ? records() : nullptr; }
  bool worldsLocked() const { return shouldLockWorlds ? shouldLockWorlds() : true; }
  bool isBought(int world) const { return bought ? bought(world) : false; }
  std::string currentAdMobId() const { return adMobId ? adMobId() : std::string(); }
  bool noAdsBought() const { return comprouNoAds ? comprouNoAds() : false; }
  GiftCardStorage* giftCards() const { return giftCardStorage ? giftCardStorage() : nullptr; }
  /// The store page of an application (`LinksManager.getStoreLinkForAppId:`).
  std::string storeLinkFor(const std::string& storeId) const;
  /// The rating page of the running edition, which the update prompt opens.
  std::string ratingLink() const;
  /// The paid edition's App Store id, whose store page the no-ads prompt offers.
  std::string paidEditionStoreId() const;
  void send(const std::string& name) const {
    if (event) event(name);
  }

  /// The application's (a stand-in in a program without the application).
  static MenuServices& shared();
};

}  // namespace velkor
