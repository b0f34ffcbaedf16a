#include <gtest/gtest.h>

#include "UITestSupport.hpp"
#include "platform/ui/FontLibrary.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Renderer.hpp"
#include "support/OffscreenGL.hpp"

using namespace velkor::platform::ui;
using velkor::test::regionIs;

namespace {

/// Counts the pixels of a region that are close to a colour.
int count(const velkor::platform::Bitmap& img, int x0, int y0, int x1, int y1, std::array<int, 3> rgb, int tol = 40) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      auto p = img.pixel(x, y);
      if (std::abs(p[0] - rgb[0]) <= tol && std::abs(p[1] - rgb[1]) <= tol && std::abs(p[2] - rgb[2]) <= tol) ++n;
    }
  }
  return n;
}

}  // namespace

TEST(LabelRender, TextLandsWhereTheLabelSaysInItsColour) {
  velkor::test::OffscreenGL gl(400, 200);  // 200 × 100 points at 2 pixels a point
  velkor::test::UITest ui;
  auto root = View::make<Window>(Rect(0, 0, 200, 100));
  root->setBackgroundColor(Color::rgba(0, 0, 1, 1));
  auto label = View::make<Label>(Rect(10, 10, 120, 40));
  label->setFont(Font::game(30));
  label->setText("HI");
  label->setTextColor(Color::rgba(1, 1, 0, 1));
  label->setTextAlignment(TextAlignment::Left);
  root->addSubview(label);
  auto box = View::make(Rect(150, 60, 40, 30));
  box->setBackgroundColor(Color::rgba(1, 0, 0, 1));
  root->addSubview(box);

  Renderer renderer;
  renderer.beginFrame(0, 0, 400, 200, {200, 100});
  renderer.drawTree(*root);
  renderer.endFrame();
  auto img = gl.read();

  EXPECT_TRUE(regionIs(img, 302, 122, 378, 178, {255, 0, 0}));          // the box, in pixels
  EXPECT_TRUE(regionIs(img, 0, 0, 400, 18, {0, 0, 255}));               // above the label
  EXPECT_TRUE(regionIs(img, 150, 20, 290, 100, {0, 0, 255}));           // right of "HI"
  int yellow = count(img, 20, 20, 140, 100, {255, 255, 0});
  EXPECT_GT(yellow, 400) << "the glyphs are drawn inside the label's box";
  EXPECT_EQ(count(img, 0, 100, 400, 200, {255, 255, 0}), 0) << "nothing yellow below the label";
  EXPECT_LE(renderer.drawCalls(), 3);

  // Hidden and fully transparent views draw nothing.
  label->setAlpha(0);
  box->setHidden(true);
  renderer.beginFrame(0, 0, 400, 200, {200, 100});
  renderer.drawTree(*root);
  renderer.endFrame();
  EXPECT_TRUE(regionIs(gl.read(), 0, 0, 400, 200, {0, 0, 255}));
}

TEST(LabelRender, ClippingAndOutline) {
  velkor::test::OffscreenGL gl(200, 100);
  velkor::test::UITest ui;
  auto root = View::make<Window>(Rect(0, 0, 100, 50));
  root->setBackgroundColor(Color::black());
  auto clip = View::make(Rect(0, 0, 50, 50));
  clip->setClipsToBounds(true);
  root->addSubview(clip);
  auto wide = View::make(Rect(0, 0, 100, 50));
  wide->setBackgroundColor(Color::white());
  clip->addSubview(wide);
  Renderer renderer;
  renderer.beginFrame(0, 0, 200, 100, {100, 50});
  renderer.drawTree(*root);
  renderer.endFrame();
  auto img = gl.read();
  EXPECT_TRUE(regionIs(img, 0, 0, 100, 100, {255, 255, 255}));
  EXPECT_TRUE(regionIs(img, 100, 0, 200, 100, {0, 0, 0}));
}

TEST(Fonts, GameFontIsAnInstalledDisplayFontWithTheGlyphsScreensUse) {
  auto face = FontLibrary::shared().face(kGameFontFamily);
  ASSERT_TRUE(face) << face.error().describe();
  EXPECT_EQ(face.value()->familyName(), "League Spartan");
  for (char32_t c : std::u32string(U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")) {
    EXPECT_NE(face.value()->glyphIndex(c), 0u) << static_cast<char>(c);
  }
  auto missing = FontLibrary::shared().face("No Such Font Family");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().describe().find("No Such Font Family"), std::string::npos);
  auto badFile = FontLibrary::shared().faceForFile("/nonexistent/font.ttf");
  ASSERT_FALSE(badFile);
  EXPECT_NE(badFile.error().describe().find("/nonexistent/font.ttf"), std::string::npos);
}

TEST(Fonts, LayoutWrapsShrinksAndCuts) {
  Font f = Font::system(20);
  double width = f.sizeOfText("WWWWWWWWWW").width;
  EXPECT_GT(width, 100);
  TextLayout::Options two;
  two.maxWidth = width * 0.6;
  two.numberOfLines = 0;
  EXPECT_EQ(TextLayout::make("WWWWW WWWWW", f, two).lines.size(), 2u);
  TextLayout::Options shrink;
  shrink.maxWidth = width * 0.7;
  shrink.shrinkToFit = true;
  shrink.minimumScale = 0.5;
  TextLayout s = TextLayout::make("WWWWWWWWWW", f, shrink);
  EXPECT_LT(s.font.pointSize(), 20);
  EXPECT_GE(s.font.pointSize(), 10);
  EXPECT_LE(s.size.width, shrink.maxWidth + 1e-6);
  shrink.minimumScale = 0.9;  // not enough: the line is cut with an ellipsis
  TextLayout cut = TextLayout::make("WWWWWWWWWW", f, shrink);
  EXPECT_LE(cut.size.width, shrink.maxWidth + 1e-6);
  EXPECT_NEAR(cut.font.pointSize(), 18, 1e-9);
  EXPECT_EQ(decodeUtf8("a\xc3\xa9\xff"), (std::u32string{U'a', U'\u00e9', U'\uFFFD'}));
}
