// The multiplayer settings, one object for the run, with two roles. Remote settings: a small JSON
// file on the file host ("/velkor/config_prod.json"), asked for at every activation, that turns
// the mode on or off, sets the lowest protocol version the servers accept, the cached games'
// lifetime, whether optional popups and Facebook requests may be shown, the return-rate days of
// analytics and the free daily user tracks. Bookkeeping that must survive restarts: nudge days,
// races counted for achievements, invites, the Facebook request cadence, short links, the turn at
// which the player crashed, and the random-level deck.
//
// Everything lives in multiplayerConfig.plist in Documents, written whole and atomically by
// `save`; a file that does not read, or a key of the wrong kind in it, reads as a missing key. A
// downloaded file that is not a JSON object changes nothing, and a key of the wrong kind leaves
// its field as it was. Failed downloads are retried after 2 s, doubling to 600 s. Remote texts are
// stored and handed on as they are, never used as formats.
//
// One recursive lock guards every field and operation (the object is used from the main thread
// and from the multiplayer work queues); host and run-loop callbacks are made outside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/data/MultiplayerConfigurationHost.hpp"
#include "multiplayer/data/RandomLevels.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/httpclient/AsyncronousConnection.hpp"

namespace velkor {

class MultiplayerConfiguration final : public AsyncronousConnectionDelegate, public MultiplayerRequestDialogListener {
 public:
  static constexpr const char* kFileName = "multiplayerConfig.plist";
  static constexpr const char* kRemotePath = "/velkor/config_prod.json";
  static constexpr int kFirstRetryDelay = 2;
  static constexpr int kLongestRetryDelay = 600;
  /// `increaseNumberOfTimesPlayedMultiplayer` wraps to 0 above this.
  static constexpr int kMostTimesPlayed = 64999;

  struct Environment {
    /// Where multiplayerConfig.plist lives; empty: nothing is read or written.
    std::filesystem::path documents;
    AsyncronousConnection* channel = nullptr;   // none: the shared one
    platform::RunLoop* loop = nullptr;          // none: the main one (retries)
    /// The settings file's address; nullopt asks the service settings ("file_host").
    std::optional<std::string> address;
    /// The device clock of the date rule and of the nudge days; none: the process clock.
    std::shared_ptr<platform::Clock> clock;
    platform::RandomSource* random = nullptr;   // none: the shared one
    /// Whether an achievement of that key is still to be completed; none asks the achievements.
    std::function<bool(const std::string& key)> achievementPending;
  };

  /// The defaults, with no file, channel or host: for a program that runs without the game.
  MultiplayerConfiguration();
  /// Loads the settings file.
  explicit MultiplayerConfiguration(Environment environment);
  ~MultiplayerConfiguration() override;
  MultiplayerConfiguration(const MultiplayerConfiguration&) = delete;
  MultiplayerConfiguration& operator=(const MultiplayerConfiguration&) = delete;

  /// The settings of the user's data root.
  static std::unique_ptr<MultiplayerConfiguration> makeDefault();
  static MultiplayerConfiguration& sharedMultiplayerConfiguration();

  /// Where the button, the stars, the dialogs and the push state come from; none unplugs. The
  /// host must outlive the configuration or be unplugged first.
  void setHost(MultiplayerConfigurationHost* host);

  // Life cycle and download.
  void load();
  void reset();
  void save();
  std::filesystem::path filePath() const;
  bool getShowPopUpDefaultValue() const;
  void updateConfigurationFromServer();
  void dataReceived(const std::optional<std::string>& data) override;
  void eTagReceived(const std::string& eTag) override;
  void responseLocationReceived(const std::string&) override {}
  void noInformationReturned() override;
  /// Seconds the next failed download waits before it is retried.
  int retryDelay() const;
  /// Downloads that failed since the start.
  int failedDownloads() const;

  // Remote settings.
  bool shouldUseMultiplayer() const;
  void setShouldUseMultiplayer(bool use);
  int minMultiplayerVersion() const;
  double gameLocalDBExpirationTime() const;
  bool shouldShowPopUps() const;
  bool shouldSendAppRequests() const;
  std::vector<int> retentionDays() const;
  int freeDailyTracks() const;
  double timeToExpireTracks() const;
  std::optional<std::string> lastEtag() const;
  std::optional<std::string> personalizedMessage() const;
  std::optional<std::string> versionToShowPopUpRating() const;
  /// The banners' ad-unit id, a copy of the remote settings' (not saved).
  std::string adMobId() const;
  void setAdMobId(std::string id);

  // Bookkeeping.
  bool hasSyncronizedAtLeastOnce() const;
  void setHasSyncronizedAtLeastOnce(bool done);
  bool hasAskedForToken() const;
  std::map<std::string, std::string> shortLinkList() const;
  void setShortUrl(const std::string& shortUrl, const std::string& longUrl);
  int getLastPokeDay(const std::string& gameId) const;
  void setPokeDay(const std::string& gameId);
  int getCurrentDay() const;
  /// The region the location lookup reports (saved with the next save).
  void updateWhereisUser(int region);
  int whereIsUser() const;
  bool checkIfHasSendNotificationToFriends(const std::string& userId) const;
  void setHasCheckNotificationForUserId(const std::string& userId);
  bool hasRaceAlreadyBeenConsideredForAchievements(const std::string& gameId, int turnNumber) const;
  void insertRaceToBeConsideredInAchievements(const std::string& gameId, int turnNumber);
  void removeRaceToBeConsideredInAchievements(const std::string& gameId);
  void hasSendAnFB();
  void hasSendAnSMS();
  void hasSendEmail();
  bool hasPendingFBAchievementCount();
  bool hasPendingSMSAchievementCount();
  bool hasPendingEmailAchievementCount();
  /// The Facebook request cadence: once the player has cancelled the dialog twice or more on
  /// balance, only every c-th attempt shows it.
  void tryToSendRequestToUser(const std::string& userId, const std::string& message);
  void handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool completed) override;
  void handleDialogExhibitionFailed() override {}
  int numberOfCancelPressedOnFacebookRequest() const;
  int triedToSendRequestCounter() const;
  void increaseNumberOfTimesPlayedMultiplayer();
  int numberOfTimesPlayedMultiplayer() const;
  /// −1 when none was recorded for the game.
  int getTurnWhenDiedByGameId(const std::string& gameId) const;
  void setTurnWhenDiedByGameId(const std::string& gameId, int turnNumber);
  bool isPushNotificationEnabled() const;

  // Random levels.
  int levelLimitBasedOnStarsAndMyVictories(int myVictories, int otherVictories, int lowerVersion) const;
  void populateRandomGameList(int n);
  std::optional<std::string> nextRandomLevelLimit(int limit);
  int getNextRandomLevel(const std::vector<std::string>& avoid, int myVictories, int otherVictories,
                         int lowestVersion);
  std::optional<std::vector<std::string>> randomGameList() const;
  std::map<std::string, std::string> removedFromRandomGameList() const;

 private:
  struct Fields;
  void resetLocked();
  void readFile(const platform::PlistValue& file);
  void saveLocked();
  void refreshAdMobId();
  platform::Clock& clock() const;
  platform::RandomSource& random() const;
  bool achievementPending(const std::string& key) const;
  void addInvite(const char* kind);
  bool takeInvite(const char* kind);

  Environment env_;
  MultiplayerConfigurationHost* host_ = nullptr;
  std::unique_ptr<Fields> f_;
  std::optional<std::string> pendingETag_;
  int retryDelay_ = kFirstRetryDelay;
  int failedDownloads_ = 0;
  mutable std::recursive_mutex lock_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
