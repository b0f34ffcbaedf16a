/*
 * Starts each named player under the default name, so that a missing name leaves it standing and a
 * given one is adjusted.
 */
#include "multiplayer/data/User.hpp"

#include "multiplayer/data/MultiplayerUtils.hpp"

namespace velkor {

User::User(std::string userId, std::optional<std::string> name) : userId_(std::move(userId)), name_(kDefaultName) {
  setName(name);
}

void User::setName(const std::optional<std::string>& name) {
  if (name) name_ = MultiplayerUtils::adjustName(*name);
}

}  // namespace velkor
