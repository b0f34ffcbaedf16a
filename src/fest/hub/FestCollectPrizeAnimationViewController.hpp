// The full-screen scene in which a chest opens and shows what it held: the chest flies in and
// shakes until tapped, opens with rays, particles and a flash, shows the prize off, then the won
// bike's card or the bike's part progress; an empty chest offers an extra chance paid by a video
// or with rubies. The callers keep the model up to date; the scene stages, sends the bike-won
// analytics and says when it closed. Every step is an animation or a run-loop timer, all of them
// dropped when the scene goes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdsControllerRewardedVideoProtocol.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class AdsControllerRewardedVideo;
class FestBike;
class FestResourcesFactory;
class FestScreens;
class FestStackHost;
class ItemProtocol;

namespace platform {
class RandomSource;
}

/// What the scene reaches of the hub.
struct FestPrizeSceneServices {
  /// Opens the missing-rubies offer over `host`; its completion gets the rubies bought. None: the
  /// offer counts as closed without buying.
  std::function<void(platform::ui::ViewController& host, std::int64_t missing, std::function<void(int)> completion)>
      rubyOffer;
  /// None: no video is ever available.
  AdsControllerRewardedVideo* rewardedVideo = nullptr;
  /// Draws the particles' flight; none: the process-wide source.
  platform::RandomSource* random = nullptr;
  /// Makes the part progress shown for a won part; none: no card for a part.
  FestScreens* screens = nullptr;

  /// The hub's offer, video, random source and screens.
  static FestPrizeSceneServices ofHub(FestStackHost* hub);
};

class FestCollectPrizeAnimationViewController final : public BaseViewController,
                                                      public AdsControllerRewardedVideoDelegate {
 public:
  using ReturnBlock = std::function<void(bool)>;
  using ExtraChanceHandler = std::function<void(bool watchedVideo)>;
  static constexpr int kParticles = 100;
  static constexpr double kIntroSeconds = 0.4, kShakeDelay = 0.5, kShakeSeconds = 0.6, kShakeEvery = 1.8;
  static constexpr double kOpenButtonRearm = 0.2, kCardStepDelay = 2.0, kCloseSeconds = 0.4;
  static constexpr const char* kPrizesUntilCollected = "prizes_until_collected";
  static constexpr const char* kBikesGot = "bikes_got";

  /// The short form (machine, tutorial).
  FestCollectPrizeAnimationViewController(double initialScale, FestResourcesFactory* catalog,
                                          platform::ui::Point initialPosition, std::shared_ptr<ItemProtocol> prize,
                                          std::shared_ptr<FestBike> mergedBike, ReturnBlock blockToReturn,
                                          std::int32_t extraChancePrice, ExtraChanceHandler extraChanceHandler,
                                          bool adForExtraReward);
  /// The long form (the tournament's chest choice): the model item picks the art of an empty
  /// chest; the chances of a prize by place are shown with the player's own place.
  FestCollectPrizeAnimationViewController(double initialScale, FestResourcesFactory* catalog,
                                          platform::ui::Point initialPosition, std::shared_ptr<ItemProtocol> prize,
                                          std::shared_ptr<ItemProtocol> modelPrize, std::shared_ptr<FestBike> mergedBike,
                                          std::optional<std::vector<double>> probabilities,
                                          std::int32_t playerPosition, ReturnBlock blockToReturn,
                                          std::int32_t extraChancePrice, ExtraChanceHandler extraChanceHandler,
                                          bool adForExtraReward);
  FestCollectPrizeAnimationViewController()
      : FestCollectPrizeAnimationViewController(1, nullptr, {}, nullptr, nullptr, {}, 0, {}, false) {}
  ~FestCollectPrizeAnimationViewController() override;

  std::string className() const override { return "FestCollectPrizeAnimationViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  void setServices(FestPrizeSceneServices services) { services_ = std::move(services); }
  void setExtraChanceHandler(ExtraChanceHandler handler);
  const ExtraChanceHandler& extraChanceHandler() const { return extraChanceHandler_; }
  void setExtraChancePrice(std::int32_t price) { extraChancePrice_ = price; }
  std::int32_t extraChancePrice() const { return extraChancePrice_; }
  void setAdForExtraReward(bool on) { adForExtraReward_ = on; }
  bool adForExtraReward() const { return adForExtraReward_; }

  /// Dismisses whatever the scene presents, until nothing is left, then runs `completion`.
  void closePopupsWithCompletion(std::function<void()> completion);
  void openBox();
  void extraChance();
  void watchedFullVideo() override;

  /// "%@ place: %d in 10" for a place (1-based) and its chance.
  static std::string chanceLine(std::int32_t place, double probability);
  /// The shake's offsets for a screen `width` points wide.
  static std::vector<double> shakeValues(double width);

  bool hasOpenedChest() const { return hasOpenedChest_; }
  bool isShowingOff() const { return showingOff_; }
  /// The card now on show (the earned bike's card or the part progress), if any.
  const platform::ui::ViewController::Ptr& card() const { return card_; }
  std::size_t particleCount() const;
  bool isClosing() const { return closing_; }

  // Outlets.
  std::shared_ptr<platform::ui::View> viewMainView, viewBackground, viewPrizeParticles, viewBackgroundShining1,
      viewWithExplanationNoPrize, viewPrizeFlash;
  std::shared_ptr<platform::ui::ImageView> imgWithChest, imageViewBackgroundShining1, imageViewBackgroundShining2,
      imageWithPrize, imgExtraChancePrice;
  std::shared_ptr<platform::ui::Label> labelWithRarity, lblExtraChancePrice, lblTryAgain;
  std::array<std::shared_ptr<platform::ui::Label>, 4> lblChances;
  std::shared_ptr<platform::ui::Button> btnExtraChance, openBoxButton;

 private:
  void setupChanceLines();
  void intro();
  void scheduleShake(double delay);
  void doAnimationShakeBox();
  void openBoxAnimation();
  void doAnimationParticles();
  void openBoxAnimationStep2();
  void close();
  void sendEventWonBike(const FestBike& bike);
  void showVideo();
  void payRubiesForExtraChance();
  std::shared_ptr<platform::ui::ViewController> bikeCardFor(const FestBike& bike, bool completed);
  std::string chestPrefix() const;
  std::shared_ptr<platform::Timer> after(double seconds, std::function<void()> step);
  void stopEverything();
  double uniform();

  double initialScale_;
  platform::ui::Point initialPosition_;
  FestResourcesFactory* factory_;
  std::shared_ptr<ItemProtocol> prize_;
  std::shared_ptr<ItemProtocol> model_;
  std::shared_ptr<FestBike> mergedBike_;
  std::optional<std::vector<double>> probabilities_;
  std::int32_t playerPosition_ = 0;
  ReturnBlock blockToReturn_;
  std::int32_t extraChancePrice_ = 0;
  ExtraChanceHandler extraChanceHandler_;
  bool adForExtraReward_ = false;
  FestPrizeSceneServices services_;

  bool hasOpenedChest_ = false;
  bool showingOff_ = false;
  bool closing_ = false;
  bool videoDelegate_ = false;
  platform::ui::ViewController::Ptr card_;
  std::vector<std::shared_ptr<platform::ui::ImageView>> particles_;
  std::shared_ptr<platform::Timer> shakeTimer_, rearmTimer_, cardStepTimer_;
  std::vector<std::shared_ptr<platform::Timer>> timers_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
