// A timer that fires once per screen refresh, in step with presenting: the frame loop tells the
// driver each time a frame begins, and every running link added to it calls its action.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace velkor::platform {

class DisplayLinkDriver;

class DisplayLink : public std::enable_shared_from_this<DisplayLink> {
 public:
  using Action = std::function<void(DisplayLink&)>;

  /// A link that calls `action` (the target's selector) on every frame once added to a driver.
  static std::shared_ptr<DisplayLink> displayLinkWithTarget(Action action);

  /// Starts firing from the next frame of the program's driver (the main run loop's refresh).
  void addToRunLoop();
  void addToRunLoop(DisplayLinkDriver& driver);
  /// Stops for good and drops the action (and whatever it holds).
  void invalidate();

  bool isPaused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }
  /// Fires on every n-th refresh; values below 1 are taken as 1.
  int frameInterval() const { return frameInterval_; }
  void setFrameInterval(int frames) { frameInterval_ = frames < 1 ? 1 : frames; }
  /// Time (monotonic seconds) of the frame the action is called for.
  double timestamp() const { return timestamp_; }
  /// Nominal time between two refreshes (not multiplied by the frame interval).
  double duration() const { return duration_; }

  explicit DisplayLink(Action action) : action_(std::move(action)) {}

 private:
  friend class DisplayLinkDriver;
  Action action_;
  DisplayLinkDriver* driver_ = nullptr;
  bool paused_ = false;
  int frameInterval_ = 1;
  int framesWaited_ = 0;
  double timestamp_ = 0;
  double duration_ = 0;
};

class DisplayLinkDriver {
 public:
  explicit DisplayLinkDriver(double refreshInterval = 1.0 / 60.0) : refreshInterval_(refreshInterval) {}
  ~DisplayLinkDriver();
  /// The driver the program's frame loop runs.
  static DisplayLinkDriver& shared();

  /// One refresh at monotonic time `timestamp`: fires each running link whose interval is due.
  /// Links added or invalidated by an action take effect from the next refresh.
  void refresh(double timestamp);
  double refreshInterval() const { return refreshInterval_; }
  void setRefreshInterval(double seconds) { refreshInterval_ = seconds; }
  std::size_t linkCount() const { return links_.size(); }

 private:
  friend class DisplayLink;
  void add(std::shared_ptr<DisplayLink> link);
  void remove(DisplayLink* link);

  double refreshInterval_;
  bool refreshing_ = false;
  std::vector<std::shared_ptr<DisplayLink>> links_;
};

}  // namespace velkor::platform
