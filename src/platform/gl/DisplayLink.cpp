/*
 * Runs the actions of registered links when refresh is called. A driver shares ownership of its
 * links while a link points back with a plain pointer, so add, remove and the driver's destructor
 * keep driver_ in step with the list.
 */
#include "platform/gl/DisplayLink.hpp"

#include <algorithm>

namespace velkor::platform {

std::shared_ptr<DisplayLink> DisplayLink::displayLinkWithTarget(Action action) {
  return std::make_shared<DisplayLink>(std::move(action));
}

void DisplayLink::addToRunLoop() { addToRunLoop(DisplayLinkDriver::shared()); }

void DisplayLink::addToRunLoop(DisplayLinkDriver& driver) {
  if (!action_ || driver_ == &driver) return;
  if (driver_ != nullptr) driver_->remove(this);
  framesWaited_ = 0;
  driver.add(shared_from_this());
}

void DisplayLink::invalidate() {
  if (driver_ != nullptr) driver_->remove(this);
  // The action often holds its owner; let it go now, not when the driver's list is next rebuilt.
  Action dropped = std::move(action_);
  // A moved-from std::function has an unspecified state, and refresh and addToRunLoop test for an
  // empty one.
  action_ = nullptr;
}

DisplayLinkDriver& DisplayLinkDriver::shared() {
  static DisplayLinkDriver instance;
  return instance;
}

DisplayLinkDriver::~DisplayLinkDriver() {
  // Links may outlive the driver and would otherwise call remove on a destroyed one.
  for (auto& link : links_) {
    if (link) link->driver_ = nullptr;
  }
}

void DisplayLinkDriver::add(std::shared_ptr<DisplayLink> link) {
  link->driver_ = this;
  links_.push_back(std::move(link));
}

void DisplayLinkDriver::remove(DisplayLink* link) {
  link->driver_ = nullptr;
  auto it = std::find_if(links_.begin(), links_.end(), [&](const auto& l) { return l.get() == link; });
  if (it == links_.end()) return;
  if (refreshing_) {
    *it = nullptr;  // the refresh under way compacts the list when it ends
  } else {
    links_.erase(it);
  }
}

void DisplayLinkDriver::refresh(double timestamp) {
  refreshing_ = true;
  // Links added by an action lie beyond count and wait for the next refresh; indexing survives the
  // vector growing.
  const std::size_t count = links_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<DisplayLink> link = links_[i];  // keeps it alive through its own invalidate
    if (!link || link->paused_ || !link->action_) continue;
    // With frameInterval_ 2 the count goes to 1 and is skipped, then to 2, which fires and resets
    // it.
    if (++link->framesWaited_ < link->frameInterval_) continue;
    link->framesWaited_ = 0;
    link->timestamp_ = timestamp;
    link->duration_ = refreshInterval_;
    // The copy keeps the function alive if the action invalidates its own link.
    DisplayLink::Action action = link->action_;
    action(*link);
  }
  refreshing_ = false;
  links_.erase(std::remove(links_.begin(), links_.end(), nullptr), links_.end());
}

}  // namespace velkor::platform
