/*
 * Keeps a random-game button's look in step with the daily limit and routes its press to the
 * success block, a rewarded video or an alert. setupViews picks the look and starts or stops the
 * timer, whose ticks lead back to it once the limit lifts. A press asks the manager again instead
 * of trusting the look on screen. isWatchingVideo_ links the press to the video's end and decides
 * whether unsetup may drop the delegate registration.
 */
#include "social/OrbFacebookRandomInterfaceController.hpp"

#include "common/DVXAlertView.hpp"
#include "config/RemoteConfig.hpp"
#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Timer.hpp"
#include "social/OrbFacebookRandomAppUserRequestManager.hpp"
#include "social/OrbFacebookRandomInterfaceProtocol.hpp"

namespace velkor {

namespace {

void show(const std::shared_ptr<platform::ui::View>& view, bool shown) {
  if (view) view->setHidden(!shown);
}

}  // namespace

OrbFacebookRandomInterfaceController::OrbFacebookRandomInterfaceController(
    OrbFacebookRandomAppUserRequestManager& randomManager, OrbFacebookRandomInterfaceProtocol& host,
    platform::ui::ViewController& parent, std::function<void()> success, std::function<void()> failure,
    Collaborators collaborators)
    : randomManager_(randomManager),
      host_(host),
      parent_(parent),
      success_(std::move(success)),
      failure_(std::move(failure)),
      c_(std::move(collaborators)) {
  videos().addRewardedVideoDelegate(this);
}

OrbFacebookRandomInterfaceController::~OrbFacebookRandomInterfaceController() {
  unsetupTimer();
  videos().removeRewardedVideoDelegate(this);
}

AdsControllerRewardedVideo& OrbFacebookRandomInterfaceController::videos() const {
  return c_.videos ? *c_.videos : AdsControllerRewardedVideo::instance();
}

bool OrbFacebookRandomInterfaceController::videosOn() const {
  // Every system this game runs on plays rewarded videos: only the remote switch decides.
  return c_.videosEnabled ? c_.videosEnabled() : RemoteConfig::sharedInstance().boolValue("multiplayerRandomVideoEnable");
}

void OrbFacebookRandomInterfaceController::setup() {
  videos().addRewardedVideoDelegate(this);
  setupViews();
}

void OrbFacebookRandomInterfaceController::unsetup() {
  // A video under way still has to start the game when it ends, even from another screen.
  if (!isWatchingVideo_) videos().removeRewardedVideoDelegate(this);
  unsetupTimer();
}

void OrbFacebookRandomInterfaceController::setupViews() {
  // The remote switch is asked only once the limit is reached. With videos off the normal look
  // stays, and a press explains the limit instead.
  const bool video = !randomManager_.isUserAllowedToGetUser() && videosOn();
  show(host_.viewRandomAvailable(), !video);
  show(host_.viewRandomWithVideo(), video);
  show(host_.viewRandomAvailableSecondary(), !video);
  show(host_.viewRandomWithVideoSecondary(), video);
  if (video) {
    setupTimer();
  } else {
    unsetupTimer();
  }
}

void OrbFacebookRandomInterfaceController::setupTimer() {
  // Dropping the previous timer first means repeated setups leave one timer ticking, not several.
  unsetupTimer();
  platform::RunLoop& loop = c_.loop ? *c_.loop : platform::RunLoop::main();
  std::weak_ptr<const int> alive = lifetime_;
  // The callback holds a raw this; the weak copy of lifetime_ expires with the controller and
  // turns a late tick into nothing.
  timer_ = loop.scheduleTimer(1.0, true, [this, alive](platform::Timer&) {
    if (!alive.expired()) updateView();
  });
}

void OrbFacebookRandomInterfaceController::unsetupTimer() {
  if (!timer_) return;
  timer_->invalidate();
  timer_.reset();
}

void OrbFacebookRandomInterfaceController::updateView() {
  // Ticks during the limit change nothing. The first one after it lifts restores the normal look,
  // which also stops this timer from inside its own callback.
  if (randomManager_.isUserAllowedToGetUser()) setupViews();
}

void OrbFacebookRandomInterfaceController::createRandomGame() {
  if (randomManager_.isUserAllowedToGetUser()) {
    if (success_) success_();
    return;
  }
  if (!videosOn()) {
    refuse(kLimitTitle, kLimitMessage);
    return;
  }
  isWatchingVideo_ = videos().showOneVideoOnTopOfController(&parent_);
  if (!isWatchingVideo_) refuse(kNoVideoTitle, kNoVideoMessage);
}

void OrbFacebookRandomInterfaceController::refuse(const char* title, const char* message) {
  // The alert's button gets its own copy of the block, so it does not need the controller to be
  // alive when pressed.
  auto failure = failure_;
  DVXAlertView::presentWarningWithTitle(title, message, DVXAction::actionWithTitle("Ok", [failure] {
                                          if (failure) failure();
                                        }),
                                        parent_);
}

void OrbFacebookRandomInterfaceController::watchedFullVideo() {
  if (isWatchingVideo_) {
    // The flag drops before the success block runs, and the registration that unsetup leaves in
    // place during a video is removed here.
    isWatchingVideo_ = false;
    videos().removeRewardedVideoDelegate(this);
  }
  if (success_) success_();
}

}  // namespace velkor
