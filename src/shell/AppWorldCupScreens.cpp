/*
 * Builds the context the World Tour screens work with and is itself the sound and video part of
 * it. The context points back at this object, so it must outlive every screen using that context.
 * One-shot sounds check the sound-effects setting at each call, while the spin loop is also
 * remembered so that it can be stopped later. Video listeners live as long as the handle their
 * caller holds.
 */
#include "shell/AppWorldCupScreens.hpp"

#include "config/GameAnalytics.hpp"
#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "platform/ads/AdsControllerRewardedVideoProtocol.hpp"
#include "progress/Records.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "raceflow/session/SimpleAudioController.hpp"
#include "common/NetworkClock.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/AppManagers.hpp"

namespace velkor {

namespace {
class VideoListener final : public AdsControllerRewardedVideoDelegate {
 public:
  explicit VideoListener(std::function<void()> listener) : listener_(std::move(listener)) {}
  void watchedFullVideo() override {
    if (listener_) listener_();
  }

 private:
  std::function<void()> listener_;
};
}  // namespace

// A loop still spinning when this object goes would have nobody left to stop it.
AppWorldCupScreens::~AppWorldCupScreens() { stopSpinLoop(); }

WorldCupScreenContext AppWorldCupScreens::context() {
  WorldCupScreenContext c;
  // A bare pointer: the context does not keep the shop alive.
  c.shop = app_.shopScreen().get();
  c.sounds = this;
  c.videos = this;
  c.sendEvent = [](const std::string& event, const std::map<std::string, std::string>& parameters) {
    // An event without parameters goes through the overload that takes none, rather than with an
    // empty dictionary.
    if (parameters.empty()) {
      GameAnalytics::sendEvent(event);
      return;
    }
    platform::PlistValue::Dictionary d;
    for (const auto& [k, v] : parameters) d[k] = platform::PlistValue(v);
    GameAnalytics::sendEvent(event, d);
  };
  // Taken once, so a manager created later is seen only by a context made after it;
  // multiplayerOpen below asks again on each call.
  c.availability = app_.worldCupManager();
  c.now = [] { return NetworkClock::shared().currentTime(); };
  c.paidEdition = app_.menus().paidEdition;
  // Captured in place of this, so the two multiplayer callbacks depend on the application's
  // lifetime and not on this object's.
  AppDelegate* app = &app_;
  c.multiplayerOpen = [app] {
    // The records may not exist yet, which counts as closed; the configuration is consulted only
    // once the progress has unlocked multiplayer.
    return app->recordsJogo() && app->recordsJogo()->isMultiplayerUnlocked() &&
           app->managers().multiplayerConfiguration->shouldUseMultiplayer();
  };
  c.goToMultiplayer = [app] {
    if (GameViewController* game = app->controladorJogo()) game->goToMultiplayer();
  };
  return c;
}

bool AppWorldCupScreens::on() const { return app_.playSoundEffects(); }

void AppWorldCupScreens::buttonPressed() {
  if (on()) SimpleAudioController::getInstance().effectButtonPressed();
}
void AppWorldCupScreens::pressSpin() {
  if (on()) SimpleAudioController::getInstance().effectPressSpin();
}
void AppWorldCupScreens::startSpinLoop() {
  // Comes before the setting is checked, so two loops never overlap, and a start with sounds
  // switched off still silences an earlier loop.
  stopSpinLoop();
  if (!on()) return;
  auto loop = SimpleAudioController::getInstance().effectSpinning();
  // The closure keeps its own copy of the loop handle for the later stop; a null handle makes that
  // stop do nothing.
  stopSpinLoop_ = [loop] {
    if (loop) loop->stop();
  };
}
void AppWorldCupScreens::stopSpinLoop() {
  // Does not look at the sound setting, so a loop begun before sounds were switched off can still
  // be ended. Clearing the closure makes a second stop harmless.
  if (stopSpinLoop_) stopSpinLoop_();
  stopSpinLoop_ = nullptr;
}
void AppWorldCupScreens::spinEnd() {
  if (on()) SimpleAudioController::getInstance().effectSpinEnd();
}
void AppWorldCupScreens::bikeEarned() {
  if (on()) SimpleAudioController::getInstance().effectBikeEarned();
}
void AppWorldCupScreens::partCollect() {
  if (on()) SimpleAudioController::getInstance().effectPartCollect();
}
void AppWorldCupScreens::partSell() {
  if (on()) SimpleAudioController::getInstance().effectPartSell();
}

bool AppWorldCupScreens::isVideoAvailable() { return AdsControllerRewardedVideo::instance().isVideoAvailable(); }

void AppWorldCupScreens::showOneVideoOnTopOfController(platform::ui::ViewController& controller) {
  AdsControllerRewardedVideo::instance().showOneVideoOnTopOfController(&controller);
}

std::shared_ptr<void> AppWorldCupScreens::addRewardedVideoListener(std::function<void()> listener) {
  auto* delegate = new VideoListener(std::move(listener));
  AdsControllerRewardedVideo::instance().addRewardedVideoDelegate(delegate);
  // Dropping the last copy of this handle ends the registration: the delegate is removed from the
  // controller before it is deleted, so no dangling pointer stays behind.
  return std::shared_ptr<void>(delegate, [](void* d) {
    auto* l = static_cast<VideoListener*>(d);
    AdsControllerRewardedVideo::instance().removeRewardedVideoDelegate(l);
    delete l;
  });
}

}  // namespace velkor
