// The popup that offers to join one tournament: its world, prize (stars or a special prize),
// requirement, gas fee and time left. Joining is the canvas's work, through the join block.
#pragma once

#include <array>
#include <memory>

#include "fest/hub/FestScreens.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class JoinTournamentPopupViewController final : public BaseViewController {
 public:
  JoinTournamentPopupViewController() : JoinTournamentPopupViewController(JoinPopupValues{}) {}
  explicit JoinTournamentPopupViewController(JoinPopupValues values);
  ~JoinTournamentPopupViewController() override;
  std::string className() const override { return "JoinTournamentPopupViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void joinPressed();
  void closePressed();
  void updateTimeLeft();
  const JoinPopupValues& values() const { return values_; }
  bool isCountingDown() const { return timer_ != nullptr; }

  std::shared_ptr<platform::ui::Label> lblTimeLeft, lblWorldName, lblPrizeName, lblPrizeHint, lblRequirementName,
      lblStaminaCost, lblSpecialEndDate;
  std::array<std::shared_ptr<platform::ui::ImageView>, 5> stars;
  std::shared_ptr<platform::ui::View> viewRequirement, viewJoinButton, viewUnknownPrize, viewSpecialPrize;
  std::shared_ptr<platform::ui::ImageView> imgSpecialPrize, imgBanner;

 private:
  void stopTimer();

  JoinPopupValues values_;
  std::shared_ptr<platform::Timer> timer_;
};

}  // namespace velkor
