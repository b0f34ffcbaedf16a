// One display frame of the program, in the main thread's fixed order: input events, due timers,
// the main queue, animations, the display link, UI drawing, present. Headless, time is a manual
// clock moved one refresh (1/60 s) per frame, so runs are deterministic and as fast as drawing;
// in a window, frames follow real time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Letterbox.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/gl/Bitmap.hpp"
#include "platform/gl/GLSurface.hpp"

namespace velkor {

class FrameLoop {
 public:
  static constexpr double kRefreshInterval = 1.0 / 60.0;
  /// How long, in real time, an unpaced manual-clock frame waits for background work to finish.
  static constexpr double kBackgroundWaitLimit = 30.0;

  struct Phases {
    std::function<void(double now)> events;   ///< pump the window's events into the input layer
    std::function<void(double now)> animate;  ///< advance view and layer animations
    std::function<void(const Letterbox&)> draw;  ///< draw the UI into the letterboxed picture
  };

  /// `manualClock` set: headless frames on that clock; `pace` makes frames wait for real time too.
  FrameLoop(platform::GLSurface& surface, std::shared_ptr<platform::ManualClock> manualClock, bool pace);

  void setPhases(Phases phases) { phases_ = std::move(phases); }
  /// Runs one frame. `pictureUnread`: the caller reads neither this frame's picture nor anything
  /// drawn from it, so the UI's drawing may be left out (see frame()).
  void frame(bool pictureUnread = false);
  /// Frames run so far whose UI drawing was left out.
  std::uint64_t undrawnFrameCount() const { return undrawn_; }
  /// The picture of the last frame drawn, as it was presented; time does not move. Only a surface
  /// that keeps the presented picture has it (offscreen); a window's frame is read back with
  /// captureThisFrame before its swap.
  platform::Bitmap capture();
  /// The frame under way, or else the next one, is read back before it is presented.
  void captureThisFrame() { captureAsked_ = true; }
  /// What the last frame read back (empty when none was asked for since the last take).
  std::optional<platform::Bitmap> takeCapturedFrame() { return std::exchange(captured_, std::nullopt); }

  double now() const;
  std::uint64_t frameCount() const { return frames_; }
  Letterbox letterbox() const { return Letterbox(surface_.pixelWidth(), surface_.pixelHeight()); }

 private:
  bool mayLeaveOutDrawing() const;
  void letBackgroundWorkFinish();
  void draw(const Letterbox& box);
  void waitForNextRefresh();

  platform::GLSurface& surface_;
  std::shared_ptr<platform::ManualClock> manualClock_;
  bool pace_;
  Phases phases_;
  std::uint64_t frames_ = 0;
  std::uint64_t undrawn_ = 0;
  bool captureAsked_ = false;
  bool backgroundStuck_ = false;
  std::optional<platform::Bitmap> captured_;
  double nextDeadline_ = -1;
};

}  // namespace velkor
