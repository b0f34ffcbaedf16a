/*
 * Translates the race state and the drawing choices into the plain structures the scene drawing
 * takes. The setup holds what is fixed when drawing starts, while the view is built anew for each
 * drawRaceScene call. The view points at bikes and fireworks held by the race state instead of
 * copying them, so it must be used before that state changes or goes away.
 */
#include "raceflow/session/RaceDrawViewBuilder.hpp"

#include <cmath>

#include "progress/BikeInfo.hpp"
#include "progress/BikeInfoFactory.hpp"
#include "progress/MotoFantasma.hpp"
#include "race/Explosion.hpp"
#include "race/draw/BikeDrawing.hpp"
#include "race/draw/RaceScene.hpp"
#include "race/draw/RaceSprites.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"
#include "raceflow/session/RaceState.hpp"
#include "userlevels/EasterEgg.hpp"

namespace velkor {
namespace {

/// A bike known by its type: a tournament bike when the race has a bike factory, else a classic
/// bike.
RaceDrawBike bikeOfType(const RaceState& rs, std::int32_t bikeType) {
  // Both ends of the range belong to the tournament bikes: 35 and 72 are looked up in the factory,
  // 34 and 73 are classic. Without a factory, types in the range fall back to the classic look
  // too.
  if (rs.bikeInfoFactory && bikeType >= 35 && bikeType <= 72) {
    const BikeInfoFactory& f = *rs.bikeInfoFactory;
    return {bikeType,
            {f.textureNameForBikeType(bikeType), f.coordinatesForBikeType(bikeType), f.xSizeForBikeType(bikeType)}};
  }
  return {bikeType, classicBikeLook(bikeType)};
}

// Tournament values come from the race's bike info; without one, the wheel and length follow the
// shop's choices.
RaceDrawPlayerBike playerBike(const RaceState& rs, const RaceDrawingChoices& choices) {
  RaceDrawPlayerBike p;
  const BikeInfo* info = rs.playerBikeInfo.get();
  if (info) {
    p.tournament = true;
    p.texture = info->textureName();
    p.coords = info->coordinates();
    p.width = info->xSize();
    p.ghostPower = bikeInfo_isGhost(info);
    p.ghostOpacity = BikeInfoFactory::alphaForGhostPower();
    p.wheel = sprites::wheelDefault;
    p.longBike = bikeInfo_isHog(info);
  }
  // The shop is asked only when its bike shows: always without a tournament bike, and in the
  // attempts row for a tournament bike without a body sprite.
  if (!info || !info->coordinates()) p.classicType = choices.bikeTypeFromStoreState();
  if (!info) {
    // The ultra wheel wins when both special bikes are switched on.
    p.wheel = choices.useUltraBike()       ? sprites::wheelUltra
              : choices.useHalloweenBike() ? sprites::wheelHalloween
                                         : sprites::wheelDefault;
    // Depends on classicType, so it has to come after the shop has been asked above.
    p.longBike = isLongBikeType(p.classicType, rs.bikeInfoFactory.get());
  }
  return p;
}

RaceDrawEgg eggOf(const EasterEgg& egg) { return {egg.positionX(), egg.positionY(), egg.ovoTexCoords()}; }

}  // namespace

RaceDrawView raceDrawView(const RaceState& rs, const RaceDrawingChoices& choices, double now) {
  RaceDrawView view{static_cast<const RaceWorld&>(rs)};
  view.explosionFrame = explosionFrame(rs.inicioDaExplosao, now);
  view.paidEdition = choices.isPaidEdition();
  view.solidGround = choices.useChaoSolido();
  view.customLevel = rs.isCustomLevel || rs.customLevelData != nullptr;
  view.hasOpponentGhosts = rs.hasOpponentGhosts;
  view.maxAttempts = rs.maxAttempts;
  view.attempt = rs.attempt;
  view.player = playerBike(rs, choices);
  // The ghost's position is handed over only while it is shown, but its look on the next line is
  // filled in either way.
  if (rs.myGhostShown) view.ownGhost = &rs.myGhostMoto;
  view.ownGhostBike = bikeOfType(rs, rs.myGhostBikeType);
  // The sign of the best time is ignored: -12.5 shows the watched bike, while 0 or 0.4 does not.
  view.watchedBikeShown = std::fabs(rs.bestTime) >= 1.0f;
  // Recordings and bikes are matched by index, and an opponent lacking either is skipped. The
  // view's list is therefore packed: if opponent 0 has no recording, opponent 1 becomes the first
  // entry, so positions there are not opponent numbers.
  for (std::size_t k = 0; k < rs.corridasAdversarios.size(); ++k) {
    const auto& opponent = rs.corridasAdversarios[k];
    if (!opponent || !opponent->temDadosCorrida()) continue;
    if (k >= rs.motosAdversarios.size() || !rs.motosAdversarios[k]) continue;
    view.opponents.push_back({&*rs.motosAdversarios[k], bikeOfType(rs, opponent->dadosCorrida()->bikeType())});
  }
  // Empty egg slots are skipped, so the reserved size is only an upper bound.
  view.eggs.reserve(rs.eggs.size());
  for (const auto& egg : rs.eggs)
    if (egg) view.eggs.push_back(eggOf(*egg));
  view.collectedEggs.reserve(rs.collectedEggs.size());
  for (const auto& egg : rs.collectedEggs)
    if (egg) view.collectedEggs.push_back(eggOf(*egg));
  // A borrowed pointer: the race state keeps ownership, and it is null when there are no
  // fireworks.
  view.fireworks = rs.fireworks.get();
  return view;
}

RaceDrawSetup raceDrawSetup(const RaceState& rs, const RaceDrawingChoices& choices) {
  RaceDrawSetup setup;
  setup.world = rs.world;
  setup.paidEdition = choices.isPaidEdition();
  setup.isTablet = choices.isTablet();
  setup.deviceType = choices.deviceType();
  setup.mainScreenScale = choices.mainScreenScale();
  return setup;
}

void drawRaceScene(const RaceState& rs, const RaceDrawingChoices& choices, double now) {
  RaceScene::draw(raceDrawView(rs, choices, now));
}

void startRaceDrawing(const RaceState& rs, const RaceDrawingChoices& choices) {
  RaceScene::setUpDrawing(raceDrawSetup(rs, choices));
}

}  // namespace velkor
