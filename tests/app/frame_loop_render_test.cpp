/*
 * Steps FrameLoop by hand over an offscreen 1136 by 640 surface and checks the order of work, game
 * time and when drawing may be skipped. Each test hands one ManualClock to both the loop and
 * Clock::setShared, so the loop and readers of the shared clock agree on the time, and each frame
 * moves it by 1/60 s. The shared clock outlives a test, so it is set back to null before the test
 * ends. Calling frame(true) declares the picture unread, which lets the loop leave out the draw
 * phase.
 */
#include "FrameLoop.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "platform/gl/DisplayLink.hpp"
#include "platform/gl/GLES.hpp"
#include "platform/input/DesktopInput.hpp"
#include "support/OffscreenGL.hpp"

namespace velkor {
namespace {

TEST(FrameLoop, RunsEachFramesWorkInOrderOnTheManualClock) {
  test::OffscreenGL gl(1136, 640);
  auto clock = std::make_shared<platform::ManualClock>();
  platform::Clock::setShared(clock);
  std::vector<std::string> order;
  FrameLoop loop(gl.surface(), clock, false);
  FrameLoop::Phases phases;
  phases.events = [&](double) {
    order.push_back("events");
    // Posted during the frame's input: runs in this frame's main-queue pass.
    platform::RunLoop::main().queue().async([&] { order.push_back("queue"); });
  };
  phases.animate = [&](double) { order.push_back("animate"); };
  phases.draw = [&](const Letterbox& box) {
    order.push_back("draw");
    EXPECT_DOUBLE_EQ(box.scale(), 2);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  };
  loop.setPhases(phases);
  auto timer = platform::RunLoop::main().scheduleTimer(0.0, false, [&](platform::Timer&) { order.push_back("timer"); });
  std::vector<double> linkTimes;
  auto link = platform::DisplayLink::displayLinkWithTarget([&](platform::DisplayLink& l) {
    order.push_back("display link");
    linkTimes.push_back(l.timestamp());
  });
  link->addToRunLoop();

  loop.frame();
  // Compared after a single frame, because the callbacks keep appending to this list in the frames
  // below.
  EXPECT_EQ(order, (std::vector<std::string>{"events", "timer", "queue", "animate", "display link", "draw"}));
  for (int i = 0; i < 59; ++i) loop.frame();
  EXPECT_NEAR(clock->monotonic(), 1.0, 1e-9);
  ASSERT_EQ(linkTimes.size(), 60u);
  // The clock moves before the link fires, so the first timestamp is one step, 1/60, and not 0.
  EXPECT_NEAR(linkTimes.front(), 1.0 / 60, 1e-12);
  EXPECT_EQ(loop.frameCount(), 60u);
  EXPECT_TRUE(test::regionIs(loop.capture(), 0, 0, 1136, 640, {0, 255, 0}));
  EXPECT_NEAR(clock->monotonic(), 1.0, 1e-9) << "capturing does not move time";

  // The link's callback refers to locals of this test, so it must stop before they go out of
  // scope.
  link->invalidate();
  platform::Clock::setShared(nullptr);
}

TEST(FrameLoop, AnUnpacedFrameOnTheManualClockHasTheBackgroundWorkUnderWayHandedOverByItsMainQueuePass) {
  test::OffscreenGL gl(1136, 640);
  auto clock = std::make_shared<platform::ManualClock>();
  platform::Clock::setShared(clock);
  FrameLoop loop(gl.surface(), clock, false);
  platform::SerialQueue worker("frame-loop-test");
  std::vector<std::string> answers;
  // Slower than any number of frames drawn meanwhile, as a download is: game time must not run
  // ahead of it. Its answer hands the next piece of work over, as one download leads to the next.
  const auto slowly = [&](std::function<void()> then) {
    // Copies the callback, since slowly returns long before the 300 ms have passed.
    worker.async([then] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      // Answers go through the main queue, so the list is changed only by the thread that runs the
      // frames and needs no lock.
      platform::RunLoop::main().queue().async(then);
    });
  };
  slowly([&] {
    answers.push_back("first");
    slowly([&] { answers.push_back("second"); });
  });

  loop.frame(true);
  // The frame waits for the work already under way, but not for the second piece, which its own
  // queue pass starts.
  EXPECT_EQ(answers, std::vector<std::string>{"first"});
  loop.frame(true);
  EXPECT_EQ(answers, (std::vector<std::string>{"first", "second"}));
  EXPECT_NEAR(clock->monotonic(), 2.0 / 60, 1e-12) << "waiting moves no game time";
  platform::Clock::setShared(nullptr);
}

TEST(FrameLoop, LeavesOutTheDrawingOfAnUnreadPictureOnlyWhenNothingDependsOnIt) {
  test::OffscreenGL gl(1136, 640);
  auto clock = std::make_shared<platform::ManualClock>();
  platform::Clock::setShared(clock);
  int animated = 0, drawn = 0;
  FrameLoop loop(gl.surface(), clock, false);
  FrameLoop::Phases phases;
  phases.animate = [&](double) { ++animated; };
  phases.draw = [&](const Letterbox&) {
    ++drawn;
    // The blue channel carries the draw count: the first draw clears to 1/255 and reads back as
    // {0, 0, 1}.
    glClearColor(0, 0, drawn / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  };
  loop.setPhases(phases);

  for (int i = 0; i < 3; ++i) loop.frame(true);
  EXPECT_EQ(drawn, 0);
  EXPECT_EQ(animated, 3) << "time and animations still move frame by frame";
  EXPECT_NEAR(clock->monotonic(), 3.0 / 60, 1e-12);
  loop.frame();
  EXPECT_EQ(drawn, 1);
  EXPECT_TRUE(test::regionIs(loop.capture(), 0, 0, 1136, 640, {0, 0, 1})) << "the read picture is this frame's";

  // A read-back asked for, or a display link that draws into the surface, makes the frame drawn.
  loop.captureThisFrame();
  loop.frame(true);
  EXPECT_EQ(drawn, 2);
  EXPECT_TRUE(loop.takeCapturedFrame().has_value());
  // The callback is empty on purpose: an attached link alone is enough to force the drawing.
  auto link = platform::DisplayLink::displayLinkWithTarget([](platform::DisplayLink&) {});
  link->addToRunLoop();
  loop.frame(true);
  EXPECT_EQ(drawn, 3);
  link->invalidate();
  loop.frame(true);
  EXPECT_EQ(drawn, 3);
  // Seven frames: three unread, one read, one captured, one with the link, one after it. The first
  // three and the last went undrawn, which makes four.
  EXPECT_EQ(loop.frameCount(), 7u);
  EXPECT_EQ(loop.undrawnFrameCount(), 4u);

  // Frames in real time are all shown: without the manual clock nothing is left out.
  platform::Clock::setShared(nullptr);
  FrameLoop onScreen(gl.surface(), nullptr, false);
  // These phases still count into the same variables, so one more draw takes drawn from 3 to 4.
  onScreen.setPhases(phases);
  onScreen.frame(true);
  EXPECT_EQ(drawn, 4);
}

}  // namespace
}  // namespace velkor
