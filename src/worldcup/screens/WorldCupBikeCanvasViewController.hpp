// The main screen's bikes canvas: one card per country bike side by side in a horizontal scroll
// (complete bikes first; only the complete ones once the event is over), sending the player to
// the machine that can still give a missing part.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/ScrollView.hpp"
#include "platform/ui/ViewController.hpp"
#include "worldcup/screens/WorldCupBikeCardViewController.hpp"
#include "worldcup/screens/WorldCupCanvas.hpp"
#include "worldcup/screens/WorldCupScreenContext.hpp"

namespace velkor {

class WorldCupBikeCanvasViewController : public platform::ui::ViewController,
                                         public WorldCupCanvasProtocol,
                                         public WorldCupBikeCardDelegate {
 public:
  static constexpr double kContentMargin = 10;

  explicit WorldCupBikeCanvasViewController(WorldCupScreenContext context) : context_(std::move(context)) {}
  std::string className() const override { return "WorldCupBikeCanvasViewController"; }
  void loadView() override;
  void viewDidLoad() override;

  platform::ui::ViewController& canvasController() override { return *this; }
  void setParent(WorldCupCanvasDelegate* parent) override { parent_ = parent; }

  void updateBikeSwitches();
  void changedSwitchValue() override { updateBikeSwitches(); }
  void pressedGetItForBike(WorldCupBike& bike) override;

  platform::ui::ScrollView& scrollView() { return static_cast<platform::ui::ScrollView&>(view()); }
  std::vector<std::shared_ptr<WorldCupBikeCardViewController>> cardLists;

 private:
  WorldCupScreenContext context_;
  WorldCupCanvasDelegate* parent_ = nullptr;
};

}  // namespace velkor
