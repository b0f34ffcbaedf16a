// Shows the screen that announces a bike the shop has just granted. The shop decides what to
// announce and when; the screen itself belongs to the race screen's folder, so the application
// hands the shop an announcer at start-up.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Image.hpp"
#include "platform/ui/Window.hpp"
#include "shop/NewBikeUnlockAnimationDelegate.hpp"

namespace velkor {

class AchievementsManager;

class NewBikeAnnouncer {
 public:
  virtual ~NewBikeAnnouncer() = default;
  /// Lays the announcement of the bike `groupId` earned over `window` (none: the application's),
  /// its achievement rows read from `achievements` (none: the application's); the screen reports
  /// its buttons and its end to `delegate`.
  virtual void announceNewBike(std::shared_ptr<platform::ui::Image> image, const std::string& title,
                               const std::string& groupId, platform::ui::Window* window,
                               AchievementsManager* achievements, NewBikeUnlockAnimationDelegate& delegate) = 0;
};

}  // namespace velkor
