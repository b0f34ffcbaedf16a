// A cached square picture with the time it was stored.
#pragma once

#include <memory>

#include "platform/ui/Image.hpp"
#include "social/DVXFacebookUserCached.hpp"

namespace velkor {

class DVXFacebookImageCached final : public platform::ui::Image, public DVXFacebookCacheProtocol {
 public:
  DVXFacebookImageCached(platform::Bitmap bitmap, double scale, double createdAt, double updatedAt)
      : Image(std::move(bitmap), scale), createdAt_(createdAt), updatedAt_(updatedAt) {}

  /// The picture's pixels with the dates; nullptr for no picture or one without pixels.
  static std::shared_ptr<DVXFacebookImageCached> initWithImage(const std::shared_ptr<platform::ui::Image>& image,
                                                               double createdAt, double updatedAt) {
    if (!image || !image->hasPixels()) return nullptr;
    return std::make_shared<DVXFacebookImageCached>(image->bitmap(), image->scale(), createdAt, updatedAt);
  }

  double createdAt() const { return createdAt_; }
  double updatedAt() const { return updatedAt_; }
  int getCacheStatedBasedOnExpireTime(double expireTime, double renewTime, double now) const override {
    return stateForAge(now - updatedAt_, expireTime, renewTime);
  }

 private:
  double createdAt_;
  double updatedAt_;
};

}  // namespace velkor
