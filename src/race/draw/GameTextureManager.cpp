/*
 * Maps a texture type to a key, the key to a file name, and leaves the GL texture of that file to
 * the DrawingManager. Loading a file for a type replaces the type's earlier file, and bike images
 * go through the same path after a check of their slot. The type bound last is remembered to save
 * repeated binds, so binds by file name go through this class too, where they reset that memory.
 */
#include "race/draw/GameTextureManager.hpp"

namespace velkor {

GameTextureManager::GameTextureManager(DrawingManager& drawing) : drawing_(drawing) {}

GameTextureManager& GameTextureManager::getInstance() {
  static GameTextureManager instance(DrawingManager::getInstance());
  return instance;
}

std::string GameTextureManager::getKeyForTextureType(std::int32_t type) {
  switch (type) {
    case kTextureBackground: return "background";
    case kTextureSolidGround: return "solid_ground";
    case kTextureBike1: return "moto1";
    case kTextureBike2: return "moto2";
    // All other types share this one key, so a file loaded for one of them replaces the file of
    // another.
    default: return "generic";
  }
}

// The numbers in the file names do not follow the bike types: type 1 is "m09.png" and type 9 is
// "m04.png".
std::string GameTextureManager::getImageNameForBikeType(std::int32_t bikeType) {
  switch (bikeType) {
    case 1: return "m09.png";
    case 2: return "m05.png";
    case 3: return "m13.png";
    case 4: return "m15.png";
    case 5: return "m14.png";
    case 6: return "m11.png";
    case 7: return "m02.png";
    case 8: return "m03.png";
    case 9: return "m04.png";
    case 10: return "m12.png";
    case 11: return "m07.png";
    case 12: return "m10.png";
    case 13: return "m01.png";
    case 14: return "m06.png";
    case 15: return "m08.png";
    case 16: return "m18.png";
    case 17: return "m21_halloween.png";
    case 18: return "m22_thanksgiving.png";
    case 19: return "m23_christmas.png";
    case 20: return "m24_easter.png";
    case 21: return "m_teste02.png";
    case 22: return "m28.png";
    case 23: return "m31.png";
    case 24: return "m26.png";
    case 25: return "m30.png";
    case 26: return "m29.png";
    case 27: return "m25.png";
    case 28: return "m27.png";
    case 29: return "m33.png";
    case 30: return "m32.png";
    case 31: return "m34.png";
    case 32: return "m35.png";
    case 33: return "m36.png";
    case 34: return "m37.png";
    case 73: return "texture_4th_july.png";
    default: return "m00.png";
  }
}

bool GameTextureManager::createTexture(const std::string& fileName) {
  drawing_.createTexture(fileName);
  return true;
}

bool GameTextureManager::createTexture(const std::string& fileName, std::int32_t type) {
  const std::string key = getKeyForTextureType(type);
  const auto current = gameTextures_.find(key);
  if (current != gameTextures_.end()) {
    if (current->second == fileName) return true;
    // Copied because erasing the entry destroys the string it holds.
    const std::string old = current->second;
    gameTextures_.erase(current);
    bool stillShown = false;
    // Two types can show one file. If both bikes use "m05.png" and bike 1 changes, the texture
    // must stay for bike 2.
    for (const auto& [otherKey, file] : gameTextures_) stillShown = stillShown || file == old;
    if (!stillShown) drawing_.deleteTexture(old);
  }
  drawing_.createTexture(fileName);
  // The name is recorded even when no texture could be made, which is why hasTexture also asks the
  // DrawingManager.
  gameTextures_[key] = fileName;
  return true;
}

void GameTextureManager::createTextureByBikeType(std::int32_t bikeType, std::int32_t type) {
  std::int32_t* slot = type == kTextureBike1 ? &bikeTypeForMoto1_ : type == kTextureBike2 ? &bikeTypeForMoto2_ : nullptr;
  // Types other than the two bike slots have no slot and are ignored.
  if (slot == nullptr || *slot == bikeType) return;
  *slot = bikeType;
  createTexture(getImageNameForBikeType(bikeType), type);
}

bool GameTextureManager::bindTexture(std::int32_t type) {
  if (type == currentTextureType_) return true;
  const auto it = gameTextures_.find(getKeyForTextureType(type));
  if (it == gameTextures_.end() || !drawing_.bindTexture(it->second)) return false;
  // Set only after a successful bind; a failed one leaves the earlier type remembered and is tried
  // again on the next call.
  currentTextureType_ = type;
  return true;
}

bool GameTextureManager::bindTexturebyImageName(const std::string& fileName) {
  // The file may belong to any type or to none, so the next bind by type must not be skipped.
  currentTextureType_ = -1;
  return drawing_.bindTexture(fileName);
}

bool GameTextureManager::hasTexture(std::int32_t type) const {
  const auto it = gameTextures_.find(getKeyForTextureType(type));
  return it != gameTextures_.end() && drawing_.listOfTexturesAvailableByFileName().count(it->second) != 0;
}

void GameTextureManager::deleteAllTextures() {
  drawing_.deleteAllTextures();
  // Without these resets createTextureByBikeType would take the deleted bike images for loaded
  // ones and skip them.
  bikeTypeForMoto1_ = -1;
  bikeTypeForMoto2_ = -1;
  currentTextureType_ = -1;
  gameTextures_.clear();
}

}  // namespace velkor
