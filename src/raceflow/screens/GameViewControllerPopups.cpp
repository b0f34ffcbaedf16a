// The race screen's popups and offers: the rating prompt, the multiplayer and tournaments notices,
// the bike offer during play, the special-offer stamp, the friend-bike offer and the gift of a
// user-made track.
#include "config/RemoteConfig.hpp"
#include "config/VelkorAnalytics.hpp"
#include "multiplayer/flow/ChooseLoginTypeViewController.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/RaceState.hpp"
#include "progress/Achievement.hpp"
#include "progress/AchievementsManager.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "raceflow/session/RaceAnalytics.hpp"
#include "raceflow/session/RaceShop.hpp"
#include "progress/Records.hpp"
#include "rankings/SPRankingBikeOffer.hpp"
#include "common/DVXAlertView.hpp"
#include "screenbase/LinksManager.hpp"
#include "screenbase/MenuCollaborators.hpp"
#include "shop/FRPromoManager.hpp"
#include "shop/FRPromoSpecialOfferStampViewController.hpp"
#include "shop/GiftCardEarnViewController.hpp"
#include "shop/OfferBikeManager.hpp"
#include "shop/OfferBikeViewController.hpp"
#include "social/GiftMediator.hpp"

namespace velkor {
namespace {

// Falls back to the shared empty set of collaborators, so callers can use the result without
// testing for null.
const MenuCollaborators& menusOf(const GameViewController::Collaborators& c) {
  return c.menus ? *c.menus : MenuCollaborators::none();
}

constexpr const char* kMultiplayerCheckItOut = "Pop up Multiplayer - Clicou: Check it out!";
constexpr const char* kMultiplayerLater = "Pop up Multiplayer - Clicou: Later";

}  // namespace

platform::UserDefaults& GameViewController::defaults() {
  return c_.defaults ? *c_.defaults : platform::UserDefaults::standard();
}

// The screen's own analytics object takes precedence over the one of the race. Either may be
// missing, so callers test the result for null.
VelkorAnalytics* GameViewController::analyticsObject() const {
  return analytics_ ? analytics_.get() : GameLogic::race().analytics.get();
}

Records* GameViewController::records() const {
  return c_.records ? c_.records() : nullptr;
}

// An injected answer wins over the records. Without either source multiplayer counts as locked.
bool GameViewController::isMultiplayerUnlocked() const {
  if (c_.isMultiplayerUnlocked) return c_.isMultiplayerUnlocked();
  const Records* r = records();
  return r && r->isMultiplayerUnlocked();
}

void GameViewController::eventoFlurryE(const std::string& event) const {
  if (c_.eventoFlurryE) {
    c_.eventoFlurryE(event);
  } else {
    RaceAnalytics::shared().eventoFlurryE(event);
  }
}

// The other notices and popups with buttons in these methods are built on this one. Each button,
// cancel included, is wrapped so that the race animation starts again after its handler has run.
void GameViewController::alert(const std::string& title, const std::string& message,
                               std::vector<std::pair<std::string, std::function<void()>>> actions,
                               const std::string& cancel, std::function<void()> onCancel) {
  // A notice asked for while the screen is not on screen has nowhere to appear.
  if (!isShown()) return;
  // A button can be pressed after the screen has gone, so the wrapper holds a weak pointer and
  // tests it before touching the screen.
  std::weak_ptr<ViewController> self = weak_from_this();
  auto restart = [this, self](std::function<void()> then) {
    return [this, self, then = std::move(then)] {
      // The handler runs even if the screen no longer exists. Handlers that use the screen
      // therefore have to test their own weak pointer first, as those below do.
      if (then) then();
      if (self.lock()) startAnimation();
    };
  };
  std::vector<DVXAction> dvx;
  for (auto& [name, handler] : actions) dvx.push_back(DVXAction::actionWithTitle(name, restart(std::move(handler))));
  DVXAlertView::presentAlertWithTitle(title, message, dvx, DVXAction::actionWithTitle(cancel, restart(std::move(onCancel))),
                                      *this);
}

// Shows a notice with a single button. That button takes the cancel role, so closing the notice
// runs the given function and then restarts the animation.
void GameViewController::warning(const std::string& title, const std::string& message, const std::string& button,
                                 std::function<void()> then) {
  alert(title, message, {}, button, std::move(then));
}

void GameViewController::popUpRating() {
  // alert() drops a notice silently when the screen is not shown. Testing it here as well keeps
  // the prompt from being counted as displayed in that case.
  if (!isShown() || !c_.hasConnectivity()) return;
  const RemoteConfig& settings = RemoteConfig::sharedInstance();
  std::weak_ptr<ViewController> self = weak_from_this();
  // Both answers end with this, so a player who rates or declines is not asked again. A prompt
  // left unanswered keeps the flag as it was.
  auto stopAsking = [this, self] {
    if (!self.lock()) return;
    if (Records* r = records()) r->setShouldAskRating(false);
  };
  alert(settings.ratingTitle(), settings.ratingMessage(),
        {{settings.ratingRateButton(),
          [this, self, stopAsking] {
            if (!self.lock()) return;
            if (c_.openRatingLink) {
              c_.openRatingLink();
            } else {
              const MenuCollaborators& menus = menusOf(c_);
              menus.links->openURL(LinksManager::getRatingLink(menus.paidEdition));
            }
            if (VelkorAnalytics* a = analyticsObject()) a->ratingAccepted();
            stopAsking();
          }}},
        settings.ratingCancelButton(),
        [this, self, stopAsking] {
          if (!self.lock()) return;
          eventoFlurryE("Rating - clicou <No, thanks> ");
          if (VelkorAnalytics* a = analyticsObject()) a->ratingCancelled();
          stopAsking();
        });
  if (VelkorAnalytics* a = analyticsObject()) a->ratingDisplayed();
}

// Offers multiplayer once per installation's defaults and returns true only when the popup was
// requested. Players who have already tried the mode are skipped, and a false result leaves the
// flag unset, so a later call can still make the offer.
bool GameViewController::popUpUnlockMultiplayer() {
  constexpr const char* kKey = "HasOfferedMultiplayer";
  if (!isShown() || !c_.shouldUseMultiplayer() || defaults().boolean(kKey) || c_.hasPlayedMultiplayer()) return false;
  // Stored before the popup appears, so the offer counts as made even if the player never answers
  // it.
  defaults().set(kKey, platform::PlistValue(true));
  popUpMultiplayer("Congratulations!\nYou've unlocked Multiplayer mode!", "Check it out!");
  return true;
}

// Serves both the unlock notice and the later reminder, which differ only in their texts.
// Accepting opens the login choice over this screen, and both answers are logged.
void GameViewController::popUpMultiplayer(const std::string& message, const std::string& action) {
  std::weak_ptr<ViewController> self = weak_from_this();
  alert("Multiplayer", message,
        {{action,
          [this, self] {
            if (!self.lock()) return;
            chooseLogin().addChooseLoginToCurrentView(*this, c_.mainMenu());
            eventoFlurryE(kMultiplayerCheckItOut);
          }}},
        "Later", [this, self] {
          if (self.lock()) eventoFlurryE(kMultiplayerLater);
        });
}

// Works like the multiplayer notice but with a key of its own, so the two offers are remembered
// separately. Cancelling needs no handler, because alert() restarts the animation anyway.
bool GameViewController::popUpUnlockTournaments() {
  constexpr const char* kKey = "HasOfferedTournaments";
  if (!isShown() || defaults().boolean(kKey)) return false;
  defaults().set(kKey, platform::PlistValue(true));
  std::weak_ptr<ViewController> self = weak_from_this();
  alert("Tournaments", "Congratulations!\nYou've unlocked Tournaments mode!",
        {{"Check it out!",
          [this, self] {
            if (self.lock()) c_.goToTournaments();
          }}},
        "Later", {});
  return true;
}

// Unlike the unlock notice this stores no flag, so it can appear on each call until the player has
// played multiplayer.
void GameViewController::popUpOfferMultiplayer() {
  if (c_.hasPlayedMultiplayer() || !isMultiplayerUnlocked() || !c_.shouldUseMultiplayer()) return;
  popUpMultiplayer("Try Multiplayer mode.\nIt is even more fun!", "Check it out");
}

ChooseLoginTypeViewController& GameViewController::chooseLogin() const {
  return c_.chooseLogin ? *c_.chooseLogin : ChooseLoginTypeViewController::sharedChooseLoginTypeViewController();
}

void GameViewController::goToMultiplayer() {
  if (isMultiplayerUnlocked() && c_.shouldUseMultiplayer()) {
    // The single-player level is closed and the race ended before the login choice is added, so no
    // race is left running under it. A locked mode leaves the race untouched and only shows the
    // notice.
    c_.closeSinglePlayerLevel();
    GameLogic::termina();
    chooseLogin().addChooseLoginToCurrentView(*this, c_.mainMenu());
    return;
  }
  warning("Multiplayer is locked", "Complete a few races on single player to unlock multiplayer!", "Ok");
}

// The bike offer during play.

OfferBikeManager& GameViewController::offerBikes() const {
  return c_.offerBikes ? *c_.offerBikes : OfferBikeManager::getInstance();
}

void GameViewController::offerBikeOnGameplay() {
  // The previous offer goes first and without animation. This happens before the tests below, so
  // an old offer also disappears when the new level has none.
  if (offerBikeController_) {
    offerBikeController_->removeOfferAnimated(false);
    offerBikeController_.reset();
  }
  const int level = GameLogic::getLevel();
  const int world = GameLogic::getWorld();
  // The offer is placed inside this screen's view, so nothing is shown before that view has been
  // loaded.
  if (!isViewLoaded() || !offerBikes().shouldShowBikeOfferForLevel(level, world)) return;
  const auto bike = offerBikes().bikeToOfferForLevel(level, world);
  if (!bike) return;
  offerBikeController_ = std::make_shared<OfferBikeViewController>(GameLogic::session().host().shop().shopScreens());
  offerBikeController_->setPaidEdition(isPaidEdition());
  // The world comes first here, while the offer manager's calls take the level first. Both are
  // plain ints, so the compiler won't catch a swap.
  offerBikeController_->setLevel(world, level);
  offerBikeController_->addOfferToView(view(), *bike, this);
}

// Ends the offer with an animation, in contrast to the immediate removal when a new one replaces
// it. Calling it without an offer does nothing.
void GameViewController::removeOfferBikeOnGameplay() {
  if (!offerBikeController_) return;
  offerBikeController_->removeOfferAnimated(true);
  offerBikeController_.reset();
}

void GameViewController::failedLevel() { offerBikes().failedLevel(GameLogic::getLevel(), GameLogic::getWorld()); }

void GameViewController::finishedLevel() { offerBikes().finishedLevel(GameLogic::getLevel(), GameLogic::getWorld()); }

// The friend-bike offer.

void GameViewController::showFriendBikeOffer(int bike, float time, const std::string& name, float myTime,
                                             std::function<void()> completion) {
  // The offer receives the completion as a copy, because it is still needed below when no popup
  // can be shown.
  SPRankingBikeOffer offer(name, bike, time, myTime, completion);
  auto popup = offer.hasOffer() ? offer.getBikeOffer() : nullptr;
  // Without a popup, or with the screen out of sight, the completion runs at once so that the
  // caller's flow goes on. Otherwise it is left to the offer, and running it here too would
  // continue the flow twice.
  if (!popup || !isShown()) {
    if (completion) completion();
    return;
  }
  setModalPresentationStyle(platform::ui::ModalPresentationStyle::CurrentContext);
  popup->setModalPresentationStyle(platform::ui::ModalPresentationStyle::OverCurrentContext);
  presentViewController(popup, false);
}

// The special-offer stamp.

void GameViewController::addStampOfSpecialOfferIfNecessary() {
  FRPromoManager& promotions = c_.promotions ? *c_.promotions : FRPromoManager::getInstance();
  // Allows one stamp at a time and needs both the result panel to attach it to and a running
  // campaign. Repeated calls are therefore harmless.
  if (offerBikeStampController_ || !fimDaFaseView || !promotions.hasRunningCampaign()) return;
  FRPromoSpecialOfferStampViewController::Collaborators stamp;
  stamp.promotions = &promotions;
  stamp.shopScreen = menusOf(c_).shopScreenCall();
  stamp.scheduleAnimationToItemWithId = menusOf(c_).scheduleAnimationToItemCall();
  offerBikeStampController_ = std::make_unique<FRPromoSpecialOfferStampViewController>(std::move(stamp));
  offerBikeStampController_->addToViewController(*this, *fimDaFaseView);
}

void GameViewController::presentEarnedGiftCard(std::shared_ptr<GiftCard> card) {
  if (!card || !isViewLoaded()) return;
  // The callback starts this screen's animation again.
  GiftCardEarnViewController::presentEarned(*this, std::move(card), menusOf(c_).shopScreenCall(),
                                            [this] { startAnimation(); });
}

void GameViewController::removeStampOfSpecialOffer() {
  if (!offerBikeStampController_) return;
  offerBikeStampController_->removeFromView();
  offerBikeStampController_.reset();
}

// One promotion may end while another campaign is still running. The stamp is removed only when
// none is left.
void GameViewController::runningPromotionExpired() {
  FRPromoManager& promotions = c_.promotions ? *c_.promotions : FRPromoManager::getInstance();
  if (!promotions.hasRunningCampaign()) removeStampOfSpecialOffer();
}

// Banners.

bool GameViewController::isPaidEdition() const {
  return c_.paidEdition && c_.paidEdition();
}

// An injected answer comes first, and the menus' banner settings are asked only when there is
// none.
bool GameViewController::ownsNoAds() const { return c_.ownsNoAds ? c_.ownsNoAds() : menusOf(c_).banners->noAdsBought(); }

std::string GameViewController::adMobId() const {
  return c_.adMobId ? c_.adMobId() : menusOf(c_).banners->adMobId();
}

// Builds the banner manager at most once, and only when the loaded view has both the result panel
// and the banner area. The world screen gets the call in either case, so its banners don't depend
// on this screen's.
void GameViewController::createBanners() {
  if (!bannersManager_ && isViewLoaded() && fimDaFaseView && banner) {
    BannersManager::Environment environment = c_.banners;
    environment.paidEdition = isPaidEdition();
    // Fills in the refresh rate only if the environment brings none. The lambda captures the
    // banners pointer itself, so it doesn't reach back into this screen.
    if (!environment.refresh.refreshRate) environment.refresh.refreshRate = [b = menusOf(c_).banners] { return b->refreshRate(); };
    bannersManager_ = std::make_unique<BannersManager>(1, fimDaFaseView, banner, BannersManager::kLowerCentre, this,
                                                       adMobId(), nullptr, true, std::move(environment));
  }
  if (worldScreen_) worldScreen_->createBanners();
}

void GameViewController::destroyBanners() {
  if (banner) {
    // Removing a view changes the banner area's list of subviews, so the loop runs over a copy of
    // it.
    const auto subviews = banner->subviews();
    for (const auto& v : subviews) v->removeFromSuperview();
  }
  bannersManager_.reset();
  if (worldScreen_) worldScreen_->destroyBanners();
}

// Moves the banners to the panel that matches the kind of race, or hides them all. Before
// createBanners() has built the manager there is nothing to move, and the call has no effect.
void GameViewController::updateBannerToCorrectScreen(bool multiplayer, bool shouldShowBanner) {
  if (!bannersManager_) return;
  if (!shouldShowBanner) {
    bannersManager_->hideAllBanners();
    return;
  }
  const auto& panel = multiplayer ? fimDaFaseMultiplayerView : fimDaFaseView;
  if (panel) bannersManager_->addBannersToView(panel);
}

bool GameViewController::bannerViewActionShouldBegin(platform::IAdBannerView*, bool) {
  // Records are saved before the banner's action begins, since it may take the player out of the
  // game. The action is always allowed.
  if (c_.saveRecords) c_.saveRecords();
  return true;
}

// The gift of the user-made track.

void GameViewController::sendLevelPlayedAsGift() {
  const std::string id = GameLogic::getCustomLevelId();
  // Only a user-made track has an id to send. An empty one ends in a notice, and the gift service
  // is never called.
  if (id.empty()) {
    warning("Unexpected problem", "Sorry but could not send the current track as a gift.");
    return;
  }
  GiftMediator& gifts = c_.gifts ? *c_.gifts : GiftMediator::sharedInstance();
  // The pointer is copied so that the callback doesn't need this screen, which may be gone when
  // the answer arrives.
  AchievementsManager* achievements = c_.achievements;
  gifts.sendSpecificTrackWithIdOrTryToLoginToFB(id, [achievements](const std::optional<platform::FacebookError>& error) {
    if (error) return;
    AchievementsManager& manager = achievements ? *achievements : AchievementsManager::sharedAchievementsManager();
    // Counts the gift towards every pending achievement under this key. A failed sending returns
    // earlier and counts nothing.
    for (const auto& a : manager.getPendingAchievement("kAchivGiftAUserCreatedTrackToAFriend")) a->addNumber();
  });
}

}  // namespace velkor
