/*
 * Schedules one local notification in the name of an opponent drawn at random from the games in
 * state 0 or 2. The default constructor wires the switch, the delay and the draw to the remote
 * settings and a random generator; the other constructor takes them from the caller.
 */
#include "shell/MockPokeLocalNotification.hpp"

#include <random>

#include "config/RemoteConfig.hpp"
#include "multiplayer/data/MultiplayerGame.hpp"
#include "common/LocalNotification.hpp"

namespace velkor {

MockPokeLocalNotification::MockPokeLocalNotification() {
  c_.enabled = [] { return RemoteConfig::sharedInstance().fakePokeEnabled(); };
  c_.delay = [] { return RemoteConfig::sharedInstance().timeToSendMockedPokeAfterLeftApp(); };
  c_.random = [] {
    // Seeded once and shared by all instances.
    static std::mt19937 generator{std::random_device{}()};
    return static_cast<unsigned>(generator());
  };
}

void MockPokeLocalNotification::tryToConfigurePokeForGameList(
    const std::vector<std::shared_ptr<MultiplayerGame>>& games) const {
  // A missing switch counts as off.
  if (!c_.enabled || !c_.enabled()) return;
  std::vector<const MultiplayerGame*> candidates;
  for (const auto& game : games) {
    if (game && (game->getCurrentState() == 0 || game->getCurrentState() == 2)) candidates.push_back(game.get());
  }
  if (candidates.empty()) return;
  // Without a random hook the first candidate is taken. A draw of 7 among 3 candidates picks index
  // 1.
  const unsigned draw = c_.random ? c_.random() : 0;
  const MultiplayerGame& game = *candidates[draw % candidates.size()];
  const std::string name = game.getOtherUser() ? game.getOtherUser()->getName() : std::string();
  // The opponent's name is put in as plain text, never read as a format.
  LocalNotification::sendNotification(name + " just poked you. Take your turn now !", "Play",
                                      static_cast<double>(c_.delay ? c_.delay() : 0.0f));
}

}  // namespace velkor
