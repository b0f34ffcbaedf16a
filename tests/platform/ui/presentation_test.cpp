/*
 * Drives view controllers through presenting, dismissing, pushing and popping, and checks the
 * exact order of the life cycle calls they get. Screens append their name and the call to a Log
 * they share, and a test compares the whole list, then clears it before the next action.
 * Presenting finishes only as ui.step runs frames, so calls made inside presentViewController can
 * be told from those that come later. The window is then asked which controllers and views are
 * still on display.
 */
#include <gtest/gtest.h>

#include "UITestSupport.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/ViewController.hpp"

using namespace velkor::platform::ui;

namespace {

struct Log {
  std::vector<std::string> calls;
};

// The name goes in front of the call, as in "A.willAppear", so one list shows how the calls of
// several screens interleave. The animated flag is left out, which lets the same expected lists
// serve both kinds of transition.
class Screen : public ViewController {
 public:
  Screen(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  void viewDidLoad() override { log_.calls.push_back(name_ + ".didLoad"); }
  void viewWillAppear(bool) override { log_.calls.push_back(name_ + ".willAppear"); }
  void viewDidAppear(bool) override { log_.calls.push_back(name_ + ".didAppear"); }
  void viewWillDisappear(bool) override { log_.calls.push_back(name_ + ".willDisappear"); }
  void viewDidDisappear(bool) override { log_.calls.push_back(name_ + ".didDisappear"); }

 private:
  Log& log_;
  std::string name_;
};

struct Case {
  ModalPresentationStyle style;
  bool animated;
};

// TEST_P cases run under the suite name "Styles/Presentation", so the plain TEST cases named
// Presentation below form a suite of their own.
class Presentation : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Presentation, LifeCycleOrderOnPresentAndDismiss) {
  velkor::test::UITest ui;
  Log log;
  auto a = std::make_shared<Screen>(log, "A");
  auto b = std::make_shared<Screen>(log, "B");
  b->setModalPresentationStyle(GetParam().style);
  // Only a covering style takes the presenter off screen, so with OverCurrentContext screen A gets
  // no disappear or appear calls at all.
  bool covers = GetParam().style != ModalPresentationStyle::OverCurrentContext;
  ui.window->setRootViewController(a);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"A.didLoad", "A.willAppear", "A.didAppear"}));
  log.calls.clear();

  a->presentViewController(b, GetParam().animated, [&] { log.calls.push_back("presented"); });
  // What has been called by the time presentViewController returns. Even without animation the
  // did-calls and the completion are still to come.
  std::vector<std::string> sync = covers ? std::vector<std::string>{"B.didLoad", "A.willDisappear", "B.willAppear"}
                                         : std::vector<std::string>{"B.didLoad", "B.willAppear"};
  EXPECT_EQ(log.calls, sync);
  EXPECT_EQ(a->presentedViewController(), b.get());
  EXPECT_EQ(b->presentingViewController(), a.get());
  // 40 frames are about 0.67 seconds, time enough for the animated cases to finish; the others
  // just idle through the rest.
  for (int i = 0; i < 40; ++i) ui.step(1.0 / 60);
  std::vector<std::string> all = sync;
  // The arriving screen hears didAppear before the covered one hears didDisappear, and the
  // completion runs after both.
  all.push_back("B.didAppear");
  if (covers) all.push_back("A.didDisappear");
  all.push_back("presented");
  EXPECT_EQ(log.calls, all);
  EXPECT_EQ(a->view().superview() != nullptr, !covers);
  EXPECT_EQ(ui.window->topViewController(), b.get());
  log.calls.clear();

  // Here the presented screen dismisses itself; the next test dismisses through the presenter.
  b->dismissViewController(GetParam().animated, [&] { log.calls.push_back("dismissed"); });
  for (int i = 0; i < 40; ++i) ui.step(1.0 / 60);
  std::vector<std::string> expected =
      covers ? std::vector<std::string>{"B.willDisappear", "A.willAppear", "A.didAppear", "B.didDisappear", "dismissed"}
             : std::vector<std::string>{"B.willDisappear", "B.didDisappear", "dismissed"};
  EXPECT_EQ(log.calls, expected);
  EXPECT_EQ(a->presentedViewController(), nullptr);
  EXPECT_EQ(b->presentingViewController(), nullptr);
  EXPECT_EQ(a->view().superview(), ui.window.get());
  EXPECT_EQ(b->view().superview(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Styles, Presentation,
                         ::testing::Values(Case{ModalPresentationStyle::FullScreen, false},
                                           Case{ModalPresentationStyle::FullScreen, true},
                                           Case{ModalPresentationStyle::OverCurrentContext, false},
                                           Case{ModalPresentationStyle::OverCurrentContext, true}));

TEST(Presentation, SecondPresentIsRefusedAndDismissDuringTransitionWaits) {
  velkor::test::UITest ui;
  Log log;
  auto a = std::make_shared<Screen>(log, "A");
  auto b = std::make_shared<Screen>(log, "B");
  auto c = std::make_shared<Screen>(log, "C");
  ui.window->setRootViewController(a);
  a->presentViewController(b, true);
  // The dismissal is kept until the sliding in ends. The 60 frames below are one second, enough
  // for both transitions one after the other.
  a->dismissViewController(true);  // while b is still sliding in
  for (int i = 0; i < 60; ++i) ui.step(1.0 / 60);
  EXPECT_EQ(a->presentedViewController(), nullptr);
  a->presentViewController(b, false);
  ui.step(0.02);
  b->presentViewController(c, false);
  ui.step(0.02);
  // Refused without disturbing anything: the stack stays a, b, c.
  a->presentViewController(c, false);  // c is already on display
  ui.step(0.02);
  EXPECT_EQ(ui.window->presentedStack(), (std::vector<ViewController*>{a.get(), b.get(), c.get()}));
  a->dismissViewController(false);  // takes b and c away together
  ui.step(0.02);
  EXPECT_EQ(ui.window->presentedStack(), (std::vector<ViewController*>{a.get()}));
  EXPECT_EQ(a->view().superview(), ui.window.get()) << "b was out of the window under c, yet a comes back";
}

TEST(Navigation, PushAndPopCallTheScreensInOrder) {
  velkor::test::UITest ui;
  Log log;
  auto root = std::make_shared<Screen>(log, "R");
  auto nav = std::make_shared<NavigationController>(root);
  ui.window->setRootViewController(nav);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"R.didLoad", "R.willAppear", "R.didAppear"}));
  log.calls.clear();
  auto next = std::make_shared<Screen>(log, "N");
  nav->pushViewController(next, true);
  for (int i = 0; i < 40; ++i) ui.step(1.0 / 60);
  // The order differs from a modal presentation: the old screen's didDisappear comes before the
  // new one's didAppear. Popping follows the same rule.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"N.didLoad", "R.willDisappear", "N.willAppear", "R.didDisappear",
                                                 "N.didAppear"}));
  EXPECT_EQ(next->navigationController(), nav.get());
  EXPECT_EQ(ui.window->topViewController(), next.get());
  log.calls.clear();
  // The popped screen is returned at once, but the calls are compared only after a frame has run.
  EXPECT_EQ(nav->popViewController(false), next);
  ui.step(0.02);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"N.willDisappear", "R.willAppear", "N.didDisappear", "R.didAppear"}));
  // The root screen cannot be popped, so the result is null.
  EXPECT_EQ(nav->popViewController(false), nullptr);
}

TEST(Presentation, AScreenWhoseLayoutIsMissingShowsEmpty) {
  velkor::test::UITest ui;
  auto broken = std::make_shared<ViewController>("NoSuchLayout");
  ::testing::internal::CaptureStderr();
  // The view is loaded inside this call, so stderr has to be captured before it.
  ui.window->setRootViewController(broken);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("ui/NoSuchLayout.json"), std::string::npos) << err;
  // A missing layout still counts as loaded and leaves an empty view; the message on stderr is
  // what names the file.
  EXPECT_TRUE(broken->isViewLoaded());
  EXPECT_TRUE(broken->view().subviews().empty());
}
