/*
 * Reads the player and the score once from the service it is given, formats them as one line and
 * returns the presented sheet, which is not refreshed afterwards.
 */
#include "multiplayer/screens/GlobalWinsLeaderboard.hpp"

#include <string>

#include "platform/gamecenter/GameCenter.hpp"
#include "platform/ui/AlertController.hpp"

namespace velkor {

std::shared_ptr<platform::ui::AlertController> GlobalWinsLeaderboard::showOnViewController(
    platform::ui::ViewController& over, const platform::GameCenter& service) {
  const platform::GameCenter::LocalPlayer player = service.localPlayer();
  const std::string name = player.authenticated && !player.alias.empty() ? player.alias : std::string("You");
  // No score is distinct from a score of zero: a best of 0 reads "You: 0 wins", an absent one
  // "You: no wins reported yet".
  const auto score = service.score(kLeaderboard);
  const std::string line = score ? name + ": " + std::to_string(score->best) + " wins" : name + ": no wins reported yet";
  auto sheet = platform::ui::AlertController::make("Multiplayer Wins", line);
  sheet->addAction({"Done", platform::ui::AlertAction::Style::Cancel, nullptr});
  over.presentViewController(sheet, true);
  return sheet;
}

}  // namespace velkor
