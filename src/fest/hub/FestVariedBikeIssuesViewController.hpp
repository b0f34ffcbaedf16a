// The evolution popups that list ingredient bikes as small bike buttons: "FIX ISSUES TO EVOLVE"
// (every ingredient that gives a button) and its kind "BIKE IN TOURNAMENT" (the ingredients
// entered in tournaments, each with the time until it is free, and the choice to evolve anyway).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "fest/hub/FestEvolutionBikeButtonViewController.hpp"
#include "fest/hub/FestEvolutionRequirement.hpp"
#include "fest/hub/FestOwnedControllerProtocol.hpp"
#include "fest/hub/FestPopupButtonViewController.hpp"
#include "platform/foundation/Timer.hpp"

namespace velkor {

class FestVariedBikeIssuesViewController : public platform::ui::ViewController, public FestOwnedControllerProtocol {
 public:
  using Requirements = std::vector<std::shared_ptr<FestEvolutionRequirement>>;

  explicit FestVariedBikeIssuesViewController(Requirements requirements) : requirements_(std::move(requirements)) {}
  std::string className() const override { return "FestVariedBikeIssuesViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void clear() override;

  const Requirements& requirements() const { return requirements_; }
  const std::vector<std::shared_ptr<FestEvolutionBikeButtonViewController>>& buttons() const { return buttons_; }

  std::shared_ptr<platform::ui::View> viewButtons;

 protected:
  void layout();

  Requirements requirements_;
  std::vector<std::shared_ptr<FestEvolutionBikeButtonViewController>> buttons_;
};

class FestBikeInTournamentViewController : public FestVariedBikeIssuesViewController {
 public:
  /// Keeps only the in-use states.
  FestBikeInTournamentViewController(const Requirements& requirements, std::function<void()> evolveAction,
                                     std::function<void()> cancelAction);
  std::string className() const override { return "FestBikeInTournamentViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void clear() override;

  void refreshCountdowns();
  void pressedEvolve();
  void pressedCancel();

  std::shared_ptr<platform::ui::View> viewEvolveButton, viewCancelButton;
  std::shared_ptr<platform::ui::Label> lblTop, lblBottom;
  const std::shared_ptr<FestPopupButtonViewController>& btnEvolve() const { return btnEvolve_; }
  const std::shared_ptr<FestPopupButtonViewController>& btnCancel() const { return btnCancel_; }

 private:
  void stopTimer();

  std::function<void()> evolveAction_, cancelAction_;
  std::shared_ptr<FestPopupButtonViewController> btnEvolve_, btnCancel_;
  std::shared_ptr<platform::Timer> timer_;
};

}  // namespace velkor
