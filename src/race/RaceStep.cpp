#include "race/RaceStep.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "race/BikeContacts.hpp"
#include "race/TrackBuilders.hpp"

namespace velkor {

namespace {

constexpr float kPrimeiroQuadro = 1.0f / 60;
constexpr double kQuadroMaximo = 0.05;
constexpr double kSubPassoMaximo = 0.003;
constexpr double kJanelaContato = 0.76;
constexpr double kJanelaQueda = 0.38;
constexpr double kDistanciaQueda = 0.05;
constexpr float kGiroAcelerando = -2000;
constexpr float kTaxaContato = 3;
constexpr float kGanhoInclinacao = 15;
constexpr float kInicioCheckWheelie = 0.1f;
constexpr double kDoisPi = 2 * std::numbers::pi;

bool inside(float x, float minX, float maxX, double janela) {
  return static_cast<double>(x) > minX - janela && static_cast<double>(x) < maxX + janela;
}

float velocidade(const CorpoMoto& c) { return std::sqrt(c.vx * c.vx + c.vy * c.vy); }

// True when a segment of the bike or the chassis point meets the plank.
bool bateu(const Moto& m, const Tabua& t) {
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

// Pulls the bike's spin about its centre towards tilt × sensitivity.
void controlaInclinacao(RaceWorld& s, const RaceInput& input, float sensibilidade, float dt, bool frenteNoChao) {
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
  float inercia = 0, momento = 0;
  for (const CorpoMoto& c : s.moto.corpos) {
    inercia += c.massa * ((c.x - cx) * (c.x - cx) + (c.y - cy) * (c.y - cy));
    momento += c.massa * (c.x * c.vy - c.y * c.vx);
  }
  momento -= massa * (cx * cvy - cy * cvx);
  const float k = dt * kGanhoInclinacao * (input.accel[1] * sensibilidade - momento) / inercia;
  if (k < 0 && frenteNoChao) return;
  if (!std::isfinite(k)) return;
  for (CorpoMoto& c : s.moto.corpos) {
    c.vx += k * (-(c.y - cy));
    c.vy += k * (c.x - cx);
  }
}

std::int32_t atualizaSomDoMotor(RaceWorld& s, float dt, bool acelerando, bool traseiraNoChao) {
  s.engineSoundTimer1 += dt;
  s.engineSoundTimer2 += dt;
  if (!acelerando || s.isWatching) {
    s.engineSoundState = 0;
    return 0;
  }
  const float v = velocidade(s.moto.rodaTraseira());
  int& e = s.engineSoundState;
  if (e == 0) e = 1;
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
  if (e == 2 && traseiraNoChao && v < 2.8f && s.engineSoundTimer2 > 0.05f) {
    e = 4;
    s.engineSoundTimer2 = 0;
  }
  return e;
}

void contaGiros(RaceWorld& s) {
  const CorpoMoto& f = s.moto.rodaDianteira();
  const CorpoMoto& r = s.moto.rodaTraseira();
  const float a = static_cast<float>(std::atan2(static_cast<double>(f.y - r.y), static_cast<double>(f.x - r.x)));
  float delta = a - s.accumulatedRotation;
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

// A contact needs the body within the wheel radius of the plank, so the contact grid widens each
// plank's box by that radius; the crash test keeps its x window.
RaceStep::RaceStep() : contact_(0.1f, 0.1f, 0.5f), fall_(static_cast<float>(kJanelaQueda), INFINITY, 1.0f) {
  contact_.setBoxMargin(kCaixaDeContato);
}

// The planks near the points, or every plank in list order (what the grids must answer the
// same as) when the grids are switched off.
std::span<const std::int32_t> RaceStep::list(const PlankIndex& grid, PlankIndex::Query& consulta, const float* xs,
                                              const float* ys, int n, std::int32_t numTabuas) {
  if (usaGrades_) return grid.near(xs, ys, n, consulta);
  candidates_.clear();
  for (std::int32_t i = 0; i < numTabuas; ++i) candidates_.push_back(i);
  return candidates_;
}

void RaceStep::confereTudo(const RaceWorld& s) {
  if (!contact_.isCurrentExactly(s.tabuas.data(), s.numTabuas)) contact_.build(s.tabuas.data(), s.numTabuas);
  if (!fall_.isCurrentExactly(s.tabuas.data(), s.numTabuas)) fall_.build(s.tabuas.data(), s.numTabuas);
}

void RaceStep::confere(const RaceWorld& s) {
  if (!contact_.isCurrent(s.tabuas.data(), s.numTabuas)) contact_.build(s.tabuas.data(), s.numTabuas);
  if (!fall_.isCurrent(s.tabuas.data(), s.numTabuas)) fall_.build(s.tabuas.data(), s.numTabuas);
}

void RaceStep::reconstroi(const RaceWorld& s) {
  contact_.build(s.tabuas.data(), s.numTabuas);
  fall_.build(s.tabuas.data(), s.numTabuas);
}

int RaceStep::numeroDeSubPassos(float dt) { return static_cast<int>(dt / kSubPassoMaximo + 1); }

void RaceStep::aplicaMolas(RaceWorld& s, const GeometriaMoto& g, float dt) {
  Moto& m = s.moto;
  interageMolaAmortecedor(m.chassi(), m.rodaTraseira(), g.chassiTraseira, dt);
  interageMolaAmortecedor(m.chassi(), m.rodaDianteira(), g.chassiDianteira, dt);
  interageMolaAmortecedor(m.rodaTraseira(), m.rodaDianteira(), g.traseiraDianteira, dt);
}

void RaceStep::integra(RaceWorld& s, float dt) {
  auto move = [dt](CorpoMoto& c) {
    c.x += c.vx * dt;
    c.y += c.vy * dt;
    c.angulo += c.velocidadeAngular * dt;
  };
  if (s.gameState == kGameStatePlaying) move(s.moto.chassi());
  if (!(s.isMultiplayer && s.isWatching)) {
    move(s.moto.rodaTraseira());
    move(s.moto.rodaDianteira());
  }
}

bool RaceStep::falha(RaceWorld& s, float speed, double now) {
  if (s.isWatching) return false;
  if (s.gameState != kGameStateFailed) s.gameState = kGameStateFailed;
  s.crashed = true;
  s.crashSpeed = speed;
  s.inicioDaExplosao = now;
  return true;
}

void RaceStep::colisoes(RaceWorld& s, const BikeHandlingValues& m, float dt, bool acel, bool freando,
                        bool* isRodaTNoChao, bool* isRodaFNoChao, int* pousos) {
  CorpoMoto& traseira = s.moto.rodaTraseira();
  CorpoMoto& dianteira = s.moto.rodaDianteira();
  CorpoMoto& chassi = s.moto.chassi();
  const bool reverso = m.reverso;
  const bool tracaoTotal = m.tracaoTotal;
  const bool capacete = m.capacete;
  const NumerosDaMoto& numeros = m.numeros;
  const float xs[3] = {traseira.x, dianteira.x, chassi.x};
  const float ys[3] = {traseira.y, dianteira.y, chassi.y};
  const std::span<const std::int32_t> planks =
      list(contact_, contactQuery_, xs, ys, capacete ? 3 : 2, s.numTabuas);
  // A contact needs the body within the wheel radius of the plank, well inside the contact window
  // of 0.76 around the plank's x extent; the grid and the contact's own box test stand in for it.
  // Without the grids every plank is examined behind that window, as written.
  const bool janela = !usaGrades_;
  auto near = [&](const CorpoMoto& c, std::size_t k) {
    if (janela) return inside(c.x, s.tabuaMinX[k], s.tabuaMaxX[k], kJanelaContato) && !longeDaTabua(s.tabuas[k], c);
    return !contact_.box(static_cast<std::int32_t>(k)).outside(c.x, c.y);
  };
  const float contato = s.groundContact;
  for (const std::int32_t i : planks) {
    const auto k = static_cast<std::size_t>(i);
    const Tabua& t = s.tabuas[k];
    if (near(traseira, k) &&
        contatoTabuaRoda(t, traseira, dt, acel, freando && !reverso, freando && reverso, numeros, contato, pousos)) {
      *isRodaTNoChao = true;
    }
    const bool traseiraLivre = !*isRodaTNoChao;
    if (near(dianteira, k) &&
        contatoTabuaRoda(t, dianteira, dt, acel && tracaoTotal && traseiraLivre, freando && !reverso,
                         freando && reverso && tracaoTotal && traseiraLivre, numeros, contato, pousos)) {
      *isRodaFNoChao = true;
    }
    if (capacete && near(chassi, k)) contatoTabuaRoda(t, chassi, dt, false, true, false, numeros, contato, pousos);
  }
}

void RaceStep::testaQueda(RaceWorld& s, const BikeHandlingValues& bike, double now, RaceEvents& events) {
  const float x = s.moto.chassi().x;
  for (const std::int32_t i : list(fall_, fallQuery_, &x, nullptr, 1, s.numTabuas)) {
    if (s.gameState != kGameStatePlaying) return;
    if (!inside(x, s.tabuaMinX[static_cast<std::size_t>(i)], s.tabuaMaxX[static_cast<std::size_t>(i)], kJanelaQueda)) {
      continue;
    }
    if (bateu(s.moto, s.tabuas[static_cast<std::size_t>(i)]) && !bike.naoExplode) {
      const float v = velocidade(s.moto.chassi());
      if (falha(s, v, now)) {
        events.crashed = true;
        events.crashSpeed = v;
      }
    }
  }
}

RaceEvents RaceStep::avanca(RaceWorld& s, const RaceInput& input, const BikeHandlingValues& bike, double agora) {
  RaceEvents ev;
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
  ev.dt = dt;
  if (s.gameState != kGameStatePlaying && s.gameState != kGameStateFailed) return ev;

  if (s.gameState == kGameStatePlaying) s.raceTime += dt;
  ev.raceClockRan = true;

  const int n = numeroDeSubPassos(dt);
  const float h = dt / static_cast<float>(n);
  const bool jogando = s.gameState == kGameStatePlaying;
  const bool acelerando = input.throttle(s.viewWidth) && jogando;
  const bool freando = input.brake(s.viewWidth) && jogando;
  if (acelerando) {
    s.moto.rodaTraseira().velocidadeAngular = kGiroAcelerando;
    if (bike.tracaoTotal) s.moto.rodaDianteira().velocidadeAngular = kGiroAcelerando;
  }
  if (freando) {
    s.moto.rodaTraseira().velocidadeAngular = 0;
    s.moto.rodaDianteira().velocidadeAngular = 0;
    s.brakeUsed = true;
  }

  confere(s);
  bool traseiraNoChao = false;
  bool frenteNoChao = false;
  for (int i = 0; i < n; ++i) {
    const float g = bike.numeros.gravity;
    for (CorpoMoto& c : s.moto.corpos) c.vy += h * g;
    if (s.gameState == kGameStatePlaying) aplicaMolas(s, bike.geometria, h);
    traseiraNoChao = false;
    frenteNoChao = false;
    colisoes(s, bike, h, acelerando, freando, &traseiraNoChao, &frenteNoChao, &ev.landings);
    if (frenteNoChao && s.raceTime > kInicioCheckWheelie) s.wheelieWholeRace = false;
    integra(s, h);
  }

  if (s.gameState == kGameStatePlaying) testaQueda(s, bike, agora, ev);
  const float tocando = (frenteNoChao || traseiraNoChao) ? 1.0f : 0.0f;
  s.groundContact += dt * (tocando - s.groundContact) * kTaxaContato;
  if (s.gameState == kGameStatePlaying) controlaInclinacao(s, input, bike.sensibilidadeInclinacao, dt, frenteNoChao);
  ev.engineSoundState = atualizaSomDoMotor(s, dt, acelerando, traseiraNoChao);
  ev.engineSoundUpdated = true;
  contaGiros(s);

  const CorpoMoto& chassi = s.moto.chassi();
  ev.finished = chassi.x > s.finishX && chassi.y > s.finishY && s.gameState != kGameStateFinished;
  return ev;
}

void RaceStep::concluiQuadro(RaceWorld& s, const BikeHandlingValues& bike, const CameraDevice& device,
                             RaceEvents& ev) {
  if (ev.raceClockRan) {
    const float margin = bike.naoExplode ? bike.geometria.chassiTraseira : 0.0f;
    if (s.moto.chassi().y < s.levelMinY - margin) {
      if (s.gameState != kGameStateFailed) s.gameState = kGameStateFailed;
      s.crashed = true;
      ev.fellOut = true;
    }
  }
  atualizaCamera(s, ev.dt, device);
}

void RaceStep::calculaLimites(RaceWorld& s) {
  s.levelMinX = s.levelMinY = 1e10f;
  s.levelMaxX = s.levelMaxY = -1e10f;
  const int n = std::clamp(s.numTabuas, 0, kMaxTabuas);
  for (int i = 0; i < n; ++i) {
    const Tabua& t = s.tabuas[static_cast<std::size_t>(i)];
    s.tabuaMinX[static_cast<std::size_t>(i)] = std::min(t.x1, t.x2);
    s.tabuaMaxX[static_cast<std::size_t>(i)] = std::max(t.x1, t.x2);
    s.levelMinX = std::min({s.levelMinX, t.x1, t.x2});
    s.levelMaxX = std::max({s.levelMaxX, t.x1, t.x2});
    s.levelMinY = std::min({s.levelMinY, t.y1, t.y2});
    s.levelMaxY = std::max({s.levelMaxY, t.y1, t.y2});
  }
  reconstroi(s);
}

}  // namespace velkor
