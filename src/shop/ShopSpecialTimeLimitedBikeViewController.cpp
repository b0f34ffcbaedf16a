/*
 * Drives a shop card whose face is chosen by update from the sale window, the achievement group
 * and the bought and in-use values the shop passes. For a bike still to be had, update stores the
 * seconds left together with the moment they were read, and a one-second timer redraws the
 * countdown from that pair; when it runs out, update runs again. Presses travel back through
 * shop_, either as a purchase or as a change of the switch. The two subclasses keep this flow and
 * alter the extra controls or what the switch does.
 */
#include "shop/ShopSpecialTimeLimitedBikeViewController.hpp"

#include "config/RemoteConfig.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "progress/Achievement.hpp"
#include "progress/AchievementGroup.hpp"
#include "progress/AchievementsManager.hpp"
#include "common/DVXAlertView.hpp"
#include "common/NetworkClock.hpp"
#include "common/Utils.hpp"
#include "shop/ShopCardStyle.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

using shopstyle::hide;

namespace {
// Rows the card can show. updateAchievementText sends every index other than 0 to the second row,
// so a larger number here needs its own outlets and a new choice there.
constexpr int kAchievementPlaces = 2;
constexpr int kTouchdownBike = 72;
}  // namespace

// The window must not be null: update, willAppear, pressedUnlock and shouldShowCard dereference it
// unchecked. The group key is also the card's name and the id the shop gets for purchases and
// equipping.
ShopSpecialTimeLimitedBikeViewController::ShopSpecialTimeLimitedBikeViewController(
    std::shared_ptr<const SpecialBikeAvailabilityManager> window, std::string achievementGroup, std::string interfaceFile)
    : ShopCard(std::move(interfaceFile)),
      availabilityManager(std::move(window)),
      achievementGroupKey(std::move(achievementGroup)) {}

// The timer's callback holds a raw this, so it has to be invalidated before the card goes away.
ShopSpecialTimeLimitedBikeViewController::~ShopSpecialTimeLimitedBikeViewController() { stopClock(); }

void ShopSpecialTimeLimitedBikeViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("shopTitle", shopTitle);
  b.outlet("lblBuyFor", lblBuyFor);
  b.outlet("lblPrice", lblPrice);
  b.outlet("lblTimeLeftToGetBike", lblTimeLeftToGetBike);
  b.outlet("imgBackgroundAchievement1", imgBackgroundAchievement1);
  b.outlet("imgCheckedAchievement1", imgCheckedAchievement1);
  b.outlet("lblAchievement1", lblAchievement1);
  b.outlet("imgBackgroundAchievement2", imgBackgroundAchievement2);
  b.outlet("imgCheckedAchievement2", imgCheckedAchievement2);
  b.outlet("lblAchievement2", lblAchievement2);
  b.outlet("btnUnlock", btnUnlock);
  b.outlet("useSwitch", useSwitch);
  b.outlet("viewWithBikeAchievementsAndTime", viewWithBikeAchievementsAndTime);
  b.outlet("viewWithBikeProblemMessage", viewWithBikeProblemMessage);
  b.outlet("lblMessage", lblMessage);
  b.outlet("viewLoadingIndicator", viewLoadingIndicator);
  b.outlet("viewTimeLeftToGetBike", viewTimeLeftToGetBike);
  b.action("pressedUnlock", [this](platform::ui::View&) { pressedUnlock(); });
  // The lambda calls the virtual toggleSwitch, so a subclass's override runs without binding the
  // action again.
  b.action("toggleSwitch", [this](platform::ui::View&) { toggleSwitch(); });
}

void ShopSpecialTimeLimitedBikeViewController::viewDidLoad() {
  ShopCard::viewDidLoad();
  // Outlets may be null when the interface file lacks them, hence the check here and before the
  // other direct uses of a control.
  for (const auto& l : {shopTitle, lblBuyFor, lblPrice, lblTimeLeftToGetBike}) {
    if (l) Utils::formatKeepingAttributesToAvengeanceFont(l.get());
  }
  if (useSwitch) useSwitch->setOn(false);
  if (const auto g = achievements().getAchievementGroup(achievementGroupKey)) g->setActive(true);
}

void ShopSpecialTimeLimitedBikeViewController::viewWillAppear(bool animated) {
  ShopCard::viewWillAppear(animated);
  if (const auto g = achievements().getAchievementGroup(achievementGroupKey)) updateScreenInformation(true, *g);
}

AchievementsManager& ShopSpecialTimeLimitedBikeViewController::achievements() const {
  return achievements_ ? *achievements_ : AchievementsManager::sharedAchievementsManager();
}

std::string ShopSpecialTimeLimitedBikeViewController::messageWhenBikeExpires() {
  const platform::PlistValue v = RemoteConfig::sharedInstance().value("messageWhenBikeExpires");
  // A remote value that is missing, not a string or empty falls back to the built-in text.
  return v.is(platform::PlistValue::Type::String) && !v.stringValue().empty() ? v.stringValue()
                                                                              : "Bike is no longer available.";
}

double ShopSpecialTimeLimitedBikeViewController::networkNow() const { return NetworkClock::shared().currentTime(); }

void ShopSpecialTimeLimitedBikeViewController::update(bool bought, bool use, int,
                                                      const std::map<std::string, std::string>&,
                                                      const std::optional<std::string>& price) {
  // Loading must come first: viewDidLoad turns the switch off, which would undo the state set
  // below if the view loaded later.
  loadViewIfNeeded();
  const int availability = availabilityManager->isBikeAvailableToShow();
  // The window is tested before ownership, so a closed one (1 or 2) shows the message for a bought
  // bike too.
  if (availability == 1 || availability == 2) {
    showMessage(messageWhenBikeExpires(), false);
    return;
  }
  hide(viewWithBikeAchievementsAndTime, false);
  hide(viewWithBikeProblemMessage, true);
  isAchievementUnlocked = true;
  const auto g = achievements().getAchievementGroup(achievementGroupKey);
  if (g) updateScreenInformation(true, *g);
  if (lblPrice) lblPrice->setText(price.value_or("---"));
  // A completed group counts as having the bike even when bought is false; a group the manager
  // doesn't know counts as not completed.
  const bool completed = g && g->isCompleted();
  if (!completed && !bought) {
    hide(btnUnlock, false);
    hide(lblBuyFor, false);
    hide(lblPrice, false);
    hide(useSwitch, true);
    hide(viewTimeLeftToGetBike, false);
    // These two values form one reading and must be set together, before updateRemainingTime
    // subtracts one from the other.
    remainingTimeToGetBike = availabilityManager->remainingTime();
    currentTime = networkNow();
    updateRemainingTime();
    startClock();
    return;
  }
  hide(btnUnlock, true);
  hide(lblBuyFor, true);
  hide(lblPrice, true);
  hide(useSwitch, false);
  if (useSwitch) useSwitch->setOn(use, true);
  hide(viewTimeLeftToGetBike, true);
  if (lblTimeLeftToGetBike) lblTimeLeftToGetBike->setText("Bike Aquired");
}

void ShopSpecialTimeLimitedBikeViewController::updateScreenInformation(bool, AchievementGroup& g) {
  const auto all = g.getAllAchievements();
  // Indexes past the card's two rows are dropped by updateAchievementText, so a longer group shows
  // just its first two achievements.
  for (std::size_t i = 0; i < all.size() && i < 5; ++i) {
    const Achievement& a = *all[i];
    // Progress is appended for this one group, while the achievement is open and needs at least 2:
    // a count of 3 out of 10 adds " (current: 3)", and a completed one shows the plain
    // description.
    const bool count = achievementGroupKey == "kAchivGroupZombieBike" && !a.isCompleted() &&
                       a.getNumberNecessaryToComplete() >= 2;
    updateAchievementText(count ? a.getDescription() + " (current: " + std::to_string(a.getNumber()) + ")"
                                : a.getDescription(),
                          a.isCompleted(), static_cast<int>(i));
  }
}

void ShopSpecialTimeLimitedBikeViewController::updateAchievementText(const std::string& text, bool completed, int index) {
  if (index < 0 || index >= kAchievementPlaces) return;
  const auto& label = index == 0 ? lblAchievement1 : lblAchievement2;
  const auto& check = index == 0 ? imgCheckedAchievement1 : imgCheckedAchievement2;
  if (label) label->setText(text);
  hide(check, !completed);
}

void ShopSpecialTimeLimitedBikeViewController::showMessage(const std::string& text, bool shouldShowLoading) {
  hide(viewWithBikeAchievementsAndTime, true);
  hide(viewWithBikeProblemMessage, false);
  if (lblMessage) lblMessage->setText(text);
  hide(viewLoadingIndicator, !shouldShowLoading);
}

void ShopSpecialTimeLimitedBikeViewController::willAppear() {
  if (availabilityManager->isBikeAvailableToShow() == 0) startClock();
}

void ShopSpecialTimeLimitedBikeViewController::willDissapear() { stopClock(); }

void ShopSpecialTimeLimitedBikeViewController::startClock() {
  // update and willAppear may both ask for the clock; the guard keeps a single timer running.
  if (timer_) return;
  timer_ = platform::RunLoop::main().scheduleTimer(1.0, true, [this](platform::Timer&) { updateRemainingTime(); });
}

void ShopSpecialTimeLimitedBikeViewController::stopClock() {
  if (timer_) timer_->invalidate();
  // Dropping the pointer makes clockRunning() false and lets startClock schedule a new timer.
  // Calling this with no timer does nothing.
  timer_.reset();
}

void ShopSpecialTimeLimitedBikeViewController::updateRemainingTime() {
  // Time left is the stored reading minus the time passed since it: 3600 seconds read at 1000
  // leave 3510 at 1090. It is clamped at 0, and a card with no reading yet also counts as 0.
  const double left = currentTime ? std::max(0.0, remainingTimeToGetBike - (networkNow() - *currentTime)) : 0.0;
  if (currentTime && left > 0) {
    if (lblTimeLeftToGetBike) lblTimeLeftToGetBike->setText(Utils::getFormattedTimeLeft(left));
    return;
  }
  stopClock();
  // Passing bought as true keeps update out of its countdown branch, which calls this method
  // again; with no time left the two would otherwise recurse without end. The call is virtual, so
  // a subclass's update runs.
  update(true, useSwitch && useSwitch->isOn(), 0, {}, std::nullopt);
}

void ShopSpecialTimeLimitedBikeViewController::pressedUnlock() {
  // The window is asked again because it may have closed since the card was last drawn.
  const int availability = availabilityManager->isBikeAvailableToShow();
  if (availability == 1 || availability == 2) {
    DVXAlertView::presentWarningWithTitle("Bike Unavailable", messageWhenBikeExpires(), std::nullopt,
                                          shop_ ? static_cast<platform::ui::ViewController&>(*shop_) : *this);
    return;
  }
  // The button's visibility decides what a press means: visible, it buys the group's product, if
  // the shop knows one; hidden, it flips the use switch.
  if (btnUnlock && !btnUnlock->isHidden()) {
    if (!shop_) return;
    if (const auto product = shop_->getProductIdOfAchievementGroup(achievementGroupKey)) shop_->buyItem(*product);
    return;
  }
  // toggleSwitch reads the switch, so the flip has to come before it.
  if (useSwitch) useSwitch->setOn(!useSwitch->isOn(), true);
  toggleSwitch();
}

void ShopSpecialTimeLimitedBikeViewController::toggleSwitch() {
  if (shop_ && useSwitch) shop_->shouldUseItem(achievementGroupKey, useSwitch->isOn());
}

void ShopEasterBikeViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  ShopSpecialTimeLimitedBikeViewController::bindInterface(b);
  b.outlet("btnGetFreeEggs", btnGetFreeEggs);
  b.action("showSeeVideosPopUp:", [this](platform::ui::View&) {
    if (shop_) shop_->showEasterEggWatchVideos();
  });
  b.action("checkEggLocations:", [this](platform::ui::View&) {
    if (shop_) shop_->showEasterEggEggPosition();
  });
}

void ShopEasterBikeViewController::update(bool bought, bool use, int bikesBought,
                                          const std::map<std::string, std::string>& bikesBoughtByGroup,
                                          const std::optional<std::string>& price) {
  // The base call loads the view on every path, so btnGetFreeEggs is bound before it is hidden or
  // shown, also when the message face is up.
  ShopSpecialTimeLimitedBikeViewController::update(bought, use, bikesBought, bikesBoughtByGroup, price);
  hide(btnGetFreeEggs, !RemoteConfig::sharedInstance().boolValue("shouldShowVideoAds"));
}

// Replaces the base's group-based equipping: on equips the bike by type and runs the saving
// refresh, off clears the bike record's use.
void ShopTouchdownBikeViewController::toggleSwitch() {
  if (!shop_ || !useSwitch) return;
  if (useSwitch->isOn()) {
    shop_->equip(kTouchdownBike);
    shop_->update(true);
  } else {
    shop_->setUseBikeInfo2(false);
  }
}

}  // namespace velkor
