// The popup over the World Tour screen once the wheel has stopped: the part drawn, then either the
// collect panel (its bike's four slots, the parts still missing and Collect, which flies the part
// into its slot or, for the bike's last part, starts the bike-unlocked celebration) or, for a
// duplicate, the sell panel with the coins it was worth. Money and storage are settled before.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "worldcup/CurrencyWallet.hpp"
#include "worldcup/screens/WorldCupBaseViewController.hpp"

namespace velkor {

class BikePart;
class WorldCupBike;

class PartPickedPopupViewController : public WorldCupBaseViewController {
 public:
  static constexpr double kFlightSeconds = 0.8;

  std::string className() const override { return "PartPickedPopupViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  void addControllerOnTopOfController(platform::ui::ViewController& controller);
  void setupWithPart(BikePart& part, std::shared_ptr<CurrencyWallet> wallet, unsigned sellPrice);
  void collect(platform::ui::View& sender);
  void sell(platform::ui::View& sender);
  void pressedClose(platform::ui::View& sender);
  void close();
  platform::ui::Point getDestinationPointOfPart() const;
  void doPosCollectAnimation();

  std::shared_ptr<platform::ui::Button> buttonClose;
  std::shared_ptr<platform::ui::Label> labelPartName, labelPartCountryName, labelValueToSellInfo, labelCountry,
      labelPartsMissingToComplete;
  std::shared_ptr<platform::ui::ImageView> imageCountryFlag, imageBikePart, imageCountry;
  std::shared_ptr<platform::ui::View> viewWithPartRarity, viewWithCollectInfo, viewWithSellInfo, viewWithPartGained,
      viewBaseViewForAnimations, viewWithBikeParts;
  std::array<std::shared_ptr<platform::ui::ImageView>, 4> imageR, imgLockPartR, imgBackgroundPartR;
  std::array<std::shared_ptr<platform::ui::View>, 4> viewPartRatityR;

 private:
  BikePart* part_ = nullptr;
  std::shared_ptr<CurrencyWallet> wallet_;
  unsigned sellPrice_ = 0;
  WorldCupBike* bike_ = nullptr;
};

}  // namespace velkor
