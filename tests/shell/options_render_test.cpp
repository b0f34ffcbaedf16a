// The options screen drawn offscreen on a phone and a tablet, each with its own interface file:
// its labels, which the screen draws in black, keep a light rim (a dark one smudged them into
// blots), and "BEST TIME" and "GHOST" read as one line beside their switch.
#include <gtest/gtest.h>

#include <cstdlib>

#include "OptionsFixture.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/ui/Application.hpp"
#include "support/OffscreenGL.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"

namespace velkor {
namespace {

void keep(const platform::Bitmap& img, const std::string& name) {
  if (const char* dir = std::getenv("VELKOR_UI_SNAPSHOT")) {
    platform::PngCodec::write(std::filesystem::path(dir) / name, img, platform::PngCodec::Alpha::Opaque);
  }
}

using test::OptionsTest;

TEST_F(OptionsTest, BlackLabelsWithALightRimAndTheGhostRowOnOneLineOnPhoneAndTablet) {
  const platform::ui::Screen previous = platform::ui::Screen::main();
  struct Case {
    const char* name;
    platform::ui::Screen screen;
  };
  for (const Case& c : {Case{"options_phone.png", platform::ui::Screen::fourInchPhone()},
                        Case{"options_tablet.png", platform::ui::Screen::tablet()}}) {
    SCOPED_TRACE(c.name);
    // The interface file is chosen for the main screen when the view loads.
    platform::ui::Screen::setMain(c.screen);
    start(false);
    const double s = c.screen.scale();
    const int width = static_cast<int>(c.screen.bounds().size.width * s);
    const int height = static_cast<int>(c.screen.bounds().size.height * s);
    test::OffscreenGL gl(width, height);
    platform::ui::Application ui(c.screen, clock);
    ui.keyWindow().setRootViewController(options);
    for (int i = 0; i < 10; ++i) {
      clock->advance(1.0 / 60);
      ui.frame();
    }
    ui.draw(0, 0, width, height);
    const platform::Bitmap img = gl.read();
    keep(img, c.name);

    auto rect = [](platform::ui::View& v) { return v.convertRectToView(v.bounds(), nullptr); };
    // Light pixels inside the title's box, over the dark sky: the rim of its black letters.
    const platform::ui::Rect title = rect(*options->lblSettings);
    int light = 0, dark = 0;
    for (int y = static_cast<int>(title.minY() * s); y < static_cast<int>(title.maxY() * s); ++y)
      for (int x = static_cast<int>(title.minX() * s); x < static_cast<int>(title.maxX() * s); ++x) {
        const auto p = img.pixel(x, y);
        const int sum = p[0] + p[1] + p[2];
        light += sum > 3 * 215;
        dark += sum < 3 * 40;
      }
    EXPECT_GT(dark, 0) << "the title's letters are black";
    EXPECT_GT(light, dark / 4) << "a light rim around them";

    const platform::ui::Rect best = rect(*options->lblBestTime), ghost = rect(*options->lblGhost);
    const platform::ui::Rect toggle = rect(*options->showBestTimeGhostSwitch);
    EXPECT_DOUBLE_EQ(best.minY(), ghost.minY()) << "one line";
    EXPECT_LE(best.maxX(), ghost.minX());
    EXPECT_LE(ghost.minX() + options->lblGhost->sizeThatFits(ghost.size).width, toggle.minX()) << "clear of the switch";
    EXPECT_LE(options->lblBestTime->sizeThatFits(best.size).width, best.width()) << "\"BEST TIME\" fits its box";
    EXPECT_NEAR(best.midY(), toggle.midY(), 4.0) << "beside its switch";
    ui.keyWindow().setRootViewController(nullptr);
  }
  platform::ui::Screen::setMain(previous);
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

struct PanelFacebook : OrbFacebookManager {
  bool loggedIn = true;
  std::shared_ptr<platform::ui::Image> picture;
  bool checkIfUserIsCurrentlyLoggedIn() override { return loggedIn; }
  void requestCurrentUserInformationWithPicture(bool, OrbFacebookManagerEventListener& l) override {
    l.handleReceivedCurrentUserInformation(OrbFacebookUser{"100001", "Rita Maria Ramos", nullptr});
  }
  std::shared_ptr<platform::ui::Image> getCachedUserPictureForUserId(const std::string&) override { return picture; }
};

// The account row's panel over the options screen: the player's picture and shortened name, and a
// Logout that takes the panel away, logs out and leaves the row as the account now is.
TEST_F(OptionsTest, TheAccountRowShowsThePanelWhoseLogoutLogsOut) {
  const platform::ui::Screen previous = platform::ui::Screen::main();
  const platform::ui::Screen screen = platform::ui::Screen::fourInchPhone();
  platform::ui::Screen::setMain(screen);
  services.stars = 9;
  services.multiplayerInUse = true;
  PanelFacebook facebook;
  platform::Bitmap face(8, 8);
  for (std::size_t i = 0; i < face.rgba.size(); i += 4) {
    face.rgba[i] = 40, face.rgba[i + 1] = 160, face.rgba[i + 2] = 60, face.rgba[i + 3] = 255;
  }
  facebook.picture = std::make_shared<platform::ui::Image>(std::move(face), 1.0);
  GuestManager guest{GuestManager::Collaborators{dir / "Documents", [] { return std::optional<std::string>(); },
                                                 [] { return std::optional<std::string>(); }}};
  int logouts = 0;
  OptionsViewController::Account account;
  account.facebookLoggedIn = [&] { return facebook.loggedIn; };
  account.logout = [&] {
    ++logouts;
    facebook.loggedIn = false;
  };
  start(false);
  options->setAccount(account);
  options->setAccountPanelCollaborators({&facebook, &guest});
  options->viewWillAppear(false);
  ASSERT_FALSE(options->viewFacebookLogin->isHidden());

  test::OffscreenGL gl(1136, 640);
  platform::ui::Application ui(screen, clock);
  ui.keyWindow().setRootViewController(options);
  options->handleFacebookButtonWasPressed();
  for (int i = 0; i < 10; ++i) {
    clock->advance(1.0 / 60);
    ui.frame();
  }
  ui.draw(0, 0, 1136, 640);
  const platform::Bitmap img = gl.read();
  keep(img, "options_account_panel.png");

  auto& panel = *options->accountInfoViewController;
  ASSERT_TRUE(panel.view().superview() == &options->view());
  EXPECT_EQ(panel.userNameLabel->text(), "Rita Ramos");
  EXPECT_EQ(panel.facebookButtonLabel->text(), "Logout");
  EXPECT_EQ(panel.userImageView->image(), facebook.picture);
  // The picture is drawn where its view is: the picture's green.
  const platform::ui::Rect at = panel.userImageView->convertRectToView(panel.userImageView->bounds(), nullptr);
  const auto p = img.pixel(static_cast<int>(at.midX() * 2), static_cast<int>(at.midY() * 2));
  EXPECT_LT(p[0], 90);
  EXPECT_GT(p[1], 120);

  panel.handleFacebookButtonWasPressed();
  EXPECT_EQ(logouts, 1);
  EXPECT_EQ(panel.view().superview(), nullptr) << "the panel goes";
  EXPECT_TRUE(options->viewFacebookLogin->isHidden()) << "nobody is logged in any more";
  ui.keyWindow().setRootViewController(nullptr);
  platform::ui::Screen::setMain(previous);
}

}  // namespace
}  // namespace velkor
