// One try of the player on one track of one tournament. The base counts the qualifying attempts
// left and buys an extra one with rubies (the track popup keeps a plain one as its counter); a
// race attempt announces its start, then publishes its finish time and uploads its ghost; a
// practice attempt sends nothing to the server. A used attempt is never started again. Replies
// that arrive after the attempt went do nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "fest/GhostsDynamoClient.hpp"

namespace velkor {

class DadosCorrida;
class FestClient;
class FestPlayer;
class FestResourcesFactory;
class FestTrack;
class TournamentDetails;
class VelkorAnalytics;

class TrackAttempt : public std::enable_shared_from_this<TrackAttempt> {
 public:
  using Completion = std::function<void(bool succeeded)>;
  using StartFailure = std::function<void(const std::string& message, long status)>;
  static constexpr int kExtraAttemptRubyKind = 5;
  static constexpr const char* kExtraAttemptEvent = "Gastou rubies +1 attempt";

  /// `client` and `catalog` are not retained: the hub's client and catalogue outlive its screens.
  TrackAttempt(FestClient* client, std::shared_ptr<TournamentDetails> tournamentDetails,
               std::shared_ptr<FestPlayer> player, std::shared_ptr<FestTrack> track,
               std::shared_ptr<VelkorAnalytics> analytics, FestResourcesFactory* catalog);
  virtual ~TrackAttempt() = default;
  TrackAttempt(const TrackAttempt&) = delete;
  TrackAttempt& operator=(const TrackAttempt&) = delete;

  /// Allowed minus published qualifying attempts of the player on the track; negative when the
  /// local published count ran past the maximum, 0 without progress.
  std::int64_t attemptsLeft() const;
  /// Buys one more qualifying attempt (the server charges the rubies); on success the tournament
  /// allows one more attempt locally and the player's rubies drop by the price, stopping at 0.
  void purchaseExtraTurnWithPrice(std::uint64_t price, Completion completion);

  virtual void startRaceWithSuccess(std::function<void()> success, StartFailure failure) {}
  virtual void retryFinishWithCompletion(Completion completion) {}

  bool used() const { return used_; }
  void setUsed(bool used) { used_ = used; }
  const std::shared_ptr<FestPlayer>& player() const { return player_; }
  FestClient* client() const { return client_; }
  const std::shared_ptr<FestTrack>& track() const { return track_; }
  const std::shared_ptr<TournamentDetails>& tournamentDetails() const { return tournamentDetails_; }
  void setTournamentDetails(std::shared_ptr<TournamentDetails> details) { tournamentDetails_ = std::move(details); }
  const std::shared_ptr<VelkorAnalytics>& analytics() const { return analytics_; }
  FestResourcesFactory* catalog() const { return catalog_; }
  /// Where the ghost requests run; each one left unset is the application's.
  void setGhostServices(GhostsDynamoServices services) { ghostServices_ = services; }
  const GhostsDynamoServices& ghostServices() const { return ghostServices_; }

 protected:
  /// The catalogue's name of the bike the player entered; empty when unknown.
  std::string enteredBikeName() const;
  /// `festStartRace` with this race type (0 qualifying, 1 practice) and the track.
  void sendStartRaceEvent(int raceType) const;

 private:
  bool used_ = false;
  std::shared_ptr<FestPlayer> player_;
  FestClient* client_;
  std::shared_ptr<FestTrack> track_;
  std::shared_ptr<TournamentDetails> tournamentDetails_;
  std::shared_ptr<VelkorAnalytics> analytics_;
  FestResourcesFactory* catalog_;
  GhostsDynamoServices ghostServices_;
};

class RaceTrackAttempt final : public TrackAttempt {
 public:
  RaceTrackAttempt(FestClient* client, std::shared_ptr<TournamentDetails> tournamentDetails,
                   std::shared_ptr<FestPlayer> player, std::shared_ptr<FestTrack> track,
                   std::shared_ptr<VelkorAnalytics> analytics, FestResourcesFactory* catalog);

  /// Announces the attempt; the failure gets the server's message (or the client's default text)
  /// and the HTTP status, and the attempt stays unused.
  void startRaceWithSuccess(std::function<void()> success, StartFailure failure) override;
  /// Publishes the kept finish again under the same id, uploading the ghost while it is not up.
  void retryFinishWithCompletion(Completion completion) override;
  /// Uploads the recorded race once at a time; a successful upload drops it.
  void postGhost(std::shared_ptr<DadosCorrida> race);

  bool sendingGhost() const { return sendingGhost_; }
  /// A fresh random UUID in lower case; none once the finish has been published.
  const std::optional<std::string>& raceId() const { return raceId_; }
  double time() const { return time_; }
  const std::shared_ptr<DadosCorrida>& ghost() const { return ghost_; }

 private:
  friend void finishRaceWithTime(RaceTrackAttempt* attempt, std::shared_ptr<DadosCorrida> race,
                                 Completion completion, double time);
  std::shared_ptr<RaceTrackAttempt> self() { return std::static_pointer_cast<RaceTrackAttempt>(shared_from_this()); }

  bool sendingGhost_ = false;
  std::optional<std::string> raceId_;
  double time_ = 0;
  std::shared_ptr<DadosCorrida> ghost_;
};

class PracticeTrackAttempt final : public TrackAttempt {
 public:
  using TrackAttempt::TrackAttempt;
  /// Marks itself used and succeeds at once; nothing reaches the server.
  void startRaceWithSuccess(std::function<void()> success, StartFailure failure) override;
};

/// Keeps the time and the race, uploads the race as ghost, and publishes the time unless it is 0
/// (the race never ends with 0; the completion is then not called). The attempt must be owned by
/// a shared_ptr.
void finishRaceWithTime(RaceTrackAttempt* attempt, std::shared_ptr<DadosCorrida> race,
                        TrackAttempt::Completion completion, double time);
/// The practice end: the finish event, then YES at once; nothing without an attempt.
void finishRaceWithTimePractice(PracticeTrackAttempt* attempt, std::shared_ptr<DadosCorrida> race,
                                TrackAttempt::Completion completion, double time);

}  // namespace velkor
