/*
 * Picks the player's best races and best times for a level by weighing two stores, the best-race
 * files behind `accessor_` and the two rankings, and decides whether a finished race is written
 * back to the files. The constructor runs both restores, and later record checks compare against
 * the races chosen then. Races and times are chosen separately, so a quoted time need not belong
 * to a chosen ghost. Any of the stores may be null and then contributes nothing.
 */
#include "raceflow/session/BestRaceMediator.hpp"

#include <cmath>
#include <limits>

namespace velkor {

namespace {

/// A time cut to 1/10000 s, so that times stored with different precision compare equal.
int cut(float time) { return static_cast<int>(time * 10000.0f); }

// These three let a missing race stand for no frames, zero time and bike type 0, so callers need
// no null checks.
int frameCount(const std::shared_ptr<DadosCorrida>& race) { return race ? race->nbFrames() : 0; }
float timeOf(const std::shared_ptr<DadosCorrida>& race) { return race ? race->tempo() : 0.0f; }
int bikeOf(const std::shared_ptr<DadosCorrida>& race) { return race ? race->bikeType() : 0; }

bool beats(const DadosCorrida& race, const std::shared_ptr<DadosCorrida>& best) {
  // A missing best, or one with practically no time, sets no bar, so an ordinary time beats it. A
  // tie is not a record.
  const float bar = best && best->tempo() > 0.00001f ? best->tempo() : std::numeric_limits<float>::max();
  return race.tempo() < bar;
}

}  // namespace

BestRaceMediator::BestRaceMediator(std::shared_ptr<BestRaceInformationManagerAccessor> accessor,
                                   std::shared_ptr<SinglePlayerRanking> allBikesRanking,
                                   std::shared_ptr<SinglePlayerRanking> sameBikeRanking, int bikeType)
    : bikeType_(bikeType),
      allBikesRanking_(std::move(allBikesRanking)),
      sameBikeRanking_(std::move(sameBikeRanking)),
      accessor_(std::move(accessor)) {
  // Runs in the body, when `accessor_` and `grouping_`, which the selections use, are already
  // constructed.
  restoreRaces();
  restoreBestTimes();
}

std::shared_ptr<DadosCorrida> BestRaceMediator::getBestRaceWithOldDatabaseGhost(
    std::shared_ptr<DadosCorrida> stored, std::shared_ptr<DadosCorrida> ranking) {
  // A race without frames cannot serve as a ghost, however good its time.
  const bool hasStored = frameCount(stored) >= 1;
  const bool hasRanking = frameCount(ranking) >= 1;
  // The stored race wins ties: 12.34568 stored against 12.34561 ranked both cut to 123456, so the
  // stored one stays.
  if (hasStored && hasRanking) return cut(ranking->tempo()) < cut(stored->tempo()) ? ranking : stored;
  if (hasStored) return stored;
  if (hasRanking) return ranking;
  return nullptr;
}

float BestRaceMediator::getBestTimeWithOldBest(float stored, float ranking) {
  // A time of 0.0001 s or less means there is none. If neither side counts, the stored value is
  // returned as it is.
  const bool storedCounts = stored > 0.0001f;
  const bool rankingCounts = ranking > 0.0001f;
  if (storedCounts && rankingCounts) return cut(ranking) < cut(stored) ? ranking : stored;
  if (rankingCounts) return ranking;
  return stored;
}

std::shared_ptr<DadosCorrida> BestRaceMediator::selectOverallBest() {
  std::shared_ptr<DadosCorrida> stored = accessor_ ? accessor_->recoverRace() : nullptr;
  std::shared_ptr<DadosCorrida> ranking;
  if (allBikesRanking_) {
    // Takes two steps: the all-bikes ranking tells which bike holds the best, then the same-bike
    // ranking supplies the race for that bike.
    if (auto best = allBikesRanking_->myBestRaceForCurrentLevelWithBike(bikeType_); best && sameBikeRanking_) {
      ranking = sameBikeRanking_->myBestRaceForCurrentLevelWithBike(best->bikeType());
    }
  }
  return getBestRaceWithOldDatabaseGhost(stored, ranking);
}

std::shared_ptr<DadosCorrida> BestRaceMediator::selectOldCurrentBest() {
  if (!accessor_) return nullptr;
  std::shared_ptr<DadosCorrida> best;
  // Looks through every bike type in the current bike's group, not just the current one. Races
  // with no time are skipped, and on equal times the first found stays.
  for (int type : grouping_.bikeTypesForGrouping(grouping_.groupingForBikeType(bikeType_))) {
    auto race = accessor_->recoverBestRaceForBikeType(type);
    if (race && race->tempo() > 0 && (!best || race->tempo() < best->tempo())) best = race;
  }
  return best;
}

std::shared_ptr<DadosCorrida> BestRaceMediator::selectCurrentBest() {
  std::shared_ptr<DadosCorrida> ranking =
      sameBikeRanking_ ? sameBikeRanking_->myBestRaceForCurrentLevelWithBike(bikeType_) : nullptr;
  return getBestRaceWithOldDatabaseGhost(selectOldCurrentBest(), ranking);
}

void BestRaceMediator::restoreRaces() {
  overallBest_ = selectOverallBest();
  // Cleared first, so a repeated restore does not leave an earlier choice behind.
  currentBest_.reset();
  auto candidate = selectCurrentBest();
  const bool otherTime = std::fabs(timeOf(candidate) - timeOf(overallBest_)) > 0.00001f;
  const bool otherGroup =
      grouping_.groupingForBikeType(bikeOf(candidate)) != grouping_.groupingForBikeType(bikeOf(overallBest_));
  // Kept only when both time and group differ from the overall best, so one race is not shown as
  // two ghosts. An overall best of 30.0 s and a candidate of 32.5 s from another group give two
  // ghosts; from the same group they give one.
  if (otherTime && otherGroup) currentBest_ = candidate;
}

void BestRaceMediator::restoreBestTimes() {
  const auto stored = accessor_ ? accessor_->recoverRace() : nullptr;
  overallBestTime_ = getBestTimeWithOldBest(
      timeOf(stored), allBikesRanking_ ? allBikesRanking_->myBestTimeForCurrentLevelWithBike(bikeType_) : 0);
  // Unlike `currentBest_`, this time is not dropped when it matches the overall one, so the two
  // quoted times can be equal.
  currentBestTime_ = getBestTimeWithOldBest(
      timeOf(selectOldCurrentBest()),
      sameBikeRanking_ ? sameBikeRanking_->myBestTimeForCurrentLevelWithBike(bikeType_) : 0);
}

bool BestRaceMediator::hasSetNewOverallRecordWithRace(const DadosCorrida& race) const {
  return beats(race, overallBest_);
}

bool BestRaceMediator::hasSetNewCurrentRecordWithRace(const DadosCorrida& race) const {
  return beats(race, currentBest_);
}

void BestRaceMediator::saveGhostsWithRace(const DadosCorrida& race) {
  if (!accessor_) return;
  const int count = race.usableFrames();
  if (hasSetNewOverallRecordWithRace(race)) {
    // The displaced best is saved under its own bike type before the new race is written. With the
    // same bike there is nothing to keep, since the new race is faster.
    if (overallBest_ && overallBest_->bikeType() != race.bikeType()) {
      accessor_->saveCurrentBestRace(overallBest_->frames().data(), overallBest_->usableFrames(),
                                     overallBest_->tempo(), overallBest_->bikeType());
    }
    accessor_->saveRace(race.frames().data(), count, race.tempo(), race.bikeType());
  } else if (hasSetNewCurrentRecordWithRace(race)) {
    accessor_->saveCurrentBestRace(race.frames().data(), count, race.tempo(), race.bikeType());
  }
}

}  // namespace velkor
