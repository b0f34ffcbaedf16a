#include "race/draw/RaceScene.hpp"

#include <cmath>

#include "platform/foundation/Clock.hpp"
#include "platform/gl/EAGLContext.hpp"
#include "platform/gl/GLES.hpp"
#include "race/draw/BikeDrawing.hpp"
#include "race/draw/GameTextureManager.hpp"
#include "raceflow/RaceDrawingHooks.hpp"
#include "race/draw/RaceSprites.hpp"
#include "raceflow/RaceState.hpp"
#include "race/draw/Sprite.hpp"
#include "race/draw/TrackDrawing.hpp"
#include "progress/BikeInfo.hpp"
#include "userlevels/EasterEgg.hpp"

namespace velkor {
namespace {

float viewAspect() {
  const RaceState& rs = raceState();
  return rs.viewHeight > 0 ? rs.viewWidth / rs.viewHeight : 1.0f;
}

// The context `iniciaDrawing` last set up (0: none yet).
std::uint64_t gDrawingContextSerial = 0;

std::uint64_t currentContextSerial() {
  const platform::EAGLContext* context = platform::EAGLContext::currentContext();
  return context ? context->serial() : 0;
}

bool longBike(std::int32_t bikeType) { return isLongBikeType(bikeType, raceState().bikeInfoFactory.get()); }

bool isLongPlayerBike() {
  const RaceState& rs = raceState();
  if (rs.playerBikeInfo) return bikeInfo_isHog(rs.playerBikeInfo.get());
  return longBike(raceDrawingHooks().bikeTypeFromStoreState());
}

}  // namespace

void RaceScene::iniciaDrawing() {
  gDrawingContextSerial = currentContextSerial();
  GameTextureManager& textures = GameTextureManager::getInstance();
  textures.deleteAllTextures();
  glFrontFace(GL_CCW);
  glEnable(GL_CULL_FACE);
  glDisable(GL_DITHER);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_FOG);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_TEXTURE_2D);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const std::string background = getBackgroundImageName();
  DrawingManager::getInstance().setImageInspector([background](const std::string& key, const platform::Bitmap& image) {
    if (key == background) measureBackgroundImage(key, image);
  });
  textures.createTexture(background, kTextureBackground);
  if (raceDrawingHooks().isPaidEdition()) textures.createTexture(getPaidChaoSolidoImageName(), kTextureSolidGround);
  textures.bindTexture(kTextureBackground);
}

bool RaceScene::drawingReadyForCurrentContext() {
  return gDrawingContextSerial != 0 && gDrawingContextSerial == currentContextSerial();
}

void RaceScene::drawSetup() {
  const RaceState& rs = raceState();
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glScalef(rs.viewWidth > 0 ? rs.viewHeight / rs.viewWidth : 1.0f, 1.0f, 1.0f);
  glEnable(GL_POINT_SMOOTH);
}

void RaceScene::draw() {
  const RaceState& rs = raceState();
  drawSetup();
  drawBackground();
  glScalef(1.0f / rs.zoom, 1.0f / rs.zoom, 1.0f);
  glTranslatef(-rs.posicaoCamera.x, -rs.posicaoCamera.y, 0.0f);
  drawTabuas();
  drawChegada();
  drawEggs();
  if (rs.isMultiplayer) {
    if (rs.gameState != kGameStateFinished && !rs.isWatching && rs.maxAttempts > 1) drawAttempts();
    const int st = rs.gameState;
    if (st == kGameStatePlaying || st == kGameStateReady || st == kGameStateFailed || st == kGameStateFinished) {
      if (!rs.isWatching) drawMyFantasma();
      if (rs.hasOpponentGhosts || rs.isWatching) drawOpponents();
    }
    drawMyBike();
  } else if (rs.isWatching) {
    drawOpponents();
  } else {
    drawMyFantasma();
    drawOpponents();
    drawMyBike();
  }
}

void RaceScene::drawChegada() {
  const RaceState& rs = raceState();
  if (!GameTextureManager::getInstance().bindTexture(kTextureBackground)) return;
  drawWithXSize(sprites::finishPole, rs.finishX, rs.finishY, 0.18f);
  static const float durations[sprites::flagFrameCount] = {0.055f, 0.055f, 0.055f, 0.055f,
                                                           0.055f, 0.055f, 0.055f, 0.055f};
  static const SpriteCoords frames[sprites::flagFrameCount] = {
      sprites::flagFrame(0), sprites::flagFrame(1), sprites::flagFrame(2), sprites::flagFrame(3),
      sprites::flagFrame(4), sprites::flagFrame(5), sprites::flagFrame(6), sprites::flagFrame(7)};
  drawAnimationByNumberOfFrames(sprites::flagFrameCount, durations, rs.lastFrameTimestamp, frames,
                                static_cast<float>(static_cast<double>(rs.finishX) + 0.038),
                                static_cast<float>(static_cast<double>(rs.finishY) + 0.04), 0.6666667f);
}

void RaceScene::checkEggsCollision() {
  RaceState& rs = raceState();
  if (rs.eggs.empty()) return;
  const Moto moto = rs.moto;
  std::size_t kept = 0;
  for (std::size_t k = 0; k < rs.eggs.size(); ++k) {
    if (rs.eggs[k] && rs.eggs[k]->checkCollision(moto)) {
      rs.collectedEggs.push_back(rs.eggs[k]);
    } else {
      rs.eggs[kept++] = rs.eggs[k];
    }
  }
  rs.eggs.resize(kept);
}

void RaceScene::drawEggs() {
  const RaceState& rs = raceState();
  if (rs.zoom >= 2.5f || !GameTextureManager::getInstance().bindTexture(kTextureBackground)) return;
  for (const auto& egg : rs.eggs)
    if (egg) egg->draw();
  if (rs.collectedEggs.empty()) return;
  glColor4f(1.0f, 1.0f, 1.0f, 0.3f);
  for (const auto& egg : rs.collectedEggs)
    if (egg) egg->drawAsCollected();
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void RaceScene::drawMyBike() {
  RaceState& rs = raceState();
  const int st = rs.gameState;
  if ((st == kGameStatePlaying || st == kGameStateReady || st == kGameStateFinished || rs.zoomToWholeLevel) &&
      !rs.crashed) {
    const Moto moto = rs.moto;
    if (!rs.isWatching) {
      drawMoto(moto, rs.accel[1], rs.isMultiplayer, rs.hasOpponentGhosts, rs.raceTime);
      return;
    }
    if (std::fabs(rs.bestTime) >= 1.0f) {
      drawMoto(moto, rs.myGhostBikeType, false);
      return;
    }
  }
  if (rs.gameState != kGameStateFailed) return;
  const bool atlas = GameTextureManager::getInstance().bindTexture(kTextureBackground);
  if (atlas) drawRodas(rs.moto, rs.playerBikeInfo != nullptr);
  const double e = platform::Clock::shared().now() - rs.inicioDaExplosao;
  const int k = static_cast<int>(e / kExplosionSeconds * 9.0);
  // The race ends once the explosion has played; until the race flow ends it, nothing more.
  if (e >= kExplosionSeconds || k > 8) return;
  if (!atlas) return;
  const SpriteCoords c = sprites::explosionFrame(k < 0 ? 0 : k);
  const float x = rs.moto.chassi().x, y = rs.moto.chassi().y;
  const float xy[8] = {x + 8.0f * (c.u0 - c.pu), y - 8.0f * (c.v0 - c.pv), x + 8.0f * (c.u1 - c.pu),
                       y - 8.0f * (c.v1 - c.pv), x + 8.0f * (c.u2 - c.pu), y - 8.0f * (c.v2 - c.pv),
                       x + 8.0f * (c.u3 - c.pu), y - 8.0f * (c.v3 - c.pv)};
  drawQuad(xy, c);
}

void RaceScene::drawAttempts() {
  const RaceState& rs = raceState();
  RaceDrawingHooks& hooks = raceDrawingHooks();
  GameTextureManager& textures = GameTextureManager::getInstance();
  const float a = viewAspect();
  glPushMatrix();
  glLoadIdentity();
  glScalef(1.0f / a, 1.0f, 1.0f);
  glTranslatef(-a, 0.85f, 0.0f);
  glScalef(0.25f, 0.25f, 1.0f);
  glRotatef(45.0f, 0.0f, 0.0f, 1.0f);
  const bool longBike = isLongPlayerBike();
  const float r = longBike ? -0.285f : -0.2f, q = longBike ? 0.25f : 0.17f;
  for (std::int32_t k = 0; k < rs.maxAttempts; ++k) {
    glTranslatef(0.3f * a, -0.3f * a, 0.0f);
    if (k < rs.maxAttempts + 1 - rs.attempt) {
      if (textures.bindTexture(kTextureBackground)) {
        drawWithXSize(sprites::wheelDefault, r, 0.1f, 0.2f);
        drawWithXSize(sprites::wheelDefault, q, 0.1f, 0.2f);
      }
      if (rs.playerBikeInfo && rs.playerBikeInfo->coordinates()) {
        const BikeInfo& info = *rs.playerBikeInfo;
        textures.createTexture(info.textureName());
        if (textures.bindTexturebyImageName(info.textureName()))
          drawWithXSize(*info.coordinates(), 0.0f, 0.42f, info.xSize());
      } else {
        const std::int32_t type = hooks.bikeTypeFromStoreState();
        textures.createTextureByBikeType(type, kTextureMoto1);
        const sprites::ClassicBikeSprite s = sprites::classicBikeSprite(type);
        if (textures.bindTexture(kTextureMoto1)) drawWithXSize(s.coords(), 0.0f, 0.42f, s.width);
      }
    } else if (textures.bindTexture(kTextureBackground)) {
      glTranslatef(0.075f * a, 0.125f * a, 0.0f);
      drawWithXSize(sprites::explosionFrame(4), 0.0f, 0.0f, 0.8f);
      glTranslatef(-0.075f * a, -0.125f * a, 0.0f);
    }
  }
  glPopMatrix();
}

}  // namespace velkor
