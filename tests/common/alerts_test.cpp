/*
 * Presents alerts over a root view controller in a test window, then presses their buttons by
 * sending touch events. Handlers write into local variables captured by reference, so a test can
 * read back what ran. The interface is given time to settle after presenting and after a press,
 * before the outcome is checked.
 */
#include <gtest/gtest.h>

#include "shell/menus/MenusTestSupport.hpp"
#include "common/DVXAlertView.hpp"
#include "platform/ui/Screen.hpp"

using namespace velkor;
using platform::ui::AlertController;

TEST(Alerts, WarningWithoutActionHasOneOkButtonThatOnlyCloses) {
  test::MenusTest ui;
  auto root = std::make_shared<platform::ui::ViewController>();
  ui.window->setRootViewController(root);
  bool shown = false;
  // With std::nullopt in place of an action the alert supplies its own "OK" button. The trailing
  // lambda is the completion, expected to have run once the alert is up.
  auto alert = DVXAlertView::presentWarningWithTitle("T", "M", std::nullopt, *root, [&] { shown = true; });
  ui.settle(0.2);
  EXPECT_TRUE(shown);
  // An ASSERT, because the following lines index button 0 and must not run on an empty list.
  ASSERT_EQ(alert->buttons().size(), 1u);
  EXPECT_EQ(alert->buttons()[0]->currentTitle(), "OK");
  alert->buttons()[0]->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
  ui.settle(0.2);
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST(Alerts, CancelFirstThenActionsInOrderEachRunningItsOwnHandler) {
  test::MenusTest ui;
  auto root = std::make_shared<platform::ui::ViewController>();
  ui.window->setRootViewController(root);
  std::vector<std::string> ran;
  bool completed = false;
  auto alert = DVXAlertView::presentAlertWithTitle(
      "T", "M",
      {DVXAction::actionWithTitle("A", [&] { ran.push_back("A"); }),
       DVXAction::actionWithTitle("B", [&] { ran.push_back("B"); })},
      DVXAction::actionWithTitle("Cancel", [&] { ran.push_back("Cancel"); }), *root, [&] { completed = true; });
  ui.settle(0.2);
  EXPECT_TRUE(completed);
  // Showing the alert runs the completion but no action handler; those wait for a press.
  EXPECT_TRUE(ran.empty());
  ASSERT_EQ(alert->buttons().size(), 3u);
  // Cancel is passed after the actions yet takes index 0, so A moves to 1 and B to 2.
  EXPECT_EQ(alert->buttons()[0]->currentTitle(), "Cancel");
  EXPECT_EQ(alert->buttons()[1]->currentTitle(), "A");
  EXPECT_EQ(alert->buttons()[2]->currentTitle(), "B");
  alert->buttons()[2]->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
  ui.settle(0.2);
  // Comparing the whole list shows that B ran exactly once and that neither A nor Cancel ran with
  // it.
  EXPECT_EQ(ran, (std::vector<std::string>{"B"}));
}

TEST(Alerts, WithoutCancelTheFirstButtonIsTheFirstAction) {
  test::MenusTest ui;
  auto root = std::make_shared<platform::ui::ViewController>();
  ui.window->setRootViewController(root);
  std::vector<std::string> ran;
  auto alert = DVXAlertView::presentAlertWithTitle("T", "M", {DVXAction::actionWithTitle("A", [&] { ran.push_back("A"); })},
                                                   std::nullopt, *root);
  ui.settle(0.2);
  // No cancel action means no extra button: the count is 1, not 2, and no "OK" is added beside A.
  ASSERT_EQ(alert->buttons().size(), 1u);
  alert->buttons()[0]->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
  ui.settle(0.2);
  EXPECT_EQ(ran, (std::vector<std::string>{"A"}));
}

// A message longer than the screen is tall (a mail body on the compose sheet) keeps the buttons on
// the screen, below the message.
TEST(Alerts, AMessageTallerThanTheScreenLeavesTheButtonsOnIt) {
  test::MenusTest ui;
  auto root = std::make_shared<platform::ui::ViewController>();
  ui.window->setRootViewController(root);
  std::string message;
  for (int line = 0; line < 40; ++line) message += "A line of a long mail body, " + std::to_string(line) + "\n";
  auto alert = DVXAlertView::presentAlertWithTitle("New Message", message, {DVXAction::actionWithTitle("Send", [] {})},
                                                   DVXAction::actionWithTitle("Cancel", [] {}), *root, [] {});
  ui.settle(0.2);
  const platform::ui::Rect screen = platform::ui::Screen::main().bounds();
  ASSERT_EQ(alert->buttons().size(), 2u);
  for (const auto& button : alert->buttons()) {
    // Bounds are in the button's own coordinates, so they are converted out of the view tree
    // before being compared with the screen's rectangle.
    const platform::ui::Rect box = button->convertRectToView(button->bounds(), nullptr);
    EXPECT_GE(box.minY(), screen.minY()) << button->currentTitle();
    EXPECT_LE(box.maxY(), screen.maxY()) << button->currentTitle();
  }
}
