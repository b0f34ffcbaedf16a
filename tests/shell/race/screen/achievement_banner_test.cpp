// The achievement banner slides in from above the window, stays, slides out and then tells its
// delegate once, letting touches through all the while.
#include <gtest/gtest.h>

#include "platform/foundation/RunLoop.hpp"
#include "platform/ui/UITestSupport.hpp"
#include "raceflow/screens/AchievementsAlertViewController.hpp"

namespace velkor::test {
namespace {

TEST(AchievementBanner, SlidesInHoldsSlidesOutAndTellsItsDelegateOnce) {
  UITest ui;
  // Code that reads the shared clock now follows the test window's clock. It is set back to null
  // at the end because that clock goes away with ui.
  platform::Clock::setShared(ui.clock);
  int finished = 0;
  AchievementsAlertViewController::showAchievementText("Win 3 races", *ui.window, [&] { ++finished; });
  ASSERT_EQ(ui.window->subviews().size(), 1u);
  platform::ui::View& banner = *ui.window->subviews().front();
  const double h = banner.frame().height();
  // With its centre at -h/2 the banner's lower edge lies at 0, and at h/2 its upper edge does.
  EXPECT_NEAR(banner.center().y, -h / 2, 1e-9) << "starts just above the upper edge";
  EXPECT_NEAR(banner.center().x, 284, 1e-9);
  EXPECT_FALSE(banner.isUserInteractionEnabled()) << "touches reach the screens below";
  // Pumps the main run loop after each small step, so queued work runs close to its due time.
  auto run = [&](double seconds) {
    for (double t = 0; t < seconds; t += 0.05) {
      ui.step(0.05);
      platform::RunLoop::main().pump();
    }
  };
  run(1.7);
  EXPECT_NEAR(banner.center().y, h / 2, 1e-6) << "one banner height into the screen";
  // This brings the total to 4.2 seconds with the banner still up; the next run ends at 5.7 with
  // it gone.
  run(2.5);
  EXPECT_EQ(finished, 0) << "still showing";
  EXPECT_EQ(ui.window->subviews().size(), 1u);
  run(1.5);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(ui.window->subviews().empty());
  run(1.0);
  EXPECT_EQ(finished, 1);
  platform::Clock::setShared(nullptr);
}

}  // namespace
}  // namespace velkor::test
