// The result panel of a watched replay of a friend's race: the friend's best time and the
// player's, and the ways on (multiplayer, play again, continue, a post on the friend's wall when
// the friend is a Facebook friend, and a report of the replay as a suspected cheat).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/View.hpp"

namespace velkor {

class SPRankingReport;

namespace platform::ui {
class Button;
class Label;
class ViewController;
}  // namespace platform::ui

class SPRankingReplayResultsView : public platform::ui::View {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kReport = "REPORT";
  static constexpr const char* kReported = "REPORTED";

  std::string className() const override { return "SPRankingReplayResultsView"; }

  /// `friendName` is none for the player's own replay; `report` none leaves the report button off.
  /// `restartAnimation` is what each report alert's answer runs (the race screen's animation).
  /// Replaces whatever an earlier replay left.
  void setupReplayResults(const std::optional<std::string>& friendName, float time, float myTime, Action goToMultiplayer,
                          Action playAgain, Action continueAction, Action comment, bool fbUser,
                          std::shared_ptr<SPRankingReport> report, platform::ui::ViewController* viewController,
                          Action restartAnimation = {});
  void updateReportButton();
  void setupSharePosition();
  void reportReplay();

  std::shared_ptr<platform::ui::Label> titleLabel;
  std::shared_ptr<platform::ui::Label> labelFriendTime;
  std::shared_ptr<platform::ui::Label> labelMyTime;
  std::shared_ptr<platform::ui::View> viewButtons;
  std::shared_ptr<platform::ui::View> viewSquareButtons;
  std::shared_ptr<platform::ui::Button> multiplayerButton;
  std::shared_ptr<platform::ui::Button> playAgainButton;
  std::shared_ptr<platform::ui::Button> continueButton;
  std::shared_ptr<platform::ui::Button> buttonWatchComment;
  std::shared_ptr<platform::ui::Button> buttonReport;

 private:
  bool fbUser_ = false;
  std::shared_ptr<SPRankingReport> report_;
  platform::ui::ViewController* viewController_ = nullptr;
  Action restartAnimation_;
};

}  // namespace velkor
