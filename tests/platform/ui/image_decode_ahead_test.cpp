/*
 * Checks that pictures can be decoded on a queue before they are drawn, and that drawing gets the
 * same pixels and the same error reports either way. The fixture writes small one-colour pictures
 * and remembers their pixels; the tests put them in views, call ImageDecodeAhead::start on the
 * root and compare bitmaps. start returns how many decodes it began. Tests that want the queue's
 * own result wait for it to go idle before asking for a bitmap, since bitmap() can otherwise
 * decode the picture itself.
 */
#include "platform/ui/ImageDecodeAhead.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "platform/foundation/QueueActivity.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform::ui {
namespace {

// Pictures of one colour each, found among the resources of a folder of their own.
class ImageDecodeAheadTest : public testing::Test {
 protected:
  void SetUp() override {
    // The number is the colour byte set to 255, and 3 stands for grey: green, with 1, gets pixels
    // of 0, 255, 0, 255, and grey gets 128, 128, 128, 255.
    for (const auto& [name, channel] : {std::pair{"red", 0}, std::pair{"green", 1}, std::pair{"blue", 2},
                                        std::pair{"grey", 3}, std::pair{"hidden", 0}, std::pair{"faded", 1}}) {
      Bitmap picture(4, 3);
      for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        if (channel < 3) picture.rgba[i + channel] = 255;
        else picture.rgba[i] = picture.rgba[i + 1] = picture.rgba[i + 2] = 128;
        picture.rgba[i + 3] = 255;
      }
      PngCodec::write(dir_ / (std::string(name) + ".png"), picture);
      // Kept under the file's base name, which is also the name the images are looked up by, so a
      // test can find the expected pixels from an image alone.
      colours_[name] = picture.rgba;
    }
    // A good header over a body cut short.
    const auto bytes = PngCodec::encode(Bitmap(4, 3), PngCodec::Alpha::Keep);
    std::ofstream(dir_ / "cut.png", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 40);
    setenv("VELKOR_ASSETS", dir_.path().c_str(), 1);
  }
  // TearDown also runs after a fatal failure in a test, so the variable does not outlive the
  // fixture.
  void TearDown() override { unsetenv("VELKOR_ASSETS"); }
  // ASSERT_TRUE returns from the function it stands in, which must be void. On a timeout the
  // failure is recorded, but the calling test goes on.
  static void waitForDecodes() { ASSERT_TRUE(QueueActivity::waitUntilIdle(30)); }

  test::TempDir dir_;
  std::map<std::string, std::vector<std::uint8_t>> colours_;
};

TEST_F(ImageDecodeAheadTest, DecodesWhatShownViewsDrawAndNothingElse) {
  auto root = View::make();
  auto shown = View::make<ImageView>();
  shown->setImage(Image::named("red"));
  auto button = View::make<Button>();
  button->setBackgroundImage(Image::named("green"));
  button->setImage(Image::named("blue"));
  button->setImage(Image::named("grey"), ControlStateHighlighted);  // not the state it is in
  auto hidden = View::make<ImageView>();
  hidden->setImage(Image::named("hidden"));
  hidden->setHidden(true);
  auto transparent = View::make();
  // The view with the picture keeps its own alpha; it is left out because its parent is fully
  // transparent.
  transparent->setAlpha(0);
  auto faded = View::make<ImageView>();
  faded->setImage(Image::named("faded"));
  transparent->addSubview(faded);
  for (const View::Ptr& v : std::vector<View::Ptr>{shown, button, hidden, transparent}) root->addSubview(v);

  // Three are counted: red in the image view, green and blue in the button. Grey belongs to
  // another state, and hidden and faded are not shown.
  EXPECT_EQ(ImageDecodeAhead::start(*root), 3u);
  EXPECT_EQ(ImageDecodeAhead::start(*root), 0u) << "decodes under way are not started again";
  waitForDecodes();
  EXPECT_EQ(shown->image()->bitmap().rgba, colours_["red"]);
  EXPECT_EQ(button->backgroundImageForState(ControlStateNormal)->bitmap().rgba, colours_["green"]);
  EXPECT_EQ(button->imageForState(ControlStateNormal)->bitmap().rgba, colours_["blue"]);
  // What is not drawn is still in its file: a decode of it can still be started.
  EXPECT_TRUE(hidden->image()->decodeAhead());
  EXPECT_TRUE(faded->image()->decodeAhead());
  // decodeAhead() returning true means that this call started a decode, which shows that start()
  // had left the picture alone.
  EXPECT_TRUE(button->imageForState(ControlStateHighlighted)->decodeAhead());
  waitForDecodes();
  EXPECT_EQ(faded->image()->bitmap().rgba, colours_["faded"]);
}

TEST_F(ImageDecodeAheadTest, ADamagedPictureDecodedAheadIsReportedOnceWhenDrawn) {
  auto view = View::make<ImageView>();
  view->setImage(Image::named("cut"));
  // The output is captured in two stretches, one around the queue's work and one around the first
  // use of the pixels, so that the report can be placed in the second.
  testing::internal::CaptureStderr();
  EXPECT_EQ(ImageDecodeAhead::start(*view), 1u);
  waitForDecodes();
  const std::string beforeDrawn = testing::internal::GetCapturedStderr();
  EXPECT_EQ(beforeDrawn, "") << "the worker reports nothing";
  testing::internal::CaptureStderr();
  // Both bitmap() and hasPixels() ask for the broken pixels, and a single line may come of it.
  EXPECT_TRUE(view->image()->bitmap().empty());
  EXPECT_FALSE(view->image()->hasPixels());
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("cut.png"), std::string::npos) << reported;
  EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
}

TEST_F(ImageDecodeAheadTest, ADrawRightAfterTheStartGetsThePixelsWhereverTheyWereDecoded) {
  // Whether the queue has begun each decode when the draw asks is up to the scheduler: the draw
  // decodes the ones not begun itself and waits for the others, and every one ends the same.
  std::vector<std::shared_ptr<ImageView>> views;
  auto root = View::make();
  for (const char* name : {"red", "green", "blue", "grey", "hidden", "faded"}) {
    views.push_back(View::make<ImageView>());
    views.back()->setImage(Image::named(name));
    root->addSubview(views.back());
  }
  // No wait follows on purpose: the loop below has to meet decodes at whatever stage they are in.
  EXPECT_EQ(ImageDecodeAhead::start(*root), views.size());
  for (std::size_t i = 0; i < views.size(); ++i) {
    EXPECT_EQ(views[i]->image()->bitmap().rgba, colours_[views[i]->image()->name()]) << views[i]->image()->name();
  }
  // Lets the queue finish before the fixture takes its variable and folder away.
  waitForDecodes();
}

}  // namespace
}  // namespace velkor::platform::ui
