// What the race screen shows in a race's first moments besides the start texts: the comment
// bubbles of a versus race, faded out as the race starts, and the animated hint that teaches the
// brake to a player stuck on the first world's last level.
#include "platform/foundation/Clock.hpp"
#include "raceflow/RaceSession.hpp"
#include "raceflow/RaceScreen.hpp"

namespace velkor {

namespace {

// The finger-up step lasts 0.55 and the pressing step 0.8, so one full cycle of the hint takes
// 1.35.
constexpr double kPassoDedoLevantado = 0.55;
constexpr double kPassoDedoApertando = 0.8;
constexpr double kDicaInterrompida = 5.0;
constexpr double kIntervaloDoBrilho = 0.01;

RaceScreen* tela(RaceHost& host) { return host.raceScreen(); }

}  // namespace

void RaceSession::clearComments() {
  if (RaceScreen* t = tela(host_)) t->hideComments();
}

// The first bubble also blanks the start text, which the second does not, so callers set the first
// one first.
void RaceSession::setFirstComment(const std::string& text, const std::string& image, const std::string& name) {
  RaceScreen* t = tela(host_);
  if (!t || !host_.shouldShowMessageOnMultiplayer()) return;
  t->hideStartTexts();
  t->setStartText("");
  t->showComment(RaceScreen::CommentSlot::First, {text, image, name});
}

void RaceSession::setSecondComment(const std::string& text, const std::string& image, const std::string& name) {
  RaceScreen* t = tela(host_);
  if (!t || !host_.shouldShowMessageOnMultiplayer()) return;
  t->hideStartTexts();
  t->showComment(RaceScreen::CommentSlot::Second, {text, image, name});
}

// Only the front opponent's comment counts. A live race puts the opponent's bubble first and the
// player's own second; a watched race swaps them when both exist. With one comment alone, it takes
// the first slot.
void RaceSession::showCommentsIfNeeded() {
  const RaceState& s = race_;
  if (s.corridasAdversarios.empty() || !s.corridasAdversarios.front()) return;
  const Jogador& oponente = s.corridasAdversarios.front()->jogador();
  const bool meu = !s.meusComentarios.empty();
  if (oponente.comentarios.empty()) {
    if (meu) setFirstComment(s.meusComentarios, s.minhaFoto, s.meuNome);
    return;
  }
  if (s.isWatching && meu) {
    setFirstComment(s.meusComentarios, s.minhaFoto, s.meuNome);
    setSecondComment(oponente.comentarios, oponente.image, oponente.nome);
    return;
  }
  setFirstComment(oponente.comentarios, oponente.image, oponente.nome);
  if (!s.isWatching && meu) setSecondComment(s.meusComentarios, s.minhaFoto, s.meuNome);
}

// Alpha falls in a straight line from 1 at the start to 0 at 0.5: a race time of 0.25 gives 0.5.
// Past that the bubbles are hidden, and the check on commentsShown makes later frames return
// early.
void RaceSession::updateCommentsViewByTime(double t) {
  RaceScreen* screen = tela(host_);
  if (!screen || !screen->commentsShown()) return;
  if (t <= 0.5) {
    screen->setCommentsAlpha(static_cast<float>(1 - 2 * t));
  } else {
    screen->hideComments();
  }
}

// The ready state is part of the test, so the hint goes away on the first step after the race
// leaves it.
bool RaceSession::shouldDoAnimationOfHintBreaks() {
  const RaceState& s = race_;
  return s.gameState == kGameStateReady && s.level == 8 && s.world == 1 && s.attemptsOnLevel >= 3;
}

// Called once a frame while the hint is due, it alternates step 1 (finger up) and step 2
// (pressing), each timed from hintStepStart.
void RaceSession::doAnimationHintUseBreaks() {
  RaceState& s = race_;
  const double agora = clock_.now();
  double decorrido = 0;
  // A gap of more than 5 since the last call means the hint was away, so it begins again at step 1
  // instead of resuming a stale step.
  if (agora - s.hintLastCall > kDicaInterrompida) {
    s.hintStep = 1;
    s.hintStepStart = agora;
  } else {
    decorrido = agora - s.hintStepStart;
  }
  if (decorrido > (s.hintStep == 1 ? kPassoDedoLevantado : kPassoDedoApertando)) {
    s.hintStep = s.hintStep == 1 ? 2 : 1;
    s.hintStepStart = agora;
    decorrido = 0;
  }
  if (RaceScreen* t = tela(host_)) {
    t->showBrakeHint();
    if (s.hintStep != s.hintStepShown) t->setBrakeHintPressing(s.hintStep == 2);
    // The glow starts at 1 and fades over the pressing step: 0.2 into it, 1 - 0.2 / 0.8 gives
    // 0.75. Calls 0.01 apart or closer leave it unchanged.
    if (s.hintStep == 2 && agora - s.hintLastCall > kIntervaloDoBrilho) {
      t->setBrakeHintGlow(static_cast<float>(1 - decorrido / kPassoDedoApertando));
    }
  }
  // Stored last, because the interruption test and the glow test above both need the time of the
  // previous call.
  s.hintLastCall = agora;
  s.hintStepShown = s.hintStep;
}

}  // namespace velkor
