// The result panel of a watched replay of a friend's race: whose race it was, both times, and the
// four ways on (multiplayer, play again, continue, post on the friend's wall).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/View.hpp"

namespace velkor {

namespace platform::ui {
class Button;
class Label;
}  // namespace platform::ui

class SPRankingReplayResultsView : public platform::ui::View {
 public:
  using Action = std::function<void()>;

  std::string className() const override { return "SPRankingReplayResultsView"; }

  /// `friendName` is none for the player's own replay. Replaces whatever an earlier replay left.
  void setupReplayResults(const std::optional<std::string>& friendName, float time, float myTime,
                          Action goToMultiplayer, Action playAgain, Action continueAction, Action comment);

  std::shared_ptr<platform::ui::Label> titleLabel;
  std::shared_ptr<platform::ui::Label> friendTimeLabel;
  std::shared_ptr<platform::ui::Label> myTimeLabel;
  std::shared_ptr<platform::ui::Button> multiplayerButton;
  std::shared_ptr<platform::ui::Button> playAgainButton;
  std::shared_ptr<platform::ui::Button> continueButton;
  std::shared_ptr<platform::ui::Button> commentButton;
};

}  // namespace velkor
