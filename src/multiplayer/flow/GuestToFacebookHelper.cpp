/*
 * Moves a guest to a Facebook player through a chain of callbacks: each step sends one request
 * with this object as listener and returns, and the handler of the answer picks the next step. A
 * login leads to the player's details, those to the question whether that player has games, and
 * that to the migration or straight to the finish. `migrating_` marks a move in progress; both
 * endings clear it, so a late answer no longer drives the flow. Single queries share two of these
 * handlers, which then just store the answer.
 */
#include "multiplayer/flow/GuestToFacebookHelper.hpp"

#include "common/ApplicationInstance.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"

namespace velkor {

GuestToFacebookHelper& GuestToFacebookHelper::sharedGuestToFacebookHelper() {
  return ApplicationInstance<GuestToFacebookHelper>::get();
}

GameSyncronizer& GuestToFacebookHelper::syncronizer() const {
  return env_.syncronizer ? *env_.syncronizer : GameSyncronizer::sharedGameSyncronizer();
}
OrbFacebookManager& GuestToFacebookHelper::facebook() const {
  return env_.facebook ? *env_.facebook : OrbFacebookManager::getInstance();
}
GuestManager& GuestToFacebookHelper::guests() const {
  return env_.guests ? *env_.guests : GuestManager::sharedGuestManager();
}
MultiplayerFlowManager& GuestToFacebookHelper::flow() const {
  return env_.flow ? *env_.flow : MultiplayerFlowManager::sharedFlowManager();
}

void GuestToFacebookHelper::askIfGuestHasGames(const std::string& guestId) {
  syncronizer().requestIfUserHasGames(guestId, this);
}

void GuestToFacebookHelper::migrate(const std::shared_ptr<User>& guest, const std::shared_ptr<User>& facebookUser) {
  syncronizer().requestMigrateGuest(guest, facebookUser, this);
}

void GuestToFacebookHelper::migrateGuestAccountToFacebookWithErrorHandler(OrbFacebookManager::ErrorHandler errorHandler) {
  // Captured now because the migration request, several callbacks later, names this guest as its
  // source; a missing id becomes an empty string.
  guestUser_ = std::make_shared<User>(guests().getGuestId().value_or(""), guests().getGuestName());
  // Drops the player of an earlier move, so a games answer arriving before the new login's details
  // cannot start a migration to that player.
  userToMigrate_.reset();
  // Set before the login starts, since the handlers ignore login answers while it is false.
  migrating_ = true;
  flow().showLoading("Checking with facebook");
  flow().logout();
  facebook().registerAuthenticationEventListener(*this);
  facebook().performLoginForced(true, std::move(errorHandler));
}

void GuestToFacebookHelper::handleFinishedLoginProcedureWithSuccess(bool success) {
  if (!migrating_) return;
  if (!success) {
    problemHappenedLoginAsGuest();
    return;
  }
  facebook().requestCurrentUserInformationWithPicture(false, *this);
}

void GuestToFacebookHelper::handleReceivedCurrentUserInformation(const OrbFacebookUser& user) {
  if (!migrating_) return;
  if (user.facebookId.empty()) {
    problemHappenedLoginAsGuest();
    return;
  }
  // The overlay of the start stays up with the new text.
  flow().showLoading("Retrieving games");
  flow().dismissLoading();
  userToMigrate_ = user;
  syncronizer().requestIfUserHasGames(user.facebookId, this);
}

void GuestToFacebookHelper::handleUserHasGames(bool hasGames) {
  hasGames_.store(hasGames ? 1 : 0);
  if (!migrating_ || !userToMigrate_) return;
  // A player who already has games gets no migration request: the move ends as a plain Facebook
  // login.
  if (hasGames) {
    proceedToFacebookLogin();
    return;
  }
  syncronizer().requestMigrateGuest(guestUser_, std::make_shared<User>(userToMigrate_->facebookId, userToMigrate_->name),
                                    this);
}

void GuestToFacebookHelper::handleFinishedMigratingSucess(bool success) {
  migrated_.store(success ? 1 : 0);
  if (!migrating_) return;
  if (success) {
    proceedToFacebookLogin();
    return;
  }
  problemHappenedLoginAsGuest();
  flow().showPopUpWithTitle("Problem",
                            "There was a problem logging on facebook. Still playing as a Guest. Please try again later",
                            true);
}

void GuestToFacebookHelper::proceedToFacebookLogin() {
  migrating_ = false;
  flow().dismissLoading();
  // The argument 0 opens the mode for Facebook, 1 for a guest; a result of 0 counts as opened,
  // anything else brings the popup.
  if (flow().tryToStartMultiplayer(0) == 0) {
    flow().callMainController();
  } else {
    flow().showPopUpWithTitle(kProblemTitle, kProblemMessage, false);
  }
}

// Shared way back for a failed login, details without an id and a refused migration; the guest
// logs in before the mode is reopened.
void GuestToFacebookHelper::problemHappenedLoginAsGuest() {
  migrating_ = false;
  flow().dismissLoading();
  guests().logIn();
  if (flow().tryToStartMultiplayer(1) == 0) {
    flow().callMainController();
  } else {
    flow().showPopUpWithTitle(kProblemTitle, kProblemMessage, false);
  }
}

}  // namespace velkor
