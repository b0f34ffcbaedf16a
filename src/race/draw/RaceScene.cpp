/*
 * Fixes the GL state once per level and then paints each frame from back to front. Depth testing
 * is off, so the order of the calls alone decides what covers what. A frame starts from an
 * aspect-corrected matrix, paints the background in it, and then adds zoom and camera so that the
 * rest can be placed in world units. State and textures must first be set up in the GL context
 * that is current. The drawing steps share the matrix, the bound texture and the current colour,
 * so a step that changes the matrix or colour for itself puts it back.
 */
#include "race/draw/RaceScene.hpp"

#include <cmath>

#include "platform/gl/EAGLContext.hpp"
#include "platform/gl/GLES.hpp"
#include "race/draw/BikeDrawing.hpp"
#include "race/draw/GameTextureManager.hpp"
#include "race/draw/RaceSprites.hpp"
#include "race/draw/Sprite.hpp"
#include "race/draw/TrackDrawing.hpp"

namespace velkor {
namespace {

float viewAspect(const RaceWorld& rs) {
  return rs.viewHeight > 0 ? rs.viewWidth / rs.viewHeight : 1.0f;
}

// The context `setUpDrawing` last set up (0: none yet).
std::uint64_t gDrawingContextSerial = 0;

// Returns 0 when no context is current, the same value that marks drawing as not yet set up.
std::uint64_t currentContextSerial() {
  const platform::EAGLContext* context = platform::EAGLContext::currentContext();
  return context ? context->serial() : 0;
}

/// An egg as a quad 0.3 wide centred on its position; the caller has bound the atlas.
void drawEgg(const RaceDrawEgg& egg) {
  // The height follows the 119 x 154 cell of the atlas, so the half height is about 0.194 and the
  // egg is not distorted.
  const float hw = 0.15f, hh = 0.15f * 154.0f / 119.0f;
  const float xy[8] = {egg.x - hw, egg.y + hh, egg.x - hw, egg.y - hh, egg.x + hw, egg.y + hh, egg.x + hw, egg.y - hh};
  drawQuad(xy, egg.look);
}

}  // namespace

void RaceScene::setUpDrawing(const RaceDrawSetup& setup) {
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
  const std::string background = getBackgroundImageName(setup);
  // Installed before the atlas is created, so that its image can be measured while it loads. The
  // name is captured by value because the inspector can outlive this call.
  DrawingManager::getInstance().setImageInspector([background](const std::string& key, const platform::Bitmap& image) {
    if (key == background) measureBackgroundImage(key, image);
  });
  textures.createTexture(background, kTextureBackground);
  if (setup.paidEdition) textures.createTexture(getPaidChaoSolidoImageName(setup.world), kTextureSolidGround);
  // Creating the ground texture may leave that one bound, so the atlas is bound last.
  textures.bindTexture(kTextureBackground);
}

bool RaceScene::drawingReadyForCurrentContext() {
  // Without the test for 0, a missing context would match a set-up that never ran.
  return gDrawingContextSerial != 0 && gDrawingContextSerial == currentContextSerial();
}

void RaceScene::drawSetup(const RaceWorld& rs) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Makes a unit equally long on both axes: the picture spans -1 to 1 in height and minus to plus
  // the aspect in width. At 1.5, x = 1.5 is scaled by 0.667 and lands on the right edge.
  glScalef(rs.viewWidth > 0 ? rs.viewHeight / rs.viewWidth : 1.0f, 1.0f, 1.0f);
  glEnable(GL_POINT_SMOOTH);
}

void RaceScene::draw(const RaceDrawView& view) {
  const RaceWorld& rs = view.world;
  drawSetup(rs);
  drawBackground(view);
  // Must follow the background, which is drawn without this camera matrix. Vertices are moved by
  // the camera first and then divided by the zoom: a point 4 units right of the camera lands at 2
  // when the zoom is 2.
  glScalef(1.0f / rs.zoom, 1.0f / rs.zoom, 1.0f);
  glTranslatef(-rs.posicaoCamera.x, -rs.posicaoCamera.y, 0.0f);
  drawTabuas(view);
  drawChegada(rs);
  drawEggs(view);
  if (rs.isMultiplayer) {
    // Drawn before the ghosts and bikes, which therefore cover the row where they meet.
    if (rs.gameState != kGameStateFinished && !rs.isWatching && view.maxAttempts > 1) drawAttempts(view);
    const int st = rs.gameState;
    if (st == kGameStatePlaying || st == kGameStateReady || st == kGameStateFailed || st == kGameStateFinished) {
      if (!rs.isWatching) drawMyFantasma(view);
      if (view.hasOpponentGhosts || rs.isWatching) drawOpponents(view);
    }
    drawMyBike(view);
  } else if (rs.isWatching) {
    drawOpponents(view);
  } else {
    drawMyFantasma(view);
    drawOpponents(view);
    drawMyBike(view);
  }
}

void RaceScene::drawChegada(const RaceWorld& rs) {
  if (!GameTextureManager::getInstance().bindTexture(kTextureBackground)) return;
  // The pivot is the pole's foot. A width of 0.18 over 0.01171875 of the texture gives a scale of
  // 15.36, so the pole rises 1.5 units above the finish point.
  drawWithXSize(sprites::finishPole, rs.finishX, rs.finishY, 0.18f);
  static const float durations[sprites::flagFrameCount] = {0.055f, 0.055f, 0.055f, 0.055f,
                                                           0.055f, 0.055f, 0.055f, 0.055f};
  static const SpriteCoords frames[sprites::flagFrameCount] = {
      sprites::flagFrame(0), sprites::flagFrame(1), sprites::flagFrame(2), sprites::flagFrame(3),
      sprites::flagFrame(4), sprites::flagFrame(5), sprites::flagFrame(6), sprites::flagFrame(7)};
  // Eight frames of 0.055 loop every 0.44. At time 1.0 the loop stands at 0.12, which the third
  // frame's running sum of 0.165 is the first to reach, so frame 2 shows.
  drawAnimationByNumberOfFrames(sprites::flagFrameCount, durations, rs.lastFrameTimestamp, frames,
                                static_cast<float>(static_cast<double>(rs.finishX) + 0.038),
                                static_cast<float>(static_cast<double>(rs.finishY) + 0.04), 0.6666667f);
}

void RaceScene::drawEggs(const RaceDrawView& view) {
  if (view.world.zoom >= 2.5f || !GameTextureManager::getInstance().bindTexture(kTextureBackground)) return;
  for (const RaceDrawEgg& egg : view.eggs) drawEgg(egg);
  if (view.collectedEggs.empty()) return;
  glColor4f(1.0f, 1.0f, 1.0f, 0.3f);
  for (const RaceDrawEgg& egg : view.collectedEggs) drawEgg(egg);
  // Sprites use the current colour, so without this reset everything drawn later would be faded
  // too.
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void RaceScene::drawMyBike(const RaceDrawView& view) {
  const RaceWorld& rs = view.world;
  const int st = rs.gameState;
  // The whole-level zoom shows the bike in the remaining states as well, but a crashed bike is
  // never drawn whole.
  if ((st == kGameStatePlaying || st == kGameStateReady || st == kGameStateFinished || rs.zoomToWholeLevel) &&
      !rs.crashed) {
    const Moto moto = rs.moto;
    if (!rs.isWatching) {
      drawMoto(view, moto, 0.0f, rs.isMultiplayer, view.hasOpponentGhosts, rs.raceTime);
      return;
    }
    if (view.watchedBikeShown) {
      drawMoto(view, moto, view.ownGhostBike, false);
      return;
    }
  }
  // A failed race leaves the wheels, with the explosion over them while it plays.
  if (rs.gameState != kGameStateFailed) return;
  const bool atlas = GameTextureManager::getInstance().bindTexture(kTextureBackground);
  if (atlas) drawRodas(rs.moto, view.player.wheel);
  // The race ends once the explosion has played; until the race session ends it, nothing more.
  if (view.explosionFrame < 0 || !atlas) return;
  const SpriteCoords c = sprites::explosionFrame(view.explosionFrame);
  const float x = rs.moto.chassis().x, y = rs.moto.chassis().y;
  // A fixed scale of 8 units per texture unit makes each frame about 0.41 wide. Texture v grows
  // downwards and world y upwards, hence the minus signs.
  const float xy[8] = {x + 8.0f * (c.u0 - c.pu), y - 8.0f * (c.v0 - c.pv), x + 8.0f * (c.u1 - c.pu),
                       y - 8.0f * (c.v1 - c.pv), x + 8.0f * (c.u2 - c.pu), y - 8.0f * (c.v2 - c.pv),
                       x + 8.0f * (c.u3 - c.pu), y - 8.0f * (c.v3 - c.pv)};
  drawQuad(xy, c);
}

void RaceScene::drawAttempts(const RaceDrawView& view) {
  const RaceDrawPlayerBike& player = view.player;
  GameTextureManager& textures = GameTextureManager::getInstance();
  const float a = viewAspect(view.world);
  glPushMatrix();
  // Drops camera and zoom, so the row keeps its place on the screen.
  glLoadIdentity();
  glScalef(1.0f / a, 1.0f, 1.0f);
  glTranslatef(-a, 0.85f, 0.0f);
  glScalef(0.25f, 0.25f, 1.0f);
  glRotatef(45.0f, 0.0f, 0.0f, 1.0f);
  const bool longBike = player.longBike;
  const float r = longBike ? -0.285f : -0.2f, q = longBike ? 0.25f : 0.17f;
  for (std::int32_t k = 0; k < view.maxAttempts; ++k) {
    // Turned by the 45 degrees above, this step is purely horizontal, about 0.42 times the aspect
    // before the quarter scale. The steps add up from one icon to the next.
    glTranslatef(0.3f * a, -0.3f * a, 0.0f);
    // Attempts count from 1, and the current one still shows as a bike. With 3 attempts, the
    // second gives two bikes and then one explosion.
    if (k < view.maxAttempts + 1 - view.attempt) {
      // Bound again on each turn, because the body drawn below leaves its own texture bound.
      if (textures.bindTexture(kTextureBackground)) {
        drawWithXSize(sprites::wheelDefault, r, 0.1f, 0.2f);
        drawWithXSize(sprites::wheelDefault, q, 0.1f, 0.2f);
      }
      if (player.tournament && player.coords) {
        textures.createTexture(player.texture);
        if (textures.bindTexturebyImageName(player.texture)) drawWithXSize(*player.coords, 0.0f, 0.42f, player.width);
      } else {
        const std::int32_t type = player.classicType;
        textures.createTextureByBikeType(type, kTextureBike1);
        const sprites::ClassicBikeSprite s = sprites::classicBikeSprite(type);
        if (textures.bindTexture(kTextureBike1)) drawWithXSize(s.coords(), 0.0f, 0.42f, s.width);
      }
    } else if (textures.bindTexture(kTextureBackground)) {
      glTranslatef(0.075f * a, 0.125f * a, 0.0f);
      drawWithXSize(sprites::explosionFrame(4), 0.0f, 0.0f, 0.8f);
      // Takes the explosion's shift back, or the following icons would drift.
      glTranslatef(-0.075f * a, -0.125f * a, 0.0f);
    }
  }
  // Brings back the camera matrix that the bikes drawn next rely on.
  glPopMatrix();
}

}  // namespace velkor
