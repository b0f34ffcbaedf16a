// The house back end's full-screen ad: a generated picture with a close button over the screen in
// front. An interstitial is the still picture ("house_interstitial"); a tap on it counts as a click
// and opens nothing. A rewarded video is a countdown ("house_video") that reports completed when
// the count reaches zero and closes itself; closed before that it reports skipped.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/Timer.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor::platform {

namespace ui {
class Button;
class Label;
}  // namespace ui

class HouseAdViewController : public ui::ViewController {
 public:
  enum class Kind { Interstitial, Video };
  struct Callbacks {
    std::function<void()> clicked;
    /// `watchedToEnd`: a video counted down to zero (always NO for an interstitial).
    std::function<void(bool watchedToEnd)> closed;
  };

  HouseAdViewController(Kind kind, std::string network, std::string location, double videoSeconds, Callbacks callbacks);
  ~HouseAdViewController() override;

  std::string className() const override { return "HouseAdViewController"; }
  void loadView() override;
  void viewDidAppear(bool animated) override;

  Kind kind() const { return kind_; }
  const std::string& network() const { return network_; }
  const std::string& location() const { return location_; }
  /// Whole seconds left on a video's countdown.
  int secondsLeft() const { return secondsLeft_; }
  bool isFinished() const { return finished_; }

  // What the player does.
  void tapPicture();
  void tapClose();

 private:
  void tick();
  void finish(bool watchedToEnd);
  void updateCountdown();

  Kind kind_;
  std::string network_;
  std::string location_;
  int secondsLeft_;
  Callbacks callbacks_;
  bool finished_ = false;
  std::shared_ptr<Timer> timer_;
  std::shared_ptr<ui::Label> countdown_;
};

}  // namespace velkor::platform
