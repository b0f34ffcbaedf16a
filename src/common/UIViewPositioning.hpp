// Layout, look and image helpers the tournament screens share: rows and columns of sibling views
// centred in their container, a pulsing glow, rounded corners, grey-scale and tinted copies of
// images (the grey copies kept by the digest of their pixels), and the unaccented letters.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "platform/ui/Color.hpp"

namespace velkor {

namespace platform::ui {
class Image;
class View;
}  // namespace platform::ui

class UIViewPositioning {
 public:
  using Views = std::vector<platform::ui::View*>;
  /// One column in the views' common superview, centred vertically, each view keeping its x and
  /// size; neighbours keep the gap found between the first two. A single view is centred.
  static void centralizeViewsVertically(const Views& views);
  /// Side by side, centred horizontally in `container`, keeping the gaps they have (x only).
  static void centralizeViewsHorizontally(platform::ui::View& container, const Views& views);
  /// The same with `gap` between neighbours, in the list's order.
  static void centralizeViewsHorizontally(platform::ui::View& container, const Views& views, double gap);
  /// Keeping their gaps, every view's top at `y`.
  static void centralizeViewsHorizontallyAtPosY(platform::ui::View& container, const Views& views, double y);
};

class UIViewGlow {
 public:
  static constexpr int kGlowTag = 0x6c6f77;
  /// A coloured halo around the view whose opacity pulses from 0.1 to `intensity`, until stopped.
  static void startGlowingWithColor(platform::ui::View& view, const platform::ui::Color& color, double intensity);
  static void stopGlowing(platform::ui::View& view);
};

class UIViewRounded {
 public:
  /// Above a radius of 0.1: clips to the rounded bounds and draws the border.
  static void roundCornersWithRadius(platform::ui::View& view, double radius, double borderWidth,
                                     const platform::ui::Color& borderColor);
};

class UIImageShadow {
 public:
  /// A grey-scale copy (luminance, alpha kept); none for none or an image without pixels.
  static std::shared_ptr<platform::ui::Image> convertImageToGrayScale(const std::shared_ptr<platform::ui::Image>& image);
  /// The same, made once per distinct pixels: kept in a shared cache keyed by their digest.
  static std::shared_ptr<platform::ui::Image> convertImageToGrayScaleWithCache(
      const std::shared_ptr<platform::ui::Image>& image);
  static void clearCache();
  static std::size_t cacheSize();
  /// A copy at the same scale with `color` blended over its opaque parts.
  static std::shared_ptr<platform::ui::Image> imageWithOverlayColor(const std::shared_ptr<platform::ui::Image>& image,
                                                                    const platform::ui::Color& color);
};

class NoAccents {
 public:
  /// Exactly the 52 letters a to z and A to Z.
  static std::set<char32_t> letterNoAccentCharacterSet();
};

}  // namespace velkor
