// The stamp of a running promotion shown on the end-of-race panel.
#pragma once

#include <memory>

namespace velkor {

namespace platform::ui {
class View;
class ViewController;
}  // namespace platform::ui

class FRPromoSpecialOfferStampViewController {
 public:
  void addToViewController(platform::ui::ViewController& screen, platform::ui::View& view);
  /// Stops its animation and leaves the view it was added to.
  void removeFromView();
  const std::shared_ptr<platform::ui::View>& view() const { return stamp_; }

 private:
  std::shared_ptr<platform::ui::View> stamp_;
};

}  // namespace velkor
