/*
 * Drives two popup contents, one for missing gas and one for an unmet entry rule. In the gas
 * popup, loading the view starts a one-second countdown and asks the client whether a video may be
 * offered; the video button then closes the popup first and acts in the callback. The requirement
 * popup settles at load whether its one button leads to the special chest or to the tournaments,
 * and clears its links before it navigates. In the gas popup, late timer ticks and replies test
 * the shared `alive_` flag before they touch the object.
 */
#include "fest/hub/FestGasPopups.hpp"

#include <algorithm>
#include <cctype>

#include "common/NSDateMissingFunctions.hpp"
#include "common/NSDateNtp.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/TournamentRequirement.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestRequirementPicture.hpp"
#include "platform/ads/AdsControllerRewardedVideo.hpp"

namespace velkor {

using namespace platform::ui;

FestFillGasPopupViewController::FestFillGasPopupViewController(std::optional<double> nextDate, std::int64_t missing,
                                                               std::shared_ptr<FestStaminaFiller> staminaFiller,
                                                               FestClient* client, AdsControllerRewardedVideo* videos)
    : nextDate_(nextDate), missing_(missing), staminaFiller_(std::move(staminaFiller)), client_(client), videos_(videos) {}

FestFillGasPopupViewController::~FestFillGasPopupViewController() {
  *alive_ = false;
  stopTimer();
}

std::string FestFillGasPopupViewController::missingText(std::int64_t missing) {
  // Any count below 2 takes the singular: 1 gives "YOU ARE MISSING 1 GAS POINT" and 5 gives "YOU
  // ARE MISSING 5 GAS POINTS".
  return "YOU ARE MISSING " + std::to_string(missing) + " GAS " + (missing < 2 ? "POINT" : "POINTS");
}

void FestFillGasPopupViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("lblMissing", lblMissing);
  b.outlet("lblTimer", lblTimer);
  b.outlet("button1", button1);
  b.outlet("button2", button2);
  b.outlet("button3", button3);
  b.outlet("activityVideo", activityVideo);
  b.action("refillPressed", [this](View&) { refillPressed(); });
  b.action("videoPressed", [this](View&) { videoPressed(); });
  b.action("timerPressed", [this](View&) { timerPressed(); });
}

void FestFillGasPopupViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (lblMissing) lblMissing->setText(missingText(missing_));
  // A content is placed in its frame rather than presented, so it hears of no appearance: its view
  // loads as the frame is about to appear.
  popupWillAppear();
}

void FestFillGasPopupViewController::refreshTimer() {
  const double now = NSDateNtp::dateNTP();
  // Without a next date the current time stands in for it, so the text is the one for no time
  // left.
  if (lblTimer) lblTimer->setText("IN " + NSDateMissingFunctions::timeLeftString(nextDate_.value_or(now), now));
}

void FestFillGasPopupViewController::popupWillAppear() {
  // A second call must not leave two timers running, as only the last one is kept and could be
  // stopped.
  stopTimer();
  std::weak_ptr<bool> alive = alive_;
  timer_ = platform::Timer::scheduled(1.0, true, [alive, this](platform::Timer&) {
    auto on = alive.lock();
    if (on && *on) refreshTimer();
  });
  // The repeating timer first fires after a second, so the label gets its first text here.
  refreshTimer();
  setupVideoButton();
}

void FestFillGasPopupViewController::setupVideoButton() {
  // The button stays off until the client has answered; without a client it is never turned on
  // here.
  if (button2) button2->setEnabled(false);
  if (activityVideo) {
    activityVideo->setHidden(false);
    activityVideo->startAnimating();
  }
  if (!client_) return;
  std::weak_ptr<bool> alive = alive_;
  client_->isAdsAvailableWithCompletion([alive, this](bool allowed) {
    auto on = alive.lock();
    if (!on || !*on) return;
    if (activityVideo) {
      activityVideo->stopAnimating();
      activityVideo->setHidden(true);
    }
    // All three must hold: the client allows ads, a video controller was given, and it has a video
    // ready now.
    if (button2) button2->setEnabled(allowed && videos_ && videos_->isVideoAvailable());
  });
}

void FestFillGasPopupViewController::viewWillDisappear(bool animated) {
  BaseViewController::viewWillDisappear(animated);
  stopTimer();
}

void FestFillGasPopupViewController::stopTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void FestFillGasPopupViewController::refillPressed() {
  auto filler = staminaFiller_;
  if (!filler) return;
  std::weak_ptr<bool> alive = alive_;
  // A refill that fails leaves the popup open for another choice. One that succeeds closes it and
  // then tells the filler, through the copy held by the callback.
  filler->tryRestoreStaminaWithCompletion(
      [alive, this, filler](bool filled) {
        auto on = alive.lock();
        if (!on || !*on || !filled) return;
        closeWithCallback([filler] { filler->refillPopupClosed(); });
      },
      owner().get());
}

void FestFillGasPopupViewController::videoPressed() {
  auto filler = staminaFiller_;
  AdsControllerRewardedVideo* videos = videos_;
  // The video starts only once the popup has gone, on the filler's own host. The callback carries
  // copies, so it reads no member of this content.
  closeWithCallback([filler, videos] {
    if (filler && videos) videos->showOneVideoOnTopOfController(&filler->videoHost());
  });
}

void FestFillGasPopupViewController::closeWithCallback(std::function<void()> callback) {
  auto keepOwner = owner();
  auto self = shared_from_this();
  // The callback holds this content and its owner until the dismissal is over. The caller's action
  // runs before clear(), which drops the filler, the client and the owner.
  askOwnerToDismiss(*this, [self, keepOwner, callback = std::move(callback)] {
    if (callback) callback();
    static_cast<FestFillGasPopupViewController&>(*self).clear();
  });
}

void FestFillGasPopupViewController::clear() {
  stopTimer();
  staminaFiller_.reset();
  client_ = nullptr;
  videos_ = nullptr;
  dropOwner();
}

FestPopupUnmetReqsViewController::FestPopupUnmetReqsViewController(std::shared_ptr<TournamentRequirement> requirement,
                                                                   FestResourcesFactory* catalog,
                                                                   FestControllerStack* stack, int specialChestRarity)
    : requirement_(std::move(requirement)), catalog_(catalog), stack_(stack), specialChestRarity_(specialChestRarity) {}

void FestPopupUnmetReqsViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("lblExplanation", lblExplanation);
  b.outlet("lblRequirementName", lblRequirementName);
  b.outlet("viewRequirement", viewRequirement);
  b.outlet("button", button);
  b.outlet("lblButton", lblButton);
}

// The chest gives bikes from `specialChestRarity` upwards. With 2, a rule asking for rarity 3
// returns true and one asking for rarity 1 returns false. A rule for one bike looks up that bike's
// rarity and returns false without a catalogue; other kinds of rule return true.
bool FestPopupUnmetReqsViewController::specialChestCanMeet(const TournamentRequirement& requirement,
                                                           const FestResourcesFactory* catalog, int specialChestRarity) {
  if (const auto* bike = dynamic_cast<const RequirementBike*>(&requirement))
    return catalog && catalog->rarityForBikeType(bike->bikeType()) >= specialChestRarity;
  if (const auto* rarity = dynamic_cast<const RequirementRarity*>(&requirement))
    return rarity->rarity() >= specialChestRarity;
  return true;
}

void FestPopupUnmetReqsViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  if (!requirement_) return;
  if (lblExplanation) {
    lblExplanation->setText(dynamic_cast<const RequirementBike*>(requirement_.get())
                                ? "YOU DO NOT HAVE THIS BIKE"
                                : "YOU DO NOT HAVE A BIKE SATISFYING THESE REQUIREMENTS");
  }
  if (catalog_) {
    if (viewRequirement) showRequirementOnView(*requirement_, *viewRequirement, *catalog_);
    if (lblRequirementName) {
      std::string name = requirement_->descriptionWithResourcesFactory(*catalog_);
      // The character goes in as unsigned char because std::toupper is undefined for negative
      // values, which a plain char can hold.
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
      lblRequirementName->setText(std::move(name));
    }
  }
  // Decided once, so the button's text and its action cannot disagree.
  const bool chest = specialChestCanMeet(*requirement_, catalog_, specialChestRarity_);
  if (button) {
    // Older targets go first, or one touch would run several actions.
    button->removeTargets(ControlEventAllEvents);
    button->addTarget([this, chest](Control&) { goOn(chest); }, ControlEventTouchUpInside);
  }
  if (lblButton) lblButton->setText(chest ? "GO TO SPECIAL CHEST" : "PLAY TOURNAMENTS");
}

void FestPopupUnmetReqsViewController::goOn(bool specialChest) {
  if (specialChest) {
    goToSpecialChest();
  } else {
    goToTournaments();
  }
}

void FestPopupUnmetReqsViewController::goToSpecialChest() { leaveFor(&FestControllerStack::goToSpecialChest); }

void FestPopupUnmetReqsViewController::goToTournaments() { leaveFor(&FestControllerStack::goToTournaments); }

void FestPopupUnmetReqsViewController::leaveFor(void (FestControllerStack::*canvas)()) {
  // The stack and the owner are copied before clear() drops them, and `self` keeps this content
  // alive to the end. The move to the other canvas comes before the dismissal, and still happens
  // when the owner cannot dismiss.
  FestControllerStack* stack = stack_;
  auto keepOwner = owner();
  auto self = shared_from_this();
  clear();
  if (stack) (stack->*canvas)();
  if (auto* o = dynamic_cast<FestControllerOwnerProtocol*>(keepOwner.get())) o->dismissController(*self);
}

void FestPopupUnmetReqsViewController::clear() {
  stack_ = nullptr;
  dropOwner();
}

}  // namespace velkor
