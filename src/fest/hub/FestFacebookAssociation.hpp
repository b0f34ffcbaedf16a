// The link between tournament players and Facebook accounts: the Facebook user logged in now, the
// server look-up of the player a Facebook id owns, the server link of the current player to it,
// and the device's own encrypted map of the links it has seen (player id to Facebook user), so a
// screen can tell at once whether a player is linked and to whom. The map reads only its own
// classes; anything else reads as empty and is rewritten whole at the next link.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/OrbFileSaver.hpp"
#include "multiplayer/data/User.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"

namespace velkor {

class FestClient;
class FestConfigurations;
class GuestToFacebookHelper;
class OrbFacebookManager;

class FestFacebookAssociation : public OrbFacebookManagerEventListener {
 public:
  static constexpr const char* kStoreKey = "festPlayerFB";

  struct Collaborators {
    OrbFacebookManager* facebook = nullptr;
    /// The forced Facebook login that also moves a multiplayer guest to Facebook; none: a plain
    /// forced login.
    GuestToFacebookHelper* migrationHelper = nullptr;
    FestConfigurations* config = nullptr;
    /// Where the map lives; none: the standard encrypted store.
    const OrbFileSaver::Backing* store = nullptr;
  };

  explicit FestFacebookAssociation(Collaborators c);
  ~FestFacebookAssociation() override;
  FestFacebookAssociation(const FestFacebookAssociation&) = delete;
  FestFacebookAssociation& operator=(const FestFacebookAssociation&) = delete;

  bool connected() const { return user_ != nullptr; }
  void connectWithSuccess(std::function<void()> success, std::function<void()> failure);
  /// The player the current Facebook id owns: `associated` with its id, `notAssociated`, or `failure`.
  void retrieveAssociation(std::function<void(const std::string& playerId)> associated,
                           std::function<void()> notAssociated, std::function<void()> failure);
  /// A 404 or a reply without "id" answers none; any other failure is a failure.
  void retrievePlayerID(const std::string& facebookId, std::function<void(std::optional<std::string>)> success,
                        std::function<void()> failure);
  void associate(const std::string& playerId, FestClient* client, std::function<void()> success,
                 std::function<void()> failure);
  /// Records that `playerId` belongs to the current Facebook user; nothing before Facebook answered.
  void confirmAssociation(const std::string& playerId);
  bool associated(const std::string& playerId) const { return associations_.contains(playerId); }
  bool associatedAndCurrent(const std::string& playerId) const;
  std::optional<std::string> facebookNameForPlayer(const std::string& playerId) const;
  std::optional<std::string> facebookIDForPlayer(const std::string& playerId) const;
  std::optional<std::string> currentFacebookName() const;
  std::optional<std::string> currentFacebookID() const;
  const std::map<std::string, User>& associations() const { return associations_; }

  void handleFinishedLoginProcedureWithSuccess(bool success) override;
  void handleReceivedCurrentUserInformation(const OrbFacebookUser& user) override;

  /// The stored map as written (tests read it back through a fresh association).
  static std::map<std::string, User> readLinks(OrbFileSaver::Backing store);

 private:
  OrbFileSaver::Backing store() const;
  OrbFacebookManager& facebook() const;

  Collaborators c_;
  std::shared_ptr<User> user_;
  std::function<void()> connectionSuccess_, connectionFailure_;
  std::map<std::string, User> associations_;
  bool listening_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
