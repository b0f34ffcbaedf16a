// The single-bike popups of an evolution ingredient: "MISSING BIKE" with a way to the tournaments,
// its "NOT MAX LEVEL" kind with a way to the bike's power-up, and "BIKE IN USE" with the time until
// the bike's tournament ends. Each shows the bike's garage card.
#pragma once

#include <memory>
#include <string>

#include "fest/hub/FestOwnedControllerProtocol.hpp"
#include "fest/hub/FestPopupButtonViewController.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestBike;
class FestControllerFactory;
class FestControllerStack;

/// What a garage card of the popups shows.
struct FestPopupCardValues {
  std::string cardId;
  std::string imageName;
  std::string cardName;
  std::string level;
  int stars = 0;
  std::string starImage;
};

/// Puts a garage card with `values` in `holder`, scaled to its width and centred.
void placeGarageCardInHolder(platform::ui::View& holder, const FestPopupCardValues& values);

class FestMissingBikeViewController : public BaseViewController, public FestOwnedControllerProtocol {
 public:
  FestMissingBikeViewController(std::string imageName, std::string cardName, std::string bikeLevel, int category,
                                std::string star, FestControllerStack* stack);
  std::string className() const override { return "FestMissingBikeViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void clear() override;

  /// The way forward, then the popup closes.
  void buttonPressed();

  std::shared_ptr<platform::ui::View> viewCard, viewButton;
  std::shared_ptr<platform::ui::Label> lblMissing;
  const std::shared_ptr<FestPopupButtonViewController>& button() const { return button_; }
  const FestPopupCardValues& card() const { return card_; }

 protected:
  virtual std::shared_ptr<FestPopupButtonViewController> createButton();
  virtual void goOn();

  FestPopupCardValues card_;
  FestControllerStack* stack_;
  std::shared_ptr<FestPopupButtonViewController> button_;
};

class FestBikeNotInLvMaxViewController : public FestMissingBikeViewController {
 public:
  FestBikeNotInLvMaxViewController(std::shared_ptr<FestBike> bike, std::string imageName, std::string cardName,
                                   std::string bikeLevel, int category, std::string star, FestControllerStack* stack,
                                   FestControllerFactory* controllerFactory);
  std::string className() const override { return "FestBikeNotInLvMaxViewController"; }
  void clear() override;

 protected:
  std::shared_ptr<FestPopupButtonViewController> createButton() override;
  void goOn() override;

 private:
  std::shared_ptr<FestBike> bike_;
  FestControllerFactory* factory_;
};

class FestBikeInUseViewController : public BaseViewController, public FestOwnedControllerProtocol {
 public:
  FestBikeInUseViewController(std::shared_ptr<FestBike> bike, std::string imageName, std::string bikeName,
                              std::string bikeLevel, int category, std::string starImage, std::string tourneyName,
                              double endDate);
  std::string className() const override { return "FestBikeInUseViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void clear() override;

  const std::string& tourneyName() const { return tourneyName_; }
  void updateAvailable();

  std::shared_ptr<platform::ui::View> viewCard;
  std::shared_ptr<platform::ui::Label> lblAvailable, lblTournament;

 private:
  void stopTimer();

  std::shared_ptr<FestBike> bike_;
  FestPopupCardValues card_;
  std::string tourneyName_;
  double endDate_;
  std::shared_ptr<platform::Timer> timer_;
};

/// "AVAILABLE IN <time left>" on the device clock.
std::string availableInText(double endDate);

}  // namespace velkor
