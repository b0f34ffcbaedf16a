#include "platform/ui/Image.hpp"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>

#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/gl/GLES.hpp"
#include "platform/gl/GLSurface.hpp"
#include "platform/gl/PngCodec.hpp"

namespace velkor::platform::ui {

/// Pixels and texture, shared by an image and its resizable copies, and by every image found from
/// the same file.
struct Image::Shared {
  Bitmap bitmap;
  /// Set while the pixels are still in this file (the bitmap has only its size).
  std::filesystem::path pending;
  std::string name;
  GLuint texture = 0;
  std::uint64_t id = nextId();
  static std::uint64_t nextId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
  }
  /// A decode handed to the global queue ahead of the first draw; whichever thread begins it first
  /// does it, so a draw never waits for a decode that has not begun.
  struct Ahead {
    enum class Step { Queued, Decoding, Finished };
    std::mutex mutex;
    std::condition_variable finished;
    Step step = Step::Queued;
    Bitmap bitmap;
    std::string error;
  };
  /// Set while a decode ahead may be under way (main thread only, as is `pending`).
  std::shared_ptr<Ahead> ahead;

  static void decode(const std::filesystem::path& file, Bitmap& bitmap, std::string& error) {
    try {
      bitmap = PngCodec::read(file);
    } catch (const std::exception& e) {
      bitmap = Bitmap();
      error = e.what();
    }
  }
  bool startDecodingAhead() {
    if (pending.empty() || ahead) return false;
    ahead = std::make_shared<Ahead>();
    DispatchQueue::global().async([work = ahead, file = pending] {
      {
        std::lock_guard<std::mutex> lock(work->mutex);
        if (work->step != Ahead::Step::Queued) return;
        work->step = Ahead::Step::Decoding;
      }
      Bitmap bitmap;
      std::string error;
      decode(file, bitmap, error);
      std::lock_guard<std::mutex> lock(work->mutex);
      work->bitmap = std::move(bitmap);
      work->error = std::move(error);
      work->step = Ahead::Step::Finished;
      work->finished.notify_all();
    });
    return true;
  }
  const Bitmap& pixels() {
    if (pending.empty()) return bitmap;
    const std::filesystem::path file = std::move(pending);
    pending.clear();
    std::string error;
    bool decoded = false;
    if (const std::shared_ptr<Ahead> work = std::move(ahead)) {
      std::unique_lock<std::mutex> lock(work->mutex);
      if (work->step == Ahead::Step::Queued) {
        work->step = Ahead::Step::Finished;  // not begun: decoded here instead, and the queued one gives up
      } else {
        work->finished.wait(lock, [&] { return work->step == Ahead::Step::Finished; });
        bitmap = std::move(work->bitmap);
        error = std::move(work->error);
        decoded = true;
      }
    }
    if (!decoded) decode(file, bitmap, error);
    // The header looked right but the pixels do not decode: the picture draws as nothing.
    if (!error.empty()) std::fprintf(stderr, "velkor: image \"%s\": %s\n", name.c_str(), error.c_str());
    return bitmap;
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

Image::Image(std::shared_ptr<Shared> shared, double scale) : shared_(std::move(shared)), scale_(scale > 0 ? scale : 1) {}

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
  // By file rather than by name, so "ui_button" and "ui_button.png" share their pixels too.
  struct Found {
    std::weak_ptr<Shared> shared;
    double scale;
  };
  static std::map<std::filesystem::path, Found> found;
  std::string base = name;
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".png") == 0) base.resize(base.size() - 4);
  if (base.size() > 3 && base.compare(base.size() - 3, 3, "@2x") == 0) base.resize(base.size() - 3);
  for (auto [suffix, scale] : {std::pair{"@2x.png", 2.0}, std::pair{".png", 1.0}}) {
    auto file = Paths::resource(base + suffix);
    if (!file) continue;
    std::shared_ptr<Shared> shared;
    if (auto it = found.find(*file); it != found.end()) shared = it->second.shared.lock();
    if (!shared) {
      std::pair<int, int> size;
      try {
        size = PngCodec::readSize(*file);
      } catch (const PngError& e) {
        return Error{{}, e.what()};  // names the file already
      }
      std::erase_if(found, [](const auto& entry) { return entry.second.shared.expired(); });
      shared = std::make_shared<Shared>();
      shared->bitmap.width = size.first;
      shared->bitmap.height = size.second;
      shared->pending = *file;
      shared->name = base;
      found[*file] = Found{shared, scale};
    }
    auto image = std::shared_ptr<Image>(new Image(std::move(shared), scale));
    image->name_ = base;
    return image;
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

const Bitmap& Image::bitmap() const { return shared_->pixels(); }

bool Image::decodeAhead() const { return shared_->startDecodingAhead(); }

Size Image::size() const { return {shared_->bitmap.width / scale_, shared_->bitmap.height / scale_}; }

unsigned Image::texture() {
  Bitmap& bitmap = shared_->bitmap;
  if (shared_->texture == 0 && !shared_->pixels().empty()) {
    glGenTextures(1, &shared_->texture);
    glBindTexture(GL_TEXTURE_2D, shared_->texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.rgba.data());
    // The texture holds the picture from now on: a screen-sized image kept twice costs megabytes.
    // The size stays for layout.
    std::vector<std::uint8_t>().swap(bitmap.rgba);
  }
  return shared_->texture;
}

}  // namespace velkor::platform::ui
