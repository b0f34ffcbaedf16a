// The move of a guest's games to the player's Facebook account, as far as the synchroniser's
// answers reach it: whether the guest has games, and whether the move went through. The screens
// that ask and tell the player are not built yet.
#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "multiplayer/data/MultiplayerFlowDelegates.hpp"
#include "multiplayer/data/User.hpp"

namespace velkor {

class GameSyncronizer;

class GuestToFacebookHelper final : public GameSyncronizerDelegate {
 public:
  static GuestToFacebookHelper& sharedGuestToFacebookHelper();
  explicit GuestToFacebookHelper(GameSyncronizer* syncronizer = nullptr) : syncronizer_(syncronizer) {}

  /// Asks whether the guest has games; the answer comes to `handleUserHasGames`.
  void askIfGuestHasGames(const std::string& guestId);
  /// Moves the guest's games to the Facebook player; the answer comes to `handleFinishedMigratingSucess`.
  void migrate(const std::shared_ptr<User>& guest, const std::shared_ptr<User>& facebookUser);

  void handleUserHasGames(bool hasGames) override { hasGames_.store(hasGames ? 1 : 0); }
  void handleFinishedMigratingSucess(bool success) override { migrated_.store(success ? 1 : 0); }
  /// The last answers (none before one came).
  std::optional<bool> guestHasGames() const { return answer(hasGames_.load()); }
  std::optional<bool> migrationSucceeded() const { return answer(migrated_.load()); }

 private:
  static std::optional<bool> answer(int v) { return v < 0 ? std::nullopt : std::optional<bool>(v == 1); }
  GameSyncronizer& syncronizer() const;

  GameSyncronizer* syncronizer_;
  std::atomic<int> hasGames_{-1};
  std::atomic<int> migrated_{-1};
};

}  // namespace velkor
