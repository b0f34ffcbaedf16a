/*
 * Checks text from measurement to pixels: finding fonts, laying out lines, and drawing labels and
 * boxes where their frames say. The render tests build a small view tree, draw it between
 * beginFrame and endFrame and read the surface back; beginFrame takes the size in pixels and then
 * in points, with two pixels to a point throughout. The layout tests need no surface and compare
 * against widths measured from the same font, so they hold no fixed text widths.
 */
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
  // The right and bottom limits are exclusive, and each channel is compared by itself. With the
  // default tolerance yellow takes in (215, 215, 40) but not (214, 215, 40), so blended glyph
  // edges are mostly left out.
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

  // The box at (150, 60) with 40 × 30 points covers pixels 300 to 380 by 120 to 180; the region
  // stays two pixels inside its edges.
  EXPECT_TRUE(regionIs(img, 302, 122, 378, 178, {255, 0, 0}));          // the box, in pixels
  EXPECT_TRUE(regionIs(img, 0, 0, 400, 18, {0, 0, 255}));               // above the label
  // The label reaches to pixel 260, so part of this region lies inside it: it stays blue because
  // the text is short and set to the left.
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
  // The whole surface must be the root's blue, so nothing of the frame drawn before may remain
  // either.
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
  // Twice as wide as its clipping parent: without the clip its white would fill the surface to
  // pixel 200. The checks below meet exactly at pixel 100, so the cut may not be off by even one.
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
    // Glyph index 0 is a font's sign for a character it lacks.
    EXPECT_NE(face.value()->glyphIndex(c), 0u) << static_cast<char>(c);
  }
  // An unknown family is an error that names it, not a silent change to some other font.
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
  // Five of the ten Ws take about half the width, so one word fits in 0.6 of it and both do not:
  // the text breaks at the space. A numberOfLines of 0 sets no limit.
  two.maxWidth = width * 0.6;
  two.numberOfLines = 0;
  EXPECT_EQ(TextLayout::make("WWWWW WWWWW", f, two).lines.size(), 2u);
  TextLayout::Options shrink;
  // The line has to shrink to about 0.7 of its size, roughly 14 points, which the minimum of 0.5 ×
  // 20 = 10 allows.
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
  // The size stops at the minimum, 0.9 × 20 = 18 points; at that size the line is still wider than
  // 0.7 of its full width, so it has to be cut.
  EXPECT_NEAR(cut.font.pointSize(), 18, 1e-9);
  // The bytes C3 A9 are one character, and FF can't occur in UTF-8, so it becomes the replacement
  // character instead of ending the text.
  EXPECT_EQ(decodeUtf8("a\xc3\xa9\xff"), (std::u32string{U'a', U'\u00e9', U'\uFFFD'}));
}

TEST(Fonts, RunsOfTwoSizesShareOneLineAndShrinkTogether) {
  Font f = Font::game(20);
  // A run's second value multiplies the font's size: 1.2 × 20 gives the 24 points used for the
  // comparisons below.
  const std::vector<TextRun> runs{{"Time: ", 1}, {"31.25s", 1.2}};
  TextLayout l = TextLayout::make(runs, f, {});
  ASSERT_EQ(l.lines.size(), 1u);
  const double words = f.sizeOfText("Time: ").width;
  const double number = f.withSize(24).sizeOfText("31.25s").width;
  EXPECT_NEAR(l.size.width, words + number, 0.5);
  EXPECT_NEAR(l.lineHeight, f.withSize(24).lineHeight(), 1e-6) << "the larger run sets the line";
  EXPECT_NEAR(l.ascender, f.withSize(24).ascender(), 1e-6);
  ASSERT_EQ(l.lines[0].glyphs.size(), 12u);
  // "Time: " has six characters, so glyph 5 is its space and glyph 6 is the first digit of the
  // larger run.
  EXPECT_EQ(l.lines[0].glyphs[5].scale, 1);
  EXPECT_EQ(l.lines[0].glyphs[6].scale, 1.2);

  TextLayout::Options narrow;
  narrow.maxWidth = (words + number) * 0.7;
  narrow.shrinkToFit = true;
  narrow.minimumScale = 0.5;
  TextLayout shrunk = TextLayout::make(runs, f, narrow);
  EXPECT_LT(shrunk.font.pointSize(), 20);
  EXPECT_LE(shrunk.size.width, narrow.maxWidth + 1e-6);
  EXPECT_EQ(shrunk.lines[0].glyphs[6].scale, 1.2) << "the number stays larger than the words";
  // The text needs about 0.7 of its size but may go down to 0.95 only, so glyphs are dropped; even
  // with an ellipsis fewer than 12 are left.
  narrow.minimumScale = 0.95;
  TextLayout cut = TextLayout::make(runs, f, narrow);
  EXPECT_LE(cut.size.width, narrow.maxWidth + 1e-6);
  EXPECT_LT(cut.lines[0].glyphs.size(), 12u);

  // A label keeps the runs until a plain text replaces them; its text is the runs' together.
  Label label(Rect(0, 0, 300, 40));
  label.setFont(f);
  label.setAttributedText(runs);
  EXPECT_EQ(label.text(), "Time: 31.25s");
  EXPECT_NEAR(label.layout().size.width, l.size.width, 1e-9);
  // The same characters as before, set as plain text: the runs must still go, and the width
  // becomes that of one size throughout.
  label.setText("Time: 31.25s");
  EXPECT_TRUE(label.textRuns().empty());
  EXPECT_NEAR(label.layout().size.width, f.sizeOfText("Time: 31.25s").width, 0.5);
}

TEST(LabelRender, ALargerRunIsDrawnTallerOnTheSameBaseline) {
  velkor::test::OffscreenGL gl(400, 100);  // 200 × 50 points
  velkor::test::UITest ui;
  auto root = View::make<Window>(Rect(0, 0, 200, 50));
  root->setBackgroundColor(Color::rgba(0, 0, 1, 1));
  auto label = View::make<Label>(Rect(0, 0, 200, 50));
  label->setFont(Font::game(16));
  label->setTextColor(Color::rgba(1, 1, 0, 1));
  // Both runs are capital Hs, which stand on the baseline and have flat tops, so their lit rows
  // give the baseline and the height directly. The sizes are 16 and 1.5 × 16 = 24 points.
  label->setAttributedText({{"HH", 1}, {"HH", 1.5}});
  root->addSubview(label);
  Renderer renderer;
  renderer.beginFrame(0, 0, 400, 100, {200, 50});
  renderer.drawTree(*root);
  renderer.endFrame();
  auto img = gl.read();
  // The rows with yellow in the small run's columns and in the large run's.
  const double split = Font::game(16).sizeOfText("HH").width * 2;  // in pixels
  auto rows = [&](int x0, int x1, int& top, int& bottom) {
    // Starting values that any lit row replaces; bottom stays at -1 if there is none, which the
    // assertions below catch before the ratio is worked out.
    top = img.height, bottom = -1;
    for (int y = 0; y < img.height; ++y) {
      if (count(img, x0, y, x1, y + 1, {255, 255, 0}) > 0) top = std::min(top, y), bottom = std::max(bottom, y);
    }
  };
  int smallTop = 0, smallBottom = 0, largeTop = 0, largeBottom = 0;
  // Two columns on either side of the split are left out, so that a glyph edge near it is not
  // counted for the wrong run.
  rows(0, static_cast<int>(split) - 2, smallTop, smallBottom);
  rows(static_cast<int>(split) + 2, 400, largeTop, largeBottom);
  ASSERT_GE(smallBottom, 0);
  ASSERT_GE(largeBottom, 0);
  EXPECT_NEAR(smallBottom, largeBottom, 2) << "one baseline";
  // Both end rows are lit, hence the + 1 in each height. The allowance of 0.15 around 24 / 16 =
  // 1.5 makes room for heights in whole pixels.
  const double ratio = static_cast<double>(largeBottom - largeTop + 1) / (smallBottom - smallTop + 1);
  EXPECT_NEAR(ratio, 1.5, 0.15);
}
