// The menus' side of a race started from them. The menus own it because the screens that answer
// it are theirs; the race screen above them only calls it.
#pragma once

namespace velkor {

/// Where the race screen's retry, menu and next go when the race has no race-flow object: the
/// world screen, or the user-level list for a user-made level. The world screen's banners follow
/// the race screen's; a target without banners ignores them.
class RaceScreenTarget {
 public:
  virtual ~RaceScreenTarget() = default;
  virtual void retry() = 0;
  virtual void menu() = 0;
  virtual void next() = 0;
  virtual void createBanners() {}
  virtual void destroyBanners() {}
  /// The player bought the no-ads option from the race screen.
  virtual void noAds() {}
};

}  // namespace velkor
