/*
 * Decodes images by resource name, uploads them as GL textures and maps each file name to its GL
 * name. createTexture gets the picture from the image source and hands it to
 * createTextureFromImage, which also turns on texturing and alpha blending. bindTexture and the
 * delete methods work on the map alone and load nothing. Uploads, binds and deletes need a current
 * GL context.
 */
#include "race/draw/DrawingManager.hpp"

#include <cstdio>

#include "platform/foundation/Paths.hpp"
#include "platform/gl/PngCodec.hpp"

namespace velkor {
namespace {

std::optional<platform::Bitmap> readResource(const std::string& resourceName) {
  const std::optional<std::filesystem::path> path = platform::Paths::resource(resourceName);
  if (!path) return std::nullopt;
  try {
    return platform::PngCodec::read(*path);
  } catch (const platform::PngError& e) {
    std::fprintf(stderr, "velkor: %s\n", e.what());
    return std::nullopt;
  }
}

}  // namespace

DrawingManager::DrawingManager(ImageSource source) : source_(source ? std::move(source) : readResource) {}

DrawingManager& DrawingManager::getInstance() {
  static DrawingManager instance;
  return instance;
}

std::optional<platform::Bitmap> DrawingManager::getImageFromTextureName(const std::string& fileName) const {
  // A shorter name would make the subtraction below wrap round. The last four characters are cut
  // without a look at what they are, so "m09.xyz" asks for "m09.png".
  if (fileName.size() < 4) return std::nullopt;
  return source_(fileName.substr(0, fileName.size() - 4) + ".png");
}

bool DrawingManager::createTexture(const std::string& fileName) {
  if (textures_.count(fileName) != 0) return false;
  const bool made = createTextureFromImage(getImageFromTextureName(fileName), fileName);
  // A missing image is drawn as nothing; say so once, not on every frame that asks for it.
  if (!made && reportedMissing_.insert(fileName).second)
    std::fprintf(stderr, "velkor: race image \"%s\" is missing; it is not drawn\n", fileName.c_str());
  return made;
}

bool DrawingManager::createTextureFromImage(const std::optional<platform::Bitmap>& image, const std::string& key) {
  // Tested before glGenTextures, so a refused image leaves no unused GL name behind.
  if (textures_.count(key) != 0 || !image || image->empty()) return false;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image->rgba.data());
  // The default minifying filter reads mipmaps; with only level 0 uploaded, the texture would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glEnable(GL_TEXTURE_2D);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_BLEND);
  textures_[key] = name;
  if (inspector_) inspector_(key, *image);
  return true;
}

bool DrawingManager::bindTexture(const std::string& fileName) {
  const auto it = textures_.find(fileName);
  if (it == textures_.end()) return false;
  glBindTexture(GL_TEXTURE_2D, it->second);
  return true;
}

void DrawingManager::deleteTexture(const std::string& fileName) {
  const auto it = textures_.find(fileName);
  if (it == textures_.end()) return;
  glDeleteTextures(1, &it->second);
  textures_.erase(it);
}

void DrawingManager::deleteAllTextures() {
  for (auto& [name, texture] : textures_) glDeleteTextures(1, &texture);
  // Names already reported as missing are kept, so a later reload does not log them again.
  textures_.clear();
}

}  // namespace velkor
