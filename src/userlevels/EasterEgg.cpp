/*
 * Places an egg, gives it one of eight looks and tests it against the bike. Both constructors end
 * in setTexture, so the sprite coordinates match the egg number from the start.
 */
#include "userlevels/EasterEgg.hpp"

#include <random>

#include "race/draw/RaceSprites.hpp"

namespace velkor {
namespace {

std::int32_t randomLook() {
  // The generator is seeded once, on the first egg; later eggs continue its sequence.
  static std::mt19937 random{std::random_device{}()};
  return static_cast<std::int32_t>(random() & 7u);
}

}  // namespace

EasterEgg::EasterEgg(std::int32_t eggId, std::int32_t level, std::int32_t world, float positionX, float positionY)
    : EasterEgg(eggId, level, world, positionX, positionY, randomLook()) {}

EasterEgg::EasterEgg(std::int32_t eggId, std::int32_t level, std::int32_t world, float positionX, float positionY,
                     std::int32_t eggNumber)
    : eggId_(eggId), level_(level), world_(world), positionX_(positionX), positionY_(positionY),
      eggNumber_(eggNumber & 7) {
  setTexture();
}

void EasterEgg::setTexture() { ovoTexCoords_ = sprites::eggLook(eggNumber_); }

bool EasterEgg::checkCollision(const Moto& bike) const {
  // Comparing squares avoids a root: offsets 0.3 and 0.2 give 0.13, under 0.16, a hit; 0.3 and 0.3
  // give 0.18, a miss.
  const float dx = bike.chassis().x - positionX_, dy = bike.chassis().y - positionY_;
  return dx * dx + dy * dy < 0.4f * 0.4f;
}

std::shared_ptr<EasterEgg> EasterEgg::copy() const {
  return std::make_shared<EasterEgg>(eggId_, level_, world_, positionX_, positionY_);
}

}  // namespace velkor
