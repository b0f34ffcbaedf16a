// Touch and tilt input: one touch point (right half throttle, left half brake) that also starts a
// race waiting in the ready state, and the tilt reading that leans the bike.
#include <algorithm>

#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/Clock.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/RaceScreen.hpp"

namespace velkor {

namespace {
constexpr float kMaxTilt = 0.5f;
// A multiplayer race ignores touches this long after it became ready.
constexpr double kMultiplayerWait = 0.5;
}  // namespace

void RaceSession::setAccel(const float* reading) {
  RaceState& s = race_;
  s.accel = {reading[0], reading[1], reading[2]};
  s.accel[1] = std::clamp(s.accel[1], -kMaxTilt, kMaxTilt);
}

void RaceSession::touchesMovedAt(int x, int y) {
  RaceState& s = race_;
  prepareTouch();
  s.touching = true;
  s.touchScreenX = static_cast<float>(x);
  s.touchScreenY = static_cast<float>(y);
  s.pedal = RacePedal::None;
  handleTouch();
}

void RaceSession::pedalDown(RacePedal pedal) {
  RaceState& s = race_;
  prepareTouch();
  s.touching = true;
  s.pedal = pedal;
  handleTouch();
}

void RaceSession::prepareTouch() {
  RaceState& s = race_;
  RaceScreen* screen = host_.raceScreen();
  if (s.zoomToWholeLevel) toggleZoomToWholeLevel();
  if (!s.isMultiplayer && screen) screen->hideStartTexts();
}

void RaceSession::handleTouch() {
  RaceState& s = race_;
  RaceScreen* screen = host_.raceScreen();
  if (s.gameState != kGameStateReady) return;
  if (s.isMultiplayer && !(clock_.now() - s.levelStartTimestamp > kMultiplayerWait)) return;

  if (screen) screen->setZoomAndShopButtons(false, false);
  setGameState(kGameStatePlaying);
  if (s.crashed) setGameState(kGameStateFailed);
  if (s.isMultiplayer && s.isWatching) return;
  if (screen) screen->hideStartTexts();
  if (s.isMultiplayer) return;
  if (s.isWatching) {
    if (s.analytics) s.analytics->replayStarted();
    return;
  }
  if (screen) {
    screen->setRetryButtonShown(true);
    screen->disableZoomOff();
  }
}

}  // namespace velkor
