// A made-up "poke" from a multiplayer opponent, left as a reminder when the application goes to
// the background: one game whose turn waits (states 0 and 2) is drawn, and its opponent "pokes"
// after the remote delay. Off when the remote switch is.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace velkor {

class MultiplayerGame;

class MockPokeLocalNotification {
 public:
  struct Collaborators {
    /// `RemoteConfig.fakePokeEnabled`; none: the application's remote settings.
    std::function<bool()> enabled;
    /// `RemoteConfig.timeToSendMockedPokeAfterLeftApp`, in seconds.
    std::function<float()> delay;
    /// A random 32-bit number.
    std::function<unsigned()> random;
  };
  MockPokeLocalNotification();
  explicit MockPokeLocalNotification(Collaborators c) : c_(std::move(c)) {}

  void tryToConfigurePokeForGameList(const std::vector<std::shared_ptr<MultiplayerGame>>& games) const;

 private:
  Collaborators c_;
};

}  // namespace velkor
