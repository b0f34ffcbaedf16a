// The texture cache of the race: turns image files of the game's resources into GL textures and
// keeps each by its file name, so every image is decoded and uploaded once and then shared.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/gl/Bitmap.hpp"
#include "platform/gl/GLES.hpp"

namespace velkor {

class DrawingManager {
 public:
  /// Finds and decodes an image by resource name ("m09.png"); nothing when there is none.
  using ImageSource = std::function<std::optional<platform::Bitmap>(const std::string& resourceName)>;

  /// Shown every image made into a texture, with its key, right after the upload.
  using ImageInspector = std::function<void(const std::string& key, const platform::Bitmap& image)>;

  /// A cache over `source` (by default the game's resource folders).
  explicit DrawingManager(ImageSource source = {});
  ~DrawingManager() = default;
  DrawingManager(const DrawingManager&) = delete;
  DrawingManager& operator=(const DrawingManager&) = delete;

  /// The single instance, made on first use.
  static DrawingManager& getInstance();

  /// The image of a texture file name: its four-character extension is replaced by ".png" and the
  /// resource of that name decoded (premultiplied); nothing when the name or the file is missing.
  std::optional<platform::Bitmap> getImageFromTextureName(const std::string& fileName) const;

  /// Makes the texture of a file unless it is cached; NO when it was cached or cannot be made.
  bool createTexture(const std::string& fileName);
  /// Uploads `image` as the texture `key`; NO when the key is cached or the image is empty.
  bool createTextureFromImage(const std::optional<platform::Bitmap>& image, const std::string& key);
  /// Binds the cached texture of a file; NO (and nothing bound) when it is not cached.
  bool bindTexture(const std::string& fileName);
  void deleteTexture(const std::string& fileName);
  void deleteAllTextures();
  void setImageInspector(ImageInspector inspector) { inspector_ = std::move(inspector); }

  const std::map<std::string, GLuint>& listOfTexturesAvailableByFileName() const { return textures_; }

 private:
  ImageSource source_;
  ImageInspector inspector_;
  std::map<std::string, GLuint> textures_;
  std::set<std::string> reportedMissing_;
};

}  // namespace velkor
