// The frame step: sub-steps of gravity, springs, contacts and integration, then once per frame the
// crash test, lean control, engine sound state, flip count, finish and fall-out tests and camera.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "race/BikeContacts.hpp"
#include "race/BikeHandling.hpp"
#include "race/draw/FireworksEmmiter.hpp"
#include "race/GameLogic.hpp"
#include "race/RaceDrawingHooks.hpp"
#include "race/draw/RaceScene.hpp"
#include "race/TabuaIndex.hpp"
#include "race/TrackBuilders.hpp"
#include "raceflow/GameViewController.hpp"
#include "raceflow/SimpleAudioController.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/WorldViewController.hpp"

namespace velkor {

namespace {

constexpr float kPrimeiroQuadro = 1.0f / 60;
constexpr double kQuadroMaximo = 0.05;
constexpr double kSubPassoMaximo = 0.003;
constexpr double kJanelaContato = 0.76;
constexpr double kJanelaQueda = 0.38;
constexpr double kDistanciaQueda = 0.05;
constexpr float kGiroAcelerando = -2000;
// Rate per second at which groundContact follows the ground: in a 1/60 s frame it closes 5% of the
// gap, so after leaving the ground it falls from 1 to below 0.5 in about 14 frames.
constexpr float kTaxaContato = 3;
constexpr float kGanhoInclinacao = 15;
constexpr float kInicioCheckWheelie = 0.1f;
constexpr double kDoisPi = 2 * std::numbers::pi;

// A contact needs the body within the wheel radius of the plank, so the contact grid widens each
// plank's box by that radius; the crash test keeps its x window.
struct Indices {
  TabuaIndex contato = [] {
    TabuaIndex grade{0.1f, 0.1f, 0.5f};
    grade.setMargemDasCaixas(kCaixaDeContato);
    return grade;
  }();
  TabuaIndex queda{static_cast<float>(kJanelaQueda), INFINITY, 1.0f};
  // Backs the list of every plank when the grids are off. The span that lista returns then points
  // here, so the next call to lista overwrites it.
  std::vector<std::int32_t> candidatos;
  TabuaIndex::Consulta consultaContato, consultaQueda;
  // True while runPhysics is in its sub-steps: the grids are already checked and manejo is filled,
  // so the methods called there use both as they are. Outside, they check and read for themselves.
  bool noPasso = false;
  // The bike's handling as read at the start of the sub-steps; nothing a sub-step does changes the
  // bike in use, so the sub-steps use these instead of asking again.
  struct Manejo {
    NumerosDaMoto numeros;
    bool reverso, tracaoTotal, capacete;
    GeometriaMoto geometria;
  } manejo{};

  static Manejo le() {
    return {numerosDaMoto(), isReverseBike(), isAllWheelBike(), hasUnbreakableHelmet(), geometriaMoto(isHogStyleBike())};
  }
  bool usaGrades = true;

  // The planks near the points, or every plank in list order (what the grids must answer the
  // same as) when the grids are switched off.
  std::span<const std::int32_t> lista(const TabuaIndex& grade, TabuaIndex::Consulta& consulta, const float* xs,
                                      const float* ys, int n, std::int32_t numTabuas) {
    if (usaGrades) return grade.perto(xs, ys, n, consulta);
    candidatos.clear();
    for (std::int32_t i = 0; i < numTabuas; ++i) candidatos.push_back(i);
    return candidatos;
  }  // inside a frame step, which has checked the grids already

  // Every level start leaves the race in a new state, so a change of state is when a level may have
  // been replaced: compare every plank then, only the ends otherwise.
  void confereTudo(const RaceState& s) {
    if (!contato.atualCompleto(s.tabuas.data(), s.numTabuas)) contato.constroi(s.tabuas.data(), s.numTabuas);
    if (!queda.atualCompleto(s.tabuas.data(), s.numTabuas)) queda.constroi(s.tabuas.data(), s.numTabuas);
  }

  void confere(const RaceState& s) {
    if (!contato.atual(s.tabuas.data(), s.numTabuas)) contato.constroi(s.tabuas.data(), s.numTabuas);
    if (!queda.atual(s.tabuas.data(), s.numTabuas)) queda.constroi(s.tabuas.data(), s.numTabuas);
  }
};

// One instance shared by every frame, created at first use and never deleted, so no destructor
// runs for it at program exit.
Indices& indices() {
  static auto* i = new Indices();
  return *i;
}

bool dentro(float x, float minX, float maxX, double janela) {
  return static_cast<double>(x) > minX - janela && static_cast<double>(x) < maxX + janela;
}

// Each spring writes its two bodies' velocities at once and the next one reads them, so changing
// the order of the three changes the result slightly.
void aplicaMolas(Moto& m, const GeometriaMoto& g, float dt) {
  interageMolaAmortecedor(m.chassi(), m.rodaTraseira(), g.chassiTraseira, dt);
  interageMolaAmortecedor(m.chassi(), m.rodaDianteira(), g.chassiDianteira, dt);
  interageMolaAmortecedor(m.rodaTraseira(), m.rodaDianteira(), g.traseiraDianteira, dt);
}

float velocidade(const CorpoMoto& c) { return std::sqrt(c.vx * c.vx + c.vy * c.vy); }

void escondeDicaDeFreio() {
  GameViewController* tela = AppDelegate::sharedInstance().controladorJogo();
  if (tela && !tela->hintUseBreaksView.hidden) tela->hintUseBreaksView.hidden = true;
}

// True when a segment of the bike or the chassis point meets the plank.
bool bateu(const Moto& m, const Tabua& t) {
  // The tested segments run from the chassis to each wheel. There is none between the wheels, and
  // a wheel's own contact with the track is no crash.
  const CorpoMoto& c = m.chassi();
  const CorpoMoto& f = m.rodaDianteira();
  const CorpoMoto& r = m.rodaTraseira();
  if (isCross(c.x, c.y, f.x, f.y, t.x1, t.y1, t.x2, t.y2)) return true;
  if (isCross(c.x, c.y, r.x, r.y, t.x1, t.y1, t.x2, t.y2)) return true;
  // Outside the plank's box widened by the crash distance (and a margin far above rounding) the
  // chassis cannot be that close: skip the projection.
  constexpr float kCaixa = static_cast<float>(kDistanciaQueda) + 1e-3f;
  if (c.x < std::min(t.x1, t.x2) - kCaixa || c.x > std::max(t.x1, t.x2) + kCaixa ||
      c.y < std::min(t.y1, t.y2) - kCaixa || c.y > std::max(t.y1, t.y2) + kCaixa) {
    return false;
  }
  const Ponto p = projecaoPontoTabua(t, c.x, c.y);
  const float dx = c.x - p.x;
  const float dy = c.y - p.y;
  return static_cast<double>(std::sqrt(dx * dx + dy * dy)) < kDistanciaQueda;
}

void testaQueda() {
  RaceState& s = raceState();
  const float x = s.moto.chassi().x;
  Indices& idx = indices();
  // The list may hold planks outside the window, and holds all of them when the grids are off, so
  // the x test below decides in both cases. The state is tested again for each plank so that one
  // crash is not reported twice.
  for (const std::int32_t i : idx.lista(idx.queda, idx.consultaQueda, &x, nullptr, 1, s.numTabuas)) {
    if (s.gameState != kGameStatePlaying) return;
    if (!dentro(x, s.tabuaMinX[static_cast<std::size_t>(i)], s.tabuaMaxX[static_cast<std::size_t>(i)], kJanelaQueda)) {
      continue;
    }
    if (bateu(s.moto, s.tabuas[static_cast<std::size_t>(i)]) && !doesNotExplode()) {
      GameLogic::gameOver(velocidade(s.moto.chassi()));
    }
  }
}

// Pulls the bike's spin about its centre towards tilt × sensitivity.
void controlaInclinacao(float dt, bool frenteNoChao) {
  RaceState& s = raceState();
  float massa = 0, cx = 0, cy = 0, cvx = 0, cvy = 0;
  for (const CorpoMoto& c : s.moto.corpos) {
    massa += c.massa;
    cx += c.massa * c.x;
    cy += c.massa * c.y;
    cvx += c.massa * c.vx;
    cvy += c.massa * c.vy;
  }
  cx /= massa;
  cy /= massa;
  cvx /= massa;
  cvy /= massa;
  // Spin is measured as angular momentum about the centre of mass: the sum about the origin minus
  // the part due to the centre's own motion. Inertia is taken about the same centre.
  float inercia = 0, momento = 0;
  for (const CorpoMoto& c : s.moto.corpos) {
    inercia += c.massa * ((c.x - cx) * (c.x - cx) + (c.y - cy) * (c.y - cy));
    momento += c.massa * (c.x * c.vy - c.y * c.vx);
  }
  momento -= massa * (cx * cvy - cy * cvx);
  // k is the change in angular speed. It alters the momentum by k × inertia, so a 1/60 s frame
  // closes 15 / 60 = a quarter of the gap to the target, and the longest frame of 0.05 s closes
  // three quarters, without overshooting.
  const float k = dt * kGanhoInclinacao * (s.accel[1] * sensibilidadeInclinacao() - momento) / inercia;
  // A negative k pushes whatever is right of the centre downwards. With the front wheel on the
  // ground that turn is dropped, so leaning does not press the wheel into the track.
  if (k < 0 && frenteNoChao) return;
  // Bodies all at one point give zero inertia and an infinite or NaN k, which would spread into
  // every velocity.
  if (!std::isfinite(k)) return;
  // The added velocity is perpendicular to the arm from the centre and, weighted by mass, sums to
  // zero: the bike turns but its centre keeps its velocity.
  for (CorpoMoto& c : s.moto.corpos) {
    c.vx += k * (-(c.y - cy));
    c.vy += k * (c.x - cx);
  }
}

void atualizaSomDoMotor(float dt, bool acelerando, bool traseiraNoChao) {
  RaceState& s = raceState();
  // Both timers run in every state, also while the throttle is off. Timer 1 restarts on entering
  // state 3 and timer 2 on entering state 4.
  s.engineSoundTimer1 += dt;
  s.engineSoundTimer2 += dt;
  SimpleAudioController& audio = SimpleAudioController::getInstance();
  if (!acelerando || s.isWatching) {
    s.engineSoundState = 0;
    audio.updateEngineSoundByState(0);
    return;
  }
  const float v = velocidade(s.moto.rodaTraseira());
  int& e = s.engineSoundState;
  if (e == 0) e = 1;
  // States 1, 3 and 2 follow each other as the wheel gets fast or leaves the ground; 4 leads from
  // 2 back to 1 when it is slow on the ground. State 1 is left above speed 4.5 and state 2 below
  // 2.8, so a speed between them does not make the sound flicker.
  if (e == 1) {
    if ((v > 4.5f || !traseiraNoChao) && s.engineSoundTimer1 > 0.05f) {
      e = 3;
      s.engineSoundTimer1 = 0;
    }
  } else if (e == 3) {
    if (s.engineSoundTimer1 > 0.9f) e = 2;
  } else if (e == 4) {
    if (s.engineSoundTimer2 > 0.95f) e = 1;
  }
  // Tested apart from the chain above, so a state 3 that has just become 2 can go on to 4 in the
  // same frame.
  if (e == 2 && traseiraNoChao && v < 2.8f && s.engineSoundTimer2 > 0.05f) {
    e = 4;
    s.engineSoundTimer2 = 0;
  }
  audio.updateEngineSoundByState(e);
}

void contaGiros() {
  RaceState& s = raceState();
  const CorpoMoto& f = s.moto.rodaDianteira();
  const CorpoMoto& r = s.moto.rodaTraseira();
  const float a = static_cast<float>(std::atan2(static_cast<double>(f.y - r.y), static_cast<double>(f.x - r.x)));
  float delta = a - s.accumulatedRotation;
  // Takes the shorter way round, which holds while the bike turns less than half a turn per frame.
  // With 6.2 accumulated and a new angle of 0.1, delta is -6.1 + 6.283 = 0.183; the sum 6.383
  // passes a full turn, counts a back flip and leaves 0.1.
  delta = static_cast<float>(delta - kDoisPi * std::round(delta / kDoisPi));
  s.accumulatedRotation += delta;
  if (s.accumulatedRotation > kDoisPi) {
    ++s.backFlips;
    s.accumulatedRotation = static_cast<float>(s.accumulatedRotation - kDoisPi);
  } else if (s.accumulatedRotation < -kDoisPi) {
    ++s.frontFlips;
    s.accumulatedRotation = static_cast<float>(s.accumulatedRotation + kDoisPi);
  }
}

}  // namespace

void GameLogic::runPhysics(double frameDuration) {
  RaceState& s = raceState();
  // The grids are compared in full before changedStateFrom runs, and the new state is recorded
  // first, so the handler finds both up to date.
  if (s.gameState != s.lastSeenGameState) {
    const int anterior = s.lastSeenGameState;
    s.lastSeenGameState = s.gameState;
    indices().confereTudo(s);
    changedStateFrom(anterior);
  }
  if (GameLogic::shouldDoAnimationOfHintBreaks()) {
    GameLogic::doAnimationHintUseBreaks();
  } else {
    escondeDicaDeFreio();
  }

  const double agora = platform::Clock::shared().now();
  // A timestamp of 0 means there is no earlier frame to measure from. A long frame is cut to 0.05
  // s, so after a 0.2 s stall the race goes on by 0.05 s instead of leaping; a clock that went
  // backwards counts as 1/60 s.
  float dt = kPrimeiroQuadro;
  if (s.lastFrameTimestamp != 0) {
    const double medido = agora - s.lastFrameTimestamp;
    if (medido > kQuadroMaximo) {
      dt = static_cast<float>(kQuadroMaximo);
    } else if (medido < 0) {
      dt = kPrimeiroQuadro;
    } else {
      dt = static_cast<float>(medido);
    }
  }
  s.lastFrameTimestamp = agora;

  // The physics also runs after a failure so that the wreck keeps moving, but the race time stands
  // still then. It adds up the limited dt, not the clock time.
  if (s.gameState == kGameStatePlaying || s.gameState == kGameStateFailed) {
    if (s.gameState == kGameStatePlaying) s.raceTime += dt;
    updateCommentsViewByTime(s.raceTime);

    const int n = numeroDeSubPassos(dt);
    const float h = dt / static_cast<float>(n);
    const bool jogando = s.gameState == kGameStatePlaying;
    const float meio = s.viewWidth / 2;
    // The right half of the screen is throttle and the left half brake; a touch exactly in the
    // middle is neither, and the two are never on together.
    const bool acelerando = s.touching && s.touchScreenX > meio && jogando;
    const bool freando = s.touching && s.touchScreenX < meio && jogando;
    if (acelerando) {
      s.moto.rodaTraseira().velocidadeAngular = kGiroAcelerando;
      if (isAllWheelBike()) s.moto.rodaDianteira().velocidadeAngular = kGiroAcelerando;
    }
    if (freando) {
      s.moto.rodaTraseira().velocidadeAngular = 0;
      s.moto.rodaDianteira().velocidadeAngular = 0;
      s.brakeUsed = true;
    }

    Indices& idx = indices();
    idx.confere(s);
    idx.manejo = Indices::le();
    // Must be set after the grids are checked and the handling is read, and cleared after the
    // loop; otherwise later calls from outside would use a stale reading.
    idx.noPasso = true;
    bool traseiraNoChao = false;
    bool frenteNoChao = false;
    // Forces change the velocities first and the positions move last with the new velocities,
    // which keeps stiff springs steadier than moving first. The springs act only while playing, so
    // after a crash the parts come loose.
    for (int i = 0; i < n; ++i) {
      const float g = idx.manejo.numeros.gravity;
      for (CorpoMoto& c : s.moto.corpos) c.vy += h * g;
      if (s.gameState == kGameStatePlaying) aplicaMolas(s.moto, idx.manejo.geometria, h);
      // Cleared in each sub-step because the contact pass only ever sets them. After the loop they
      // describe the last sub-step, while the wheelie test sees every one.
      traseiraNoChao = false;
      frenteNoChao = false;
      handleColissionsOnList(h, acelerando, freando, &traseiraNoChao, &frenteNoChao);
      if (frenteNoChao && s.raceTime > kInicioCheckWheelie) s.wheelieWholeRace = false;
      integraPosicaoTempo(h);
    }
    idx.noPasso = false;

    if (s.gameState == kGameStatePlaying) testaQueda();
    const float tocando = (frenteNoChao || traseiraNoChao) ? 1.0f : 0.0f;
    s.groundContact += dt * (tocando - s.groundContact) * kTaxaContato;
    if (s.gameState == kGameStatePlaying) controlaInclinacao(dt, frenteNoChao);
    atualizaSomDoMotor(dt, acelerando, traseiraNoChao);
    contaGiros();

    const CorpoMoto& chassi = s.moto.chassi();
    if (chassi.x > s.finishX && chassi.y > s.finishY && s.gameState != kGameStateFinished) raceDrawingHooks().fimDaFase();
    // A bike that does not explode may sink further below the level, by its chassis to rear wheel
    // length, before the fall counts.
    const float margem = doesNotExplode() ? geometriaMoto(isHogStyleBike()).chassiTraseira : 0.0f;
    if (s.moto.chassi().y < s.levelMinY - margem) {
      setGameState(kGameStateFailed);
      s.crashed = true;
    }
  }
  // From here on the work is done in every state, also before the start and after the finish. The
  // fireworks get the caller's frameDuration, not the limited dt.
  atualizaCamera(dt);
  RaceScene::checkEggsCollision();
  if (s.fireworks) s.fireworks->updatePhysics(frameDuration);
}

// Rebuilds without comparing, for planks changed in place: the check made in each frame looks only
// at the ends of the list and can miss a change in the middle.
void GameLogic::reconstroiIndicesDasTabuas() {
  const RaceState& s = raceState();
  indices().contato.constroi(s.tabuas.data(), s.numTabuas);
  indices().queda.constroi(s.tabuas.data(), s.numTabuas);
}

void GameLogic::setUsaGradesDeTabuas(bool usa) { indices().usaGrades = usa; }

// Rounding down after adding 1 gives at least one sub-step, each shorter than 0.003 s: a 1/60 s
// frame gives 5.56 + 1, so 6 of about 0.0028 s, and the longest frame of 0.05 s gives 17.
int GameLogic::numeroDeSubPassos(float dt) { return static_cast<int>(dt / kSubPassoMaximo + 1); }

void GameLogic::interageMolaAmortecedorTempo(float dt) {
  RaceState& s = raceState();
  if (s.gameState != kGameStatePlaying) return;
  aplicaMolas(s.moto, indices().noPasso ? indices().manejo.geometria : geometriaMoto(isHogStyleBike()), dt);
}

// Sets the two ground flags when a wheel touches but never clears them, so the caller must clear
// them before each call.
void GameLogic::handleColissionsOnList(float dt, bool acel, bool freando, bool* isRodaTNoChao, bool* isRodaFNoChao) {
  RaceState& s = raceState();
  CorpoMoto& traseira = s.moto.rodaTraseira();
  CorpoMoto& dianteira = s.moto.rodaDianteira();
  CorpoMoto& chassi = s.moto.chassi();
  Indices& idx = indices();
  if (!idx.noPasso) idx.confere(s);
  // Declared outside the expression so that m can refer to it until the end of the method; it is
  // filled only when there is no reading from the frame step.
  Indices::Manejo lido;
  const Indices::Manejo& m = idx.noPasso ? idx.manejo : (lido = Indices::le());
  const bool reverso = m.reverso;
  const bool tracaoTotal = m.tracaoTotal;
  const bool capacete = m.capacete;
  const NumerosDaMoto& numeros = m.numeros;
  const float xs[3] = {traseira.x, dianteira.x, chassi.x};
  const float ys[3] = {traseira.y, dianteira.y, chassi.y};
  // The chassis comes last in the points, so a count of 2 leaves it out for a bike without the
  // helmet.
  const std::span<const std::int32_t> lista =
      idx.lista(idx.contato, idx.consultaContato, xs, ys, capacete ? 3 : 2, s.numTabuas);
  // A contact needs the body within the wheel radius of the plank, well inside the contact window
  // of 0.76 around the plank's x extent; the grid and the contact's own box test stand in for it.
  // Without the grids every plank is examined behind that window, as written.
  const bool janela = !idx.usaGrades;
  auto perto = [&](const CorpoMoto& c, std::size_t k) {
    if (janela) return dentro(c.x, s.tabuaMinX[k], s.tabuaMaxX[k], kJanelaContato) && !longeDaTabua(s.tabuas[k], c);
    return !idx.contato.caixa(static_cast<std::int32_t>(k)).fora(c.x, c.y);
  };
  for (const std::int32_t i : lista) {
    const auto k = static_cast<std::size_t>(i);
    const Tabua& t = s.tabuas[k];
    // On a reversed bike the brake touch becomes reverse drive and the brake itself stays off.
    if (perto(traseira, k) &&
        contatoTabuaRoda(t, traseira, dt, acel, freando && !reverso, freando && reverso, numeros)) {
      *isRodaTNoChao = true;
    }
    // Read after the rear wheel's test, so the front wheel is driven only if the rear has touched
    // none of the planks examined so far in this sub-step. The order of the list therefore
    // matters.
    const bool traseiraLivre = !*isRodaTNoChao;
    if (perto(dianteira, k) &&
        contatoTabuaRoda(t, dianteira, dt, acel && tracaoTotal && traseiraLivre, freando && !reverso,
                         freando && reverso && tracaoTotal && traseiraLivre, numeros)) {
      *isRodaFNoChao = true;
    }
    // The helmet is braked on every touch, whatever the controls say, and its result is dropped:
    // sliding on it does not count as a wheel on the ground.
    if (capacete && perto(chassi, k)) contatoTabuaRoda(t, chassi, dt, false, true, false, numeros);
  }
}

void GameLogic::integraPosicaoTempo(float dt) {
  RaceState& s = raceState();
  auto move = [dt](CorpoMoto& c) {
    c.x += c.vx * dt;
    c.y += c.vy * dt;
    c.angulo += c.velocidadeAngular * dt;
  };
  // After a crash the chassis stays where it was while the wheels fly on. When watching in
  // multiplayer the wheels are not moved here.
  if (s.gameState == kGameStatePlaying) move(s.moto.chassi());
  if (!(s.isMultiplayer && s.isWatching)) {
    move(s.moto.rodaTraseira());
    move(s.moto.rodaDianteira());
  }
}

void GameLogic::gameOver(float speed) {
  RaceState& s = raceState();
  // While watching, a crash changes nothing, so testaQueda goes on through the remaining planks.
  if (s.isWatching) return;
  setGameState(kGameStateFailed);
  s.crashed = true;
  s.crashSpeed = speed;
  s.inicioDaExplosao = platform::Clock::shared().now();
  SimpleAudioController::getInstance().effectExplosion();
  // A crash early in the first levels is a player still learning the controls.
  if (s.world == 1 && !s.isMultiplayer && s.controladorMundo &&
      (s.level == 1 || (s.level == 2 && s.moto.chassi().x < 4.0f))) {
    s.controladorMundo->mostraHelp();
  }
}


}  // namespace velkor
