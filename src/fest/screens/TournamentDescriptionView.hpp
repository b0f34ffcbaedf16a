// One card of the tournament list: the tournament's state as a title, the player's place, the gas
// fee, the prize, the time left and the entry requirement; a one-second countdown while shown,
// and a tap turned into exactly one call to the canvas.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "fest/hub/FestRequirementPicture.hpp"
#include "fest/hub/FestScreens.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"

namespace velkor {

class TournamentRequirement;

/// The place badge: one of four pictures by place, mirrored, with the place as an ordinal.
class PositionBalloonView final : public platform::ui::View {
 public:
  PositionBalloonView();
  std::string className() const override { return "PositionBalloonView"; }
  void setupWithPosition(std::int32_t position);
  /// The badge picture for a place: "place_1.png" … "place_4.png", places past 4 take the fourth.
  static std::string balloonImageName(std::int32_t position);
  void layoutSubviews() override;

  std::shared_ptr<platform::ui::ImageView> imgBalloon;
  std::shared_ptr<platform::ui::Label> lblText;
};


class TournamentDescriptionView final : public TournamentCard {
 public:
  TournamentDescriptionView();
  ~TournamentDescriptionView() override;
  std::string className() const override { return kInterfaceName; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  void setup(Setup values) override;
  void updatePosition(std::int32_t position) override;
  void beginDisplaying() override;
  void endDisplaying() override;
  const std::shared_ptr<TournamentDescription>& tournament() const override { return values_.description; }
  void buttonPressed();
  /// Seconds from the network-corrected now to the end (0 without an end).
  double secondsLeft() const;
  bool isExpired() const { return secondsLeft() <= 0; }
  bool isCountingDown() const { return timer_ != nullptr; }
  /// Fits the card, drawn at its file's size, whole into the cell the list gives it.
  void layoutSubviews() override;

  std::shared_ptr<platform::ui::Label> lblTitle, lblTimeToFinish, lblStaminaCost, lblDisabled;
  std::shared_ptr<PositionBalloonView> positionView;
  std::array<std::shared_ptr<platform::ui::ImageView>, 5> stars;
  std::shared_ptr<platform::ui::View> viewStars, viewSpecial, viewRequirements, viewRequirement, viewButton,
      viewStaminaCost, viewContent;
  std::shared_ptr<platform::ui::ImageView> imgBackground;
  std::shared_ptr<platform::ui::Button> btnMain, btnResults;

 private:
  void layout();
  void tick();
  void stopTimer();
  bool joinedAndEligible() const;

  Setup values_;
  std::shared_ptr<platform::Timer> timer_;
  std::optional<platform::ui::Size> designSize_;
};

}  // namespace velkor
