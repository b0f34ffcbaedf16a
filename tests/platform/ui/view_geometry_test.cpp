/*
 * Checks view geometry first, then the hit testing and touch delivery that are built on it. A
 * view's frame is worked out from its centre, bounds and transform, and the window's hitTest takes
 * a point through those same values down to the deepest view that accepts it. The touch tests
 * drive a UITest window by hand, with touches and time steps, and record what the button and the
 * gesture recognisers call back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UITestSupport.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/TapGestureRecognizer.hpp"
#include "platform/ui/LongPressGestureRecognizer.hpp"

using namespace velkor::platform::ui;
using Phase = velkor::platform::TouchEvent::Phase;

TEST(ViewGeometry, FrameFollowsCenterBoundsAndTransform) {
  auto v = View::make(Rect(10, 20, 100, 50));
  EXPECT_EQ(v->center(), (Point{60, 45}));
  EXPECT_EQ(v->bounds(), Rect(0, 0, 100, 50));
  // The transform works about the centre (60, 45), so doubling 100 × 50 gives a 200 × 100 frame
  // whose left edge is at 60 - 100 = -40.
  v->setTransform(AffineTransform::scale(2, 2));
  Rect f = v->frame();
  EXPECT_DOUBLE_EQ(f.minX(), -40);
  EXPECT_DOUBLE_EQ(f.width(), 200);
  EXPECT_DOUBLE_EQ(f.height(), 100);
  v->setTransform(AffineTransform::rotation(M_PI / 2));
  f = v->frame();
  // A quarter turn swaps the sides. M_PI / 2 is only close to the true angle, so its cosine is not
  // exactly zero and the sizes need a tolerance.
  EXPECT_NEAR(f.width(), 50, 1e-9);
  EXPECT_NEAR(f.height(), 100, 1e-9);
}

TEST(ViewGeometry, AutoresizingStretchesFlexibleParts) {
  auto parent = View::make(Rect(0, 0, 480, 320));
  auto right = View::make(Rect(400, 10, 60, 30));
  right->setAutoresizingMask(AutoresizingFlexibleLeftMargin);
  auto wide = View::make(Rect(10, 10, 460, 30));
  wide->setAutoresizingMask(AutoresizingFlexibleWidth);
  parent->addSubview(right);
  parent->addSubview(wide);
  // The parent grows by 88 in width and the flexible part of each subview takes all of it: the
  // left margin goes from 400 to 488, the width from 460 to 548. The subviews have to be added
  // before this change of size, since that is what resizes them.
  parent->setFrame(Rect(0, 0, 568, 320));
  EXPECT_DOUBLE_EQ(right->frame().minX(), 488);
  EXPECT_DOUBLE_EQ(wide->frame().width(), 548);
}

TEST(HitTest, FollowsTransformsOffsetsAndVisibility) {
  velkor::test::UITest ui;
  auto panel = View::make(Rect(100, 100, 200, 100));
  ui.window->addSubview(panel);
  auto child = View::make(Rect(0, 0, 50, 50));
  panel->addSubview(child);
  EXPECT_EQ(ui.window->hitTest({110, 110}), child.get());
  EXPECT_EQ(ui.window->hitTest({250, 150}), panel.get());

  // Scaled by 2 about its centre (200, 150): the panel now spans 0..400 × 50..250.
  panel->setTransform(AffineTransform::scale(2, 2));
  // With the scale undone, (5, 55) is the panel's point (2.5, 2.5), inside the 50 × 50 child.
  EXPECT_EQ(ui.window->hitTest({5, 55}), child.get());
  EXPECT_EQ(ui.window->hitTest({390, 240}), panel.get());
  EXPECT_EQ(ui.window->hitTest({390, 260}), ui.window.get());

  // A quarter turn: the panel's top-left corner goes to the top-right of its box.
  panel->setTransform(AffineTransform::rotation(M_PI / 2));
  // The turned box spans 150..250 × 50..250 and the child fills its top-right 50 × 50. So x = 155
  // meets bare panel and x = 140 misses the box.
  EXPECT_EQ(ui.window->hitTest({245, 55}), child.get());
  EXPECT_EQ(ui.window->hitTest({155, 55}), panel.get());
  EXPECT_EQ(ui.window->hitTest({140, 55}), ui.window.get());
  // Passing nullptr as the other view converts to and from window coordinates.
  Point p = child->convertPointToView({0, 0}, nullptr);
  EXPECT_NEAR(p.x, 250, 1e-9);
  EXPECT_NEAR(p.y, 50, 1e-9);
  EXPECT_NEAR(child->convertPointFromView(p, nullptr).x, 0, 1e-9);

  panel->setTransform(AffineTransform::identity());
  panel->setBounds(Rect(0, 20, 200, 100));  // content scrolled up by 20
  // Window y 110 is panel y 110 - 100 + 20 = 30, still in the child; 135 gives 55, past its lower
  // edge at 50.
  EXPECT_EQ(ui.window->hitTest({110, 110}), child.get());
  EXPECT_EQ(ui.window->hitTest({110, 135}), panel.get());

  child->setHidden(true);
  EXPECT_EQ(ui.window->hitTest({110, 105}), panel.get());
  child->setHidden(false);
  child->setUserInteractionEnabled(false);
  EXPECT_EQ(ui.window->hitTest({110, 105}), panel.get());
  // An alpha of 0 takes the panel out of hit testing, so the point falls through to the window.
  panel->setAlpha(0);
  EXPECT_EQ(ui.window->hitTest({110, 105}), ui.window.get());
}

TEST(Touches, ButtonSendsActionsByEventAndRespectsEnabled) {
  velkor::test::UITest ui;
  auto button = View::make<Button>(Rect(10, 10, 100, 40));
  ui.window->addSubview(button);
  std::vector<std::string> events;
  button->addTarget([&](Control&) { events.push_back("down"); }, ControlEventTouchDown);
  button->addTarget([&](Control&) { events.push_back("up-inside"); }, ControlEventTouchUpInside, "go:");
  button->addTarget([&](Control&) { events.push_back("up-outside"); }, ControlEventTouchUpOutside);
  ui.tap(50, 30);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up-inside"}));
  events.clear();
  // Dragging off the button drops the highlight at once, yet the button keeps the touch, so the
  // release at (300, 300) still reaches it as an up-outside.
  ui.touch(Phase::Began, 50, 30);
  EXPECT_TRUE(button->isHighlighted());
  ui.touch(Phase::Moved, 300, 300);
  EXPECT_FALSE(button->isHighlighted());
  ui.touch(Phase::Ended, 300, 300);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up-outside"}));
  events.clear();
  button->setEnabled(false);
  ui.tap(50, 30);
  EXPECT_TRUE(events.empty());
  // Of the three targets only the one added with a name is listed.
  EXPECT_EQ(button->actionNames(), std::vector<std::string>{"go:"});
}

TEST(Touches, TapAndLongPressRecognisers) {
  velkor::test::UITest ui;
  auto target = View::make(Rect(0, 0, 200, 200));
  ui.window->addSubview(target);
  int taps = 0;
  std::vector<GestureRecognizer::State> presses;
  target->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++taps; }));
  auto longPress = std::make_shared<LongPressGestureRecognizer>([&](GestureRecognizer& r) { presses.push_back(r.state()); });
  target->addGestureRecognizer(longPress);

  ui.tap(50, 50);
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(presses.empty());

  ui.touch(Phase::Began, 50, 50);
  // The press is still silent after 0.3 and has begun by 0.6, so the recogniser depends on time
  // passing in step(), not on a further touch event.
  ui.step(0.3);
  EXPECT_TRUE(presses.empty());
  ui.step(0.3);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0], GestureRecognizer::State::Began);
  ui.touch(Phase::Ended, 50, 50);
  EXPECT_EQ(presses.back(), GestureRecognizer::State::Ended);
  // Read after the long press, so the last check depends on the dragged touch alone.
  int before = taps;

  ui.touch(Phase::Began, 50, 50);
  ui.touch(Phase::Moved, 90, 50);  // moved too far for either
  ui.touch(Phase::Ended, 90, 50);
  EXPECT_EQ(taps, before);
}
