// The move of a guest to Facebook when the guest asks for a Facebook game: log out of the mode,
// log in to Facebook and, when the Facebook player has no games yet, have the server move the
// guest's games to it; then reopen the mode as the Facebook player. Any failure on the way logs
// the same guest in again (the device identifier gives the same id) and reopens the mode as guest.
#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "multiplayer/data/MultiplayerFlowDelegates.hpp"
#include "multiplayer/data/User.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"

namespace velkor {

class GameSyncronizer;
class GuestManager;
class MultiplayerFlowManager;

class GuestToFacebookHelper final : public GameSyncronizerDelegate, public OrbFacebookManagerEventListener {
 public:
  static constexpr const char* kProblemTitle = "Problem migrating to facebook";
  static constexpr const char* kProblemMessage = "There was a problem logging on facebook. Please try again later";

  /// What the helper works with; each one left unset is the application's.
  struct Environment {
    GameSyncronizer* syncronizer = nullptr;
    OrbFacebookManager* facebook = nullptr;
    GuestManager* guests = nullptr;
    MultiplayerFlowManager* flow = nullptr;
  };

  static GuestToFacebookHelper& sharedGuestToFacebookHelper();
  GuestToFacebookHelper() = default;
  explicit GuestToFacebookHelper(GameSyncronizer* syncronizer) { env_.syncronizer = syncronizer; }
  explicit GuestToFacebookHelper(Environment environment) : env_(environment) {}

  /// The whole move; `errorHandler` hears a failed Facebook login.
  void migrateGuestAccountToFacebookWithErrorHandler(OrbFacebookManager::ErrorHandler errorHandler);

  /// Asks whether the guest has games; the answer comes to `handleUserHasGames`.
  void askIfGuestHasGames(const std::string& guestId);
  /// Moves the guest's games to the Facebook player; the answer comes to `handleFinishedMigratingSucess`.
  void migrate(const std::shared_ptr<User>& guest, const std::shared_ptr<User>& facebookUser);

  void handleFinishedLoginProcedureWithSuccess(bool success) override;
  void handleReceivedCurrentUserInformation(const OrbFacebookUser& user) override;
  void handleUserHasGames(bool hasGames) override;
  void handleFinishedMigratingSucess(bool success) override;
  /// The last answers (none before one came).
  std::optional<bool> guestHasGames() const { return answer(hasGames_.load()); }
  std::optional<bool> migrationSucceeded() const { return answer(migrated_.load()); }
  const std::shared_ptr<User>& guestUser() const { return guestUser_; }

 private:
  static std::optional<bool> answer(int v) { return v < 0 ? std::nullopt : std::optional<bool>(v == 1); }
  GameSyncronizer& syncronizer() const;
  OrbFacebookManager& facebook() const;
  GuestManager& guests() const;
  MultiplayerFlowManager& flow() const;
  void proceedToFacebookLogin();
  void problemHappenedLoginAsGuest();

  Environment env_;
  std::shared_ptr<User> guestUser_;
  std::optional<OrbFacebookUser> userToMigrate_;
  // Set while a move waits for its login or its answers; the other answers are only recorded.
  bool migrating_ = false;
  std::atomic<int> hasGames_{-1};
  std::atomic<int> migrated_{-1};
};

}  // namespace velkor
