/*
 * Records the player's race results locally and remotely and builds the friends' ranking from
 * remote rows. setup has to run after construction, since it creates the queue, the storages and
 * the writer; starting a race then sets the level and the retriever that the current-level
 * readings need. The work queue is suspended while a race runs and resumed when it ends. Rows are
 * keyed by player id and range key. Results made without Facebook are also kept under the guest id
 * in a second table, until a login rewrites them under the Facebook id.
 */
#include "rankings/SinglePlayerRanking.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "multiplayer/data/GuestManager.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "progress/DadosCorrida.hpp"
#include "rankings/CustomSinglePlayerLevelInfo.hpp"
#include "rankings/RDStagingFactory.hpp"
#include "rankings/RegularSinglePlayerLevelInfo.hpp"
#include "rankings/SPRankingFriends.hpp"
#include "rankings/SPRankingNotifications.hpp"
#include "rankings/SinglePlayerReplaceRule.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

namespace {

// The two parts of a row's key: the player, and the range key of level and, in some rankings, bike
// group.
const char* kPlayerId = "player_id";
const char* kBestTimeId = "best_time_id";

// A missing key gives an empty string instead of throwing.
std::string keyOf(const RDStagingDataStructure& row, const char* name) {
  const auto it = row.keys.find(name);
  return it == row.keys.end() ? std::string() : it->second;
}

// Times are compared at a tenth of a millisecond, as they were shown and stored elsewhere.
float truncatedToFourDecimals(float time) { return std::trunc(time * 10000.0f) / 10000.0f; }

}  // namespace

// Fastest first; the stable sort keeps rows with equal times in the order they came.
std::vector<SinglePlayerRankingEntry> SinglePlayerRanking::sortedRanking(std::vector<SinglePlayerRankingEntry> entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const SinglePlayerRankingEntry& a, const SinglePlayerRankingEntry& b) { return a.time < b.time; });
  return entries;
}

SinglePlayerRanking::SinglePlayerRanking(std::shared_ptr<SPRankingFriends> friends,
                                         std::shared_ptr<RDStagingFactory> factory,
                                         std::shared_ptr<SPRankingNotificationSender> pushSender,
                                         Collaborators collaborators)
    : factory_(std::move(factory)),
      facebookFriends_(std::move(friends)),
      pushSender_(std::move(pushSender)),
      collaborators_(collaborators) {}

SinglePlayerRanking::~SinglePlayerRanking() {
  if (!wired()) return;
  // The manager was given a reference to this object, which must not outlast it.
  facebook().deregisterAuthenticationEventListener(*this);
  // Work held by a race that never ended still runs (or is dropped) with the queue, not with us.
  resumeLongTaskQueue();
}

// Kept out of the constructor because rankingName is virtual: called while this base is being
// constructed, it would reach the version here, which throws, and not the subclass's.
void SinglePlayerRanking::setup() {
  if (!wired()) return;
  // The prefix keeps guest results in a table apart from the ranking's own.
  loggedOutLocalStorage_ = factory_->localStorageWithTableNameSuffix(kLoggedOut + rankingName());
  // Must exist before setupWriter, which passes it to the remote storage.
  longTaskQueue_ = std::make_shared<platform::SerialQueue>(kLongTaskQueueLabel);
  setupWriter();
  facebook().registerAuthenticationEventListener(*this);
}

void SinglePlayerRanking::setupWriter() {
  localStorage_ = factory_->localStorageWithTableNameSuffix(rankingName());
  remoteStorage_ = factory_->remoteStorageWithLongTaskQueue(longTaskQueue_);
  writer_ = factory_->createWriterWithCriteria(replaceCriteria(), localStorage_, remoteStorage_);
}

// Writer and retriever are both created with this rule, so they judge by the same criteria which
// of two rows stands.
RDStagingCriteria SinglePlayerRanking::replaceCriteria() const { return singlePlayerReplaceRule; }

std::string SinglePlayerRanking::exclusiveRangeKeyWithLevelDesc(const std::string&, int) const {
  throw std::logic_error(kRangeKeyNotOverridden);
}

std::string SinglePlayerRanking::rankingName() const { throw std::logic_error(SinglePlayerLevelInfo::kAbstract); }

// Category 7 on level "abc" gives "abc_007", the same form as rangeKeyWithGroup. The buffer holds
// any int: an underscore, at most 11 characters and the terminator.
std::string SinglePlayerSameBikeRanking::exclusiveRangeKeyWithLevelDesc(const std::string& levelDesc,
                                                                       int category) const {
  char group[16];
  std::snprintf(group, sizeof group, "_%03d", category);
  return levelDesc + group;
}

// A collaborator passed to the constructor goes before the shared instance; it is not owned here.
// guests() follows the same pattern.
OrbFacebookManager& SinglePlayerRanking::facebook() const {
  return collaborators_.facebook ? *collaborators_.facebook : OrbFacebookManager::getInstance();
}

GuestManager& SinglePlayerRanking::guests() const {
  return collaborators_.guests ? *collaborators_.guests : GuestManager::sharedGuestManager();
}

// ---- the race ----

void SinglePlayerRanking::makeRetriever() {
  // Made anew for each race. A friend ranking still under way holds the earlier retriever by its
  // own shared pointer, so replacing it here does not cut that request off.
  retriever_ = factory_->createRetrieverWithCriteria(replaceCriteria(), localStorage_,
                                                     factory_->remoteStorageWithLongTaskQueue(longTaskQueue_));
}

void SinglePlayerRanking::startSinglePlayerRace(int world, int level, int bikeType) {
  if (!wired()) return;
  // The level is set before the retriever, so a retriever that exists implies a level;
  // retrieveBestRaceForCurrentLevelFrom and retrieveFriendRanking rely on this order.
  currentSinglePlayerLevel_ = RegularSinglePlayerLevelInfo::infoWithWorld(world, level, bikeType);
  makeRetriever();
}

void SinglePlayerRanking::startUserCreatedRace(const std::string& levelId, int bikeType) {
  if (!wired()) return;
  currentSinglePlayerLevel_ = std::make_shared<CustomSinglePlayerLevelInfo>(levelId, bikeType);
  makeRetriever();
}

// Starting a level does not hold the queue by itself; this call does, and it needs
// finishSinglePlayerRace or raceInterrupted to release it.
void SinglePlayerRanking::raceStarted() { pauseLongTaskQueue(); }

void SinglePlayerRanking::raceInterrupted() { resumeLongTaskQueue(); }

void SinglePlayerRanking::pauseLongTaskQueue() {
  // The flag keeps suspend and resume paired: a second raceStarted adds no second suspension.
  // blockQueueSuspension_ stops new pauses but does not keep an earlier one from being lifted.
  if (!longTaskQueue_ || queueSuspended_ || blockQueueSuspension_) return;
  queueSuspended_ = true;
  longTaskQueue_->suspend();
}

void SinglePlayerRanking::resumeLongTaskQueue() {
  if (!longTaskQueue_ || !queueSuspended_) return;
  queueSuspended_ = false;
  longTaskQueue_->resume();
}

// Needs a current level: it is dereferenced without a check, so callers make sure of it first.
std::string SinglePlayerRanking::currentRangeKey(int bikeType) const {
  return exclusiveRangeKeyWithLevelDesc(currentSinglePlayerLevel_->levelDesc(), categoryFromBike(bikeType));
}

RDStagingDataStructure SinglePlayerRanking::entryForCurrentLevelWithRace(const DadosCorrida& race, float time,
                                                                         const std::string& hashKey) const {
  const int bike = currentSinglePlayerLevel_->bikeType();
  return entryWithRace(dataFromRace(race), time, bike, hashKey, currentRangeKey(bike));
}

void SinglePlayerRanking::finishSinglePlayerRace(const DadosCorrida& race, float time) {
  if (!wired()) return;
  // Comes before the level check, so that a finish without a level still releases the queue.
  resumeLongTaskQueue();
  if (!currentSinglePlayerLevel_) return;
  const std::string hashKey = facebookHashKey();
  // A connected player's result goes straight under the Facebook id. This is also the moment when
  // guest rows moved earlier get that id added remotely.
  if (connectedToFacebook() && !hashKey.empty()) {
    writer_->write(entryForCurrentLevelWithRace(race, time, hashKey));
    updateRemoteLoggedOutEntries();
    return;
  }
  const auto row = entryForCurrentLevelWithRace(race, time, localUserID());
  const auto stored = loggedOutLocalStorage_->getMetadata(row.keys);
  // Only a strictly faster time replaces the guest's kept row: with 42.0 stored, 41.5 is saved and
  // another 42.0 is not. A row without a time counts as kMissingTime. Pending marks the row for
  // the transfer at the next login.
  if (!stored || stored->conditionKey.value_or(kMissingTime) > time) loggedOutLocalStorage_->saveAsPending(row);
  // Written in either case; whether it replaces the player's earlier row is up to the writer's
  // criteria.
  writer_->write(row);
}

// ---- who the player is ----

bool SinglePlayerRanking::connectedToFacebook() { return wired() && facebook().checkIfUserIsCurrentlyLoggedIn(); }

// Logs a guest in when there is none, so asking for the id can change the login state. Empty if
// the guest has no id even then.
std::string SinglePlayerRanking::localUserID() {
  GuestManager& g = guests();
  if (!g.isCurrentlyLoggedIn()) g.logIn();
  return g.getGuestId().value_or("");
}

std::string SinglePlayerRanking::currentPlayerID() {
  // Being logged in is not enough: until the user's information has arrived, the guest id still
  // applies.
  return connectedToFacebook() && facebookUser_ ? facebookHashKey() : localUserID();
}

std::string SinglePlayerRanking::currentUserName() {
  if (!wired()) return std::string();
  // Same condition as currentPlayerID, so name and id speak of the same player.
  if (connectedToFacebook() && facebookUser_) return facebookUser_->name;
  GuestManager& g = guests();
  if (!g.isCurrentlyLoggedIn()) g.logIn();
  return g.getGuestName();
}

// Empty while logged out, with no fall back to the guest id as in currentPlayerID.
std::string SinglePlayerRanking::currentUserFacebookId() {
  return connectedToFacebook() ? facebookHashKey() : std::string();
}

int SinglePlayerRanking::currentBike() { return currentSinglePlayerLevel_ ? currentSinglePlayerLevel_->bikeType() : 0; }

// ---- Facebook ----

void SinglePlayerRanking::handleFinishedLoginProcedureWithSuccess(bool success) {
  if (success) facebook().requestCurrentUserInformationWithPicture(false, *this);
  // Needed after a failed login too: the manager forgets its listeners as it answers, and a later
  // login would not reach this ranking otherwise.
  facebook().registerAuthenticationEventListener(*this);
}

void SinglePlayerRanking::handleFinishedLogoutProcedureWithSuccess(bool) {
  facebook().registerAuthenticationEventListener(*this);
}

void SinglePlayerRanking::handleReceivedCurrentUserInformation(const OrbFacebookUser& user) {
  // An empty id is ignored, since the guest's rows would otherwise be rewritten under an empty
  // player key.
  if (wired() && !user.facebookId.empty()) {
    facebookUser_ = OrbFacebookUser{user.facebookId, user.name, user.squarePicture};
    if (facebookFriends_) facebookFriends_->connectedToFacebook();
    transferLocalEntriesToFacebook(user.facebookId);
  }
  facebook().registerAuthenticationEventListener(*this);
}

// Rewrites pending guest rows under the Facebook id while keeping their range key: player "g7"
// with "abc_003" becomes player "55" with "abc_003". Without pending rows nothing is written, so a
// repeated login moves nothing twice.
void SinglePlayerRanking::transferLocalEntriesToFacebook(const std::string& facebookId) {
  if (!wired()) return;
  auto rows = loggedOutLocalStorage_->getPending();
  if (rows.empty()) return;
  std::vector<RDStagingKeys> keys;
  // The old keys are collected before the rows are rekeyed below, because the guest table knows
  // its rows only by the guest id.
  for (const auto& row : rows) keys.push_back(row.keys);
  // The rows stay in the guest table as not pending, which is how updateRemoteLoggedOutEntries
  // finds them later.
  loggedOutLocalStorage_->markEntriesAsNotPending(keys);
  for (auto& row : rows) row.keys = {{kPlayerId, facebookId}, {kBestTimeId, keyOf(row, kBestTimeId)}};
  writer_->writeEntries(rows);
}

// Second half of the transfer: the remote rows under the guest id receive the player's Facebook
// id.
void SinglePlayerRanking::updateRemoteLoggedOutEntries() {
  if (!wired()) return;
  auto rows = loggedOutLocalStorage_->getNotPending();
  if (rows.empty()) return;
  for (auto& row : rows) row.additionalMetadata = {{"facebook_id", facebookHashKey()}};
  // Only the facebook_id field is named for upload. The callback removes the row it is given from
  // the guest table, and holds that table by shared pointer so that it does not depend on this
  // ranking still existing.
  remoteStorage_->uploadData(rows, RDStagingRemoteStorage::Fields(std::set<std::string>{"facebook_id"}),
                             [table = loggedOutLocalStorage_](const RDStagingDataStructure& row) { table->deleteEntry(row); },
                             nullptr);
}

// ---- readings ----

std::shared_ptr<DadosCorrida> SinglePlayerRanking::myBestRaceWithRangeKey(const std::string& rangeKey) {
  if (!wired()) return nullptr;
  // Starts from the guest's row even when connected, so a race driven before the login still
  // counts; the Facebook row is then weighed against it.
  auto kept = localStorage_->getData({{kPlayerId, localUserID()}, {kBestTimeId, rangeKey}});
  const std::string hashKey = facebookHashKey();
  if (connectedToFacebook() && !hashKey.empty()) {
    kept = bestBetween(localStorage_->getData({{kPlayerId, hashKey}, {kBestTimeId, rangeKey}}), kept);
  }
  return dadosCorridaFromEntry(kept);
}

// Looks at one player id only, Facebook's when connected and the guest's otherwise. 0 means that
// no row is stored, so callers must not read it as a record time; a row without a time gives
// kMissingTime.
float SinglePlayerRanking::myBestTimeWithRangeKey(const std::string& rangeKey) {
  if (!wired()) return 0;
  const std::string hashKey = facebookHashKey();
  const std::string player = connectedToFacebook() && !hashKey.empty() ? hashKey : localUserID();
  const auto row = localStorage_->getMetadata({{kPlayerId, player}, {kBestTimeId, rangeKey}});
  return row ? row->conditionKey.value_or(kMissingTime) : 0;
}

std::shared_ptr<DadosCorrida> SinglePlayerRanking::myBestRaceForCurrentLevelWithBike(int bikeType) {
  if (!wired() || !currentSinglePlayerLevel_) return nullptr;
  return myBestRaceWithRangeKey(currentRangeKey(bikeType));
}

float SinglePlayerRanking::myBestTimeForCurrentLevelWithBike(int bikeType) {
  if (!wired() || !currentSinglePlayerLevel_) return 0;
  return myBestTimeWithRangeKey(currentRangeKey(bikeType));
}

void SinglePlayerRanking::retrieveBestRaceForCurrentLevelFrom(const std::string& playerId, int bikeType,
                                                              RaceSuccess success, std::function<void()> failure) {
  // Before the first race there is no retriever, and failure is called at once, within this call.
  if (!wired() || !retriever_) {
    if (failure) failure();
    return;
  }
  retriever_->getData(
      {{kPlayerId, playerId}, {kBestTimeId, currentRangeKey(bikeType)}}, false,
      [success](const RDStagingDataStructure& row) {
        if (success) success(dadosCorridaFromEntry(row));
      },
      [failure](int) {
        if (failure) failure();
      });
}

// Works in two asynchronous steps, first the friends and then their rows for one range key.
// Missing friends, a missing retriever or an error in either step ends in failure.
void SinglePlayerRanking::retrieveFriendRanking(RankingSuccess success, RankingFailure failure) {
  if (!wired() || !facebookFriends_ || !retriever_) {
    if (failure) failure();
    return;
  }
  // A ranking asked for on one level and answered after the next level started answers for the
  // level it was asked for: the retriever and level are taken now.
  auto retriever = retriever_;
  auto level = currentSinglePlayerLevel_;
  // The callbacks hold a plain this, which may be gone when they run; each one that uses it has to
  // test this token before touching a member.
  std::weak_ptr<const int> alive = listenerLifetime();
  facebookFriends_->retrieveFriendsWithSuccess(
      [this, alive, retriever, level, success, failure](const std::vector<User>& friends, const User& me) {
        if (alive.expired()) return;
        std::vector<User> users = friends;
        // The player joins the list so that the own time is ranked among the friends'.
        users.push_back(me);
        const std::string rangeKey = exclusiveRangeKeyWithLevelDesc(level->levelDesc(), categoryFromBike(level->bikeType()));
        std::vector<RDStagingKeys> keys;
        for (const auto& user : users) keys.push_back({{kPlayerId, user.getUserId()}, {kBestTimeId, rangeKey}});
        auto myBest = myBestRaceWithRangeKey(rangeKey);
        retriever->retrieveEntries(
            keys,
            [this, alive, level, users, me, myBest, success](const std::vector<RDStagingDataStructure>& rows) {
              if (alive.expired()) return;
              std::vector<RDStagingDataStructure> valid;
              // Rows that fail the check are dropped before the ghost comparison and the ranking,
              // so neither has to deal with them.
              std::copy_if(rows.begin(), rows.end(), std::back_inserter(valid), validEntry);
              downloadMyGhostIfRemoteTimeUpdated(myBest, valid);
              std::vector<SinglePlayerRankingEntry> entries;
              for (const auto& row : valid) entries.push_back(rankingEntryFromDataStructure(row, users));
              // Sorted before it is passed on, since the ranking panel numbers its cards by list
              // order.
              entries = sortedRanking(std::move(entries));
              if (pushSender_) {
                SPRankingNotifications(me.getUserId(), me.getName(), level->levelName(), rankingName(), *pushSender_)
                    .rankingUpdated(entries);
              }
              if (success) success(entries);
            },
            [failure] {
              if (failure) failure();
            },
            rangeKey);
      },
      [failure] {
        if (failure) failure();
      });
}

// Fetches the player's own ghost again when the remote row is faster than the stored one, as after
// a better race on another device. Rows of other players are skipped.
void SinglePlayerRanking::downloadMyGhostIfRemoteTimeUpdated(const std::shared_ptr<DadosCorrida>& myBest,
                                                             const std::vector<RDStagingDataStructure>& remoteEntries) {
  if (!wired() || !currentSinglePlayerLevel_ || !retriever_) return;
  const std::string commonKey =
      currentSinglePlayerLevel_->rangeKeyWithGroup(categoryFromBike(myBest ? myBest->bikeType() : 0));
  const std::string me = currentPlayerID();
  const RDStagingKeys keys = {{kPlayerId, me}, {kBestTimeId, commonKey}};
  const auto ghost = dadosCorridaFromEntry(localStorage_->getData(keys));
  // The 0 for a missing ghost is never compared, because the condition below tests for the ghost
  // first.
  const float localTime = ghost ? truncatedToFourDecimals(ghost->tempo()) : 0;
  for (const auto& row : remoteEntries) {
    if (keyOf(row, kPlayerId) != me) continue;
    const float remoteTime = truncatedToFourDecimals(row.conditionKey.value_or(kMissingTime));
    // Downloads when no ghost is stored, when it has no frames, or when the remote time is truly
    // lower. Local 41.50009 and remote 41.50001 both truncate to 41.5 and cause no download; a
    // remote 41.4 does.
    if (!ghost || ghost->nbFrames() < 1 ||
        static_cast<double>(localTime) - static_cast<double>(remoteTime) > 2.220446e-16) {
      // Nothing here waits for the result, so both callbacks are null.
      retriever_->getData(keys, true, nullptr, nullptr);
    }
  }
}

}  // namespace velkor
