// The title screen: the window's root and the bottom of the screen stack. It opens the world
// menu, the options, the shop, multiplayer, the daily world, the tournaments and the World Tour,
// shows their availability, and can close every screen above it one level at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "fest/BikeFestAvailability.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"
#include "shell/OptionsViewController.hpp"
#include "worldcup/WorldCupAvailabilityManager.hpp"
#include "worldcup/screens/WorldCupScreenContext.hpp"

namespace velkor {

class PlayMenuViewController;
class FRPromoSpecialOfferStampViewController;

class MainMenuViewController : public BaseViewController,
                               public BikeFestAvailabilitySubscriber,
                               public WorldCupAvailabilitySubscriber {
 public:
  /// The tournaments' state as the title screen shows it.
  struct FestState {
    bool managerAvailable = false;
    bool managerLocked = true;
    std::string timeLeft;
    std::string overrideFestText;
    bool showFestTimeLeft = false;
  };
  /// The texts and visibility of the tournaments' labels for a state.
  struct FestTexts {
    std::string availability;
    bool availabilityHidden = false;
    std::string title;
    bool titleAtOriginalFrame = true;
    bool festViewHidden = true;
    bool lockShown = false;
  };
  static FestTexts festTexts(const FestState& state);

  MainMenuViewController();
  ~MainMenuViewController() override;

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void hasToResizeViewsToFourInchDisplay() override;

  void goPlayMenu();
  void goOptions();
  /// The options screen's account row over the game's Facebook manager and guest.
  static OptionsViewController::Account gameAccount();
  /// The play menu opens the user-levels screen over the title screen with a track code.
  void goCustomLevelsWithCode(const std::string& code);
  void goShop();
  void goMultiplayer();
  void showDailyWorld();
  void pressedFest();
  void pressedGoToWorldCup();
  /// Starts multiplayer through its flow; false when it did not start (an application too old for
  /// multiplayer gets the update prompt).
  bool startMultiplayer(bool guest);
  /// "Update required": "Update" opens the store's rating page.
  void presentUpdateAppPopup();
  bool tryToGoToMultiplayer();
  void closeViewControllersWithCallback(std::function<void()> callback);
  void goToTournaments();
  void goToWorldTour();
  void setMultiplayerVisibility(bool unlocked, bool inUse);
  /// The daily-world button shows while the daily world is available (never yet: it is not built).
  void updateDailyTracks();
  void updateAvailability() override;
  /// The World Tour button as the application's manager says, subscribed to its tick while the
  /// screen shows, and the second-chance popup when it is due and the screen is displayed.
  void setupWorldCupInterface();
  /// The button shows while the event is available, with the time left; its tag in the second chance.
  void updateWorldCupButton();
  /// The tournaments button shows while they are open; its lock while the progress keeps them shut.
  void showOrHideViewWithBikeFest();
  /// The special-offer stamp while a promotion campaign runs (made when there is none yet).
  void addStampOfSpecialOfferIfNecessary();
  void removeStampOfSpecialOffer();
  FRPromoSpecialOfferStampViewController* offerBikeStampController() const { return offerBikeStampController_.get(); }

  std::shared_ptr<PlayMenuViewController> controladorPlayMenu;
  std::shared_ptr<OptionsViewController> controladorOptions;
  /// The tournaments' state as last shown: locked and unavailable until the screen first shows.
  FestState fest;
  /// Made anew each time the screen is about to show.
  std::shared_ptr<TournamentsAvailability> festManager;
  /// The application's World Tour manager; none (or answering none) until its start barrier completes.
  std::function<WorldCupAvailabilityManager*()> worldCupManager;
  /// What the World Tour screens are handed; none: the World Tour button opens nothing.
  std::function<WorldCupScreenContext()> worldCupContext;
  /// Whether the daily world's button shows; none: it stays hidden.
  std::function<bool()> dailyWorldAvailable;
  /// A new daily world screen for each visit; none: the button opens nothing.
  std::function<platform::ui::ViewController::Ptr()> makeDailyWorld;

  std::shared_ptr<platform::ui::ImageView> imgBackground;
  std::shared_ptr<platform::ui::View> botaoMoreGames, botaoMultiplayer, multiplayerLock, btnDailyWorld;
  std::shared_ptr<platform::ui::View> viewWithWorldCupButton, worldCupSecondChanceTag, viewWithFestButton, btnFestLock;
  std::shared_ptr<platform::ui::Label> labelWorldCupAvailability, lblFestAvailability, lblFestTitle;
  platform::ui::Rect originalFestTitleFrame;
 private:
  void makePlayMenu();
  std::unique_ptr<FRPromoSpecialOfferStampViewController> offerBikeStampController_;
  WorldCupAvailabilityManager* subscribedWorldCup_ = nullptr;
  bool shown_ = false;
};

}  // namespace velkor
