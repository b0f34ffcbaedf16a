// What the title screen reads of the tournaments' opening, so that the menus' interfaces can hand
// it on without reaching up into the tournaments' room, which makes it.
#pragma once

#include <string>

namespace velkor {

class BikeFestAvailabilitySubscriber {
 public:
  virtual ~BikeFestAvailabilitySubscriber() = default;
  virtual void updateAvailability() = 0;
};

class TournamentsAvailability {
 public:
  virtual ~TournamentsAvailability() = default;
  virtual bool isAvailable() const = 0;
  virtual bool isLocked() const = 0;
  virtual std::string timeLeftAsPrettyString() const = 0;
  virtual void addSubscriber(BikeFestAvailabilitySubscriber* subscriber) = 0;
  virtual void removeSubscriber(BikeFestAvailabilitySubscriber* subscriber) = 0;
};

}  // namespace velkor
