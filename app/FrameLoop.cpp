#include "FrameLoop.hpp"

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/foundation/QueueActivity.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/StartupTrace.hpp"
#include "platform/gl/DisplayLink.hpp"
#include "platform/gl/GLES.hpp"
#include "platform/input/DesktopInput.hpp"

namespace velkor {

FrameLoop::FrameLoop(platform::GLSurface& surface, std::shared_ptr<platform::ManualClock> manualClock, bool pace)
    : surface_(surface), manualClock_(std::move(manualClock)), pace_(pace) {
  platform::DisplayLinkDriver::shared().setRefreshInterval(kRefreshInterval);
}

double FrameLoop::now() const { return platform::Clock::shared().monotonic(); }

void FrameLoop::waitForNextRefresh() {
  // Frames are paced against real time: the swap may not wait for the display (no vsync under Xvfb).
  platform::RealClock real;
  const double t = real.monotonic();
  if (nextDeadline_ < 0 || t - nextDeadline_ > 0.25) nextDeadline_ = t;
  if (nextDeadline_ > t) std::this_thread::sleep_for(std::chrono::duration<double>(nextDeadline_ - t));
  nextDeadline_ += kRefreshInterval;
}

bool FrameLoop::mayLeaveOutDrawing() const {
  // Only on the manual clock, where no one looks at the surface between the pictures a run reads.
  // A running display link (the race) draws into the surface and keeps its place by the UI's last
  // drawing, so its frames are all drawn as they would be on screen.
  return manualClock_ && !captureAsked_ && platform::DisplayLinkDriver::shared().linkCount() == 0;
}

void FrameLoop::letBackgroundWorkFinish() {
  // Unpaced frames on the manual clock take no fixed real time, so work on other threads (a
  // download over loopback, a file written on a queue) must not race them: it ends before the next
  // frame's main-queue pass, and what it hands over is there then, on a fast machine or a loaded one.
  if (!manualClock_ || pace_) return;
  if (backgroundStuck_) {
    if (platform::QueueActivity::anyBusy()) return;
    backgroundStuck_ = false;
  }
  if (platform::QueueActivity::waitUntilIdle(kBackgroundWaitLimit)) return;
  // Stuck work (a peer that never answers) slows one frame, not every frame until it ends.
  backgroundStuck_ = true;
  std::fprintf(stderr,
               "velkor: background work still under way after %g s of real time; frames go on without "
               "waiting for it\n",
               kBackgroundWaitLimit);
}

void FrameLoop::frame(bool pictureUnread) {
  if (pace_) waitForNextRefresh();
  letBackgroundWorkFinish();
  if (manualClock_) manualClock_->advance(kRefreshInterval);
  const double t = now();
  if (phases_.events) phases_.events(t);
  platform::DesktopInput::shared().frame(t);
  platform::RunLoop::main().pump();
  if (phases_.animate) phases_.animate(t);
  if (frames_ == 0) platform::StartupTrace::mark("first frame laid out");
  platform::DisplayLinkDriver::shared().refresh(t);
  if (pictureUnread && mayLeaveOutDrawing()) {
    // What a layer drew this frame is not carried into the next drawn one.
    surface_.takeCoveredByLayer();
    ++undrawn_;
  } else {
    draw(letterbox());
    if (frames_ == 0) platform::StartupTrace::mark("first frame drawn");
    if (captureAsked_) {
      captureAsked_ = false;
      captured_ = surface_.readPixels();
    }
    surface_.present();
  }
  ++frames_;
}

void FrameLoop::draw(const Letterbox& box) {
  surface_.makeCurrent();
  glBindFramebufferOES(GL_FRAMEBUFFER_OES, 0);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, box.pixelWidth(), box.pixelHeight());
  // A layer that drew the whole picture into the surface this frame left nothing to clear.
  if (!surface_.takeCoveredByLayer()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (phases_.draw) phases_.draw(box);
}

platform::Bitmap FrameLoop::capture() {
  return surface_.readPixels();
}

}  // namespace velkor
