/*
 * Draws the bikes of a race through the OpenGL matrix stack and current colour: two wheels cut
 * from the background texture, then a body from the bike's own image. Own ghost and opponents
 * share one drawMoto overload, which fades them by distance to the world's own bike; the other
 * overload draws the player from view.player. Since wheels and body use different textures, each
 * stage binds its own just before drawing.
 */
#include "race/draw/BikeDrawing.hpp"

#include <cmath>

#include "platform/gl/GLES.hpp"
#include "race/draw/GameTextureManager.hpp"
#include "race/draw/RaceSprites.hpp"
#include "race/draw/Sprite.hpp"

namespace velkor {
namespace {

constexpr float kNear = 1.0666667f;

// Translation comes before rotation so that the wheel turns about its own centre. The angle goes
// to glRotatef unchanged, so it must be in degrees.
void drawWheel(const BikeBody& wheel, const SpriteCoords& sprite) {
  glPushMatrix();
  glTranslatef(wheel.x, wheel.y, 0.0f);
  glRotatef(wheel.angle, 0.0f, 0.0f, 1.0f);
  drawWithXSize(sprite, 0.0f, 0.0f, 0.2f);
  glPopMatrix();
}

/// The body sprite at the chassis, turned along the line through the two wheels; the matrix is
/// already translated to the chassis.
void drawBodyAtChassis(const Moto& moto, const SpriteCoords& coords, float width) {
  // atan2 answers radians and the factor turns them into degrees: wheels level with the front one
  // to the right give 0, the front one straight above gives 90. The rotation is left on the
  // matrix, so the caller must push and pop around this call.
  const double angle = std::atan2(moto.frontWheel().y - moto.rearWheel().y,
                                  moto.frontWheel().x - moto.rearWheel().x) * 57.29577951308232;
  glRotatef(static_cast<float>(angle), 0.0f, 0.0f, 1.0f);
  drawWithXSize(coords, 0.0f, 0.0f, width);
}

}  // namespace

const SpriteCoords& wheelForBikeType(std::int32_t bikeType) {
  if (bikeType == 14) return sprites::wheelUltra;
  if (bikeType == 17) return sprites::wheelHalloween;
  return sprites::wheelDefault;
}

BikeLook classicBikeLook(std::int32_t bikeType) {
  const sprites::ClassicBikeSprite s = sprites::classicBikeSprite(bikeType);
  return {GameTextureManager::getImageNameForBikeType(bikeType), s.coords(), s.width};
}

// Inside kNear the opacity grows with distance, with a floor below a tenth of it. At r =
// 0.5333333, q is 0.5, giving 0.25 in single player, 0.4 in multiplayer and 0.2 for an opponent.
// Both ramps reach the far value at kNear, so nothing jumps there; r = 0 exactly takes the far
// value too.
float ghostOpacity(float r, bool isMultiplayer, bool isWatching, bool isOpponent) {
  float a;
  if (r < kNear && r > 0.0f) {
    const float q = r / kNear;
    if (!isMultiplayer) a = q < 0.1f ? 0.05f : q * 0.5f;
    else if (isWatching) a = 0.8f;
    else a = q < 0.1f ? 0.08f : q * 0.8f;
  } else {
    a = isMultiplayer ? 0.8f : 0.5f;
  }
  if (isMultiplayer && isOpponent) a *= 0.5f;
  return a;
}

void drawRodas(const Moto& moto, const SpriteCoords& wheel) {
  drawWheel(moto.rearWheel(), wheel);
  drawWheel(moto.frontWheel(), wheel);
}

void drawMoto(const RaceDrawView& view, const Moto& moto, const RaceDrawBike& bike, bool isOpponent) {
  const RaceWorld& rs = view.world;
  GameTextureManager& textures = GameTextureManager::getInstance();
  const BikeLook& look = bike.look;
  const float dx = moto.chassis().x - rs.moto.chassis().x, dy = moto.chassis().y - rs.moto.chassis().y;
  const float a = ghostOpacity(std::sqrt(dx * dx + dy * dy), rs.isMultiplayer, rs.isWatching, isOpponent);
  glColor4f(1.0f, 1.0f, 1.0f, a);
  // A missing image is drawn as nothing: each piece is drawn only when its texture is bound.
  if (textures.bindTexture(kTextureBackground)) drawRodas(moto, wheelForBikeType(bike.bikeType));
  textures.createTexture(look.texture);
  bool body = textures.bindTexturebyImageName(look.texture);
  glPushMatrix();
  glTranslatef(moto.chassis().x, moto.chassis().y, 0.0f);
  // Drawn before the body's rotation, so the marker stays upright above the chassis however the
  // bike leans.
  if (rs.isMultiplayer && view.hasOpponentGhosts && !isOpponent) {
    if (textures.bindTexture(kTextureBackground))
      drawWithXSize(sprites::marker, 0.0f, 0.7f * look.width, look.width * 0.5f);
    // The marker bound the background texture, so the body's image has to be bound again.
    body = textures.bindTexturebyImageName(look.texture);
  }
  if (body) drawBodyAtChassis(moto, look.coords, look.width);
  glPopMatrix();
  // The current colour outlasts this call; without the reset, later sprites would be faded too.
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void drawMoto(const RaceDrawView& view, const Moto& moto, float, bool, bool, double) {
  GameTextureManager& textures = GameTextureManager::getInstance();
  const RaceDrawPlayerBike& player = view.player;
  if (player.tournament) {
    if (player.ghostPower) glColor4f(1.0f, 1.0f, 1.0f, player.ghostOpacity);
    if (textures.bindTexture(kTextureBackground)) drawRodas(moto, player.wheel);
    glPushMatrix();
    textures.createTexture(player.texture);
    const bool body = textures.bindTexturebyImageName(player.texture);
    glTranslatef(moto.chassis().x, moto.chassis().y, 0.0f);
    // Null coords leave out the body while the wheels are still drawn.
    if (body && player.coords) drawBodyAtChassis(moto, *player.coords, player.width);
    glPopMatrix();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    return;
  }
  // This path sets no colour, so the bike takes whichever is current.
  const sprites::ClassicBikeSprite s = sprites::classicBikeSprite(player.classicType);
  if (textures.bindTexture(kTextureBackground)) drawRodas(moto, player.wheel);
  glPushMatrix();
  textures.createTextureByBikeType(player.classicType, kTextureBike1);
  const bool body = textures.bindTexture(kTextureBike1);
  glTranslatef(moto.chassis().x, moto.chassis().y, 0.0f);
  if (body) drawBodyAtChassis(moto, s.coords(), s.width);
  glPopMatrix();
}

void drawMyFantasma(const RaceDrawView& view) {
  if (view.ownGhost) drawMoto(view, *view.ownGhost, view.ownGhostBike, false);
}

void drawOpponents(const RaceDrawView& view) {
  for (const RaceDrawOpponent& opponent : view.opponents) drawMoto(view, *opponent.moto, opponent.bike, true);
}

}  // namespace velkor
