// The hub's special chest canvas: the chest machine with its spin price, the chest's idle bounce,
// the news panel (plain news or a timed offer) and the one spin button. A spin checks first that
// the garage the device shows is the server's, opens the missing-rubies offer when the player is
// short, asks the server for the prize and reveals it in the prize scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fest/TaskBarrier.hpp"
#include "fest/hub/FestCanvasFactory.hpp"
#include "fest/hub/FestStackedControllerProtocol.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestBike;
class FestCollectPrizeAnimationViewController;
class ItemProtocol;
class FestMachineOffer;
class FestPlayer;
class FestStackHost;
class FestTutorialManager;
class MachineConfiguration;

class FestCanvasMachineViewController final : public BaseViewController,
                                              public FestStackedControllerProtocol,
                                              public TaskBarrierProtocol {
 public:
  static constexpr const char* kTaskDownload = "downloadMachineConfig";
  static constexpr const char* kTaskViewDidLoad = "viewDidLoad";
  static constexpr const char* kTaskViewDidAppear = "viewDidAppear";
  static constexpr double kIdleSeconds = 1.2;

  explicit FestCanvasMachineViewController(FestCanvasIngredients ingredients);
  ~FestCanvasMachineViewController() override;
  std::string className() const override { return "FestCanvasMachineViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  std::string description() const override { return "SPECIAL CHEST"; }
  void setTutorial(FestTutorialManager* tutorial) override { tutorial_ = tutorial; }
  void removeFromStack() override { removedFromStack_ = true; }
  void setupOffer(const std::shared_ptr<FestMachineOffer>& offer) override;

  void downloadMachineConfiguration();
  void allTasksCompleted() override;
  void spin();
  void showTutorialIfNeeded();

  /// The 24 frame names of the idle loop: the 16 bounce frames, then the first eight more times.
  static std::vector<std::string> idleFrames();
  /// "New garage item: …" or "New garage items: …, …" for the names, bikes first.
  static std::string newItemsText(const std::vector<std::string>& names);

  const std::shared_ptr<MachineConfiguration>& machineConfiguration() const { return machine_; }
  const std::shared_ptr<platform::Timer>& hideNewsTimer() const { return hideNewsTimer_; }
  std::shared_ptr<FestCollectPrizeAnimationViewController> prizeScene() const { return scene_.lock(); }

  // Outlets.
  std::shared_ptr<platform::ui::ImageView> imgChest, imgRuby, imgAbility;
  std::shared_ptr<platform::ui::View> viewMachine, viewDefaultNews, viewOffer, viewCategory;
  std::shared_ptr<platform::ui::Label> lblPrice, lblNews, lblOffer, lblOfferDescription, lblOfferTimeLeft;
  std::shared_ptr<platform::ui::Button> btnSpin;

 private:
  FestStackHost* host() const;
  platform::ui::ViewController* over() const;
  bool inWindow();
  void showPrice();
  void startIdle();
  void requestSpin();
  void spinSucceeded(const platform::Json& reply);
  void spinFailed();
  void warn(const std::string& title, const std::string& message);
  void sendPrizeAnalytics(const std::shared_ptr<ItemProtocol>& item, const std::shared_ptr<FestBike>& merged,
                          std::size_t consumedParts);
  long long spinPrice() const;

  FestCanvasIngredients c_;
  FestTutorialManager* tutorial_ = nullptr;
  std::unique_ptr<TaskBarrier> barrier_;
  std::shared_ptr<MachineConfiguration> machine_;
  std::shared_ptr<platform::Timer> hideNewsTimer_;
  std::weak_ptr<FestCollectPrizeAnimationViewController> scene_;
  bool removedFromStack_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
