// The end of a tournament's collect: ten closed chests, the player picks one and it opens in the
// prize scene with the prize already claimed; back here every other chest opens and the
// tournament's prize shows on as many of them as had one, at random places. An empty chest's
// extra chance claims again and brings the player back to the closed chests. The overall button
// (or coming back from the background) reports {"success": YES} to the listeners, who dismiss it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "fest/hub/FestCollectPrizeAnimationViewController.hpp"
#include "fest/hub/UIViewControllerWithResults.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"

namespace velkor {

class FestBike;
class FestResourcesFactory;
class FestRewardClaimer;
class ItemProtocol;
class TournamentDetails;

namespace platform {
class RandomSource;
}

class ChestChoiceViewController final : public UIViewControllerWithResults {
 public:
  static constexpr int kChests = 10;
  static constexpr int kFrames = 6;
  static constexpr double kChestsFade = 0.2, kOpening = 0.3, kPrizesDelay = 0.1, kOverallDelay = 0.4;
  static constexpr double kPrizeFade = 0.6, kPulse = 0.8;
  static constexpr const char* kDidBecomeActive = "UIApplicationDidBecomeActiveNotification";

  /// What the screen reaches of the hub.
  struct Services {
    std::function<void()> buttonSound;
    /// Handed to the prize scene.
    FestPrizeSceneServices prizeScene;
    /// Places the other prizes; none: the process-wide source.
    platform::RandomSource* random = nullptr;
  };

  /// `catalog` and `details` are not owned; `delegate` is told the results (it removes itself
  /// before it goes).
  ChestChoiceViewController(FestResourcesFactory* catalog, const std::shared_ptr<TournamentDetails>& details,
                            std::shared_ptr<ItemProtocol> presentItem, std::shared_ptr<FestBike> mergedBike,
                            std::int32_t prizesCount, std::shared_ptr<ItemProtocol> modelItem,
                            std::vector<float> probabilities, std::int32_t playerPosition,
                            UIViewControllerResultsProtocol* delegate, std::shared_ptr<FestRewardClaimer> claimer,
                            std::int32_t newRewardPrice, bool adForExtraReward);
  ChestChoiceViewController()
      : ChestChoiceViewController(nullptr, nullptr, nullptr, nullptr, 0, nullptr, {}, 0, nullptr, nullptr, 0, false) {}
  ~ChestChoiceViewController() override;

  std::string className() const override { return "ChestChoiceViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void setServices(Services services) { services_ = std::move(services); }

  void pressedChest(platform::ui::Button& chest);
  void overallPressed();
  void showChests(int tag);
  void showDreamPrizes(int tag);

  /// "%d of 10\nCHESTS HAVE A PRIZE."
  static std::string countText(std::int32_t prizesCount);
  /// The chest image of `frame` (0 closed … 5 open) for the model item.
  std::string chestImageName(int frame) const;
  /// What the other chests show: the model item, or the suit of bike type "1_R" without one.
  std::shared_ptr<ItemProtocol> dreamPrize() const;

  const std::shared_ptr<ItemProtocol>& presentItem() const { return presentItem_; }
  const std::shared_ptr<FestBike>& mergedBike() const { return mergedBike_; }
  std::int32_t newRewardPrice() const { return newRewardPrice_; }
  bool adForExtraReward() const { return adForExtraReward_; }
  /// The prize scene now on show, if any.
  const std::shared_ptr<FestCollectPrizeAnimationViewController>& prizeScene() const { return scene_; }
  /// The view that plays a chest's opening, once it began.
  const std::shared_ptr<platform::ui::ImageView>& chestOpening(int tag) const { return openings_.at(tag); }

  std::shared_ptr<platform::ui::Label> labelChestsCount, lblChooseChest, lblChestsHavePrize;
  std::array<std::shared_ptr<platform::ui::Button>, kChests> buttonsChest;
  std::array<std::shared_ptr<platform::ui::ImageView>, kChests> dreamPrizes;
  std::shared_ptr<platform::ui::Button> btnOverall;

 private:
  void setChestsEnabled(bool on);
  void extraChance(bool watchedVideo);
  void openChests();
  void pulse(platform::ui::ImageView& prize);
  void after(double seconds, std::function<void()> step);
  void stopObserving();

  FestResourcesFactory* resourcesFactory_;
  std::weak_ptr<TournamentDetails> tournamentDetails_;
  std::shared_ptr<ItemProtocol> presentItem_;
  std::shared_ptr<ItemProtocol> modelItem_;
  std::shared_ptr<FestBike> mergedBike_;
  std::int32_t prizesCount_;
  std::vector<float> probabilities_;
  std::int32_t playerPosition_;
  std::shared_ptr<FestRewardClaimer> claimer_;
  std::int32_t newRewardPrice_;
  bool adForExtraReward_;
  Services services_;

  std::shared_ptr<FestCollectPrizeAnimationViewController> scene_;
  std::array<std::shared_ptr<platform::ui::ImageView>, kChests> openings_;
  std::vector<std::shared_ptr<platform::Timer>> timers_;
  bool observing_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
