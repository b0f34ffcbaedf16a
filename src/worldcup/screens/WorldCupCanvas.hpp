// What the World Tour main screen and the canvases it shows say to each other. A canvas is a view
// controller shown in the main screen's canvas area; the main screen is its parent.
#pragma once

#include "platform/ui/ViewController.hpp"

namespace velkor {

class WorldCupCanvasDelegate {
 public:
  enum CanvasType { Bikes = 0, CoinMachine = 1, GemMachine = 2, GemShop = 3 };
  virtual ~WorldCupCanvasDelegate() = default;
  virtual void updateCanvasTo(int type) = 0;
  virtual void updateCanvasToShopScrollingToTheEnd() = 0;
  virtual void disableAllButtons() = 0;
  virtual void enableAllButtons() = 0;
};

class WorldCupCanvasProtocol {
 public:
  virtual ~WorldCupCanvasProtocol() = default;
  virtual platform::ui::ViewController& canvasController() = 0;
  virtual void setParent(WorldCupCanvasDelegate* /*parent*/) {}
  /// Every second, from the main screen's counter.
  virtual void updateCounter() {}
  virtual void setScrollToRight() {}
};

}  // namespace velkor
