// The application's race services with any call replaceable: each of `calls` starts as the
// application's answer, and a test assigns the few it provides itself.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "raceflow/session/RaceFlowServices.hpp"
#include "shell/AppRaceSession.hpp"

namespace velkor::test {

// Each override does nothing but call the function of the same name in `calls`, looked up at the
// moment of the call, so a replacement counts from the next call on. For example, after
// `calls.percentile = [] { return 40; }` percentile() gives 40, while randomNumber() still goes to
// the application's services. Those services know nothing of `calls`: whatever they call on
// themselves while answering is not redirected to a replacement.
class ReplaceableRaceServices final : public RaceProgressFiles,
                                      public RaceModeManagers,
                                      public RaceRewards,
                                      public RaceEndPopups,
                                      public RaceChance,
                                      public RaceMainQueue {
 public:
  // The signatures match the overrides one for one. No entry may be left empty: calling an empty
  // std::function throws std::bad_function_call.
  struct Calls {
    std::function<Records*()> records;
    // Where a reference is returned, a replacement lambda has to spell out its return type, and
    // the object it refers to must outlive the caller's use of it.
    std::function<BestRaceInformationManager&()> bestRaces;
    std::function<platform::UserDefaults&()> defaults;
    std::function<void()> saveRecords;
    std::function<MyTracksManager&()> myTracks;
    std::function<MultiplayerFlowManager&()> multiplayerFlow;
    std::function<MultiplayerConfiguration&()> multiplayerConfiguration;
    std::function<std::string()> currentGameId;
    std::function<bool()> shouldUseMultiplayer;
    std::function<WorldCupAvailabilityManager*()> worldCupManager;
    // Ownership passes to the caller with every call, so a replacement has to make a wallet each
    // time and cannot keep handing out one that it holds.
    std::function<std::unique_ptr<SoftWallet>()> coinWallet;
    std::function<bool(int level, int world)> produceGiftCard;
    std::function<EasterEggsManager&()> easterEggs;
    std::function<int()> percentageToShowEggOnMultiplayer;
    std::function<bool(const std::string& popup)> showPopup;
    std::function<bool(int level, int world)> showBonusRound;
    std::function<void(int world)> setWorldUnlockAnimation;
    std::function<int()> percentile;
    std::function<unsigned()> randomNumber;
    std::function<int(const std::string& test)> abTestGroup;
    // The block belongs to the replacement once passed, so a test can store it and run it when it
    // chooses instead of waiting out the seconds.
    std::function<void(double seconds, std::function<void()> block)> runLater;
  };

  explicit ReplaceableRaceServices(AppDelegate& app) : app_(app) {
    // The lambdas capture this reference by reference, which binds them to the member app_ and not
    // to the local name, so they stay valid after the constructor returns.
    AppRaceServices& a = app_;
    calls.records = [&a] { return a.records(); };
    // Without the written return type the lambda would return by value, and a temporary cannot
    // bind to the non-const reference that the function type promises.
    calls.bestRaces = [&a]() -> BestRaceInformationManager& { return a.bestRaces(); };
    calls.defaults = [&a]() -> platform::UserDefaults& { return a.defaults(); };
    calls.saveRecords = [&a] { a.saveRecords(); };
    calls.myTracks = [&a]() -> MyTracksManager& { return a.myTracks(); };
    calls.multiplayerFlow = [&a]() -> MultiplayerFlowManager& { return a.multiplayerFlow(); };
    calls.multiplayerConfiguration = [&a]() -> MultiplayerConfiguration& { return a.multiplayerConfiguration(); };
    calls.currentGameId = [&a] { return a.currentGameId(); };
    calls.shouldUseMultiplayer = [&a] { return a.shouldUseMultiplayer(); };
    calls.worldCupManager = [&a] { return a.worldCupManager(); };
    calls.coinWallet = [&a] { return a.coinWallet(); };
    calls.produceGiftCard = [&a](int level, int world) { return a.produceGiftCard(level, world); };
    calls.easterEggs = [&a]() -> EasterEggsManager& { return a.easterEggs(); };
    calls.percentageToShowEggOnMultiplayer = [&a] { return a.percentageToShowEggOnMultiplayer(); };
    calls.showPopup = [&a](const std::string& popup) { return a.showPopup(popup); };
    calls.showBonusRound = [&a](int level, int world) { return a.showBonusRound(level, world); };
    calls.setWorldUnlockAnimation = [&a](int world) { a.setWorldUnlockAnimation(world); };
    calls.percentile = [&a] { return a.percentile(); };
    calls.randomNumber = [&a] { return a.randomNumber(); };
    calls.abTestGroup = [&a](const std::string& test) { return a.abTestGroup(test); };
    calls.runLater = [&a](double seconds, std::function<void()> block) { a.runLater(seconds, std::move(block)); };
  }
  // A copy would carry over lambdas still bound to the source object's app_, and would call into
  // it after the source was gone. Deleting the copy also leaves the class without a move.
  ReplaceableRaceServices(const ReplaceableRaceServices&) = delete;
  ReplaceableRaceServices& operator=(const ReplaceableRaceServices&) = delete;

  /// The six interfaces, for a session.
  RaceFlowServices services() { return RaceFlowServices::of(*this); }

  Records* records() override { return calls.records(); }
  BestRaceInformationManager& bestRaces() override { return calls.bestRaces(); }
  platform::UserDefaults& defaults() override { return calls.defaults(); }
  void saveRecords() override { calls.saveRecords(); }
  MyTracksManager& myTracks() override { return calls.myTracks(); }
  MultiplayerFlowManager& multiplayerFlow() override { return calls.multiplayerFlow(); }
  MultiplayerConfiguration& multiplayerConfiguration() override { return calls.multiplayerConfiguration(); }
  std::string currentGameId() override { return calls.currentGameId(); }
  bool shouldUseMultiplayer() override { return calls.shouldUseMultiplayer(); }
  WorldCupAvailabilityManager* worldCupManager() override { return calls.worldCupManager(); }
  std::unique_ptr<SoftWallet> coinWallet() override { return calls.coinWallet(); }
  bool produceGiftCard(int level, int world) override { return calls.produceGiftCard(level, world); }
  EasterEggsManager& easterEggs() override { return calls.easterEggs(); }
  int percentageToShowEggOnMultiplayer() override { return calls.percentageToShowEggOnMultiplayer(); }
  bool showPopup(const std::string& popup) override { return calls.showPopup(popup); }
  bool showBonusRound(int level, int world) override { return calls.showBonusRound(level, world); }
  void setWorldUnlockAnimation(int world) override { calls.setWorldUnlockAnimation(world); }
  int percentile() override { return calls.percentile(); }
  unsigned randomNumber() override { return calls.randomNumber(); }
  int abTestGroup(const std::string& test) override { return calls.abTestGroup(test); }
  // The block arrives by value and is moved on, here and in the default lambda, which spares
  // copying its captures.
  void runLater(double seconds, std::function<void()> block) override { calls.runLater(seconds, std::move(block)); }

  // The constructor fills in every entry, so a test assigns its own afterwards and needs to set
  // only those it cares about.
  Calls calls;

 private:
  // Declared after `calls`, so it is destroyed first. That is harmless because the remaining
  // lambdas are then only destroyed, not called.
  AppRaceServices app_;
};

}  // namespace velkor::test
