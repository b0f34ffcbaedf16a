/*
 * Carries an attempt from start to finish: a race announces its start, and its finish stores time
 * and ghost, uploads the ghost and publishes the time, as two requests that are answered
 * separately. The attempt may go while a request runs, so the reply lambdas hold a weak_ptr and
 * lock it before touching members, which requires a shared_ptr owner. After a failed publish the
 * race id and time stay in place for a retry. Practice answers at once without any request.
 */
#include "fest/TrackAttempt.hpp"

#include <algorithm>
#include <cctype>
#include <limits>

#include "config/VelkorAnalytics.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestTrack.hpp"
#include "fest/TournamentDetails.hpp"
#include "platform/crypto/SecureRandom.hpp"
#include "progress/DadosCorrida.hpp"

namespace velkor {

namespace {

std::string lowerCaseUuid() {
  std::string id = platform::SecureRandom::uuid();
  // The parameter is unsigned char because tolower is undefined for negative char values other
  // than EOF.
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return id;
}

// Capping at 2147483647 also keeps the caller's negation in range: a price of 3000000000 is
// reported as -2147483647.
std::int32_t clampedToInt32(std::uint64_t value) {
  return static_cast<std::int32_t>(std::min<std::uint64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

TrackAttempt::TrackAttempt(FestClient* client, std::shared_ptr<TournamentDetails> tournamentDetails,
                           std::shared_ptr<FestPlayer> player, std::shared_ptr<FestTrack> track,
                           std::shared_ptr<VelkorAnalytics> analytics, FestResourcesFactory* catalog)
    : player_(std::move(player)),
      client_(client),
      track_(std::move(track)),
      tournamentDetails_(std::move(tournamentDetails)),
      analytics_(std::move(analytics)),
      catalog_(catalog) {}

std::int64_t TrackAttempt::attemptsLeft() const {
  if (!tournamentDetails_ || !player_ || !track_) return 0;
  const QualifyingProgressInfo* progress = tournamentDetails_->progressInfoForPlayerId(player_->uid, track_->uid());
  if (!progress) return 0;
  // Both counts are cast before subtracting, since unsigned 3 - 4 would wrap to a huge number
  // instead of giving -1.
  return static_cast<std::int64_t>(progress->maxQualifyingAttempts) -
         static_cast<std::int64_t>(progress->publishedQualifyingAttempts);
}

// The price argument is ignored; the amount is the player's extraTurnPrice as it stands when the
// reply arrives. The completion runs even if the attempt has gone by then, and only the local
// bookkeeping is skipped.
void TrackAttempt::purchaseExtraTurnWithPrice(std::uint64_t, Completion completion) {
  if (!client_ || !tournamentDetails_ || !track_) {
    if (completion) completion(false);
    return;
  }
  std::weak_ptr<TrackAttempt> weak = weak_from_this();
  client_->purchaseExtraTurnForTournamentId(tournamentDetails_->uid(), track_->uid(), [weak, completion](bool ok) {
    auto self = weak.lock();
    if (self && ok) {
      // The server charged the player's own price; the callers pass the same value.
      const std::shared_ptr<FestPlayer>& current =
          self->catalog_ && self->catalog_->player() ? self->catalog_->player() : self->player_;
      const std::uint64_t price = current ? current->extraTurnPrice : 0;
      const std::uint64_t gems = current ? current->gemsCount() : 0;
      // Stops at 0 instead of wrapping: 10 gems at price 4 leave 6, and 3 gems at price 4 leave 0.
      const std::uint64_t after = gems > price ? gems - price : 0;
      if (self->analytics_) {
        self->analytics_->rubyChange(kExtraAttemptRubyKind, -clampedToInt32(price),
                                     clampedToInt32(after));
      }
      FestEvents::sendEvent(kExtraAttemptEvent, 3);
      if (self->player_) {
        self->tournamentDetails_->incrementMaxAttemptsForPlayerId(self->player_->uid, self->track_->uid());
        self->player_->setGemsCount(after);
      }
    }
    if (completion) completion(ok);
  });
}

// Any missing link, from the tournament to the catalogue's name, gives an empty string; the start
// event is still sent, with an empty bike name.
std::string TrackAttempt::enteredBikeName() const {
  if (!tournamentDetails_ || !player_ || !catalog_) return {};
  const auto bike = tournamentDetails_->bikeForPlayerId(player_->uid);
  const auto type = festBike_type(bike.get());
  if (!type) return {};
  return catalog_->nameForBikeType(*type).value_or(std::string());
}

void TrackAttempt::sendStartRaceEvent(int raceType) const {
  if (!analytics_ || !track_) return;
  analytics_->festStartRace(raceType, static_cast<int>(track_->world()), static_cast<int>(track_->level()),
                            enteredBikeName());
}

// The id is made once here, so the start, the finish and a retry after a failed finish go out
// under the same one.
RaceTrackAttempt::RaceTrackAttempt(FestClient* client, std::shared_ptr<TournamentDetails> tournamentDetails,
                                   std::shared_ptr<FestPlayer> player, std::shared_ptr<FestTrack> track,
                                   std::shared_ptr<VelkorAnalytics> analytics, FestResourcesFactory* catalog)
    : TrackAttempt(client, std::move(tournamentDetails), std::move(player), std::move(track), std::move(analytics),
                   catalog),
      raceId_(lowerCaseUuid()) {}

void RaceTrackAttempt::startRaceWithSuccess(std::function<void()> success, StartFailure failure) {
  if (!client() || !tournamentDetails() || !track()) {
    if (failure) failure("", 0);
    return;
  }
  std::weak_ptr<TrackAttempt> weak = weak_from_this();
  client()->publishStartedQualifyingAttemptForTournamentWithId(
      tournamentDetails()->uid(), raceId_.value_or(std::string()), track()->uid(),
      [weak, success] {
        // Runs even when the attempt has already gone. The lock comes after it, so if success
        // releases the last reference, the start event is not sent.
        if (success) success();
        if (auto self = std::static_pointer_cast<RaceTrackAttempt>(weak.lock())) self->sendStartRaceEvent(0);
      },
      std::move(failure));
}

void RaceTrackAttempt::postGhost(std::shared_ptr<DadosCorrida> race) {
  // A race without frames is never sent, and its upload would never answer.
  if (sendingGhost_ || !race || !race->dataFrames() || !track() || !tournamentDetails() || !player()) return;
  // Set before the request, so a second call is turned away until the reply clears it, whether the
  // upload worked or not. After a failure ghost_ is kept for the next try.
  sendingGhost_ = true;
  std::weak_ptr<TrackAttempt> weak = weak_from_this();
  track()->postGhostWithTournamentId(
      tournamentDetails()->uid(), player()->uid, *race,
      [weak](bool ok) {
        auto self = std::static_pointer_cast<RaceTrackAttempt>(weak.lock());
        if (!self) return;
        self->sendingGhost_ = false;
        if (ok) self->ghost_.reset();
      },
      ghostServices());
}

void RaceTrackAttempt::retryFinishWithCompletion(Completion completion) {
  // Once the upload has succeeded ghost_ is null, and the finish then publishes the time alone.
  finishRaceWithTime(this, ghost_, std::move(completion), time_);
}

void finishRaceWithTime(RaceTrackAttempt* attempt, std::shared_ptr<DadosCorrida> race,
                        TrackAttempt::Completion completion, double time) {
  if (!attempt) return;
  attempt->time_ = time;
  attempt->ghost_ = race;
  // The upload comes before the time check, so a race with time 0 still sends its ghost.
  if (race) attempt->postGhost(race);
  if (attempt->time_ == 0) return;
  if (!attempt->client() || !attempt->tournamentDetails() || !attempt->track()) {
    if (completion) completion(false);
    return;
  }
  std::weak_ptr<TrackAttempt> weak = attempt->weak_from_this();
  publishQualifyAttemptForTournamentWithId(
      *attempt->client(), attempt->tournamentDetails()->uid(), attempt->raceId_.value_or(std::string()),
      attempt->track()->uid(),
      [weak, completion, time](bool ok) {
        auto self = std::static_pointer_cast<RaceTrackAttempt>(weak.lock());
        // Without the attempt the completion is not called, unlike in purchaseExtraTurnWithPrice.
        if (!self) return;
        if (ok) {
          self->raceId_.reset();
          if (self->analytics()) self->analytics()->festFinishRaceWithTime(static_cast<float>(time));
        }
        // The result speaks for the published time alone; the ghost may still be uploading or may
        // have failed.
        if (completion) completion(ok);
      },
      time);
}

void PracticeTrackAttempt::startRaceWithSuccess(std::function<void()> success, StartFailure) {
  // Set first, so success already sees the attempt as used. The start event follows success, so
  // the attempt must stay alive through that callback.
  setUsed(true);
  if (success) success();
  sendStartRaceEvent(1);
}

// The recorded race is ignored, and a time of 0 is handled like any other, unlike in the race
// finish.
void finishRaceWithTimePractice(PracticeTrackAttempt* attempt, std::shared_ptr<DadosCorrida>,
                                TrackAttempt::Completion completion, double time) {
  if (!attempt) return;
  if (attempt->analytics()) attempt->analytics()->festFinishRaceWithTime(static_cast<float>(time));
  if (completion) completion(true);
}

}  // namespace velkor
