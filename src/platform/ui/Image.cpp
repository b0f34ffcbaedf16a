#include "platform/ui/Image.hpp"

#include <atomic>
#include <map>

#include "platform/foundation/Paths.hpp"
#include "platform/gl/GLES.hpp"
#include "platform/gl/GLSurface.hpp"
#include "platform/gl/PngCodec.hpp"

namespace velkor::platform::ui {

/// Pixels and texture, shared by an image and its resizable copies.
struct Image::Shared {
  Bitmap bitmap;
  GLuint texture = 0;
  std::uint64_t id = nextId();
  static std::uint64_t nextId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
  }
  ~Shared() {
    if (texture != 0) {
      if (GLSurface* surface = GLSurface::shared()) surface->retireTexture(texture);
    }
  }
};

Image::Image(Bitmap bitmap, double scale) : Image(std::make_shared<Shared>(), scale) {
  shared_->bitmap = std::move(bitmap);
}

Image::Image(std::shared_ptr<Shared> shared, double scale)
    : shared_(std::move(shared)), bitmap_(shared_->bitmap), scale_(scale > 0 ? scale : 1) {}

Image::~Image() = default;

Result<std::shared_ptr<Image>> Image::load(const std::filesystem::path& file, double scale) {
  try {
    auto image = std::make_shared<Image>(PngCodec::read(file), scale);
    image->name_ = file.stem().string();
    return image;
  } catch (const PngError& e) {
    return Error{{}, e.what()};  // names the file already
  } catch (const std::exception& e) {
    return Error{file.string(), e.what()};
  }
}

Result<std::shared_ptr<Image>> Image::find(const std::string& name) {
  static std::map<std::string, std::weak_ptr<Image>> cache;
  if (auto it = cache.find(name); it != cache.end()) {
    if (auto image = it->second.lock()) return image;
  }
  std::string base = name;
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".png") == 0) base.resize(base.size() - 4);
  if (base.size() > 3 && base.compare(base.size() - 3, 3, "@2x") == 0) base.resize(base.size() - 3);
  for (auto [suffix, scale] : {std::pair{"@2x.png", 2.0}, std::pair{".png", 1.0}}) {
    if (auto file = Paths::resource(base + suffix)) {
      auto image = load(*file, scale);
      if (!image) return image.error();
      image.value()->name_ = base;
      cache[name] = image.value();
      return image.value();
    }
  }
  return Error{"image \"" + name + "\"", "no " + base + "@2x.png or " + base + ".png among the resources"};
}

std::shared_ptr<Image> Image::named(const std::string& name) {
  auto image = find(name);
  return image ? image.value() : nullptr;
}

std::shared_ptr<Image> Image::resizable(const EdgeInsets& capInsets) const {
  auto copy = std::shared_ptr<Image>(new Image(shared_, scale_));
  copy->capInsets_ = capInsets;
  copy->name_ = name_;
  return copy;
}

std::uint64_t Image::pixelsId() const { return shared_->id; }

unsigned Image::texture() {
  if (shared_->texture == 0 && !bitmap_.empty()) {
    glGenTextures(1, &shared_->texture);
    glBindTexture(GL_TEXTURE_2D, shared_->texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap_.width, bitmap_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap_.rgba.data());
    // The texture holds the picture from now on: a screen-sized image kept twice costs megabytes.
    // The size stays for layout.
    std::vector<std::uint8_t>().swap(bitmap_.rgba);
  }
  return shared_->texture;
}

}  // namespace velkor::platform::ui
