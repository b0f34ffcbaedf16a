/*
 * Keeps the current Facebook user in memory and the known player links in a stored map. Connecting
 * goes through login, then a request for the user's details, and reports success when those
 * details arrive. Look-ups and linking on the server need that user first, and a link enters the
 * map after the server has accepted it. Results come back through callbacks, which may run after
 * the call that started them has returned.
 */
#include "fest/hub/FestFacebookAssociation.hpp"

#include "fest/FestClient.hpp"
#include "fest/FestConfigurations.hpp"
#include "multiplayer/flow/GuestToFacebookHelper.hpp"
#include "platform/foundation/KeyedArchiver.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

namespace {

// One linked Facebook user in the stored map, under the archive class name "User".
class ArchivedUser : public platform::Archivable {
 public:
  std::string userId, name;
  std::string archiveClassName() const override { return "User"; }
  void encode(platform::KeyedArchiver& a) const override {
    a.encode("userId", platform::PlistValue(userId));
    a.encode("name", platform::PlistValue(name));
  }
  bool decode(platform::KeyedUnarchiver& u) override {
    userId = u.decodeString("userId");
    name = u.decodeString("name");
    // A user without an id is refused, because the links are compared by id.
    return !userId.empty();
  }
};

// The map itself: player ids and their users, side by side.
class ArchivedLinks : public platform::Archivable {
 public:
  std::map<std::string, User> links;
  std::string archiveClassName() const override { return "FestPlayerLinks"; }
  // Both lists are filled in the same pass, so entry i of "playerIds" belongs to entry i of
  // "users"; decode relies on that order.
  void encode(platform::KeyedArchiver& a) const override {
    platform::PlistValue::Array ids;
    std::vector<std::shared_ptr<ArchivedUser>> users;
    for (const auto& [playerId, user] : links) {
      ids.push_back(platform::PlistValue(playerId));
      auto u = std::make_shared<ArchivedUser>();
      u->userId = user.getUserId();
      u->name = user.getName();
      users.push_back(u);
    }
    a.encode("playerIds", platform::PlistValue(ids));
    a.encodeObjects("users", users);
  }
  bool decode(platform::KeyedUnarchiver& u) override {
    const platform::PlistValue ids = u.decode("playerIds");
    if (!ids.is(platform::PlistValue::Type::Array)) return false;
    const auto users = u.decodeObjects<ArchivedUser>("users");
    // With unequal lengths the pairing by index can no longer be relied on, so the whole map is
    // refused rather than linking players to the wrong users.
    if (users.size() != ids.arrayValue().size()) return false;
    for (std::size_t i = 0; i < users.size(); ++i) {
      User user(users[i]->userId, std::nullopt);
      // The name is put in separately as a stored name; the constructor only gets the id.
      user.setStoredName(users[i]->name);
      links[ids.arrayValue()[i].stringValue()] = user;
    }
    return true;
  }
};

}  // namespace

FestFacebookAssociation::FestFacebookAssociation(Collaborators c) : c_(std::move(c)) {
  associations_ = readLinks(store());
  // A user already logged in is fetched without a new login. No connection callback is set yet, so
  // the answer just fills user_.
  if (facebook().checkIfUserIsCurrentlyLoggedIn()) facebook().requestCurrentUserInformationWithPicture(false, *this);
}

FestFacebookAssociation::~FestFacebookAssociation() {
  *alive_ = false;
  // Undoes the registration made by connectWithSuccess, if there was one.
  if (listening_) facebook().deregisterAuthenticationEventListener(*this);
}

OrbFileSaver::Backing FestFacebookAssociation::store() const {
  return c_.store ? *c_.store : OrbFileSaver::Backing::standard();
}

OrbFacebookManager& FestFacebookAssociation::facebook() const {
  return c_.facebook ? *c_.facebook : OrbFacebookManager::getInstance();
}

std::map<std::string, User> FestFacebookAssociation::readLinks(OrbFileSaver::Backing store) {
  // The list names the two archive classes the reader accepts. When nothing can be recovered the
  // result is an empty map, so callers need no separate error path.
  auto links = OrbFileSaver::recoverObjectWithKey<ArchivedLinks>(
      kStoreKey, true,
      {platform::KeyedUnarchiver::allow<ArchivedLinks>("FestPlayerLinks"),
       platform::KeyedUnarchiver::allow<ArchivedUser>("User")},
      store);
  return links ? links->links : std::map<std::string, User>{};
}

void FestFacebookAssociation::connectWithSuccess(std::function<void()> success, std::function<void()> failure) {
  // Callbacks are stored before the login starts, in case the answer comes during the call. A new
  // attempt replaces those of the previous one.
  connectionSuccess_ = std::move(success);
  connectionFailure_ = std::move(failure);
  // The flag keeps repeated attempts from registering this listener twice.
  if (!listening_) {
    facebook().registerAuthenticationEventListener(*this);
    listening_ = true;
  }
  if (c_.migrationHelper) {
    c_.migrationHelper->migrateGuestAccountToFacebookWithErrorHandler({});
  } else {
    facebook().performLoginForced(true);
  }
}

void FestFacebookAssociation::handleFinishedLoginProcedureWithSuccess(bool success) {
  if (success) {
    // Being logged in is not yet being connected: success is reported once the user's details
    // arrive.
    facebook().requestCurrentUserInformationWithPicture(false, *this);
  } else if (connectionFailure_) {
    // Runs a copy, so the callback may itself call connectWithSuccess and replace the stored one
    // while it is running.
    auto failure = connectionFailure_;
    failure();
  }
}

void FestFacebookAssociation::handleReceivedCurrentUserInformation(const OrbFacebookUser& user) {
  auto u = std::make_shared<User>(user.facebookId, user.name);
  // Set before the success callback, which can then already use currentFacebookID() or
  // associate().
  user_ = u;
  if (connectionSuccess_) {
    auto success = connectionSuccess_;
    success();
  }
}

// `success` must be callable, as it is invoked unchecked; `failure` may be empty.
void FestFacebookAssociation::retrievePlayerID(const std::string& facebookId,
                                               std::function<void(std::optional<std::string>)> success,
                                               std::function<void()> failure) {
  if (!c_.config) {
    if (failure) failure();
    return;
  }
  c_.config->retrievePlayerWithFacebook(
      facebookId,
      [success](const platform::Json& reply) {
        const platform::Json id = reply["id"];
        if (reply.isObject() && id.isString()) {
          success(id.stringValue());
        } else if (reply.isObject() && id.isNumber()) {
          // Ids may arrive as text or as a number; 42 and "42" both give "42".
          success(std::to_string(id.intValue()));
        } else {
          success(std::nullopt);
        }
      },
      [success, failure](long code) {
        // 404: no player has this id; below 0: a reply that holds no player, which links nobody.
        if (code == 404 || code < 0) {
          success(std::nullopt);
        } else if (failure) {
          failure();
        }
      });
}

void FestFacebookAssociation::retrieveAssociation(std::function<void(const std::string&)> associated,
                                                  std::function<void()> notAssociated, std::function<void()> failure) {
  const auto id = currentFacebookID();
  // No known Facebook user counts as a failure, not as "not associated", because the server was
  // never asked.
  if (!id) {
    if (failure) failure();
    return;
  }
  retrievePlayerID(
      *id,
      [associated, notAssociated](std::optional<std::string> playerId) {
        if (playerId) {
          if (associated) associated(*playerId);
        } else if (notAssociated) {
          notAssociated();
        }
      },
      failure);
}

void FestFacebookAssociation::associate(const std::string& playerId, FestClient* client, std::function<void()> success,
                                        std::function<void()> failure) {
  const auto id = currentFacebookID();
  if (!client || !id) {
    if (failure) failure();
    return;
  }
  // The reply can outlive this object. The flag is checked before `this` is used: if the object is
  // gone the map is left alone, but the caller's callbacks still run.
  std::weak_ptr<bool> alive = alive_;
  client->associateWithFacebook(*id, [this, alive, playerId, success, failure](bool ok) {
    auto on = alive.lock();
    if (ok && on && *on) confirmAssociation(playerId);
    if (ok) {
      if (success) success();
    } else if (failure) {
      failure();
    }
  });
}

void FestFacebookAssociation::confirmAssociation(const std::string& playerId) {
  if (!user_) return;
  // A player has one entry, so linking again replaces the former user; the complete map is then
  // saved.
  associations_[playerId] = *user_;
  auto links = std::make_shared<ArchivedLinks>();
  links->links = associations_;
  OrbFileSaver::saveObject(links, kStoreKey, true, store());
}

bool FestFacebookAssociation::associatedAndCurrent(const std::string& playerId) const {
  const auto it = associations_.find(playerId);
  // False also when the player is linked to someone else: with player 7 linked to user A and user
  // B logged in, associated() is true but this is not.
  return it != associations_.end() && user_ && it->second.getUserId() == user_->getUserId();
}

std::optional<std::string> FestFacebookAssociation::facebookNameForPlayer(const std::string& playerId) const {
  const auto it = associations_.find(playerId);
  if (it == associations_.end()) return std::nullopt;
  return it->second.getName();
}

std::optional<std::string> FestFacebookAssociation::facebookIDForPlayer(const std::string& playerId) const {
  const auto it = associations_.find(playerId);
  if (it == associations_.end()) return std::nullopt;
  return it->second.getUserId();
}

std::optional<std::string> FestFacebookAssociation::currentFacebookName() const {
  if (!user_) return std::nullopt;
  return user_->getName();
}

std::optional<std::string> FestFacebookAssociation::currentFacebookID() const {
  if (!user_) return std::nullopt;
  return user_->getUserId();
}

}  // namespace velkor
