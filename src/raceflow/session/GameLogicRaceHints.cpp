// What the race screen shows in a race's first moments besides the start texts: the comment
// bubbles of a versus race, faded out as the race starts, and the animated hint that teaches the
// brake to a player stuck on the first world's last level.
#include "platform/foundation/Clock.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/RaceScreen.hpp"

namespace velkor {

namespace {

// Both steps are timed in the unit of clock_.now(): step 1 holds for 0.55 and step 2 for 0.8, so a
// full cycle takes about 1.35 plus the overshoot of the frame that ends each step.
constexpr double kFingerUpStep = 0.55;
constexpr double kFingerDownStep = 0.8;
constexpr double kHintInterrupted = 5.0;
constexpr double kGlowInterval = 0.01;

RaceScreen* raceScreen(RaceHost& host) { return host.raceScreen(); }

}  // namespace

void RaceSession::clearComments() {
  if (RaceScreen* t = raceScreen(host_)) t->hideComments();
}

void RaceSession::setFirstComment(const std::string& text, const std::string& image, const std::string& name) {
  RaceScreen* t = raceScreen(host_);
  if (!t || !host_.shouldShowMessageOnMultiplayer()) return;
  t->hideStartTexts();
  t->setStartText("");
  t->showComment(RaceScreen::CommentSlot::First, {text, image, name});
}

void RaceSession::setSecondComment(const std::string& text, const std::string& image, const std::string& name) {
  RaceScreen* t = raceScreen(host_);
  if (!t || !host_.shouldShowMessageOnMultiplayer()) return;
  t->hideStartTexts();
  t->showComment(RaceScreen::CommentSlot::Second, {text, image, name});
}

// Only the front opponent counts. A viewer sees the player's own comment first and the opponent's
// second, while a racer sees the opponent's first. If just one side wrote something, it takes the
// first slot, so the second is never filled alone.
void RaceSession::showCommentsIfNeeded() {
  const RaceState& s = race_;
  if (s.corridasAdversarios.empty() || !s.corridasAdversarios.front()) return;
  const Jogador& opponent = s.corridasAdversarios.front()->jogador();
  const bool mine = !s.meusComentarios.empty();
  if (opponent.comentarios.empty()) {
    if (mine) setFirstComment(s.meusComentarios, s.minhaFoto, s.meuNome);
    return;
  }
  if (s.isWatching && mine) {
    setFirstComment(s.meusComentarios, s.minhaFoto, s.meuNome);
    setSecondComment(opponent.comentarios, opponent.image, opponent.nome);
    return;
  }
  setFirstComment(opponent.comentarios, opponent.image, opponent.nome);
  if (!s.isWatching && mine) setSecondComment(s.meusComentarios, s.minhaFoto, s.meuNome);
}

void RaceSession::updateCommentsViewByTime(double t) {
  RaceScreen* screen = raceScreen(host_);
  if (!screen || !screen->commentsShown()) return;
  // Opacity falls in a straight line to zero at 0.5: t = 0.1 gives 0.8 and t = 0.25 gives 0.5.
  // Past that the bubbles are hidden, and the check above ends later calls early.
  if (t <= 0.5) {
    screen->setCommentsAlpha(static_cast<float>(1 - 2 * t));
  } else {
    screen->hideComments();
  }
}

bool RaceSession::shouldDoAnimationOfHintBreaks() {
  const RaceState& s = race_;
  return s.gameState == kGameStateReady && s.level == 8 && s.world == 1 && s.attemptsOnLevel >= 3;
}

// Meant to be called repeatedly while the hint is wanted, since the state advances only here. A
// gap of more than 5 since the last call restarts the cycle at step 1 instead of resuming a stale
// step.
void RaceSession::doAnimationHintUseBreaks() {
  RaceState& s = race_;
  const double now = clock_.now();
  double elapsed = 0;
  if (now - s.hintLastCall > kHintInterrupted) {
    s.hintStep = 1;
    s.hintStepStart = now;
  } else {
    elapsed = now - s.hintStepStart;
  }
  if (elapsed > (s.hintStep == 1 ? kFingerUpStep : kFingerDownStep)) {
    s.hintStep = s.hintStep == 1 ? 2 : 1;
    s.hintStepStart = now;
    elapsed = 0;
  }
  if (RaceScreen* t = raceScreen(host_)) {
    t->showBrakeHint();
    // The finger's pose is sent only when the step changed since the last call, so hintStepShown
    // must be updated after this test.
    if (s.hintStep != s.hintStepShown) t->setBrakeHintPressing(s.hintStep == 2);
    // The glow fades during step 2 alone: 0.2 into it the value is 1 - 0.2 / 0.8 = 0.75.
    if (s.hintStep == 2 && now - s.hintLastCall > kGlowInterval) {
      t->setBrakeHintGlow(static_cast<float>(1 - elapsed / kFingerDownStep));
    }
  }
  s.hintLastCall = now;
  s.hintStepShown = s.hintStep;
}

}  // namespace velkor
