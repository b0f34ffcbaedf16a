// The controller behind a random-game button. While another random game is allowed today the
// button has its normal look and a press starts a game (the success block); once the day's limit
// is reached and videos are on, it takes the watch-a-video look, a 1 s timer watches for the limit
// to lift, and a press plays a rewarded video whose end starts the game. Otherwise the press is an
// alert, and the failure block runs when it closes. Everything runs on the main thread.
#pragma once

#include <functional>
#include <memory>

#include "platform/ads/AdsControllerRewardedVideoProtocol.hpp"

namespace velkor {

namespace platform {
class RunLoop;
class Timer;
namespace ui {
class ViewController;
}
}  // namespace platform

class AdsControllerRewardedVideo;
class OrbFacebookRandomAppUserRequestManager;
class OrbFacebookRandomInterfaceProtocol;

class OrbFacebookRandomInterfaceController final : public AdsControllerRewardedVideoDelegate {
 public:
  static constexpr const char* kLimitTitle = "Reached the max allowed";
  static constexpr const char* kLimitMessage = "Sorry, but you can only create 5 random games per day.";
  static constexpr const char* kNoVideoTitle = "No Videos Available";
  static constexpr const char* kNoVideoMessage = "Please try again later.";

  /// Unset: the game's.
  struct Collaborators {
    AdsControllerRewardedVideo* videos = nullptr;
    /// Whose clock and timers the 1 s watch uses.
    platform::RunLoop* loop = nullptr;
    /// The `multiplayerRandomVideoEnable` remote setting.
    std::function<bool()> videosEnabled;
  };

  /// Registers as rewarded-video delegate. `host` and `parent` outlive the controller (the host
  /// holds it).
  OrbFacebookRandomInterfaceController(OrbFacebookRandomAppUserRequestManager& randomManager,
                                       OrbFacebookRandomInterfaceProtocol& host, platform::ui::ViewController& parent,
                                       std::function<void()> success, std::function<void()> failure,
                                       Collaborators collaborators);
  ~OrbFacebookRandomInterfaceController() override;
  OrbFacebookRandomInterfaceController(const OrbFacebookRandomInterfaceController&) = delete;
  OrbFacebookRandomInterfaceController& operator=(const OrbFacebookRandomInterfaceController&) = delete;

  /// The host is about to show: registers again and sets up the looks.
  void setup();
  /// The host is about to go: unregisters unless a video is playing, stops the timer.
  void unsetup();
  /// The button.
  void createRandomGame();
  void watchedFullVideo() override;

  void setupViews();
  void setupTimer();
  void unsetupTimer();
  /// The timer's tick.
  void updateView();

  bool isWatchingVideo() const { return isWatchingVideo_; }
  bool isTimerRunning() const { return timer_ != nullptr; }

 private:
  bool videosOn() const;
  AdsControllerRewardedVideo& videos() const;
  void refuse(const char* title, const char* message);

  OrbFacebookRandomAppUserRequestManager& randomManager_;
  OrbFacebookRandomInterfaceProtocol& host_;
  platform::ui::ViewController& parent_;
  std::function<void()> success_;
  std::function<void()> failure_;
  Collaborators c_;
  std::shared_ptr<platform::Timer> timer_;
  bool isWatchingVideo_ = false;
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace velkor
