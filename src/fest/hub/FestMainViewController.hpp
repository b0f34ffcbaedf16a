// The tournaments hub: one full-screen screen that stays up while the player is in the mode. It
// loads the player and what the mode needs behind its loading animation (six tasks on one
// barrier), then shows one of four tab canvases with a title, a status line, a tab bar, Back and
// the chest machine's offer banner. Every further screen of the mode is pushed on its stack in
// the canvas area, and every popup is presented over it. It also owns the account flows: the
// missing player, the loading failure with its support mail and reset, and the Facebook link.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fest/FestTutorialManager.hpp"
#include "fest/GemObserverProtocol.hpp"
#include "fest/RubyStoreDelegate.hpp"
#include "fest/TaskBarrier.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestOwnedControllerProtocol.hpp"
#include "fest/hub/FestStaminaFiller.hpp"
#include "platform/ads/AdsControllerRewardedVideoProtocol.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/system/Composers.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestRaceRunner;

class FestScreens;

class AdsControllerRewardedVideo;
class FestClient;
class FestConfigurations;
class FestFacebookAssociation;
class FestLoadingAnimationView;
class FestPlayer;
class FestPlayerNameViewController;
class FestPopupFactory;
class FestProgressView;
class PlayerInfoView;
class FestResourcesFactory;
struct FestRubyOfferServices;
class FestTournamentNotifications;
class MachineConfiguration;
class OrbFacebookManager;
class RubyStore;
class ShopViewController;
class TournamentsManager;
class VelkorAnalytics;

namespace platform {
class RandomSource;
class UserDefaults;
}

/// What the hub reaches of the rest of the game, handed in by the title screen.
struct FestHubServices {
  FestConfigurations* configs = nullptr;
  std::shared_ptr<FestFacebookAssociation> facebook;
  /// The Facebook manager the name screen asks for the user and the picture; none: the game's.
  OrbFacebookManager* facebookManager = nullptr;
  /// Forgets the saved server tokens before a switch to another player; none: the standard store's.
  std::function<void()> clearSavedTokens;
  /// Where the tutorial step and the hub's own flags are kept; none: the user's standard defaults.
  platform::UserDefaults* defaults = nullptr;
  /// Registered with while the hub is open; none: no rewarded videos.
  AdsControllerRewardedVideo* rewardedVideo = nullptr;
  std::function<void()> buttonSound;
  /// The game's shop, whose store answers the ruby packs' local prices; none: "Buy it".
  ShopViewController* shop = nullptr;
  /// The purchase sound of the ruby offers and the ruby shop.
  std::function<void()> buySound;
  /// Draws the offers' ruby packs; none: the process-wide source.
  platform::RandomSource* random = nullptr;
  /// The tournament screens of the room above, which the tournaments canvas opens; none: the
  /// canvas stays the empty, titled one.
  std::shared_ptr<FestScreens> screens;
  /// The race the tournament races run in; none: nothing is loaded.
  std::shared_ptr<FestRaceRunner> race;
  /// Composes the support mail; none, or one that cannot send mail: the "Email Failed" alert.
  platform::Composers* composers = nullptr;
  /// The customer-support address (the `support_email` setting; empty: no recipient).
  std::string supportEmail;
  /// The hardware machine identifier and the system version, for the support mail.
  std::string deviceModel;
  std::string systemVersion;
  /// Stores the regular-play bike types of the player's bikes with the catalogue.
  std::function<void(const std::vector<int>&, const FestResourcesFactory&)> saveBikeTypes;
};

class FestMainViewController : public BaseViewController,
                               public FestStackHost,
                               public FestControllerOwnerProtocol,
                               public GemObserverProtocol,
                               public RubyStoreDelegate,
                               public FestTutorialObserver,
                               public AdsControllerRewardedVideoDelegate,
                               public FestStaminaFiller,
                               public platform::MailComposeDelegate {
 public:
  static constexpr const char* kOfferedFBAssociationKey = "OfferedFBAssociation";
  static constexpr const char* kPlayerBikesKey = "BikeInfoSerializer_PlayerBikes";
  static constexpr const char* kSupportMailSubject = "Tournaments Loading Problem";
  static const std::vector<std::string>& loadingTasks();

  explicit FestMainViewController(FestHubServices services);
  ~FestMainViewController() override;
  std::string className() const override { return "FestMainViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // What the stack and the screens use.
  platform::ui::ViewController& hubController() override { return *this; }
  platform::ui::View* viewCanvas() override { return viewCanvas_.get(); }
  platform::ui::ViewController* controllerCanvas() override { return controllerCanvas_.get(); }
  platform::ui::Label* labelTitle() override { return labelTitle_.get(); }
  void disableAllButtons() override;
  void enableAllButtons() override;
  void disableAllButtonsIncludingBack() override;
  void enableAllButtonsIncludingBack() override;
  void showLoading() override;
  void dismissLoading() override;
  void enableCanvas();
  void closeFest() override;
  void updateCanvasTo(int canvasType) override;
  void addCatalogueObserver(const void* key,
                            std::function<void(const std::shared_ptr<FestResourcesFactory>&)> observer) override;
  void removeCatalogueObserver(const void* key) override;

  void backPressed();
  void bottomHudButtonPressed(int tag);
  void closePopups() override { closePopupsWithCompletion({}); }
  void closePopupsWithCompletion(std::function<void()> completion);
  bool hasError() const { return showingError_; }
  void setMachine(std::shared_ptr<MachineConfiguration> machine);
  using FestControllerOwnerProtocol::dismissController;
  void dismissController(platform::ui::ViewController& controller, std::function<void()> callback) override;
  /// Refreshes the status bar: rubies, the XP bar and balloon, gas and its timer label.
  void updateTopHud() override;
  void updateXP();
  /// The pending-XP segment after the fill (tournament screens), and its removal.
  void showDeltaXP(std::int32_t gain) override;
  void hideDeltaXP() override;
  /// The XP the player's level spans (2147483647 at the last level) and the XP earned in it.
  std::int32_t requiredXP() const;
  std::int32_t currentXP() const;
  void pressedFillGas();
  void pressedLevel();
  void touchedAnywhere() { setLevelBalloonHidden(true); }
  void setLevelBalloonHidden(bool hidden);
  void tryRestoreStaminaWithCompletion(std::function<void(bool succeeded)> completion,
                                       platform::ui::ViewController* controller) override;
  void restoreStaminaWithCompletion(std::function<void(bool succeeded)> completion);
  void refillPopupClosed() override;
  platform::ui::ViewController& videoHost() override { return *this; }
  void incrementStamina();
  /// One tick of the gas timer: the time to the next gas point, or the player again once it came.
  void updateTimeToExpire();
  bool gasTimerRunning() const { return repeatingTimer_ != nullptr; }
  bool isFestOpen() const override;
  FestScreens* screens() const override { return services_.screens.get(); }
  void playButtonSound() const override;
  std::shared_ptr<platform::ui::ViewController> makeTournamentsCanvas();
  std::shared_ptr<platform::ui::ViewController> makeRubyShopCanvas();
  /// The hub's part of the tutorial's step: the overlay at the first two steps, the chest machine
  /// at the third, the tournaments at the fifth.
  void doTutorial();
  void doTutorialSpinMachineStep();

  // Loading.
  void playerIdReadyWithPlayer(std::shared_ptr<FestPlayer> player);
  void showError(long code);
  /// The XP at which each level starts, from the "fame_scale" file; none when unreadable.
  static std::optional<std::vector<long long>> fameScaleFrom(const platform::Json& reply);

  // Account flows.
  void requestNewUserCreation();
  void confirmResetTournaments();
  void sendEmailToCustomerSupport();
  bool oldTournamentsUser() const;
  void setupFacebookAssociation();
  void executeWhenViewIsReady(std::function<void()> action) { actionViewReady_ = std::move(action); }
  bool firstFBOpportunityForOldAccount() const;
  void showAccountAssociationOffer();
  void facebookPressed();
  void facebookPressedConnected();
  void showChangeConfirmation(const std::string& playerId);
  void associateToUnassociatedFacebook();
  void showFBCannotBeAssociatedError();
  void showFBConnectionError();
  void mailComposeControllerDidFinish(platform::MailComposer& composer, platform::MailComposeResult result,
                                      const std::optional<platform::Error>& error) override;
  /// The support mail's debugging text: Base64 of "model=…;ios=…".
  static std::string debuggingText(const std::string& model, const std::string& systemVersion);
  static std::string supportMailBody(const std::string& debugging);

  /// What the balloon would show of the Facebook link, until the balloon is drawn.
  enum class FacebookBalloon { Unknown, NotAssociated, Synced, DifferentAssociation };
  FacebookBalloon facebookBalloon() const { return facebookBalloon_; }
  const std::string& facebookBalloonId() const { return facebookBalloonId_; }
  bool facebookButtonLoading() const { return facebookButtonLoading_; }

  // Interface callbacks.
  void gemCountChanged(std::uint64_t gems) override;
  bool purchaseFinishedSucessfullyWithPlayer(const platform::Json& player, const std::string& productID) override;
  void onTutorialStepIncreased() override { doTutorial(); }
  void watchedFullVideo() override { incrementStamina(); }

  // Accessors.
  const std::shared_ptr<FestResourcesFactory>& resourcesFactory() const { return resourcesFactory_; }
  FestClient* festClient() const { return festClient_.get(); }
  FestPopupFactory* popupFactory() const override { return popupFactory_.get(); }
  AdsControllerRewardedVideo* rewardedVideo() const override { return services_.rewardedVideo; }
  platform::RandomSource* randomSource() const override { return services_.random; }
  FestTutorialManager& tutorial() { return *tutorial_; }
  const std::shared_ptr<MachineConfiguration>& machine() const { return machine_; }
  FestControllerStack& controllerStack() { return *controllerStack_; }
  const std::optional<std::string>& playerId() const { return playerId_; }
  const std::optional<std::vector<long long>>& fameScale() const { return fameScale_; }
  const std::shared_ptr<FestPlayerNameViewController>& popupName() const { return popupName_; }
  TaskBarrier& tasks() { return tasks_; }
  platform::ui::Label* labelExtraInfo() const { return labelExtraInfo_.get(); }
  /// The canvas type shown last: the configuration's, which outlives this hub; a hub without
  /// one remembers it itself.
  int lastCanvasType() const;

  // Outlets.
  std::shared_ptr<platform::ui::View> viewCanvas_;
  std::shared_ptr<platform::ui::Label> labelTitle_, labelExtraInfo_, labelMachineOfferExpiresAt;
  std::shared_ptr<platform::ui::Label> labelGems, labelStaminaTimer, lblDeltaXP, lblLevel;
  std::shared_ptr<FestProgressView> progressGas;
  std::shared_ptr<platform::ui::ImageView> imgXPProgress, imgXPEnd, imgDeltaXPProgress, imgDeltaXPEnd, imgLevelBase;
  std::shared_ptr<PlayerInfoView> viewLevelBalloon;
  std::shared_ptr<platform::ui::Button> buttonOverall, buttonFillGas, buttonLevel;
  std::shared_ptr<platform::ui::Button> btnBack, buttonTournaments, buttonGarage, buttonMachine, buttonShop;
  std::shared_ptr<platform::ui::View> viewButtonTournaments, viewButtonGarage, viewButtonMachine, viewButtonShop;
  std::shared_ptr<platform::ui::ImageView> tabTournamentsSelected, tabGarageSelected, tabMachineSelected, tabShopSelected;
  std::shared_ptr<FestLoadingAnimationView> viewProgress;
  std::shared_ptr<platform::ui::View> viewMachineOffer, viewXP;

 private:
  std::vector<platform::ui::Button*> allButtons() const;
  std::vector<platform::ui::Button*> tabButtons() const;
  void drawTabBar(int type);
  void setLastCanvasType(int type);
  void loadingCompleted();
  void stopOfferBanner();
  void setupOfferWithTimer();
  void stopTimers();
  void startGasTimer();
  void stopGasTimer();
  /// The balloon's Facebook part follows the link state the account flows reach.
  void setFacebookBalloon(FacebookBalloon state, std::string facebookId);
  void setFacebookButtonLoading(bool loading);
  /// The canvas retries the join that needed gas.
  void retryJoinOnCanvas();
  void closeFestNow();
  /// Switches the device to the player `playerId` recovered from Facebook and leaves the mode.
  void switchToRecoveredPlayer(const std::string& playerId);
  void showMissingPlayer();
  platform::UserDefaults& defaults() const;
  FestRubyOfferServices rubyOfferServices() const;
  /// Runs `f` later on this hub only if it still exists.
  std::function<void()> guarded(std::function<void(FestMainViewController&)> f);

  FestHubServices services_;
  std::shared_ptr<VelkorAnalytics> analytics_;
  std::shared_ptr<FestClient> festClient_;
  RubyStore* rubyStore_ = nullptr;
  std::shared_ptr<FestResourcesFactory> resourcesFactory_;
  std::shared_ptr<FestPopupFactory> popupFactory_;
  std::unique_ptr<FestControllerStack> controllerStack_;
  TaskBarrier tasks_;
  std::optional<std::string> playerId_;
  std::shared_ptr<MachineConfiguration> machine_;
  std::optional<std::vector<long long>> fameScale_;
  FestTournamentNotifications* localNotifications_ = nullptr;
  std::unique_ptr<FestTutorialManager> tutorial_;
  std::shared_ptr<FestPlayerNameViewController> popupName_;
  std::shared_ptr<platform::MailComposer> supportMail_;
  std::shared_ptr<platform::ui::ViewController> controllerCanvas_;
  std::shared_ptr<platform::Timer> repeatingTimer_, timerMachineOffer_;
  bool showingError_ = false;
  int lastCanvasType_ = FestCanvasTournaments;
  bool coveredByAlert_ = false;
  std::function<void()> actionViewReady_;
  // Held by the loading completion; the catalogue reads the active tournaments through the slot.
  std::shared_ptr<FestPlayer> loadingPlayer_;
  std::shared_ptr<TournamentsManager> loadingTournaments_;
  std::shared_ptr<std::shared_ptr<TournamentsManager>> tournamentsSlot_ =
      std::make_shared<std::shared_ptr<TournamentsManager>>();
  std::map<const void*, std::function<void(const std::shared_ptr<FestResourcesFactory>&)>> catalogueObservers_;
  int playerObserver_ = 0;
  int playerReplacedObserver_ = 0;
  bool balloonOpen_ = false;
  bool registeredAsGemsObserver_ = false;
  FacebookBalloon facebookBalloon_ = FacebookBalloon::Unknown;
  std::string facebookBalloonId_;
  bool facebookButtonLoading_ = false;
  std::shared_ptr<platform::ui::ImageView> loadingPictures_[3];
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
