// Names the few textures a race needs by texture type (background atlas, solid ground, the
// player's classic bike), skips binds of the type already bound and loads bike images by type.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "race/draw/DrawingManager.hpp"

namespace velkor {

enum TextureType : std::int32_t {
  kTextureBackground = 0,
  kTextureSolidGround = 1,
  kTextureBike1 = 2,
  kTextureBike2 = 3,
};

class GameTextureManager {
 public:
  explicit GameTextureManager(DrawingManager& drawing);
  GameTextureManager(const GameTextureManager&) = delete;
  GameTextureManager& operator=(const GameTextureManager&) = delete;

  /// The single instance, over the single `DrawingManager`.
  static GameTextureManager& getInstance();

  static std::string getKeyForTextureType(std::int32_t type);
  /// The classic bike image of a bike type ("m00.png" for a type without one).
  static std::string getImageNameForBikeType(std::int32_t bikeType);

  bool createTexture(const std::string& fileName);
  /// Maps `type` to the file's texture, deleting the old file's texture when no type shows it.
  bool createTexture(const std::string& fileName, std::int32_t type);
  /// Loads a bike type's image into texture type 2 or 3 unless that slot already holds the type.
  void createTextureByBikeType(std::int32_t bikeType, std::int32_t type);
  /// Binds the type's texture; skipped when it is the type bound last. Answers whether the type's
  /// texture is bound afterwards (NO for a type without one, such as a missing image).
  bool bindTexture(std::int32_t type);
  /// Binds a file's texture; NO when it has none.
  bool bindTexturebyImageName(const std::string& fileName);
  /// Whether the type shows a file whose texture exists.
  bool hasTexture(std::int32_t type) const;
  void deleteAllTextures();

  const std::map<std::string, std::string>& gameTextures() const { return gameTextures_; }
  std::int32_t bikeTypeForMoto1() const { return bikeTypeForMoto1_; }
  std::int32_t bikeTypeForMoto2() const { return bikeTypeForMoto2_; }
  std::int32_t currentTextureType() const { return currentTextureType_; }

 private:
  DrawingManager& drawing_;
  std::map<std::string, std::string> gameTextures_;
  std::int32_t bikeTypeForMoto1_ = -1;
  std::int32_t bikeTypeForMoto2_ = -1;
  std::int32_t currentTextureType_ = -1;
};

}  // namespace velkor
