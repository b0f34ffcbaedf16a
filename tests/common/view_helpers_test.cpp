// The shared layout, look and image helpers: rows and columns centred in their container, the
// glow, rounded corners, grey and tinted copies with the digest-keyed cache, the plain letters.
#include <gtest/gtest.h>

#include <memory>

#include "common/UIViewPositioning.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/View.hpp"

namespace velkor {
namespace {

namespace ui = platform::ui;

// A container 100 wide and 60 high with one subview per given frame. The expected positions below
// all follow from these two sizes.
struct Row {
  ui::View::Ptr container = ui::View::make<ui::View>(ui::Rect(0, 0, 100, 60));
  std::vector<ui::View::Ptr> views;
  explicit Row(const std::vector<ui::Rect>& frames) {
    for (const auto& f : frames) {
      views.push_back(ui::View::make<ui::View>(f));
      container->addSubview(views.back());
    }
  }
  // Hands out raw pointers, so the list is valid only while the row that owns the views is alive.
  UIViewPositioning::Views list() const {
    UIViewPositioning::Views out;
    for (const auto& v : views) out.push_back(v.get());
    return out;
  }
};

TEST(ViewHelpers, RowsAndColumnsAreCentredKeepingOrGivingTheirGaps) {
  Row kept({{0, 5, 10, 10}, {15, 7, 20, 10}});
  // Widths 10 + 20 and the gap of 5 make 35, so the row starts at (100 - 35) / 2 = 32.5 and the
  // second view at 32.5 + 10 + 5 = 47.5. Vertical positions stay as they were.
  UIViewPositioning::centralizeViewsHorizontally(*kept.container, kept.list());
  EXPECT_EQ(kept.views[0]->frame(), ui::Rect(32.5, 5, 10, 10)) << "35 wide with the gap of 5";
  EXPECT_EQ(kept.views[1]->frame(), ui::Rect(47.5, 7, 20, 10));

  Row given({{0, 0, 10, 10}, {50, 0, 10, 10}, {90, 0, 10, 10}});
  // A given gap replaces the existing ones of 40 and 30: 3 * 10 + 2 * 2 = 34, so the start is 33
  // and the third view lies at 33 + 2 * 12 = 57.
  UIViewPositioning::centralizeViewsHorizontally(*given.container, given.list(), 2.0);
  EXPECT_EQ(given.views[0]->frame().origin.x, 33);
  EXPECT_EQ(given.views[2]->frame().origin.x, 57);

  Row top({{0, 3, 10, 10}, {12, 9, 10, 10}});
  // Centres as before, with 22 wide starting at 39, but also moves both views to the given top of
  // 20.
  UIViewPositioning::centralizeViewsHorizontallyAtPosY(*top.container, top.list(), 20);
  EXPECT_EQ(top.views[0]->frame(), ui::Rect(39, 20, 10, 10));
  EXPECT_EQ(top.views[1]->frame(), ui::Rect(51, 20, 10, 10));

  Row column({{4, 0, 10, 10}, {8, 14, 10, 10}, {1, 40, 10, 10}});
  // The container is not passed, so the height of 60 has to come from the views' parent. The first
  // gap, 14 - 10 = 4, is used throughout and the second one of 16 is dropped: 30 + 8 = 38,
  // starting at (60 - 38) / 2 = 11.
  UIViewPositioning::centralizeViewsVertically(column.list());
  EXPECT_EQ(column.views[0]->frame(), ui::Rect(4, 11, 10, 10)) << "38 high with the first gap of 4";
  EXPECT_EQ(column.views[1]->frame(), ui::Rect(8, 25, 10, 10));
  EXPECT_EQ(column.views[2]->frame(), ui::Rect(1, 39, 10, 10));

  Row one({{4, 0, 10, 10}});
  // A single view has no gap to measure and is simply centred at (60 - 10) / 2 = 25.
  UIViewPositioning::centralizeViewsVertically(one.list());
  EXPECT_EQ(one.views[0]->frame(), ui::Rect(4, 25, 10, 10));
  // Empty lists must return before looking at a first view, which both helpers otherwise need.
  UIViewPositioning::centralizeViewsVertically({});
  UIViewPositioning::centralizeViewsHorizontally(*one.container, {});
}

TEST(ViewHelpers, GlowPulsesUntilStoppedAndCornersRoundAboveATenth) {
  auto view = ui::View::make<ui::View>(ui::Rect(0, 0, 40, 40));
  UIViewGlow::startGlowingWithColor(*view, ui::Color::rgba(1, 1, 0), 0.8);
  UIViewGlow::startGlowingWithColor(*view, ui::Color::rgba(1, 1, 0), 0.8);
  ASSERT_EQ(view->subviews().size(), 1u) << "one glow however often it starts";
  // The glow is a subview of its own carrying the animation, so stopping it can remove that
  // subview and leave the view as it was.
  const auto* pulse = view->subviews()[0]->animationForKey("glow");
  ASSERT_TRUE(pulse);
  EXPECT_EQ(pulse->fromValue, 0.1);
  EXPECT_EQ(pulse->toValue, 0.8);
  UIViewGlow::stopGlowing(*view);
  EXPECT_TRUE(view->subviews().empty());

  // A radius of exactly 0.1 counts as no rounding, so the view is left without clipping.
  UIViewRounded::roundCornersWithRadius(*view, 0.1, 2, ui::Color::black());
  EXPECT_FALSE(view->clipsToBounds());
  UIViewRounded::roundCornersWithRadius(*view, 6, 2, ui::Color::white());
  EXPECT_TRUE(view->clipsToBounds());
  EXPECT_EQ(view->cornerRadius(), 6);
  EXPECT_EQ(view->borderWidth(), 2);
  EXPECT_EQ(view->borderColor(), ui::Color::white());
}

TEST(ViewHelpers, GreyCopiesAreCachedByTheirPixelsAndTintsFillTheSilhouette) {
  platform::Bitmap pixels(3, 1);
  // One opaque red pixel, one blue at alpha 128 and one clear. Grey weighs the channels, 0.299 *
  // 255 = 76 for red and 0.114 * 255 = 29 for blue, and leaves alpha alone.
  pixels.rgba = {255, 0, 0, 255, 0, 0, 255, 128, 0, 0, 0, 0};
  auto red = std::make_shared<ui::Image>(pixels, 2.0);
  // A separate image object with equal pixels: a cache keyed by object instead of content would
  // miss it.
  auto sameRed = std::make_shared<ui::Image>(pixels, 2.0);
  const auto gray = UIImageShadow::convertImageToGrayScale(red);
  ASSERT_TRUE(gray);
  EXPECT_EQ(gray->scale(), 2.0);
  EXPECT_EQ(gray->bitmap().rgba, (std::vector<std::uint8_t>{76, 76, 76, 255, 29, 29, 29, 128, 0, 0, 0, 0}));
  EXPECT_FALSE(UIImageShadow::convertImageToGrayScale(nullptr));

  // The cache is shared by the whole program, so it is emptied first; otherwise the count of 2
  // below could include entries from elsewhere.
  UIImageShadow::clearCache();
  const auto first = UIImageShadow::convertImageToGrayScaleWithCache(red);
  EXPECT_EQ(UIImageShadow::convertImageToGrayScaleWithCache(sameRed), first) << "same pixels, one copy";
  // A change of 1 in a single channel is enough to make a different key and a second entry.
  pixels.rgba[1] = 1;
  EXPECT_NE(UIImageShadow::convertImageToGrayScaleWithCache(std::make_shared<ui::Image>(pixels, 2.0)), first);
  EXPECT_EQ(UIImageShadow::cacheSize(), 2u);
  UIImageShadow::clearCache();
  EXPECT_EQ(UIImageShadow::cacheSize(), 0u);

  const auto tinted = UIImageShadow::imageWithOverlayColor(red, ui::Color::rgba(0, 0, 1, 0.5f));
  // The colour at the image's opacity times its own; where the image is clear it stays clear.
  EXPECT_EQ(tinted->bitmap().rgba, (std::vector<std::uint8_t>{0, 0, 128, 128, 0, 0, 64, 64, 0, 0, 0, 0}));
}

TEST(ViewHelpers, TheNoAccentSetHoldsExactlyTheFiftyTwoPlainLetters) {
  const auto letters = NoAccents::letterNoAccentCharacterSet();
  // The count, 26 letters in two cases, rules out extra members that the few samples below would
  // not reveal.
  EXPECT_EQ(letters.size(), 52u);
  for (const char32_t c : {U'a', U'z', U'A', U'Z'}) EXPECT_TRUE(letters.contains(c));
  for (const char32_t c : {U'é', U'0', U'_', U'ß'}) EXPECT_FALSE(letters.contains(c));
}

}  // namespace
}  // namespace velkor
