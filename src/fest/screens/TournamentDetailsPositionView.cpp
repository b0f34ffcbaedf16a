/*
 * Shows the player's standing in a tournament as chests, a progress bar and place markers, and
 * runs the claim of the prize. updateOutlets builds the ranking table, takes the reward
 * probabilities from the standings and hands them to setupProbabilitiesWithPosition for drawing;
 * it does nothing until the view is in a window. openChest starts the claim, whose success
 * callback stores the results, may show a level-up first and then opens the chest choice. That
 * choice reports back through dismissedController, which pops the stack. The claim's callbacks
 * check alive_ before they touch the view.
 */
#include "fest/screens/TournamentDetailsPositionView.hpp"

#include <cmath>

#include "common/DVXAlertView.hpp"
#include "common/NSDateNtp.hpp"
#include "common/NSNumberOrdinalize.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestPart.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestRewardClaimer.hpp"
#include "fest/TournamentDescription.hpp"
#include "fest/TournamentDetails.hpp"
#include "fest/hub/FestCollectPrizeAnimationViewController.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/screens/ChestChoiceViewController.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "fest/screens/RankingTables.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/InterfaceReader.hpp"
#include "progress/AchievementsManager.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
constexpr int kRubyChangeLevelUp = 3;
const char* const kPlaces[] = {"1st", "2nd", "3rd", "4th"};

// Takes an index counted from 0, unlike the places elsewhere, which count from 1: 0 gives "1st",
// and 3 or more gives "4th".
int clampedPlace(std::int32_t index) { return index < 0 ? 0 : (index > 3 ? 3 : index); }
}  // namespace

std::shared_ptr<TournamentDetailsPositionIconView> TournamentDetailsPositionIconView::make() {
  registerFestScreens();
  // The view comes from an interface file, so its type is known only at run time. A file whose
  // root is of another class ends in an exception here rather than a null icon for the caller.
  auto icon = std::dynamic_pointer_cast<TournamentDetailsPositionIconView>(InterfaceLoader::loadSelfOwned(kInterfaceName));
  if (!icon) throw InterfaceError(std::string(kInterfaceName) + ": the root view is not its marker");
  return icon;
}

void TournamentDetailsPositionIconView::bindInterface(InterfaceBindings& b) {
  b.outlet("imgPosition", imgPosition);
  b.outlet("lblPosition", lblPosition);
}

std::string TournamentDetailsPositionIconView::badgeName(std::int32_t index) {
  return std::string("prize_bar_") + kPlaces[clampedPlace(index)] + ".png";
}

std::string TournamentDetailsPositionIconView::text(std::int32_t index) {
  // The same ordinal as every other place text, so 21 reads "21st".
  return NSNumberOrdinalize::ordinalize(index < 0 ? 1UL : static_cast<unsigned long>(index) + 1);
}

// The badge stops at the fourth picture while the text goes on counting: index 7 gets the "4th"
// badge with the ordinal of 8.
void TournamentDetailsPositionIconView::setupWithPosition(std::int32_t index) {
  if (imgPosition) imgPosition->setImage(Image::named(badgeName(index)));
  if (lblPosition) lblPosition->setText(text(index));
}

TournamentDetailsPositionView::TournamentDetailsPositionView() { registerFestScreens(); }

TournamentDetailsPositionView::~TournamentDetailsPositionView() {
  // A chest choice left up past the page (the hub closed under it) tells no one.
  if (auto choice = chestChoice_.lock()) choice->removeDelegate(this);
}

void TournamentDetailsPositionView::bindInterface(InterfaceBindings& b) {
  b.outlet("lblYouAreInText", lblYouAreInText);
  b.outlet("lblCurrentPosition", lblCurrentPosition);
  b.outlet("lblNumberOfChests", lblNumberOfChests);
  for (int i = 0; i < kChests; ++i) b.outlet("imgChest" + std::to_string(i + 1), imgChest[static_cast<std::size_t>(i)]);
  b.outlet("imgProgressBarReference", imgProgressBarReference);
  b.outlet("imgProgressBar", imgProgressBar);
  b.outlet("imgProgressBarBG", imgProgressBarBG);
  b.outlet("btnCollectPrize", btnCollectPrize);
  b.outlet("viewRanking", viewRanking);
  b.outlet("viewActivityIndicator", viewActivityIndicator);
  b.action("openChest", [this](View&) { openChest(); });
}

void TournamentDetailsPositionView::loadContents() {
  if (loaded_) return;
  // The contents are loaded with this view as their owner, which is how the outlets get filled.
  // The flag keeps a second call from adding another copy on top.
  loaded_ = true;
  auto contents = InterfaceLoader::load(kInterfaceName, this);
  contents->setFrame(bounds());
  contents->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  addSubview(contents);
}

void TournamentDetailsPositionView::setupWithTournamentDetails(std::shared_ptr<TournamentDetails> details,
                                                               std::shared_ptr<TournamentDescription> description,
                                                               FestResourcesFactory* factory,
                                                               FestControllerStack* controllerStack, FestClient* client,
                                                               std::shared_ptr<VelkorAnalytics> analytics,
                                                               std::shared_ptr<FestRewardClaimer> rewardClaimer) {
  // Only stores the values; nothing is drawn until updateOutlets runs. The factory, the controller
  // stack and the client come in as plain pointers, so the caller has to keep them alive as long
  // as this view uses them.
  tournamentDetails_ = std::move(details);
  tournamentDescription_ = std::move(description);
  resourcesFactory_ = factory;
  controllerStack_ = controllerStack;
  client_ = client;
  analytics_ = std::move(analytics);
  rewardClaimer_ = std::move(rewardClaimer);
}

void TournamentDetailsPositionView::updateTournamentDetails(std::shared_ptr<TournamentDetails> details) {
  tournamentDetails_ = std::move(details);
  updateOutlets();
}

std::size_t TournamentDetailsPositionView::probabilityIndex(std::int64_t position, std::size_t count) {
  // Turns a place counted from 1 into an index and clamps it to the list: with 10 entries, place 3
  // gives 2 and place 15 gives 9, while 1 or less gives 0. An empty list also gives 0, which is
  // not a valid index there, so callers test for empty first.
  if (count == 0) return 0;
  const std::size_t index = position >= 2 ? static_cast<std::size_t>(position - 1) : 0;
  return std::min(index, count - 1);
}

int TournamentDetailsPositionView::chestCount(float probability) {
  // One chest stands for a full tenth and fractions are dropped: 0.35 gives 3.5 and so 3 chests.
  // Values of 1 or more fill the whole row, and zero or less fills none.
  const float tenths = probability * 10.0f;
  if (tenths >= 10.0f) return kChests;
  return tenths <= 0.0f ? 0 : static_cast<int>(tenths);
}

int TournamentDetailsPositionView::markerSlot(float probability) {
  const float tenths = probability * 10.0f;
  if (tenths >= 10.0f) return kChests - 1;
  // The marker goes to the last chest that chestCount would fill: 0.35 gives 3.5 - 1 = 2.5 and so
  // slot 2, the third of the filled slots 0 to 2. Below one tenth no chest is filled and the
  // marker stays at slot 0.
  const float last = tenths - 1.0f;
  return last <= 0.0f ? 0 : static_cast<int>(last);
}

const std::shared_ptr<ImageView>& TournamentDetailsPositionView::chestAtSlot(int slot) const {
  // Slots run opposite to the outlet numbers: slot 0 is the highest-numbered image and the last
  // slot is imgChest1. Filling and marker placement both go through here, so they agree on the
  // direction.
  return imgChest[static_cast<std::size_t>(kChests - 1 - slot)];
}

std::int64_t TournamentDetailsPositionView::playerPosition() const {
  return controllerRanking_ ? controllerRanking_->playerPosition() : 1;
}

float TournamentDetailsPositionView::probabilityForCurrentPosition() const {
  // Before the standings arrive there is no probability to read: the page shows nothing won.
  if (probabilities_.empty()) return 0;
  return probabilities_[probabilityIndex(playerPosition(), probabilities_.size())];
}

bool TournamentDetailsPositionView::inWindowWithFestOpen() const {
  // With no isFestOpen service set, being in a window is enough.
  return window() && (!services_.isFestOpen || services_.isFestOpen());
}

void TournamentDetailsPositionView::updateOutlets() {
  // Without a window the call is dropped, not queued: new details are stored but stay undrawn
  // until updateOutlets runs again with the view on screen.
  if (!window()) return;
  const auto& player = resourcesFactory_ ? resourcesFactory_->player() : nullptr;
  const std::vector<TournamentStanding> standings =
      tournamentDetails_ ? tournamentDetails_->standings() : std::vector<TournamentStanding>{};
  // The table has to be replaced before the probabilities are read, because playerPosition asks it
  // for the player's place, and that place picks the entry for both the chests and the collect
  // button.
  controllerRanking_ = replaceRankingTable(controllerRanking_, viewRanking.get(), standings,
                                           player ? player->uid : std::string(), true);
  probabilities_.clear();
  for (const auto& s : standings) probabilities_.push_back(s.rewardProbability);
  setupProbabilitiesWithPosition(static_cast<std::int32_t>(controllerRanking_->playerPosition()), probabilities_);
  // Collecting needs a known end that has passed by network time and a probability of at least
  // kMinimumProbability. Without an end date the button stays disabled and dimmed.
  const bool ended = tournamentDescription_ && tournamentDescription_->expiresAt &&
                     NSDateNtp::pastNTP(*tournamentDescription_->expiresAt);
  const bool enabled = ended && probabilityForCurrentPosition() >= kMinimumProbability;
  if (btnCollectPrize) {
    btnCollectPrize->setEnabled(enabled);
    btnCollectPrize->setAlpha(enabled ? 1.0 : 0.75);
  }
}

void TournamentDetailsPositionView::setupProbabilitiesWithPosition(std::int32_t position,
                                                                   const std::vector<float>& probabilities) {
  const float p = probabilities.empty() ? 0.0f : probabilities[probabilityIndex(position, probabilities.size())];
  // Kept in a field because showChestChoice later passes the same count on to the chest choice.
  numberOfChests_ = chestCount(p);
  for (int k = 0; k < kChests; ++k) {
    if (const auto& chest = chestAtSlot(k)) {
      chest->setImage(Image::named(k < numberOfChests_ ? "prize_chest_blue.png" : "prize_chest_empty.png"));
    }
  }
  // A probability under the minimum is worded as not having raced, whatever place was passed in.
  if (p < kMinimumProbability) {
    if (lblCurrentPosition) lblCurrentPosition->setText("HAVE NOT RACED");
    if (lblYouAreInText) lblYouAreInText->setText("YOU");
  } else {
    if (lblCurrentPosition) {
      lblCurrentPosition->setText(NSNumberOrdinalize::ordinalize(position < 0 ? 0UL : static_cast<unsigned long>(position)) +
                                  " PLACE");
    }
    if (lblYouAreInText) lblYouAreInText->setText("YOU ARE IN");
  }
  if (lblNumberOfChests) lblNumberOfChests->setText(std::to_string(numberOfChests_) + " of 10");
  if (!imgProgressBarReference) return;
  if (imgProgressBar) {
    const Rect f = imgProgressBar->frame();
    // The bar's width is the reference's width times the probability: a reference 200 wide at 0.35
    // gives 70. The bar keeps its own origin and height.
    const float width = static_cast<float>(imgProgressBarReference->frame().width()) * p;
    imgProgressBar->setFrame(Rect(f.minX(), f.minY(), width, f.height()));
  }
  View* markers = imgProgressBarReference->superview();
  if (!markers) return;
  const auto subviews = markers->subviews();
  for (const auto& sub : subviews) {
    // Only the markers of an earlier update are removed; the type test spares the other views that
    // share this parent. Without this step the markers would pile up with each update.
    if (dynamic_cast<TournamentDetailsPositionIconView*>(sub.get())) sub->removeFromSuperview();
  }
  const Rect bar = imgProgressBarReference->frame();
  for (std::size_t i = 0; i < probabilities.size(); ++i) {
    auto marker = TournamentDetailsPositionIconView::make();
    marker->setupWithPosition(static_cast<std::int32_t>(i));
    const auto& chest = chestAtSlot(markerSlot(probabilities[i]));
    // The chest's centre is converted to the markers' parent, since the chest may sit in a
    // different superview. Places with close probabilities share a slot: 0.32 and 0.38 both give
    // slot 2, and the later marker is added on top.
    const double x = chest ? chest->convertRectToView(chest->bounds(), markers).midX() : bar.midX();
    marker->setCenter({x, bar.midY()});
    markers->addSubview(marker);
  }
}

void TournamentDetailsPositionView::showRanking() {
  if (viewRanking) viewRanking->setHidden(false);
}
void TournamentDetailsPositionView::hideRanking() {
  if (viewRanking) viewRanking->setHidden(true);
}
void TournamentDetailsPositionView::showActivity() {
  if (!viewActivityIndicator) return;
  viewActivityIndicator->setHidden(false);
  viewActivityIndicator->startAnimating();
}
void TournamentDetailsPositionView::hideActivity() {
  if (!viewActivityIndicator) return;
  viewActivityIndicator->stopAnimating();
  viewActivityIndicator->setHidden(true);
}

void TournamentDetailsPositionView::openChest() {
  if (services_.buttonSound) services_.buttonSound();
  // The loading goes up before the claim starts. claimReward takes it down at once when there is
  // no claimer, and otherwise leaves that to its callbacks.
  if (controllerStack_) controllerStack_->showMainLoading();
  claimReward();
}

void TournamentDetailsPositionView::claimReward() {
  // The player is marked before the request goes out, so the mark stands even if the claim fails.
  if (resourcesFactory_ && resourcesFactory_->player()) resourcesFactory_->player()->setDirty();
  if (!rewardClaimer_) {
    if (controllerStack_) controllerStack_->dismissMainLoading();
    return;
  }
  // The callbacks capture a bare this and may run after the view is gone. The weak pointer tells
  // them so without keeping the view alive.
  std::weak_ptr<bool> alive = alive_;
  rewardClaimer_->claimRewardWithAds(
      false,
      [this, alive](const std::shared_ptr<ItemProtocol>& prize, const std::vector<std::shared_ptr<FestPart>>&,
                    const std::shared_ptr<FestBike>& completed, const platform::Json& updates, long long retryPrice,
                    bool adForExtraReward) {
        if (alive.expired()) return;
        // These results are stored before anything is shown, because showChestChoice reads them
        // from the fields and may run much later, once the level-up is closed.
        newRewardPrice_ = static_cast<std::int32_t>(retryPrice);
        presentItem_ = prize;
        mergedBike_ = completed;
        adForExtraReward_ = adForExtraReward;
        const auto& player = resourcesFactory_ ? resourcesFactory_->player() : nullptr;
        if (analytics_ && tournamentDescription_ && controllerRanking_) {
          analytics_->festFinishedTournamentCategory(tournamentDescription_->category,
                                                     static_cast<int>(playerPosition()),
                                                     static_cast<int>(controllerRanking_->participants()));
        }
        // The experience is applied before the hub's top display is refreshed and before the level
        // and gem count are read below, so these come from the updated player.
        if (player) player->updateXP(updates, analytics_.get());
        FestStackHost* hub = controllerStack_ ? controllerStack_->mainController() : nullptr;
        if (hub) hub->updateTopHud();
        const platform::Json levels = updates["fame_level"];
        // The update holds the old level and then the new one: [4, 5] counts as a rise, [5, 5]
        // does not, and neither does a missing or shorter list.
        const bool rose = levels.isArray() && levels.size() >= 2 &&
                          static_cast<std::int32_t>(levels.at(1).intValue()) >
                              static_cast<std::int32_t>(levels.at(0).intValue());
        if (rose && player && services_.showLevelUp) {
          if (analytics_) analytics_->rubyChange(kRubyChangeLevelUp, 1, static_cast<int>(player->gemsCount()));
          // The chest choice waits for the level-up to finish, so the two never compete for the
          // screen. Without a rise, a player or a level-up service it opens directly.
          services_.showLevelUp(player->level, [this, alive] {
            if (!alive.expired()) showChestChoice();
          });
        } else {
          showChestChoice();
        }
        if (controllerStack_) controllerStack_->dismissMainLoading();
        if (btnCollectPrize) btnCollectPrize->setEnabled(false);
      },
      [this, alive] {
        if (alive.expired()) return;
        // The loading blocks the hub's canvas: it goes whether or not the warning can be shown.
        if (controllerStack_) controllerStack_->dismissMainLoading();
        if (!inWindowWithFestOpen() || !controllerStack_ || !controllerStack_->mainController()) return;
        DVXAlertView::presentWarningWithTitle("Connection problem", "There was a problem processing your request.",
                                              std::nullopt, controllerStack_->mainController()->hubController());
      });
}

void TournamentDetailsPositionView::showChestChoice() {
  FestStackHost* hub = controllerStack_ ? controllerStack_->mainController() : nullptr;
  if (!hub) return;
  std::shared_ptr<ItemProtocol> model;
  // The first reward of the tournament serves as the model; with no details or no rewards it stays
  // null.
  if (tournamentDetails_ && !tournamentDetails_->rewards().empty()) model = tournamentDetails_->rewards().front();
  auto choice = std::make_shared<ChestChoiceViewController>(
      resourcesFactory_, tournamentDetails_, presentItem_, mergedBike_, numberOfChests_, std::move(model),
      probabilities_, static_cast<std::int32_t>(playerPosition()), this, rewardClaimer_, newRewardPrice_,
      adForExtraReward_);
  ChestChoiceViewController::Services s;
  s.buttonSound = services_.buttonSound;
  s.prizeScene = FestPrizeSceneServices::ofHub(hub);
  s.random = hub->randomSource();
  choice->setServices(std::move(s));
  // Held weakly, so this view does not prolong the choice's life and the destructor can tell
  // whether it still exists.
  chestChoice_ = choice;
  std::weak_ptr<bool> alive = alive_;
  controllerStack_->showOnTopController(choice, [this, alive] {
    if (!alive.expired()) countWinAchievement();
  });
}

void TournamentDetailsPositionView::countWinAchievement() {
  // Only first place counts as a win, and then each pending achievement of that kind advances by
  // one call.
  if (playerPosition() != 1) return;
  if (AchievementsManager* achievements = AchievementsManager::installedAchievementsManager()) {
    for (const auto& achievement : achievements->getPendingAchievement(kWinTournamentsAchievement)) achievement->addNumber();
  }
}

void TournamentDetailsPositionView::dismissedController(UIViewControllerWithResults& controller, const std::any&) {
  // The controller is dismissed first and then popped, so the stack lets go of it only after it
  // has been told to leave the screen.
  controller.dismissViewController(false);
  if (controllerStack_) controllerStack_->popController();
}

}  // namespace velkor
