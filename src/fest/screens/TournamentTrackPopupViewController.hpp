// The popup of one tournament track: its name, thumbnail and ranking, the attempts left and the
// time left, and three buttons: race (RACE, REPLAY once the tournament ended, or the extra-retry
// offer when no attempt is left), practice and close. It starts no race itself: each button runs a
// block of the mediator, which calls it back. Buying an extra attempt is its own work.
#pragma once

#include <memory>
#include <string>

#include "fest/hub/FestScreens.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class TournamentTrackPopupViewController final : public BaseViewController, public TrackPopupScreen {
 public:
  static constexpr double kFadeSeconds = 0.5;

  TournamentTrackPopupViewController() : TournamentTrackPopupViewController(TrackPopupValues{}) {}
  explicit TournamentTrackPopupViewController(TrackPopupValues values);
  ~TournamentTrackPopupViewController() override;
  std::string className() const override { return "TournamentTrackPopupViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  platform::ui::ViewController::Ptr viewController() override { return shared_from_this(); }
  void showOnTopOfController(platform::ui::ViewController& presenter, Block pressedRace, Block pressedPractice,
                             Block pressedClose, Block completion) override;
  void updateRaceButton() override;
  void enableButtons() override;
  void showMissingBikePopup() override;
  void showTournamentExpiredPopup() override;
  void updateExpiresIn(const std::string& text, platform::ui::Color color) override;
  void close() override;

  void pressedRace();
  void onPracticePressed();
  void pressedClose();
  void purchaseRetry();

  /// "Thumb_<name>.PNG" with every blank of the track name replaced by "_".
  static std::string thumbnailName(const std::string& trackName);
  const TrackPopupValues& values() const { return values_; }

  std::shared_ptr<platform::ui::Label> labelTitle, labelRaceButton, labelExtraChancePrice, labelRetriesAvailable,
      labelExpiresAt;
  std::shared_ptr<platform::ui::ImageView> imageThumb, imageRetryBackground;
  std::shared_ptr<platform::ui::View> viewRanking, viewWithRaceText, viewWithExtraChanceText;
  std::shared_ptr<platform::ui::Button> buttonRace, buttonPractice, closeButton;
  std::shared_ptr<platform::ui::ActivityIndicatorView> activityRace;
  platform::ui::ViewController::Ptr controllerRanking;

 private:
  void setButtonsEnabled(bool race, bool practice, bool close);
  void showActivity(bool shown);
  void refuse(const std::string& title, const std::string& message);
  void buyAttempt(std::function<void(bool)> done);

  TrackPopupValues values_;
  Block pressedRace_, pressedPractice_, pressedClose_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
