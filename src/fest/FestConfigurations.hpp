// The tournament mode's configuration as the application shell reaches it: the server client, the
// player id and what is made for it, the device token, and the reminders the mode leaves when the
// application goes to the background (the joined tournaments' ends and the full gas).
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/OrbFileSaver.hpp"
#include "fest/FestTokenizedExecutor.hpp"
#include "fest/RubyStore.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class FestClient;
class OAuth1Client;
class VelkorAnalytics;

namespace platform {
class DispatchQueue;
class HttpSession;
class Keychain;
class ServiceSettings;
class UserDefaults;
}  // namespace platform

/// A remote text with one placeholder filled as plain text (the built-in text when unset).
using FestText = std::function<std::string(const std::string& property, const std::string& placeholder,
                                           const std::string& value)>;

/// Reminders of the tournaments the player joined: one shortly before a tournament ends and one
/// after it ended; tournaments ending within five minutes of each other share them. The list is
/// kept in the user defaults, so a run that never downloaded the tournaments still reminds.
class FestTournamentNotifications {
 public:
  static constexpr const char* kDefaultsKey = "tournamentNotifications";
  static constexpr double kGroupSpan = 300;
  static constexpr double kAboutToEndBefore = 600;
  static constexpr double kAboutToEndMinimumLead = 1200;
  static constexpr double kEndedDelay = 20;
  static constexpr int kEndedSpread = 120;

  struct Collaborators {
    platform::UserDefaults* defaults = nullptr;  // none: the user's standard defaults
    /// The device's now, seconds since the reference date.
    std::function<double()> now;
    FestText text;
    /// A random 32-bit number.
    std::function<unsigned()> random;
  };

  explicit FestTournamentNotifications(Collaborators c);

  void load();
  void save();
  /// One entry per joined tournament: its name and end date.
  void updateActiveTournaments(const std::vector<std::pair<std::string, double>>& tournaments);
  void scheduleNotifications() const;

  struct Group {
    double date = 0;
    std::vector<std::string> names;
  };
  /// The stored entries grouped by end date, in stored order; unreadable entries are left out.
  std::vector<Group> groups() const;

 private:
  platform::UserDefaults& defaults() const;
  std::string text(const char* property, const std::string& value) const;

  Collaborators c_;
  std::vector<std::pair<std::string, std::string>> activeTournaments_;
};

/// The reminder that the player's gas is full again, at the date the tournaments player gave.
class FestStaminaNotification {
 public:
  static constexpr const char* kDefaultsKey = "festStaminaFillNotificationDate";

  struct Collaborators {
    platform::UserDefaults* defaults = nullptr;  // none: the user's standard defaults
    /// The network-corrected now.
    std::function<double()> now;
    FestText text;
  };

  explicit FestStaminaNotification(Collaborators c);

  void load();
  void save();
  void updateStaminaFullDate(std::optional<double> date);
  const std::optional<double>& staminaFullDate() const { return staminaFullDate_; }
  void scheduleNotifications() const;

 private:
  platform::UserDefaults& defaults() const;

  Collaborators c_;
  std::optional<double> staminaFullDate_;
};

/// The tournament mode's long-lived root: the signed client of the tournaments server, the
/// player id (in the keychain and, as a second copy, in the encrypted store), the `FestClient` and
/// `RubyStore` made for it, the mode's reminders, and the device token waiting to be registered
/// (at most once per 7 days for the same token). Main thread; restoring the id and a creation
/// reply take the object's lock, so that they do not interleave.
class FestConfigurations {
 public:
  static constexpr const char* kPlayerIdKey = "FestMainViewController_playerId";
  static constexpr const char* kPushTokenKey = "FestConfigurations_pushToken";
  static constexpr double kPushTokenLifetime = 7 * 24 * 3600;
  static constexpr const char* kPushEnvironment = "production";

  struct Collaborators {
    platform::UserDefaults* defaults = nullptr;  // none: the user's standard defaults
    std::function<double()> deviceNow;
    std::function<double()> networkNow;
    FestText text;
    std::function<unsigned()> random;
    VelkorAnalytics* analytics = nullptr;
    /// The analytics user attributes; none: the run's analytics.
    std::function<void(const platform::PlistValue::Dictionary& attributes)> setUserAttributes;
    bool paidEdition = false;
    /// Where the tournaments host and its consumer key and secret come from; none: the run's.
    const platform::ServiceSettings* settings = nullptr;
    platform::HttpSession* session = nullptr;
    platform::DispatchQueue* deliverOn = nullptr;
    platform::Keychain* keychain = nullptr;   // none: the user's keychain
    OrbFileSaver::Backing* store = nullptr;  // none: the standard encrypted store
    /// What each new client's token executor works with (its store defaults to `store`).
    FestExecutorCollaborators executor;
    /// What each new ruby store works with (its edition is `paidEdition`).
    RubyStore::Collaborators rubyStore;
  };

  explicit FestConfigurations(Collaborators c);
  ~FestConfigurations();

  bool isFestOpen() const { return festOpen_; }
  /// The hub says it opened or closed; closing an open hub clears the player id first.
  void setIsFestOpen(bool open);
  /// The hub's last canvas type, kept here for the run so that a hub opened after one that was
  /// not closed finds it: every canvas switch sets it and closing the hub sets it back to the
  /// tournaments (0).
  int lastCanvasType() const { return lastCanvasType_; }
  void setLastCanvasType(int type) { lastCanvasType_ = type; }

  /// Forgets the player id; the client and the ruby store stay.
  void clear();
  /// The first id after none sets up the client and the ruby store; a second id replaces the
  /// first and nothing else.
  void setPlayerId(const std::optional<std::string>& playerId);
  const std::optional<std::string>& playerId() const { return playerId_; }
  /// The id in memory, else the keychain's, else the encrypted copy's (both rewritten).
  std::optional<std::string> restorePlayerId();
  void persistPlayerId();

  using PlayerSuccess = std::function<void(const platform::Json& player)>;
  using PlayerFailure = std::function<void(long code)>;
  /// Failure -1 for a reply whose player has no text "id"; otherwise the client's codes.
  void createPlayerWithName(const std::string& name, const std::optional<std::string>& facebookId,
                            PlayerSuccess success, PlayerFailure failure);
  /// Looks the player of a Facebook account up; nothing is stored. The server grants the account
  /// to whoever names its id, so callers pass only the id of the account logged in on the device.
  void retrievePlayerWithFacebook(const std::string& facebookId, PlayerSuccess success, PlayerFailure failure);
  /// Every trace of the player on the device: tokens, cache, keychain item, encrypted copy and
  /// the record of the registered device token.
  void deletePlayer();

  void setup();
  void setupClient();
  void setupRubyStore();

  /// Kept until the next client is made, which registers it; only hexadecimal text is a token.
  void schedulePushToken(const std::string& token);
  const std::optional<std::string>& pushTokenToSend() const { return pushTokenToSend_; }
  void sendPushToken();

  /// The tournament reminders, then the full-gas one.
  void scheduleNotifications() const;

  OAuth1Client* httpClient() const { return httpClient_.get(); }
  FestClient* client() const { return client_.get(); }
  const std::shared_ptr<FestClient>& sharedClient() const { return client_; }
  RubyStore* rubyStore() const { return rubyStore_.get(); }
  VelkorAnalytics* analytics() const { return c_.analytics; }
  bool paidEdition() const { return c_.paidEdition; }
  FestTournamentNotifications& notificationsTour() { return *notificationsTour_; }
  FestStaminaNotification& notificationsStamina() { return *notificationsStamina_; }
  /// "com.dravix.velkorpaid.fest" or "com.dravix.velkorfree.fest".
  std::string keychainService() const;
  /// "com.dravix.velkorpro" or "com.dravix.velkorfree".
  std::string bundleId() const;

 private:
  OrbFileSaver::Backing backing() const;
  platform::Keychain& keychain() const;

  Collaborators c_;
  std::unique_ptr<FestTournamentNotifications> notificationsTour_;
  std::unique_ptr<FestStaminaNotification> notificationsStamina_;
  std::shared_ptr<OAuth1Client> httpClient_;
  std::shared_ptr<FestClient> client_;
  std::unique_ptr<RubyStore> rubyStore_;
  std::optional<std::string> playerId_;
  std::optional<std::string> pushTokenToSend_;
  bool festOpen_ = false;
  int lastCanvasType_ = 0;
  mutable std::recursive_mutex lock_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
