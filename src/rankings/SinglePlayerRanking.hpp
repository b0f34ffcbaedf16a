// A single-player ranking of best times among friends: all bikes (SinglePlayerAllBikeRanking) or
// one bike group (SinglePlayerSameBikeRanking, whose rows carry the ghost). A finished race becomes
// a row of the best-times table, staged locally and uploaded under the Facebook id while connected,
// else under the guest id and kept in a logged-out table until it has moved to the Facebook
// account. All cloud work runs on the ranking's own serial queue, held while a race runs.
// A ranking made with the default constructor is unwired: its race calls do nothing and it reads
// nothing (the base of the callers' stand-ins).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "multiplayer/data/User.hpp"
#include "rankings/RDStagingDataStructure.hpp"
#include "rankings/SinglePlayerLevelInfo.hpp"
#include "rankings/SinglePlayerRankingEntry.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"
#include "social/OrbFacebookUser.hpp"

namespace velkor {

namespace platform {
class SerialQueue;
}
class DadosCorrida;
class GuestManager;
class OrbFacebookManager;
class RDStagingFactory;
class RDStagingLocalStorage;
class RDStagingRemoteStorage;
class RDStagingRetriever;
class RDStagingWriter;
class SPRankingFriends;
class SPRankingNotificationSender;

class SinglePlayerRanking : public OrbFacebookManagerEventListener {
 public:
  static constexpr const char* kLongTaskQueueLabel = "com.dravix.velkor.spr.longtask";
  static constexpr const char* kLoggedOut = "LoggedOut";
  static constexpr const char* kRangeKeyNotOverridden =
      "SinglePlayerRanking.rangeKeyWithWorld:level:category: must be overridden";

  /// Each one left unset is the application's.
  struct Collaborators {
    OrbFacebookManager* facebook = nullptr;
    GuestManager* guests = nullptr;
  };

  SinglePlayerRanking() = default;
  /// A variant finishes the wiring (its tables need its name).
  SinglePlayerRanking(std::shared_ptr<SPRankingFriends> friends, std::shared_ptr<RDStagingFactory> factory,
                      std::shared_ptr<SPRankingNotificationSender> pushSender, Collaborators collaborators);
  ~SinglePlayerRanking() override;
  SinglePlayerRanking(const SinglePlayerRanking&) = delete;
  SinglePlayerRanking& operator=(const SinglePlayerRanking&) = delete;

  // What a variant supplies; the base throws std::logic_error.
  virtual std::string exclusiveRangeKeyWithLevelDesc(const std::string& levelDesc, int category) const;
  /// The row's frames for a race: none, or the race itself for gzipped frames.
  virtual const DadosCorrida* dataFromRace(const DadosCorrida& race) const { return &race; }
  virtual std::string rankingName() const;

  // The race's calls, on the main thread, the all-bikes ranking first.
  virtual void raceStarted();
  virtual void raceInterrupted();
  /// A built-in or special-pack level race begins with this bike type.
  virtual void startSinglePlayerRace(int world, int level, int bikeType);
  /// A user-made level race begins.
  virtual void startUserCreatedRace(const std::string& levelId, int bikeType);
  /// The race just finished, with its time.
  virtual void finishSinglePlayerRace(const DadosCorrida& race, float time);
  void blockLongTaskQueueSuspension() { blockQueueSuspension_ = true; }
  void unblockLongTaskQueueSuspension() { blockQueueSuspension_ = false; }
  /// Suspends the queue once, unless suspension is blocked.
  void pauseLongTaskQueue();
  /// Resumes the queue only when this ranking suspended it.
  void resumeLongTaskQueue();
  bool queueSuspended() const { return queueSuspended_; }

  // Who the player is.
  bool connectedToFacebook();
  /// The Facebook id of the user received this run; empty before.
  std::string facebookHashKey() const { return facebookUser_ ? facebookUser_->facebookId : std::string(); }
  /// The guest id, the guest logged in first when needed.
  std::string localUserID();
  virtual std::string currentPlayerID();
  /// The player's name as the ranking shows it.
  virtual std::string currentUserName();
  /// The player's Facebook id; empty without a Facebook login.
  virtual std::string currentUserFacebookId();

  // Facebook: each ends by listening again, as the manager forgets its listeners as it answers.
  void handleFinishedLoginProcedureWithSuccess(bool success) override;
  void handleFinishedLogoutProcedureWithSuccess(bool success) override;
  void handleReceivedCurrentUserInformation(const OrbFacebookUser& user) override;
  /// The guest's pending results of the logged-out table, staged under the Facebook id.
  void transferLocalEntriesToFacebook(const std::string& facebookId);
  /// Marks the moved guest rows in the cloud with the Facebook id; each marked row leaves the
  /// logged-out table.
  void updateRemoteLoggedOutEntries();

  // Readings of the current level.
  /// The player's best race on the current level in the category of `bikeType`, or none.
  virtual std::shared_ptr<DadosCorrida> myBestRaceForCurrentLevelWithBike(int bikeType);
  /// The time of the player's row (the Facebook id's while connected); 0 when there is none.
  virtual float myBestTimeForCurrentLevelWithBike(int bikeType);
  std::shared_ptr<DadosCorrida> myBestRaceWithRangeKey(const std::string& rangeKey);
  float myBestTimeWithRangeKey(const std::string& rangeKey);
  using RaceSuccess = std::function<void(std::shared_ptr<DadosCorrida> race)>;
  /// A player's best race of the current level for the bike's group, with its ghost (downloaded
  /// when the local row has none).
  virtual void retrieveBestRaceForCurrentLevelFrom(const std::string& playerId, int bikeType, RaceSuccess success,
                                                   std::function<void()> failure);

  using RankingSuccess = std::function<void(const std::vector<SinglePlayerRankingEntry>& entries)>;
  using RankingFailure = std::function<void()>;
  /// The ranking of the current level among the friends and the player, fastest first; at most
  /// one block runs, on the main thread.
  virtual void retrieveFriendRanking(RankingSuccess success, RankingFailure failure);
  /// Downloads the player's row of the common key when the cloud holds a better time than the
  /// local ghost, or the local ghost has no frames.
  void downloadMyGhostIfRemoteTimeUpdated(const std::shared_ptr<DadosCorrida>& myBest,
                                          const std::vector<RDStagingDataStructure>& remoteEntries);
  /// The bike type of the current or last race.
  virtual int currentBike();

  RDStagingCriteria replaceCriteria() const;
  const std::shared_ptr<SinglePlayerLevelInfo>& currentSinglePlayerLevel() const { return currentSinglePlayerLevel_; }
  const std::shared_ptr<RDStagingLocalStorage>& localStorage() const { return localStorage_; }
  const std::shared_ptr<RDStagingLocalStorage>& loggedOutLocalStorage() const { return loggedOutLocalStorage_; }
  const std::shared_ptr<platform::SerialQueue>& longTaskQueue() const { return longTaskQueue_; }

  /// The entries by time, fastest first; equal times keep their order.
  static std::vector<SinglePlayerRankingEntry> sortedRanking(std::vector<SinglePlayerRankingEntry> entries);

  // Rows of the best-times table and what they read as.
  /// The time a row without one reads as.
  static constexpr float kMissingTime = 120.0f;
  /// The ranking group of a bike type (0 to 29), and the same as "%03d".
  static int categoryFromBike(int bikeType);
  static std::string categoryStringFromBike(int bikeType);
  /// The row of a result: "player_id" and "best_time_id", the time, the race's frames gzipped
  /// as one Latin-1 character per byte when `race` is given (the same-group rows; none for the
  /// all-bikes rows), "bike" "%d" and "hacker" "0".
  static RDStagingDataStructure entryWithRace(const DadosCorrida* race, float time, int bikeType,
                                              const std::string& hashKey, const std::string& rangeKey);
  /// None for no row. Frames that do not unpack, or unpack beyond 1 MiB, give a race without
  /// frames; no time reads as 120 s, no bike as 0.
  static std::shared_ptr<DadosCorrida> dadosCorridaFromEntry(const std::optional<RDStagingDataStructure>& row);
  /// The row with the strictly lower time; the second on equal times; the one there is.
  static std::optional<RDStagingDataStructure> bestBetween(const std::optional<RDStagingDataStructure>& first,
                                                           const std::optional<RDStagingDataStructure>& second);
  /// A row with keys, a "player_id" and a "bike", both non-empty.
  static bool validEntry(const RDStagingDataStructure& row);
  /// The row as a ranking line, named after the first user with its "player_id" (none: no name).
  static SinglePlayerRankingEntry rankingEntryFromDataStructure(const RDStagingDataStructure& row,
                                                                const std::vector<User>& users);

 protected:
  /// The tables, the queue, the writer and the Facebook listening; called by a variant's constructor.
  void setup();

 private:
  void setupWriter();
  void makeRetriever();
  RDStagingDataStructure entryForCurrentLevelWithRace(const DadosCorrida& race, float time,
                                                      const std::string& hashKey) const;
  std::string currentRangeKey(int bikeType) const;
  OrbFacebookManager& facebook() const;
  GuestManager& guests() const;
  bool wired() const { return factory_ != nullptr; }

  std::shared_ptr<RDStagingRetriever> retriever_;
  std::shared_ptr<RDStagingWriter> writer_;
  std::shared_ptr<RDStagingFactory> factory_;
  std::shared_ptr<RDStagingLocalStorage> localStorage_;
  std::shared_ptr<RDStagingLocalStorage> loggedOutLocalStorage_;
  std::shared_ptr<RDStagingRemoteStorage> remoteStorage_;
  std::shared_ptr<SPRankingFriends> facebookFriends_;
  std::optional<OrbFacebookUser> facebookUser_;
  std::shared_ptr<SPRankingNotificationSender> pushSender_;
  std::shared_ptr<platform::SerialQueue> longTaskQueue_;
  bool queueSuspended_ = false;
  bool blockQueueSuspension_ = false;
  std::shared_ptr<SinglePlayerLevelInfo> currentSinglePlayerLevel_;
  Collaborators collaborators_;
};

/// Each player's best time on a level with any bike; rows carry no frames.
class SinglePlayerAllBikeRanking final : public SinglePlayerRanking {
 public:
  SinglePlayerAllBikeRanking(std::shared_ptr<SPRankingFriends> friends, std::shared_ptr<RDStagingFactory> factory,
                             std::shared_ptr<SPRankingNotificationSender> pushSender, Collaborators collaborators = {})
      : SinglePlayerRanking(std::move(friends), std::move(factory), std::move(pushSender), collaborators) {
    setup();
  }
  std::string exclusiveRangeKeyWithLevelDesc(const std::string& levelDesc, int) const override { return levelDesc; }
  const DadosCorrida* dataFromRace(const DadosCorrida&) const override { return nullptr; }
  std::string rankingName() const override { return "AllBike"; }
};

/// Each player's best time on a level with a bike of one group, with the race's ghost.
class SinglePlayerSameBikeRanking final : public SinglePlayerRanking {
 public:
  SinglePlayerSameBikeRanking(std::shared_ptr<SPRankingFriends> friends, std::shared_ptr<RDStagingFactory> factory,
                              std::shared_ptr<SPRankingNotificationSender> pushSender, Collaborators collaborators = {})
      : SinglePlayerRanking(std::move(friends), std::move(factory), std::move(pushSender), collaborators) {
    setup();
  }
  std::string exclusiveRangeKeyWithLevelDesc(const std::string& levelDesc, int category) const override;
  std::string rankingName() const override { return "SameBike"; }
};


}  // namespace velkor
