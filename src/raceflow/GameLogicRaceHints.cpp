// What the race screen shows in a race's first moments besides the start texts: the comment
// bubbles of a versus race, faded out as the race starts, and the animated hint that teaches the
// brake to a player stuck on the first world's last level.
#include "platform/foundation/Clock.hpp"
#include "raceflow/RaceSession.hpp"
#include "raceflow/GameViewController.hpp"

namespace velkor {

namespace {

constexpr double kPassoDedoLevantado = 0.55;
constexpr double kPassoDedoApertando = 0.8;
constexpr double kDicaInterrompida = 5.0;
constexpr double kIntervaloDoBrilho = 0.01;
constexpr const char* kAvatarPadrao = "VKMulti_barra-avatar.png";

GameViewController* tela(RaceHost& host) { return host.raceScreen(); }

void preencheBalao(GameViewController::CommentOutlet& balao, const std::string& text, const std::string& image,
                   const std::string& name) {
  balao.hidden = false;
  balao.alpha = 1.0f;
  balao.text = text;
  balao.image = image.empty() ? kAvatarPadrao : image;
  balao.nickname = name;
}

}  // namespace

void RaceSession::clearComments() {
  if (GameViewController* t = tela(host_)) {
    t->firstCommentView.hidden = true;
    t->secondCommentView.hidden = true;
  }
}

void RaceSession::setFirstComment(const std::string& text, const std::string& image, const std::string& name) {
  GameViewController* t = tela(host_);
  if (!t || !host_.shouldShowMessageOnMultiplayer()) return;
  t->waitingText.hidden = true;
  t->waitingText.text = "";
  t->lblSecondLineInitialText.hidden = true;
  preencheBalao(t->firstCommentView, text, image, name);
}

void RaceSession::setSecondComment(const std::string& text, const std::string& image, const std::string& name) {
  GameViewController* t = tela(host_);
  if (!t || !host_.shouldShowMessageOnMultiplayer()) return;
  t->waitingText.hidden = true;
  t->lblSecondLineInitialText.hidden = true;
  preencheBalao(t->secondCommentView, text, image, name);
}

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

void RaceSession::updateCommentsViewByTime(double t) {
  GameViewController* screen = tela(host_);
  if (!screen || screen->firstCommentView.hidden) return;
  if (t <= 0.5) {
    const auto alpha = static_cast<float>(1 - 2 * t);
    screen->firstCommentView.alpha = alpha;
    screen->secondCommentView.alpha = alpha;
  } else {
    screen->firstCommentView.hidden = true;
    screen->secondCommentView.hidden = true;
  }
}

bool RaceSession::shouldDoAnimationOfHintBreaks() {
  const RaceState& s = race_;
  return s.gameState == kGameStateReady && s.level == 8 && s.world == 1 && s.attemptsOnLevel >= 3;
}

void RaceSession::doAnimationHintUseBreaks() {
  RaceState& s = race_;
  const double agora = clock_.now();
  double decorrido = 0;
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
  if (GameViewController* t = tela(host_)) {
    t->hintUseBreaksView.hidden = false;
    if (s.hintStep != s.hintStepShown) {
      const bool apertando = s.hintStep == 2;
      t->hintUseBreaksFingerUp.hidden = apertando;
      t->hintUseBreaksFingerDown.hidden = !apertando;
      t->hintUseBreaksGlowingBackground.hidden = !apertando;
      t->hintUseBreaksStopSign.hidden = !apertando;
      if (apertando) t->hintUseBreaksGlowingBackground.alpha = 1.0f;
    }
    if (s.hintStep == 2 && agora - s.hintLastCall > kIntervaloDoBrilho) {
      t->hintUseBreaksGlowingBackground.alpha = static_cast<float>(1 - decorrido / kPassoDedoApertando);
    }
  }
  s.hintLastCall = agora;
  s.hintStepShown = s.hintStep;
}

}  // namespace velkor
