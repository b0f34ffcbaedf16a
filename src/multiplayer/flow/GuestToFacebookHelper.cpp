#include "multiplayer/flow/GuestToFacebookHelper.hpp"

#include "common/ApplicationInstance.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"

namespace velkor {

GuestToFacebookHelper& GuestToFacebookHelper::sharedGuestToFacebookHelper() {
  return ApplicationInstance<GuestToFacebookHelper>::get();
}

GameSyncronizer& GuestToFacebookHelper::syncronizer() const {
  return syncronizer_ ? *syncronizer_ : GameSyncronizer::sharedGameSyncronizer();
}

void GuestToFacebookHelper::askIfGuestHasGames(const std::string& guestId) {
  syncronizer().requestIfUserHasGames(guestId, this);
}

void GuestToFacebookHelper::migrate(const std::shared_ptr<User>& guest, const std::shared_ptr<User>& facebookUser) {
  syncronizer().requestMigrateGuest(guest, facebookUser, this);
}

}  // namespace velkor
