/*
 * Follows one popup through its entrance, a confirm and a cancel, stepping the test's clock to
 * check when the shade and panel have faded in and when the close callback runs.
 */
#include <gtest/gtest.h>

#include "screenbase/MultiPurposePopUpViewController.hpp"
#include "shell/menus/MenusTestSupport.hpp"

using namespace velkor;

TEST(MultiPurposePopup, EntranceAndCloseTimings) {
  test::MenusTest ui;
  auto root = std::make_shared<platform::ui::ViewController>();
  ui.window->setRootViewController(root);
  int confirmed = 0, closed = 0;
  auto popup = std::make_shared<MultiPurposePopUpViewController>("gift", "A message", "menu_star", "take it",
                                                                  [&] { ++confirmed; }, [&] { ++closed; });
  root->presentViewController(popup, false);
  ui.settle(0.05);
  EXPECT_EQ(popup->lblTitle->text(), "GIFT");
  EXPECT_EQ(popup->lblButton->text(), "TAKE IT");
  ui.settle(0.5);
  // Reads the animated value on screen, 0.55 seconds after the popup was presented.
  EXPECT_NEAR(popup->viewShadow->presentation().alpha, 0.75, 1e-6);
  EXPECT_NEAR(popup->viewPopup->presentation().alpha, 1.0, 1e-6);
  popup->confirm();
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(root->presentedViewController(), popup.get()) << "confirm leaves the popup up";
  popup->cancel();
  // 0.35 seconds after cancel is still short of the 0.4 second close; the next settle goes past
  // it.
  ui.step(0.35);
  EXPECT_EQ(closed, 0) << "never before 0.4 s";
  ui.settle(0.5);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(root->presentedViewController(), nullptr);
}
