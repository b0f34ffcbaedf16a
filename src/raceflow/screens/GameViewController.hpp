// The race screen: the one screen every race runs on. It owns the race's GL context and drawing
// view and the display-link frame timer that runs one race frame per refresh; it forwards touches
// (and the desktop's race keys) to the race façade, carries the start texts and in-race controls,
// the end-of-race panel, the pause and the popups shown over the race, and hands retry, menu and
// next to the screen that started the race.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/BannersManager.hpp"
#include "platform/gl/DisplayLink.hpp"
#include "platform/gl/EAGLContext.hpp"
#include "platform/input/DesktopInput.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"
#include "race/RaceWorld.hpp"
#include "multiplayer/flow/EnterTextPopUpDelegate.hpp"
#include "rankings/SPRankingReplayPresenterProtocol.hpp"
#include "shop/OfferBikeDelegate.hpp"
#include "social/OrbFacebookDialogManagerEventListener.hpp"
#include "social/OrbFacebookManagerDialogRequestEventListener.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"
#include "screenbase/RaceScreenTarget.hpp"
#include "raceflow/session/RaceEndReport.hpp"
#include "raceflow/session/RaceScreen.hpp"
#include "raceflow/session/RaceSession.hpp"

namespace velkor {

class AchievementsManager;
class ChooseLoginTypeViewController;
class EAGLView;
class FRPromoManager;
class GiftCard;
class FRPromoSpecialOfferStampViewController;
class GameViewControllerRaceView;
class GiftMediator;
struct MenuCollaborators;
class OfferBikeManager;
class OfferBikeViewController;
class ShopOfferPopUpViewController;
class OrbFacebookDialogManager;
class OrbFacebookManager;
class PauseViewController;
class Records;
class SinglePlayerRanking;
class SPRankingReplayResultsView;
class VelkorAnalytics;

namespace platform {
class UserDefaults;
}

class GameViewController : public platform::ui::ViewController,
                           public SPRankingReplayPresenterProtocol,
                           public OfferBikeDelegate,
                           public OrbFacebookManagerEventListener,
                           public OrbFacebookManagerDialogRequestEventListener,
                           public OrbFacebookDialogManagerEventListener,
                           public EnterTextPopUpDelegate,
                           public platform::ADBannerViewDelegate,
                           public RaceScreen {
 public:
  /// A view of the screen as the race engine sees it: shown or hidden. The screen copies these
  /// onto its real views every frame, so the engine never waits on the UI.
  struct Outlet {
    bool hidden = false;
  };
  /// A label the race engine also writes; its text reaches the label once set.
  struct TextOutlet {
    bool hidden = false;
    std::optional<std::string> text;
  };
  /// A view the race engine fades.
  struct FadingOutlet {
    bool hidden = false;
    float alpha = 1;
  };
  /// A comment bubble of a versus race: the comment, its writer's picture file and name.
  struct CommentOutlet {
    bool hidden = true;
    float alpha = 1;
    std::string text;
    std::string image;
    std::string nickname;
  };

  /// What the screen needs from outside; every member has a working default.
  struct Collaborators {
    /// The application is in the active state.
    std::function<bool()> applicationIsActive = [] { return true; };
    /// The refresh driver the frame timer is added to; none means the program's.
    platform::DisplayLinkDriver* driver = nullptr;
    /// Makes the race's GL ES 1.1 context; the default makes one on the program's surface.
    std::function<std::shared_ptr<platform::EAGLContext>()> makeContext;
    /// Keys of the multiplayer and tournament notices; none means the user's standard defaults.
    platform::UserDefaults* defaults = nullptr;
    /// The desktop input whose race keys reach the race while the screen is on top; none: no keys.
    platform::DesktopInput* input = nullptr;
    /// Analytics of leaving a single-player level and the other side effects of forwarding.
    std::function<void()> closeSinglePlayerLevel = [] {};
    std::function<void()> multiplayerNext = [] {};
    std::function<void()> checkUnlockedNextWorld = [] {};
    /// The multiplayer and tournament flags the notices ask about.
    std::function<bool()> shouldUseMultiplayer = [] { return false; };
    std::function<bool()> hasPlayedMultiplayer = [] { return false; };
    /// The progress (`AppDelegate.recordsJogo`); none before the deferred start.
    std::function<Records*()> records;
    /// Writes the save file (`AppDelegate.saveRecords`); none: nothing is written.
    std::function<void()> saveRecords;
    /// `Records.isMultiplayerUnlocked`; the default asks the progress.
    std::function<bool()> isMultiplayerUnlocked;
    /// The remote setting that switches the friends rankings on; the default asks the remote settings.
    std::function<bool()> enableRanking;
    /// `InternetConnectionChecker.hasConnectivity`.
    std::function<bool()> hasConnectivity = [] { return true; };
    /// Opens the store's rating link; the default hands the rating link to the menus' link opener.
    std::function<void()> openRatingLink;
    /// `GameLogic.eventoFlurryE:`; the default is the race's analytics.
    std::function<void(const std::string& event)> eventoFlurryE;
    /// The title screen, base of the multiplayer chooser (`AppDelegate.controladorMainMenu`).
    std::function<platform::ui::ViewController*()> mainMenu = [] { return nullptr; };
    /// `MainMenuViewController.goToTournaments`.
    std::function<void()> goToTournaments = [] {};
    /// Whether the player owns the no-ads option (`ShopViewController.comprouNoAds`); the default
    /// asks the menus' banners.
    std::function<bool()> ownsNoAds;
    /// The banners' ad-unit id (`MultiplayerConfiguration.adMobId`); the default asks the menus' banners.
    std::function<std::string()> adMobId;
    /// The paid edition; none: the free edition.
    std::function<bool()> paidEdition;
    /// The banner environment (refresh timer) handed to the banner manager.
    BannersEnvironment banners;
    /// Services of the other subsystems; none means their shared instances.
    OrbFacebookManager* facebook = nullptr;
    OrbFacebookDialogManager* facebookDialogs = nullptr;
    GiftMediator* gifts = nullptr;
    ChooseLoginTypeViewController* chooseLogin = nullptr;
    OfferBikeManager* offerBikes = nullptr;
    FRPromoManager* promotions = nullptr;
    AchievementsManager* achievements = nullptr;
    /// What the menus are handed, for the screens this one presents (the pause screen, the shop);
    /// none: their neutral answers.
    const MenuCollaborators* menus = nullptr;
  };

  GameViewController();
  explicit GameViewController(Collaborators collaborators);
  ~GameViewController() override;

  std::string className() const override { return "GameViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  // Framework callbacks.
  /// Makes the GL context, hands it to the race view and sets up its framebuffer.
  void awakeFromNib();
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // Frame timer.
  void startAnimation();
  void stopAnimation();
  /// One tick: bind the framebuffer, run and draw one race frame, present.
  void drawFrame(platform::DisplayLink& link);
  bool isAnimating() const { return displayLink_ != nullptr; }

  // Touches on the race view, in its points.
  struct TouchPoint {
    double x = 0;
    double y = 0;
    bool ended = false;  ///< lifted in this event (a cancelled touch counts as held)
    /// A race key held as a finger of its own asks for its pedal, not for a point.
    RacePedal pedal = RacePedal::None;
  };
  // The responder's one-touch forms stay reachable beside the race's several-touch ones.
  using ViewController::touchesBegan;
  using ViewController::touchesEnded;
  using ViewController::touchesMoved;
  void touchesBegan(const std::vector<TouchPoint>& touches);
  void touchesMoved(const std::vector<TouchPoint>& touches);
  /// Every touch of the event on the race view: held ones are reported again as new touches;
  /// only when none is held does the input end.
  void touchesEnded(const std::vector<TouchPoint>& touches);
  /// A finger on the race view as the window delivers it (id keeps it apart from the others).
  void raceViewTouch(int id, double x, double y, platform::TouchEvent::Phase phase);

  // Pause and forwarding.
  void pauseWithCompletion(std::function<void()> completion);
  void retry();
  void menu();
  void next();
  /// The screen retry, menu and next go to without a race-flow object.
  void setWorldScreen(RaceScreenTarget* target) { worldScreen_ = target; }
  void setCustomLevelsScreen(RaceScreenTarget* target) { customLevelsScreen_ = target; }
  void zoomToWholeLevel();

  /// Lays a view over the whole race (the first levels' help). While it is on the screen the
  /// race waits in the ready state: race keys and touches do not start it, the start texts are
  /// hidden, and popups shown over the race go beneath it. It leaves by being taken off the view;
  /// the back key (Esc) then runs `close`, the overlay's own way out, instead of pausing beneath it.
  void coverWithOverlay(const std::shared_ptr<platform::ui::View>& overlay, std::function<void()> close = {});
  bool isCoveredByOverlay() const;

  // End-of-race container.
  void showFimDaFaseView();
  void hideFimDaFaseView();
  bool isEndOfLevelViewShown() const { return fimDaFaseView && !fimDaFaseView->isHidden(); }
  /// Fills and shows the race result panel of a finish: stars, times, the cleared caption (no
  /// stars: "You didn't get any stars").
  void fillResult(float raceTime, int stars, float nextStarTime, float bestTime);
  /// The race end's own time texts over those; an empty text hides its label.
  void showResultTexts(const RaceEndReport::PanelTexts& texts);
  /// The caption image "VK_levelcleared_txt_N.png" of level 1 to 8; no image for any other.
  void setLevelClearedNumber(int level);

  // Popups over the race (each alert button restarts the frame timer).
  void popUpRating();
  bool popUpUnlockMultiplayer();
  bool popUpUnlockTournaments();
  bool popUpUnlockUserCreatedLevels() { return false; }
  void popUpOfferMultiplayer();
  /// Leaves the race for the multiplayer menu, or says multiplayer is locked.
  void goToMultiplayer();
  /// The offer of a friend's bike after the friend's replay; without one `completion` runs at once.
  void showFriendBikeOffer(int bike, float time, const std::string& name, float myTime, std::function<void()> completion);
  void addStampOfSpecialOfferIfNecessary() override;
  void removeStampOfSpecialOffer() override;
  /// The popup of a gift card the race has just earned: its button opens the shop over the race
  /// screen; closing it restarts the frame timer.
  void presentEarnedGiftCard(std::shared_ptr<GiftCard> card);
  void runningPromotionExpired();
  // Banners of the end-of-race panels (the level list's own come and go with them).
  void createBanners() override;
  void destroyBanners();
  /// Show false hides every banner; true moves them into the multiplayer or the single-player panel.
  void updateBannerToCorrectScreen(bool multiplayer, bool shouldShowBanner) override;
  /// A tapped banner may leave the game: the save file is written first.
  bool bannerViewActionShouldBegin(platform::IAdBannerView* banner, bool willLeaveApplication) override;
  BannersManager* bannersManager() const { return bannersManager_.get(); }
  /// Sends the user-made level being raced to friends as a gift.
  void sendLevelPlayedAsGift();

  // The bike offer during play after repeated failures.
  void offerBikeOnGameplay() override;
  void removeOfferBikeOnGameplay() override;
  void failedLevel() override;
  void finishedLevel() override;
  bool bikeOfferShown() const { return offerBikeController_ != nullptr; }
  OfferBikeViewController* offerBikeController() const { return offerBikeController_.get(); }
  FRPromoSpecialOfferStampViewController* offerBikeStampController() const { return offerBikeStampController_.get(); }
  void startedShopTransfer() override {}
  void finishedShopTransferWithSucess() override {}
  void finishedShopTransferWithError() override { pauseWithCompletion({}); }

  // Friends rankings and replays.
  /// The remote ranking switch is on and multiplayer is unlocked.
  bool rankingEnabled() const;
  void setupSinglePlayerRanking() override;
  /// The race result panel takes back its place of the interface file (centred, no ranking beside it).
  void resetFimDaFaseFrame();
  void setAnalytics(std::shared_ptr<VelkorAnalytics> analytics) { analytics_ = std::move(analytics); }
  const std::shared_ptr<VelkorAnalytics>& analytics() const { return analytics_; }
  void setAllBikeRanking(std::shared_ptr<SinglePlayerRanking> ranking) { allBikeRanking_ = std::move(ranking); }
  void setSameBikeRanking(std::shared_ptr<SinglePlayerRanking> ranking) { sameBikeRanking_ = std::move(ranking); }
  /// The rankings handed to the screen, else the race's.
  std::shared_ptr<SinglePlayerRanking> allBikeRanking() const;
  std::shared_ptr<SinglePlayerRanking> sameBikeRanking() const;
  void watchReplay(const DadosCorrida& race, const std::string& name, int bike) override;
  void removeLoadingView(platform::ui::View& loadingView) override;
  /// Fills the replay result now; it shows once the replay has ended.
  void setupSinglePlayerReplayResults(const SPRankingReplayResults& results) override;
  void setReplayEndedHandler(std::function<void()> handler) { replayEnded_ = std::move(handler); }
  /// A watched replay of a friend's race has ended: whoever played it hears so, once.
  void replayFinished();
  platform::ui::View* replayHostView() override { return isViewLoaded() ? &view() : nullptr; }
  platform::ui::ViewController* replayViewController() override { return this; }
  /// The wall text of the replay result's post for the player's time on the level labelled `level`.
  static std::string replayWallText(float myTime, const std::string& level);
  void handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool posted) override;
  void handleDialogExhibitionFailed() override;

  // The multiplayer result panel.
  void requestFriends();
  void handleReceivedCurrentUserFriends(const OrbFacebookUsers& friends) override;
  bool checkIfMustShowShareButtonBasedOnOponentFriendship() const;
  std::vector<std::string> currentUserFriendsIdsThatHaveTheApp() const;
  void shareScore();
  void handleFinishedDialogActionWithStatus(int status) override;
  void multiplayerGetComments() { showPopUpComments(); }
  /// The comment button opens the comment popup, never a keyboard of its own.
  bool textFieldShouldBeginEditing() {
    showPopUpComments();
    return false;
  }
  /// Races the turn again on a bought retry; with none in stock the retry packs are offered over
  /// the race screen instead.
  void attemptRetryMultiplayerGame();
  /// The retry offer last laid over the race screen; none before the first.
  ShopOfferPopUpViewController* retryOffer() const { return retryOffer_.get(); }
  void multiplayerNext() { c_.multiplayerNext(); }
  void replayMovie();
  void skipWatch();
  /// Forwarded to the world screen, which sells the no-ads option.
  void noAds();
  void showPopUpComments();
  void handleText(const std::optional<std::string>& text) override;
  void handleCancelPressed() override {}

  // What the race rules tell the screen (RaceScreen); the outlets below carry most of it to the views.
  void showStartTexts() override;
  void hideStartTexts() override;
  void setStartText(const std::string& text) override;
  void setSecondStartText(const std::string& text) override;
  void setZoomAndShopButtons(bool zoomOffShown, bool shopShown) override;
  void setRetryButtonShown(bool shown) override;
  void enableZoomOff() override { zoomOffEnabled_ = true; }
  void disableZoomOff() override { zoomOffEnabled_ = false; }
  void setBotaoPauseHidden(bool hidden) override {
    pauseHidden_ = hidden;
    syncRaceButtons();
  }
  bool zoomOffEnabled() const { return zoomOffEnabled_; }
  void showBrakeHint() override;
  void hideBrakeHint() override;
  void setBrakeHintPressing(bool pressing) override;
  void setBrakeHintGlow(float alpha) override;
  void showComment(CommentSlot slot, const RaceComment& comment) override;
  void hideComments() override;
  bool commentsShown() const override;
  void setCommentsAlpha(float alpha) override;
  void showEndPanel(EndPanelContent content) override;
  void hideEndPanel() override;
  bool endPanelShown() const override;
  void setCustomLevelButtonsShown(bool shown) override;
  void setMultiplayerButtonShown(bool shown) override;
  void setMultiplayerEndPanelShown(bool shown) override;
  void updateShareButton(bool turnWon) override;
  void setCommentButtonShown(bool shown) override;

  /// What the race engine shows or hides.
  Outlet hintUseBreaksView{true};
  Outlet hintUseBreaksFingerUp;
  Outlet hintUseBreaksFingerDown{true};
  Outlet hintUseBreaksStopSign{true};
  FadingOutlet hintUseBreaksGlowingBackground{true};
  CommentOutlet firstCommentView;
  CommentOutlet secondCommentView;
  TextOutlet waitingText;
  TextOutlet lblSecondLineInitialText;
  Outlet botaoZoomOn;
  Outlet botaoZoomOff;
  Outlet btnInGameShop;
  Outlet viewBtnRetry{true};
  Outlet endOfLevelView{true};

  // Views of the interface file.
  std::shared_ptr<platform::ui::View> raceView;
  std::shared_ptr<platform::ui::Label> waitingTextLabel;
  std::shared_ptr<platform::ui::Label> secondLineLabel;
  std::shared_ptr<platform::ui::View> hintUseBreaksViewView;
  std::shared_ptr<platform::ui::View> hintUseBreaksFingerUpView;
  std::shared_ptr<platform::ui::View> hintUseBreaksFingerDownView;
  std::shared_ptr<platform::ui::View> hintUseBreaksStopSignView;
  std::shared_ptr<platform::ui::View> hintUseBreaksGlowingBackgroundView;
  /// The two comment bubbles: the bubble, its text, the writer's name and picture.
  struct CommentViews {
    std::shared_ptr<platform::ui::View> view;
    std::shared_ptr<platform::ui::Label> text;
    std::shared_ptr<platform::ui::Label> nickname;
    std::shared_ptr<platform::ui::ImageView> image;
    std::string shownImage;
  };
  CommentViews firstCommentViews;
  CommentViews secondCommentViews;
  std::shared_ptr<platform::ui::Button> botaoPause;
  std::shared_ptr<platform::ui::Button> zoomOnButton;
  std::shared_ptr<platform::ui::Button> zoomOffButton;
  std::shared_ptr<platform::ui::Button> viewBtnRetryButton;
  std::shared_ptr<platform::ui::View> fimDaFaseView;
  std::shared_ptr<platform::ui::View> fimDaFaseRaceView;
  std::shared_ptr<platform::ui::Label> levelCleard;
  std::shared_ptr<platform::ui::ImageView> imgLevelNumberCleared;
  std::shared_ptr<platform::ui::ImageView> estrelaA;
  std::shared_ptr<platform::ui::ImageView> estrelaB;
  std::shared_ptr<platform::ui::ImageView> estrelaC;
  std::shared_ptr<platform::ui::Label> yourTime;
  std::shared_ptr<platform::ui::Label> nextStarTime;
  std::shared_ptr<platform::ui::Label> localTime;
  std::shared_ptr<platform::ui::Label> facebookTime;
  std::shared_ptr<platform::ui::Button> botaoNext;
  std::shared_ptr<platform::ui::View> rankingView;
  std::shared_ptr<SPRankingReplayResultsView> fimDaFaseWatchView;
  std::shared_ptr<platform::ui::View> viewFimDaFaseButtonsForCustom;
  std::shared_ptr<platform::ui::Button> btnGiftThisTrack;
  std::shared_ptr<platform::ui::Button> btnMultiplayerFimDaFase;
  std::shared_ptr<platform::ui::View> fimDaFaseMultiplayerView;
  std::shared_ptr<platform::ui::Button> tfdEnterComments;
  std::shared_ptr<platform::ui::Button> shareButton;
  // What the multiplayer panel shows of the turn: the result, both players and their times, won
  // turns and comments, and its next, watch-again and retry buttons.
  std::shared_ptr<platform::ui::Label> multiplayerClearedText, meuNome, meuTempo, nomeAdversario, tempoAdversario,
      lblVs, lblMyWinCount, lblOtherWinCount, lblMyComments, lblOtherComments, lblRetryMultiplayerCounter,
      labelSoftCurrency;
  std::shared_ptr<platform::ui::Button> btnNextMultiplayer;
  std::shared_ptr<platform::ui::View> viewReplayVideo, viewRetryMultiplayerGame, viewWithSoftEarned;
  std::shared_ptr<platform::IAdBannerView> banner;

  bool onTop() const { return onTop_; }
  bool pendingPause() const { return pendingPause_; }
  const std::shared_ptr<platform::EAGLContext>& context() const { return context_; }
  EAGLView& eaglView() { return *eaglView_; }
  PauseViewController* controladorPause() const { return controladorPause_.get(); }

 private:
  void syncOutlets();
  /// The round buttons at the foot of the race result panel, left to right as laid out.
  void findEndButtonRow();
  /// The row's shown buttons side by side around its centre: a hidden one leaves no gap.
  void closeUpEndButtonRow();
  /// The race ended with no panel shown yet: a finish shows the race result panel, the end of a
  /// friend's replay its replay result.
  void handleEndWithoutPanel();
  /// The multiplayer panel's texts and buttons for the turn the race flow just ended.
  void fillMultiplayerPanel();
  RaceScreenTarget* raceTarget() const;
  void afterForward();
  void raceKey(platform::InputAction action, bool pressed);
  platform::UserDefaults& defaults();
  Records* records() const;
  /// The analytics handed to the screen, else the race's.
  VelkorAnalytics* analyticsObject() const;
  bool isMultiplayerUnlocked() const;
  bool isPaidEdition() const;
  bool ownsNoAds() const;
  std::string adMobId() const;
  /// The screen is on screen, or shows something over itself.
  bool isShown() const { return isAppearing() || presentedViewController() != nullptr; }
  void eventoFlurryE(const std::string& event) const;
  /// An alert over the race whose every button ends by restarting the frame timer; nothing while
  /// the screen is not on screen.
  void alert(const std::string& title, const std::string& message,
             std::vector<std::pair<std::string, std::function<void()>>> actions, const std::string& cancel,
             std::function<void()> onCancel);
  void warning(const std::string& title, const std::string& message, const std::string& button = "OK",
               std::function<void()> then = {});
  void showSinglePlayerPauseWithCompletion(std::function<void()> completion);
  /// The pause screen's restart, menu, skip and multiplayer come back to this screen.
  void connectPause(PauseViewController& pause);
  void showDownloadError(std::function<void()> then);
  OrbFacebookManager& facebook() const;
  ChooseLoginTypeViewController& chooseLogin() const;
  OfferBikeManager& offerBikes() const;
  /// The multiplayer notice or invitation: its action opens the multiplayer chooser.
  void popUpMultiplayer(const std::string& message, const std::string& action);

  Collaborators c_;
  std::shared_ptr<platform::EAGLContext> context_;
  std::unique_ptr<EAGLView> eaglView_;
  std::shared_ptr<platform::DisplayLink> displayLink_;
  std::shared_ptr<PauseViewController> controladorPause_;
  std::shared_ptr<VelkorAnalytics> analytics_;
  std::shared_ptr<SinglePlayerRanking> allBikeRanking_;
  std::shared_ptr<SinglePlayerRanking> sameBikeRanking_;
  std::shared_ptr<OfferBikeViewController> offerBikeController_;
  // Kept while its view is shown: it is also the shop's listener for the purchase it starts.
  std::shared_ptr<ShopOfferPopUpViewController> retryOffer_;
  std::unique_ptr<FRPromoSpecialOfferStampViewController> offerBikeStampController_;
  std::unique_ptr<BannersManager> bannersManager_;
  /// Replaced as a whole by each answer, which may come off the main thread.
  mutable std::mutex friendsLock_;
  std::vector<std::string> currentUserFriendsIdsThatHaveTheApp_;
  std::function<void()> replayEnded_;
  std::weak_ptr<platform::ui::View> overlay_;
  std::function<void()> closeOverlay_;
  bool pauseHidden_ = false;
  /// The buttons that act on the running race (pause, retry, zoom) from their own states, all
  /// hidden while the end-of-race panel shows over the race.
  void syncRaceButtons();
  const platform::ui::View* overlayHost_ = nullptr;
  std::vector<std::shared_ptr<platform::ui::View>> endButtonRow_;
  double endButtonStep_ = 0;
  double endButtonRowCentre_ = 0;
  /// Where the interface file put the race result panel.
  std::optional<platform::ui::Rect> fimDaFaseReference_;
  /// Where it put the replay result panel, which takes the race result's place.
  std::optional<platform::ui::Rect> fimDaFaseWatchReference_;
  bool onTop_ = false;
  bool pendingPause_ = false;
  bool zoomOffEnabled_ = true;
  bool endHandled_ = false;
  RaceScreenTarget* worldScreen_ = nullptr;
  RaceScreenTarget* customLevelsScreen_ = nullptr;
  /// Fingers (and race keys, as fingers of their own) on the race view now, in its points.
  std::map<int, TouchPoint> held_;
  platform::DesktopInput::Subscription keys_;
};

}  // namespace velkor
