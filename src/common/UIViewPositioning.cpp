/*
 * Arranges sibling views and changes the look of views and images. The row functions share one
 * helper that takes a list of gaps, either measured from the present frames or filled with one
 * value. The glow is an extra tagged subview, and that tag is how it is found again and removed.
 * The image functions work on copies of the bitmap and leave the source alone; grey copies can be
 * shared through a process-wide cache under its own lock.
 */
#include "common/UIViewPositioning.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LayerAnimation.hpp"
#include "platform/ui/View.hpp"

namespace velkor {

namespace ui = platform::ui;

namespace {

// The glow's rings: how far each stands outside the view, and its share of the colour's opacity.
constexpr std::pair<double, float> kGlowRings[] = {{0, 1.0f}, {2, 0.6f}, {4, 0.3f}};
constexpr double kGlowRingWidth = 2;

// The present gaps between neighbours, in list order.
std::vector<double> gapsOf(const UIViewPositioning::Views& views) {
  // Holds one entry fewer than there are views; a negative entry means that two neighbours
  // overlap, and the overlap is kept.
  std::vector<double> gaps;
  for (std::size_t i = 1; i < views.size(); ++i) {
    const auto a = views[i - 1]->frame(), b = views[i]->frame();
    gaps.push_back(b.origin.x - (a.origin.x + a.size.width));
  }
  return gaps;
}

// Needs one gap fewer than views. The total is summed first so that the row can start at half the
// space left: in a container 100 wide, views of 20 and 30 with a gap of 10 take 60, so the first
// goes to x = 20 and the second to x = 50. Without `top`, each view keeps its y.
void placeRow(ui::View& container, const UIViewPositioning::Views& views, const std::vector<double>& gaps,
              const std::optional<double>& top) {
  double width = 0;
  for (std::size_t i = 0; i < views.size(); ++i) width += views[i]->frame().size.width + (i ? gaps[i - 1] : 0);
  double x = (container.bounds().size.width - width) / 2;
  for (std::size_t i = 0; i < views.size(); ++i) {
    auto f = views[i]->frame();
    if (i) x += gaps[i - 1];
    f.origin.x = x;
    if (top) f.origin.y = *top;
    views[i]->setFrame(f);
    x += f.size.width;
  }
}

// `lock` guards `images`. Entries stay until clearCache, so the map grows with each distinct
// picture.
struct GrayCache {
  std::mutex lock;
  std::map<std::string, std::shared_ptr<ui::Image>> images;
};

GrayCache& grayCache() {
  static GrayCache cache;
  return cache;
}

// Rounds to the nearest byte. Clamping first keeps the cast in range: 255 + 0.5 still truncates to
// 255.
std::uint8_t channel(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f); }

}  // namespace

void UIViewPositioning::centralizeViewsVertically(const Views& views) {
  if (views.empty() || !views.front()->superview()) return;
  const ui::View& container = *views.front()->superview();
  // The first gap is used between all neighbours. Tops at 0 and 30 with heights of 20 give a gap
  // of 10; in a container 100 high the column takes 50, so the tops become 25 and 55.
  const double gap = views.size() > 1 ? views[1]->frame().origin.y -
                                            (views[0]->frame().origin.y + views[0]->frame().size.height)
                                      : 0;
  double height = 0;
  for (std::size_t i = 0; i < views.size(); ++i) height += views[i]->frame().size.height + (i ? gap : 0);
  double y = (container.bounds().size.height - height) / 2;
  for (auto* v : views) {
    auto f = v->frame();
    f.origin.y = y;
    v->setFrame(f);
    y += f.size.height + gap;
  }
}

void UIViewPositioning::centralizeViewsHorizontally(ui::View& container, const Views& views) {
  if (views.empty()) return;
  // The gaps are measured before placeRow moves a view; its own moves would otherwise change them.
  placeRow(container, views, gapsOf(views), std::nullopt);
}

void UIViewPositioning::centralizeViewsHorizontally(ui::View& container, const Views& views, double gap) {
  if (views.empty()) return;
  // The empty check above keeps size() - 1 from wrapping round to a huge count; a single view gets
  // an empty list.
  placeRow(container, views, std::vector<double>(views.size() - 1, gap), std::nullopt);
}

void UIViewPositioning::centralizeViewsHorizontallyAtPosY(ui::View& container, const Views& views, double y) {
  if (views.empty()) return;
  placeRow(container, views, gapsOf(views), y);
}

void UIViewGlow::startGlowingWithColor(ui::View& view, const ui::Color& color, double intensity) {
  // Removing an earlier glow first means that a second call replaces it instead of stacking
  // another on top.
  stopGlowing(view);
  // A halo of rings that fade outwards from the view's edge: a block of colour over the view would
  // hide what it shows (a slot's "+", a label's text) at the top of every pulse.
  auto glow = ui::View::make<ui::View>(view.bounds());
  glow->setTag(kGlowTag);
  glow->setUserInteractionEnabled(false);
  // The flexible masks here and on the rings let the halo follow the view when it is resized
  // later.
  glow->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
  const ui::Rect b = view.bounds();
  for (const auto& [outset, alpha] : kGlowRings) {
    // For a 40×20 view the ring at outset 2 is 44×24 at (-2, -2). The outer rings lie beyond the
    // view's bounds, so a view that clips, as after roundCornersWithRadius, cuts them off.
    auto ring = ui::View::make<ui::View>(
        ui::Rect(-outset, -outset, b.width() + 2 * outset, b.height() + 2 * outset));
    ring->setBorderWidth(kGlowRingWidth);
    ring->setBorderColor(ui::Color::rgba(color.r, color.g, color.b, color.a * alpha));
    // The radius grows with the outset, which keeps the rings' corners concentric with the view's.
    ring->setCornerRadius(view.cornerRadius() + outset);
    ring->setUserInteractionEnabled(false);
    ring->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    glow->addSubview(ring);
  }
  view.addSubview(glow);
  ui::LayerAnimation pulse;
  pulse.keyPath = "opacity";
  pulse.fromValue = 0.1;
  pulse.toValue = intensity;
  pulse.duration = 1.0;
  pulse.autoreverses = true;
  pulse.repeatCount = ui::LayerAnimation::kForever;
  pulse.timing = ui::TimingCurve::EaseInOut;
  // The animation sits on the container, so the rings pulse together while the view's own opacity
  // is untouched.
  glow->addAnimation(std::move(pulse), "glow");
}

void UIViewGlow::stopGlowing(ui::View& view) {
  // Walks a copy of the list, since removing a child changes the view's own list during the loop.
  for (const auto& child : std::vector<ui::View::Ptr>(view.subviews())) {
    if (child->tag() == kGlowTag) child->removeFromSuperview();
  }
}

void UIViewRounded::roundCornersWithRadius(ui::View& view, double radius, double borderWidth, const ui::Color& borderColor) {
  // A smaller radius leaves the view as it is, including a border or clipping set earlier.
  if (radius <= 0.1) return;
  view.setClipsToBounds(true);
  view.setCornerRadius(radius);
  view.setBorderWidth(borderWidth);
  view.setBorderColor(borderColor);
}

std::shared_ptr<ui::Image> UIImageShadow::convertImageToGrayScale(const std::shared_ptr<ui::Image>& image) {
  if (!image || !image->hasPixels()) return nullptr;
  platform::Bitmap gray = image->bitmap();
  for (std::size_t i = 0; i + 3 < gray.rgba.size(); i += 4) {
    // The weights add up to 1, so white stays 255 and a grey never exceeds the pixel's largest
    // channel, which keeps premultiplied colour within its alpha. Pure red gives 76.
    const float l = 0.299f * gray.rgba[i] + 0.587f * gray.rgba[i + 1] + 0.114f * gray.rgba[i + 2];
    gray.rgba[i] = gray.rgba[i + 1] = gray.rgba[i + 2] = channel(l);
  }
  return std::make_shared<ui::Image>(std::move(gray), image->scale());
}

std::shared_ptr<ui::Image> UIImageShadow::convertImageToGrayScaleWithCache(const std::shared_ptr<ui::Image>& image) {
  if (!image || !image->hasPixels()) return nullptr;
  const auto& b = image->bitmap();
  // The digest covers only the bytes, and the same bytes could form a picture of another shape, so
  // width and height join the key. The scale does too, because the grey copy carries it.
  const std::string key = platform::Hex::encode(platform::Digest::sha256(b.rgba)) + ":" + std::to_string(b.width) + "x" +
                          std::to_string(b.height) + "@" + std::to_string(image->scale());
  auto& cache = grayCache();
  {
    std::lock_guard guard(cache.lock);
    if (const auto found = cache.images.find(key); found != cache.images.end()) return found->second;
  }
  // Converts outside the lock so that other threads can use the cache meanwhile. Two threads may
  // convert the same picture; emplace keeps the first result and both callers get that one.
  auto gray = convertImageToGrayScale(image);
  std::lock_guard guard(cache.lock);
  return cache.images.emplace(key, std::move(gray)).first->second;
}

void UIImageShadow::clearCache() {
  std::lock_guard guard(grayCache().lock);
  grayCache().images.clear();
}

std::size_t UIImageShadow::cacheSize() {
  std::lock_guard guard(grayCache().lock);
  return grayCache().images.size();
}

std::shared_ptr<ui::Image> UIImageShadow::imageWithOverlayColor(const std::shared_ptr<ui::Image>& image,
                                                                const ui::Color& color) {
  if (!image || !image->hasPixels()) return nullptr;
  // "Source in": the colour where the image is, as opaque as the image is there. The bitmap is
  // premultiplied, so a transparent pixel stays all zero and the picture keeps its background.
  platform::Bitmap tinted = image->bitmap();
  const float a = std::clamp(color.a, 0.0f, 1.0f);
  const float over[3] = {std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
                         std::clamp(color.b, 0.0f, 1.0f)};
  for (std::size_t i = 0; i + 3 < tinted.rgba.size(); i += 4) {
    // Read before the alpha byte is overwritten below. With a pixel alpha of 200 and a colour of
    // (1, 0.5, 0) at opacity 0.5, alpha is 100 and the stored pixel is (100, 50, 0, 100).
    const float alpha = tinted.rgba[i + 3] * a;
    for (int c = 0; c < 3; ++c) tinted.rgba[i + c] = channel(over[c] * alpha);
    tinted.rgba[i + 3] = channel(alpha);
  }
  return std::make_shared<ui::Image>(std::move(tinted), image->scale());
}

std::set<char32_t> NoAccents::letterNoAccentCharacterSet() {
  std::set<char32_t> letters;
  for (char32_t c = U'a'; c <= U'z'; ++c) letters.insert(c);
  for (char32_t c = U'A'; c <= U'Z'; ++c) letters.insert(c);
  return letters;
}

}  // namespace velkor
