// Two popup contents that say why a tournament cannot be entered yet and offer a way out:
// "FILL GAS" (the gas missing, the time to the next gas point, and a refill with rubies, a rewarded
// video or waiting) and "REQUIREMENTS" (the entry rule no bike of the player meets, and the way to
// the special chest or to the tournaments).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "fest/hub/FestOwnedControllerProtocol.hpp"
#include "fest/hub/FestStaminaFiller.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class AdsControllerRewardedVideo;
class FestClient;
class FestControllerStack;
class FestResourcesFactory;
class TournamentRequirement;

class FestFillGasPopupViewController : public BaseViewController, public FestOwnedControllerProtocol {
 public:
  /// `staminaFiller` (the hub) is retained; `client` and `videos` are not.
  FestFillGasPopupViewController(std::optional<double> nextDate, std::int64_t missing,
                                 std::shared_ptr<FestStaminaFiller> staminaFiller, FestClient* client,
                                 AdsControllerRewardedVideo* videos);
  ~FestFillGasPopupViewController() override;
  std::string className() const override { return "FestFillGasPopupViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;

  void refillPressed();
  void videoPressed();
  void timerPressed() { close(); }
  void close() { closeWithCallback(nullptr); }
  void closeWithCallback(std::function<void()> callback);
  void clear() override;
  void refreshTimer();
  bool timerRunning() const { return timer_ != nullptr; }

  static std::string missingText(std::int64_t missing);

  std::shared_ptr<platform::ui::Label> lblMissing, lblTimer;
  std::shared_ptr<platform::ui::Button> button1, button2, button3;
  std::shared_ptr<platform::ui::ActivityIndicatorView> activityVideo;

 private:
  void popupWillAppear();
  void stopTimer();
  void setupVideoButton();

  std::optional<double> nextDate_;
  std::int64_t missing_;
  std::shared_ptr<FestStaminaFiller> staminaFiller_;
  FestClient* client_;
  AdsControllerRewardedVideo* videos_;
  std::shared_ptr<platform::Timer> timer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class FestPopupUnmetReqsViewController : public platform::ui::ViewController, public FestOwnedControllerProtocol {
 public:
  /// `specialChestRarity`: the remote setting "chest_rarity" (the lowest rarity the chest gives).
  FestPopupUnmetReqsViewController(std::shared_ptr<TournamentRequirement> requirement, FestResourcesFactory* catalog,
                                   FestControllerStack* stack, int specialChestRarity);
  std::string className() const override { return "FestPopupUnmetReqsViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  void goToSpecialChest();
  void goToTournaments();
  void clear() override;

  /// Whether the special chest can give a bike that meets `requirement`.
  static bool specialChestCanMeet(const TournamentRequirement& requirement, const FestResourcesFactory* catalog,
                                  int specialChestRarity);

  std::shared_ptr<platform::ui::Label> lblExplanation, lblRequirementName, lblButton;
  std::shared_ptr<platform::ui::View> viewRequirement;
  std::shared_ptr<platform::ui::Button> button;

 private:
  void goOn(bool specialChest);
  void leaveFor(void (FestControllerStack::*canvas)());

  std::shared_ptr<TournamentRequirement> requirement_;
  FestResourcesFactory* catalog_;
  FestControllerStack* stack_;
  int specialChestRarity_;
};

}  // namespace velkor
