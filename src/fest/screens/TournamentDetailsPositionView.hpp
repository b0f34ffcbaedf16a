// The results page of the tournament details: how many of ten prize chests the player's place
// earns, a bar of the player's prize probability with a marker over the last chest each place
// reaches, the player's place, the standings with XP, and once the tournament ended the collect
// button, which claims the prize (the level-up first when the claim raised the level) and opens the
// chest choice.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fest/hub/UIViewControllerWithResults.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"

namespace velkor {

class ChestChoiceViewController;
class FestBike;
class FestClient;
class FestControllerStack;
class FestResourcesFactory;
class FestRewardClaimer;
class ItemProtocol;
class RankingTableViewController;
class TournamentDescription;
class TournamentDetails;
class VelkorAnalytics;

/// The marker of one place over the chest row: a badge and the place as text.
class TournamentDetailsPositionIconView final : public platform::ui::View, public platform::ui::InterfaceOwner {
 public:
  static constexpr const char* kInterfaceName = "TournamentDetailsPositionIconView";
  static std::shared_ptr<TournamentDetailsPositionIconView> make();
  std::string className() const override { return kInterfaceName; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  /// `index`: the standing's 0-based index.
  void setupWithPosition(std::int32_t index);
  static std::string badgeName(std::int32_t index);
  static std::string text(std::int32_t index);

  std::shared_ptr<platform::ui::ImageView> imgPosition;
  std::shared_ptr<platform::ui::Label> lblPosition;
};

class TournamentDetailsPositionView final : public platform::ui::View,
                                            public platform::ui::InterfaceOwner,
                                            public UIViewControllerResultsProtocol {
 public:
  static constexpr int kChests = 10;
  static constexpr float kMinimumProbability = 0.001f;
  static constexpr const char* kInterfaceName = "TournamentDetailsPositionView";
  static constexpr const char* kWinTournamentsAchievement = "kAchivWin15Tourneys";

  /// Where the page reaches the hub and the rest of the game.
  struct Services {
    std::function<void()> buttonSound;
    std::function<bool()> isFestOpen;
    /// Shows the level-up of `level` over the hub; `done` runs once it was dismissed.
    std::function<void(std::int32_t level, std::function<void()> done)> showLevelUp;
  };

  TournamentDetailsPositionView();
  ~TournamentDetailsPositionView() override;
  std::string className() const override { return kInterfaceName; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void loadContents();
  void setServices(Services services) { services_ = std::move(services); }

  void setupWithTournamentDetails(std::shared_ptr<TournamentDetails> details,
                                  std::shared_ptr<TournamentDescription> description, FestResourcesFactory* factory,
                                  FestControllerStack* controllerStack, FestClient* client,
                                  std::shared_ptr<VelkorAnalytics> analytics,
                                  std::shared_ptr<FestRewardClaimer> rewardClaimer);
  void updateTournamentDetails(std::shared_ptr<TournamentDetails> details);
  void updateOutlets();
  void showRanking();
  void hideRanking();
  void showActivity();
  void hideActivity();
  void openChest();
  void dismissedController(UIViewControllerWithResults& controller, const std::any& results) override;

  void setupProbabilitiesWithPosition(std::int32_t position, const std::vector<float>& probabilities);
  float probabilityForCurrentPosition() const;
  /// The probability index of a place: p − 1 from place 2, else 0, at most the last index.
  static std::size_t probabilityIndex(std::int64_t position, std::size_t count);
  /// Chests earned by a probability (single precision, as the bar is drawn).
  static int chestCount(float probability);
  /// The chest slot (0 = `imgChest10`) a marker of that probability stands over.
  static int markerSlot(float probability);
  /// The chest of slot k (0 = `imgChest10`).
  const std::shared_ptr<platform::ui::ImageView>& chestAtSlot(int slot) const;

  std::int64_t playerPosition() const;
  int numberOfChests() const { return numberOfChests_; }
  const std::vector<float>& probabilities() const { return probabilities_; }
  const std::shared_ptr<ItemProtocol>& presentItem() const { return presentItem_; }
  const std::shared_ptr<RankingTableViewController>& controllerRanking() const { return controllerRanking_; }
  const std::shared_ptr<FestRewardClaimer>& rewardClaimer() const { return rewardClaimer_; }
  /// The chest choice opened by the last collect, while it is up.
  std::shared_ptr<ChestChoiceViewController> chestChoice() const { return chestChoice_.lock(); }

  std::shared_ptr<platform::ui::Label> lblYouAreInText, lblCurrentPosition, lblNumberOfChests;
  std::array<std::shared_ptr<platform::ui::ImageView>, kChests> imgChest;  // imgChest1 … imgChest10
  std::shared_ptr<platform::ui::ImageView> imgProgressBarReference, imgProgressBar, imgProgressBarBG;
  std::shared_ptr<platform::ui::Button> btnCollectPrize;
  std::shared_ptr<platform::ui::View> viewRanking;
  std::shared_ptr<platform::ui::ActivityIndicatorView> viewActivityIndicator;

 private:
  void claimReward();
  void showChestChoice();
  bool inWindowWithFestOpen() const;
  void countWinAchievement();

  std::shared_ptr<TournamentDetails> tournamentDetails_;
  std::shared_ptr<TournamentDescription> tournamentDescription_;
  FestResourcesFactory* resourcesFactory_ = nullptr;
  FestControllerStack* controllerStack_ = nullptr;
  FestClient* client_ = nullptr;
  std::shared_ptr<FestRewardClaimer> rewardClaimer_;
  std::shared_ptr<VelkorAnalytics> analytics_;
  std::shared_ptr<RankingTableViewController> controllerRanking_;
  std::vector<float> probabilities_;
  int numberOfChests_ = 0;
  std::shared_ptr<ItemProtocol> presentItem_;
  std::shared_ptr<FestBike> mergedBike_;
  std::int32_t newRewardPrice_ = 0;
  bool adForExtraReward_ = false;
  std::weak_ptr<ChestChoiceViewController> chestChoice_;
  Services services_;
  bool loaded_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
