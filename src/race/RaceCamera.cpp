// The race camera: eases towards a target that follows the bike, looks ahead in the direction of
// travel and widens with speed, or that frames the whole level.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "race/RaceStep.hpp"

namespace velkor {

namespace {

// Fraction of the zoom the camera looks ahead; some levels need their own.
float fatorDeAntecipacao(int world, int level, const CameraDevice& device) {
  if (world == 3 && level == 3) return 0.09f;
  if (world == 10) {
    switch (level) {
      case 1: case 2: case 7: return 0.29f;
      case 4: case 6: return 0.49f;
      case 5: return 0.59f;
      case 8: return 0.09f;
      default: break;
    }
  }
  float fator = 0.9f;
  if (device.tablet) fator = 0.8f;
  if (device.fourInchDisplay) fator = 1.17f;
  return fator;
}

const Moto& motoSeguida(const RaceWorld& s) {
  if (s.isWatching && !s.motosAdversarios.empty() && s.motosAdversarios.front()) return *s.motosAdversarios.front();
  return s.moto;
}

}  // namespace

void atualizaCamera(RaceWorld& s, float dt, const CameraDevice& device) {
  const Moto& m = motoSeguida(s);
  float massa = 0, cx = 0, cy = 0, cvx = 0, cvy = 0;
  for (const CorpoMoto& c : m.corpos) {
    massa += c.massa;
    cx += c.massa * c.x;
    cy += c.massa * c.y;
    cvx += c.massa * c.vx;
    cvy += c.massa * c.vy;
  }
  if (massa != 0) {
    cx /= massa;
    cy /= massa;
    cvx /= massa;
    cvy /= massa;
  }
  const float speed = std::sqrt(cvx * cvx + cvy * cvy);

  float alvoZoom;
  float alvoX;
  float alvoY;
  if (!s.zoomToWholeLevel) {
    alvoZoom = 2.5f - 1 / (1 + speed / 6);
    if (device.tablet) alvoZoom += 0.3f * speed / 6;
    alvoX = cx + fatorDeAntecipacao(s.world, s.level, device) * s.zoom;
    const float baixa = (s.world == 10 && s.level == 7) ? -0.2f * s.zoom : 0.0f;
    alvoY = cy + baixa +
            1.6f * s.zoom * static_cast<float>(std::atan(cvy / 6)) / static_cast<float>(std::numbers::pi / 2);
    if (alvoY - (s.levelMinY - 0.2f) < alvoZoom) alvoY = alvoZoom + s.levelMinY - 0.2f;
  } else {
    alvoX = (s.levelMinX + s.levelMaxX) / 2;
    alvoY = (s.levelMinY + s.levelMaxY) / 2;
    const float hs = s.levelMaxY - s.levelMinY;
    const float ws = (s.levelMaxX - s.levelMinX) * s.viewHeight / s.viewWidth;
    alvoZoom = std::max(hs > 1.4f ? hs / 1.94f : 1.0f, ws > 1.4f ? ws / 1.94f : 1.0f);
  }

  const bool jogando = s.gameState == kGameStatePlaying;
  float r = jogando ? 6.0f : 4.0f;
  if (dt >= (jogando ? 1.0f / 6 : 0.25f)) r = 1 / dt;
  s.zoom += dt * r * (alvoZoom - s.zoom) / (jogando ? 2 : 4);
  s.posicaoCamera.x += (alvoX - s.posicaoCamera.x) * dt * r;
  s.posicaoCamera.y += (alvoY - s.posicaoCamera.y) * dt * r;
}

}  // namespace velkor
