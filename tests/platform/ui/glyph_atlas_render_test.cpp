#include <gtest/gtest.h>

#include <string>

#include "UITestSupport.hpp"
#include "platform/ui/GlyphAtlas.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Renderer.hpp"
#include "support/OffscreenGL.hpp"

using namespace velkor::platform::ui;

namespace {

std::shared_ptr<Window> labelWindow(const Rect& frame, double pointSize, const std::string& text) {
  auto root = View::make<Window>(frame);
  root->setBackgroundColor(Color::rgba(0, 0, 0, 1));
  auto label = View::make<Label>(Rect(0, 0, frame.width(), frame.height()));
  label->setFont(Font::game(pointSize));
  label->setText(text);
  label->setTextColor(Color::rgba(1, 1, 1, 1));
  root->addSubview(label);
  return root;
}

velkor::platform::Bitmap draw(velkor::test::OffscreenGL& gl, Renderer& renderer, View& root, int w, int h) {
  renderer.beginFrame(0, 0, w, h, {static_cast<double>(w), static_cast<double>(h)});
  renderer.drawTree(root);
  renderer.endFrame();
  return gl.read();
}

int litPixels(const velkor::platform::Bitmap& img) {
  int n = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) n += img.pixel(x, y)[0] > 128;
  }
  return n;
}

}  // namespace

// Text met after the first page filled lands on later pages and draws exactly as it does from a
// fresh atlas: each page's coordinates are its own.
TEST(GlyphAtlasRender, TextFromALaterPageDrawsAsFromTheFirst) {
  constexpr int kW = 480, kH = 160;
  velkor::test::OffscreenGL gl(kW, kH);
  velkor::test::UITest ui;
  auto target = labelWindow(Rect(0, 0, kW, kH), 48, "Wavy Quartz 0123");

  Renderer fresh;
  const auto expected = draw(gl, fresh, *target, kW, kH);
  ASSERT_GT(litPixels(expected), 1000) << "the text is drawn at all";

  Renderer used;
  for (int size = 40; size <= 100; size += 10) {
    // Wide enough that no letter is cut off: most of them lie beyond the surface's edge.
    auto filler = labelWindow(Rect(0, 0, 40 * size, kH), size, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    draw(gl, used, *filler, kW, kH);
  }
  const auto actual = draw(gl, used, *target, kW, kH);
  ASSERT_EQ(actual.width, expected.width);
  ASSERT_EQ(actual.height, expected.height);
  int differing = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) differing += actual.pixel(x, y) != expected.pixel(x, y);
  }
  EXPECT_EQ(differing, 0);
}

// A glyph larger than a page gets a texture of its own rather than vanishing.
TEST(GlyphAtlasRender, GlyphLargerThanAPageStillDraws) {
  constexpr int kW = 900, kH = 900;
  velkor::test::OffscreenGL gl(kW, kH);
  velkor::test::UITest ui;
  auto root = labelWindow(Rect(0, 0, kW, kH), 800, "W");
  Renderer renderer;
  const auto img = draw(gl, renderer, *root, kW, kH);
  // The letter's strokes cover a good share of a box wider and taller than a page.
  EXPECT_GT(litPixels(img), GlyphAtlas::kPageSize * GlyphAtlas::kPageSize / 8);
}
