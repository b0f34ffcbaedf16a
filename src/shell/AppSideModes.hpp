// The side modes as the application hands them what they use of the game: the daily world's
// screen (the shop's daily bike, the clock, the race screen) and its button's rule.
#pragma once

#include <memory>

#include "platform/ui/ViewController.hpp"

namespace velkor {

class AppDelegate;
class DailyTracksViewController;
struct BonusRoundContext;

class AppSideModes {
 public:
  static bool dailyWorldAvailable(AppDelegate& app);
  static std::shared_ptr<DailyTracksViewController> makeDailyWorld(AppDelegate& app);
  /// What the bonus round decides with and sells through.
  static BonusRoundContext bonusRound(AppDelegate& app);
  /// The shop's Easter screens: the egg locations, or the videos toward a bonus egg.
  static std::shared_ptr<platform::ui::ViewController> makeEasterScreen(bool location);
};

}  // namespace velkor
