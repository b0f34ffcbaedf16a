// Builds the tournaments' small dialogs from the player as it is at that moment, wraps each in
// the common frame with its fixed title and presents it over the hub. It follows the hub's
// catalogue: when the hub replaces it, later popups read the new one. Contents that are not built
// yet show their frame with its title and Close; each present operation makes its own content, so
// each can be given its screen alone.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fest/hub/FestCanvasFactory.hpp"
#include "fest/hub/FestOwnedControllerProtocol.hpp"
#include "fest/hub/FestRubyOfferViewController.hpp"
#include "fest/hub/SmallPopupViewController.hpp"

namespace velkor {

class AdsControllerRewardedVideo;
class FestBike;
class FestClient;
class FestControllerStack;
class FestResourcesFactory;
class TournamentRequirement;
class VelkorAnalytics;
class FestEvolutionRequirement;

/// Stands in for a popup content whose screen is not built yet; keeps what it was made with.
class FestPendingPopupContent : public platform::ui::ViewController, public FestOwnedControllerProtocol {
 public:
  explicit FestPendingPopupContent(std::map<std::string, long long> values = {}) : values_(std::move(values)) {}
  std::string className() const override { return "FestPendingPopupContent"; }
  void loadView() override;
  void clear() override { dropOwner(); }
  const std::map<std::string, long long>& values() const { return values_; }

 private:
  std::map<std::string, long long> values_;
};

class FestPopupFactory {
 public:
  FestPopupFactory(std::shared_ptr<FestResourcesFactory> factory, std::shared_ptr<FestClient> client,
                   FestControllerStack* stack, std::shared_ptr<VelkorAnalytics> analytics);
  ~FestPopupFactory();
  FestPopupFactory(const FestPopupFactory&) = delete;
  FestPopupFactory& operator=(const FestPopupFactory&) = delete;

  void presentAddGarageSlotsPopupWithDismissAction(std::function<void()> dismissAction);
  void presentGarageIsFullPopup();
  /// The gas the tank misses now (0 when full).
  void presentFillGasPopup();
  void presentFillGasPopup(long long missingGas);
  /// `level`: the level text on the bike's card (empty for a missing bike).
  void presentMissingBikePopup(const std::string& image, const std::string& name, const std::string& level,
                               int category, const std::string& starImage);
  void presentNotInLvUpPopup(const std::shared_ptr<FestBike>& bike, const std::string& image, const std::string& name,
                             const std::string& level, int category, const std::string& starImage);
  void presentBikeInTournamentPopup(const std::shared_ptr<FestBike>& bike, const std::string& image,
                                    const std::string& name, const std::string& level, int category,
                                    const std::string& starImage, const std::string& tourneyName, double endDate);
  void presentVariedBikeIssuesPopup(const std::vector<std::shared_ptr<FestEvolutionRequirement>>& requirements);
  void presentWarningBikesInTournaments(const std::vector<std::shared_ptr<FestEvolutionRequirement>>& requirements,
                                        std::function<void()> evolveAction, std::function<void()> cancelAction);
  void presentRequirementsNotMetPopup(const std::shared_ptr<TournamentRequirement>& requirement);
  /// The missing-rubies offer over `host` (none: the hub's topmost controller). `completion` runs
  /// once with the rubies bought (0 when none; at once when there is nothing to show it over).
  std::shared_ptr<FestRubyOfferViewController> presentRubyOffer(std::int64_t missingRubies,
                                                                FestRubyOfferViewController::Completion completion,
                                                                platform::ui::ViewController* host = nullptr);
  /// The store, edition and sounds the offers work with (the hub sets them).
  void setRubyOfferServices(FestRubyOfferServices services) { rubyOfferServices_ = std::move(services); }
  /// The rewarded videos FILL GAS offers; none: its video button stays off.
  void setRewardedVideo(AdsControllerRewardedVideo* videos) { rewardedVideo_ = videos; }
  /// The lowest rarity the special chest gives; none: the remote setting "chest_rarity".
  void setSpecialChestRarity(std::function<int()> rarity) { specialChestRarity_ = std::move(rarity); }

  /// The button sound the evolution states play (the hub hands in its own).
  void setButtonSound(std::function<void()> sound) { buttonSound_ = std::move(sound); }
  void playButtonSound() const {
    if (buttonSound_) buttonSound_();
  }
  /// The screen an alert goes over: the last one presented over the hub; none once cleared.
  platform::ui::ViewController* topmostController() const;

  /// Stops following the hub and drops the stack: a cleared factory presents nothing.
  void clear();

  const std::shared_ptr<FestResourcesFactory>& factory() const { return factory_; }
  FestControllerFactory& controllerFactory() { return controllerFactory_; }
  /// The frame last presented (tests and the tutorial reach it).
  const std::weak_ptr<SmallPopupViewController>& lastFrame() const { return lastFrame_; }

 private:
  /// Wraps `content` in a frame titled `title` and presents it over the hub without animation.
  std::shared_ptr<SmallPopupViewController> present(const std::string& title,
                                                    std::shared_ptr<platform::ui::ViewController> content,
                                                    std::function<void()> dismissAction = {},
                                                    bool bikeCollection = false);
  std::map<std::string, long long> slotCounts() const;
  /// The missing-rubies offer as the slot popups open it.
  std::function<void(platform::ui::ViewController&, std::int64_t, std::function<void(int)>)> rubyOfferPresenter();

  std::shared_ptr<FestResourcesFactory> factory_;
  std::shared_ptr<FestClient> client_;
  FestControllerStack* stack_;
  std::shared_ptr<VelkorAnalytics> analytics_;
  FestControllerFactory controllerFactory_;
  std::weak_ptr<SmallPopupViewController> lastFrame_;
  FestRubyOfferServices rubyOfferServices_;
  std::function<void()> buttonSound_;
  AdsControllerRewardedVideo* rewardedVideo_ = nullptr;
  std::function<int()> specialChestRarity_;
};

}  // namespace velkor
