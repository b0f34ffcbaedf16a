#include "race/draw/BikeDrawing.hpp"

#include <cmath>

#include "platform/gl/GLES.hpp"
#include "race/draw/GameTextureManager.hpp"
#include "raceflow/RaceDrawingHooks.hpp"
#include "race/draw/RaceSprites.hpp"
#include "raceflow/RaceState.hpp"
#include "race/draw/Sprite.hpp"
#include "progress/BikeInfo.hpp"
#include "progress/BikeInfoFactory.hpp"

namespace velkor {
namespace {

constexpr float kNear = 1.0666667f;

void drawWheel(const CorpoMoto& wheel, const SpriteCoords& sprite) {
  glPushMatrix();
  glTranslatef(wheel.x, wheel.y, 0.0f);
  glRotatef(wheel.angulo, 0.0f, 0.0f, 1.0f);
  drawWithXSize(sprite, 0.0f, 0.0f, 0.2f);
  glPopMatrix();
}

/// The body sprite at the chassis, turned along the line through the two wheels; the matrix is
/// already translated to the chassis.
void drawBodyAtChassis(const Moto& moto, const SpriteCoords& coords, float width) {
  const double angle = std::atan2(moto.rodaDianteira().y - moto.rodaTraseira().y,
                                  moto.rodaDianteira().x - moto.rodaTraseira().x) * 57.29577951308232;
  glRotatef(static_cast<float>(angle), 0.0f, 0.0f, 1.0f);
  drawWithXSize(coords, 0.0f, 0.0f, width);
}

const SpriteCoords& wheelForType(std::int32_t bikeType) {
  if (bikeType == 14) return sprites::wheelUltra;
  if (bikeType == 17) return sprites::wheelHalloween;
  return sprites::wheelDefault;
}

/// The race time whose playback index and fraction are j and f.

}  // namespace

BikeLook bikeLookForType(std::int32_t bikeType) {
  const RaceState& rs = raceState();
  if (rs.bikeInfoFactory && bikeType >= 35 && bikeType <= 72) {
    const BikeInfoFactory& f = *rs.bikeInfoFactory;
    return {f.textureNameForBikeType(bikeType), f.coordinatesForBikeType(bikeType), f.xSizeForBikeType(bikeType)};
  }
  const sprites::ClassicBikeSprite s = sprites::classicBikeSprite(bikeType);
  return {GameTextureManager::getImageNameForBikeType(bikeType), s.coords(), s.width};
}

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

void drawRodas(const Moto& moto, bool defaultWheels) {
  const RaceDrawingHooks& hooks = raceDrawingHooks();
  const SpriteCoords& sprite = defaultWheels          ? sprites::wheelDefault
                               : hooks.useUltraBike()     ? sprites::wheelUltra
                               : hooks.useHalloweenBike() ? sprites::wheelHalloween
                                                          : sprites::wheelDefault;
  drawWheel(moto.rodaTraseira(), sprite);
  drawWheel(moto.rodaDianteira(), sprite);
}

void drawMoto(const Moto& moto, std::int32_t bikeType, bool isOpponent) {
  const RaceState& rs = raceState();
  GameTextureManager& textures = GameTextureManager::getInstance();
  const BikeLook look = bikeLookForType(bikeType);
  const float dx = moto.chassi().x - rs.moto.chassi().x, dy = moto.chassi().y - rs.moto.chassi().y;
  const float a = ghostOpacity(std::sqrt(dx * dx + dy * dy), rs.isMultiplayer, rs.isWatching, isOpponent);
  glColor4f(1.0f, 1.0f, 1.0f, a);
  // A missing image is drawn as nothing: each piece is drawn only when its texture is bound.
  if (textures.bindTexture(kTextureBackground)) {
    drawWheel(moto.rodaTraseira(), wheelForType(bikeType));
    drawWheel(moto.rodaDianteira(), wheelForType(bikeType));
  }
  textures.createTexture(look.texture);
  bool body = textures.bindTexturebyImageName(look.texture);
  glPushMatrix();
  glTranslatef(moto.chassi().x, moto.chassi().y, 0.0f);
  if (rs.isMultiplayer && rs.hasOpponentGhosts && !isOpponent) {
    if (textures.bindTexture(kTextureBackground))
      drawWithXSize(sprites::marker, 0.0f, 0.7f * look.width, look.width * 0.5f);
    body = textures.bindTexturebyImageName(look.texture);
  }
  if (body) drawBodyAtChassis(moto, look.coords, look.width);
  glPopMatrix();
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void drawMoto(const Moto& moto, float, bool, bool, double) {
  const RaceState& rs = raceState();
  GameTextureManager& textures = GameTextureManager::getInstance();
  if (rs.playerBikeInfo) {
    const BikeInfo& info = *rs.playerBikeInfo;
    const bool ghost = bikeInfo_isGhost(&info);
    if (ghost) glColor4f(1.0f, 1.0f, 1.0f, BikeInfoFactory::alphaForGhostPower());
    if (textures.bindTexture(kTextureBackground)) drawRodas(moto, true);
    glPushMatrix();
    textures.createTexture(info.textureName());
    const bool body = textures.bindTexturebyImageName(info.textureName());
    glTranslatef(moto.chassi().x, moto.chassi().y, 0.0f);
    if (body && info.coordinates()) drawBodyAtChassis(moto, *info.coordinates(), info.xSize());
    glPopMatrix();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    return;
  }
  const std::int32_t type = raceDrawingHooks().bikeTypeFromStoreState();
  const sprites::ClassicBikeSprite s = sprites::classicBikeSprite(type);
  if (textures.bindTexture(kTextureBackground)) drawRodas(moto, false);
  glPushMatrix();
  textures.createTextureByBikeType(type, kTextureMoto1);
  const bool body = textures.bindTexture(kTextureMoto1);
  glTranslatef(moto.chassi().x, moto.chassi().y, 0.0f);
  if (body) drawBodyAtChassis(moto, s.coords(), s.width);
  glPopMatrix();
}

void drawMyFantasma() {
  const RaceState& rs = raceState();
  if (rs.myGhostShown) drawMoto(rs.myGhostMoto, rs.myGhostBikeType, false);
}

void drawOpponents() {
  const RaceState& rs = raceState();
  for (std::size_t k = 0; k < rs.corridasAdversarios.size(); ++k) {
    const auto& opponent = rs.corridasAdversarios[k];
    if (!opponent || !opponent->temDadosCorrida()) continue;
    if (k >= rs.motosAdversarios.size() || !rs.motosAdversarios[k]) continue;
    drawMoto(*rs.motosAdversarios[k], opponent->dadosCorrida()->bikeType(), true);
  }
}

}  // namespace velkor
