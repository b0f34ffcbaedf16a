/*
 * Drives switch, slider, text field and page control through touches sent to a window, and checks
 * both the resulting values and which changes are sent to targets. The later tests cover images:
 * failures that name their file, lookup by name, pixels shared between images of one file, and
 * decoding put off until the pixels are wanted. Those that need their own pictures write them to a
 * temporary folder and point VELKOR_ASSETS at it. The variable belongs to the whole process, so it
 * has to be unset again for lookups that expect the usual resources.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "UITestSupport.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PageControl.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Switch.hpp"
#include "platform/ui/TextField.hpp"
#include "support/TempDir.hpp"

using namespace velkor::platform::ui;
using Phase = velkor::platform::TouchEvent::Phase;

TEST(Controls, SwitchSliderAndTextFieldFollowTheFinger) {
  velkor::test::UITest ui;
  auto toggle = View::make<Switch>();
  toggle->setFrame(Rect(10, 10, 51, 31));
  auto slider = View::make<Slider>();
  slider->setFrame(Rect(10, 60, 231, 31));  // the thumb's centre travels 200 points
  slider->minimumValue = 0;
  slider->maximumValue = 10;
  auto field = View::make<TextField>();
  field->setFrame(Rect(10, 110, 200, 30));
  field->maximumLength = 6;
  // The controls have different types, and a braced list in a range-for needs one, hence the
  // conversion to View::Ptr.
  for (auto v : {View::Ptr(toggle), View::Ptr(slider), View::Ptr(field)}) ui.window->addSubview(v);
  int changes = 0;
  toggle->addTarget([&](Control&) { ++changes; }, ControlEventValueChanged);
  slider->addTarget([&](Control&) { ++changes; }, ControlEventValueChanged);

  ui.tap(30, 25);
  EXPECT_TRUE(toggle->isOn());
  ui.tap(30, 25);
  EXPECT_FALSE(toggle->isOn());
  // Checked before the slider is touched, because both controls add to the same counter.
  EXPECT_EQ(changes, 2);

  // The thumb is 31 points wide, so its centre runs from 10 + 15.5 = 25.5 to 225.5. Moving from
  // 25.5 to 125.5 covers 100 of the 200 points, which is 5 on a scale of 0 to 10; x = 900 is held
  // at the maximum.
  ui.touch(Phase::Began, 25.5, 75);
  ui.touch(Phase::Moved, 125.5, 75);
  EXPECT_NEAR(slider->value(), 5, 1e-9);
  ui.touch(Phase::Moved, 900, 75);
  ui.touch(Phase::Ended, 900, 75);
  EXPECT_EQ(slider->value(), 10);

  std::vector<std::string> edits;
  field->addTarget([&](Control& c) { edits.push_back(static_cast<TextField&>(c).text()); }, ControlEventEditingChanged);
  field->insertText("no");  // not editing yet
  EXPECT_EQ(field->text(), "");
  ui.tap(50, 125);
  EXPECT_TRUE(field->isEditing());
  EXPECT_EQ(ui.window->firstResponder(), field.get());
  field->insertText("AB\xc3\xa9");
  // Three characters plus four make seven, over the limit of six, and the insertion is refused
  // whole rather than filled up to the limit. It sends no editing event either, as the two entries
  // in edits show.
  field->insertText("CDEF");  // would pass six characters
  field->deleteBackward();     // takes the whole two-byte é
  EXPECT_EQ(field->text(), "AB");
  EXPECT_EQ(edits, (std::vector<std::string>{"AB\xc3\xa9", "AB"}));
  field->returnKey();
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(ui.window->firstResponder(), nullptr);
}

TEST(Controls, APageControlTapMovesOnePageTowardsItsSideAndStopsAtTheEnds) {
  velkor::test::UITest ui;
  auto pages = View::make<PageControl>();
  pages->setFrame(Rect(100, 100, 80, 30));
  pages->setNumberOfPages(3);
  ui.window->addSubview(pages);
  std::vector<int> shown;
  pages->addTarget([&](Control& c) { shown.push_back(static_cast<PageControl&>(c).currentPage()); },
                   ControlEventValueChanged);
  // The control spans x 100 to 180, so its middle is at 140: 170 steps forwards and 110 steps
  // back.
  ui.tap(170, 115);  // right half
  ui.tap(170, 115);
  ui.tap(170, 115);  // already on the last page: nothing changes, nothing is sent
  ui.tap(110, 115);  // left half
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 1}));
  pages->setCurrentPage(7);  // from code: clamped and not sent
  EXPECT_EQ(pages->currentPage(), 2);
  // Fewer pages pull the current page back into range, here from 2 to 0, and with a single page a
  // tap has nowhere to go. The count of three below covers this tap and both changes made from
  // code.
  pages->setNumberOfPages(1);
  EXPECT_EQ(pages->currentPage(), 0);
  ui.tap(170, 115);
  EXPECT_EQ(shown.size(), 3u);
  // The row of dots is centred, one dot per page.
  pages->setNumberOfPages(2);
  EXPECT_DOUBLE_EQ(pages->dotRect(0).midX() + pages->dotRect(1).midX(), 2 * pages->bounds().midX());
}

TEST(Controls, BadImagesAreErrorsNamingTheFile) {
  velkor::test::TempDir dir;
  auto file = dir.path() / "broken.png";
  std::ofstream(file) << "not a png";
  auto image = Image::load(file);
  ASSERT_FALSE(image);
  // The lookups differ in how they fail: load and find return an error whose text names the file,
  // while named returns null.
  EXPECT_NE(image.error().describe().find(file.string()), std::string::npos);
  auto missing = Image::find("no_such_picture");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().describe().find("no_such_picture@2x.png"), std::string::npos);
  EXPECT_EQ(Image::named("no_such_picture"), nullptr);
  ASSERT_TRUE(Image::named("ui_button"));
  EXPECT_EQ(Image::named("ui_button")->scale(), 2);
}

TEST(Controls, FoundImagesDecodeOnFirstUseAndShareOneCopyOfTheirFile) {
  velkor::test::TempDir dir;
  velkor::platform::Bitmap red(3, 2);
  for (std::size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
  velkor::platform::PngCodec::write(dir / "red@2x.png", red);
  // A damaged body behind a good header: found by its size, and the damage shows only once the
  // pixels are wanted.
  auto bytes = velkor::platform::PngCodec::encode(red, velkor::platform::PngCodec::Alpha::Keep);
  // Forty bytes hold the 8-byte PNG signature and the 25-byte header chunk, so the size can be
  // read, but end 7 bytes into what follows.
  std::ofstream(dir / "cut.png", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 40);
  setenv("VELKOR_ASSETS", dir.path().c_str(), 1);

  auto a = Image::named("red");
  auto b = Image::named("red.png");
  ASSERT_TRUE(a && b);
  // 3 × 2 pixels at the two pixels per point of the @2x suffix are 1.5 × 1 points. The cut picture
  // has no suffix, so its 3 × 2 pixels are 3 × 2 points.
  EXPECT_EQ(a->size(), (Size{1.5, 1}));
  auto stretched = b->resizable({0.5, 0.5, 0.5, 0.5});
  EXPECT_EQ(a->pixelsId(), b->pixelsId());
  EXPECT_EQ(a->pixelsId(), stretched->pixelsId());
  ASSERT_TRUE(stretched->hasPixels());
  EXPECT_EQ(a->bitmap().rgba, red.rgba);
  const auto id = a->pixelsId();
  // All three images have to go, the stretched one too, since each of them shares the pixels. A
  // later lookup then gets pixels with a new id.
  a.reset(), b.reset(), stretched.reset();
  EXPECT_NE(Image::named("red")->pixelsId(), id) << "pixels nobody uses are let go";

  testing::internal::CaptureStderr();
  auto cut = Image::named("cut");
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->size(), (Size{3, 2}));
  // The pixels are asked for twice, here and by bitmap() below, yet the damage must be reported in
  // a single line.
  EXPECT_FALSE(cut->hasPixels());
  EXPECT_TRUE(cut->bitmap().empty());
  const std::string reported = testing::internal::GetCapturedStderr();
  unsetenv("VELKOR_ASSETS");
  EXPECT_NE(reported.find("cut.png"), std::string::npos) << reported;
  EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << "reported once: " << reported;
}
