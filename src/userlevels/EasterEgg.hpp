// One Easter egg placed in a built-in level: its hit test against the bike and its look, one of
// eight sprites of the race atlas (the race scene draws it from these values).
#pragma once

#include <cstdint>
#include <memory>

#include "race/Moto.hpp"
#include "race/draw/SpriteCoords.hpp"

namespace velkor {

class EasterEgg {
 public:
  /// The look is drawn from the low 3 bits of a random number.
  EasterEgg(std::int32_t eggId, std::int32_t level, std::int32_t world, float positionX, float positionY);
  /// The same egg with a chosen look (0 to 7).
  EasterEgg(std::int32_t eggId, std::int32_t level, std::int32_t world, float positionX, float positionY,
            std::int32_t eggNumber);

  void setTexture();
  /// Whether the bike's chassis is closer than 0.4 to the egg's centre.
  bool checkCollision(const Moto& bike) const;
  /// A new egg at the same place (with a newly drawn look).
  std::shared_ptr<EasterEgg> copy() const;

  std::int32_t eggId() const { return eggId_; }
  std::int32_t level() const { return level_; }
  std::int32_t world() const { return world_; }
  float positionX() const { return positionX_; }
  float positionY() const { return positionY_; }
  std::int32_t eggNumber() const { return eggNumber_; }
  const SpriteCoords& ovoTexCoords() const { return ovoTexCoords_; }

 private:
  std::int32_t eggId_, level_, world_;
  float positionX_, positionY_;
  std::int32_t eggNumber_;
  SpriteCoords ovoTexCoords_{};
};

}  // namespace velkor
