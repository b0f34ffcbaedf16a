// What the multiplayer and tournaments buttons need: whether multiplayer is in use, its start and
// its screens, and the tournaments' availability, update check and texts. The defaults keep both
// closed: multiplayer unused and never started, no tournaments.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/ViewController.hpp"
#include "common/TournamentsAvailability.hpp"

namespace velkor {

class ModeEntrances {
 public:
  virtual ~ModeEntrances() = default;

  /// `MultiplayerConfiguration.shouldUseMultiplayer`.
  virtual bool shouldUseMultiplayer() { return false; }
  /// `MultiplayerFlowManager.tryToStartMultiplayer:` (as a guest or not): 0 started, 2 the
  /// application is too old for multiplayer, anything else not started.
  virtual int tryToStartMultiplayer(bool /*guest*/) { return 1; }
  /// The multiplayer screens' navigation controller, presented once multiplayer has started.
  virtual platform::ui::ViewController::Ptr multiplayerNavigationController() { return nullptr; }
  /// `FestUpdateManager.updateRequired`: the tournaments need a newer application.
  virtual bool festUpdateRequired() { return false; }
  /// `BikeFestAvailabilityFactory.createBikeFestAvailability`; none: the tournaments stay closed.
  virtual std::shared_ptr<TournamentsAvailability> createBikeFestAvailability() { return nullptr; }
  /// The remote settings' tournaments texts: the override of the time left, and whether it shows.
  /// A new tournaments hub with its Facebook link made for this opening; none: not available.
  virtual platform::ui::ViewController::Ptr createFestHub() { return nullptr; }
  virtual std::string overrideFestText() { return {}; }
  virtual bool showFestTimeLeft() { return false; }
};

}  // namespace velkor
