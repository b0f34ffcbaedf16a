/*
 * Decides whether a new ranking means that the player has passed the former leader, and builds the
 * message for it. The constructor loads the stored ranking, rankingUpdated replaces it with the
 * new one, and positions are then looked up in the new rows. User defaults carry the ranking from
 * one instance to the next, so an update is stored even when no push follows.
 */
#include "rankings/SPRankingNotifications.hpp"

#include <nlohmann/json.hpp>

#include "platform/foundation/UserDefaults.hpp"
#include "rankings/SPRankingNotificationSender.hpp"

namespace velkor {

SPRankingNotifications::SPRankingNotifications(std::string fbID, std::string name, std::string levelName,
                                               std::string rankingName, SPRankingNotificationSender& sender,
                                               platform::UserDefaults* defaults)
    : fbID_(std::move(fbID)),
      name_(std::move(name)),
      levelName_(std::move(levelName)),
      rankingName_(std::move(rankingName)),
      sender_(sender),
      defaults_(defaults) {
  // Loading needs rankingName_ and defaults_, so it runs in the body, after the members are set.
  loadRanking();
}

platform::UserDefaults& SPRankingNotifications::defaults() const {
  return defaults_ ? *defaults_ : platform::UserDefaults::standard();
}

void SPRankingNotifications::loadRanking() {
  currentRanking_.clear();
  for (const auto& value : defaults().array(persistenceKey())) {
    // Stored values that are not dictionaries are skipped.
    if (value.is(platform::PlistValue::Type::Dictionary)) {
      currentRanking_.push_back(SinglePlayerRankingEntry::entryWithDictionaryRepresentation(value.dictionaryValue()));
    }
  }
}

void SPRankingNotifications::updateRanking(const std::vector<SinglePlayerRankingEntry>& ranking) {
  currentRanking_ = ranking;
  platform::PlistValue::Array stored;
  for (const auto& entry : ranking) stored.emplace_back(entry.dictionaryRepresentation());
  defaults().set(persistenceKey(), std::move(stored));
}

std::optional<SinglePlayerRankingEntry> SPRankingNotifications::currentLeader() const {
  if (currentRanking_.empty()) return std::nullopt;
  return currentRanking_.front();
}

std::optional<SinglePlayerRankingEntry> SPRankingNotifications::me() {
  // A found row is kept until me_ is reset, so a change of currentRanking_ needs a reset as well.
  // A miss is not kept and is searched again.
  if (me_) return me_;
  for (const auto& entry : currentRanking_) {
    if (entry.facebookId == fbID_) {
      me_ = entry;
      break;
    }
  }
  return me_;
}

int SPRankingNotifications::positionOf(const std::optional<SinglePlayerRankingEntry>& entry) const {
  if (!entry) return kNotListed;
  for (std::size_t i = 0; i < currentRanking_.size(); ++i) {
    if (currentRanking_[i].facebookId == entry->facebookId) return static_cast<int>(i);
  }
  return kNotListed;
}

void SPRankingNotifications::rankingUpdated(const std::vector<SinglePlayerRankingEntry>& ranking) {
  // Has to be read before updateRanking, which overwrites the previous ranking.
  const auto leader = currentLeader();
  updateRanking(ranking);
  // `me` is looked up in the new ranking: the stored one may hold the player under another row.
  me_.reset();
  const auto mine = me();
  // Nothing to send when there was no earlier leader or the player was the leader.
  if (!leader || (mine && mine->facebookId == leader->facebookId)) return;
  const int count = static_cast<int>(currentRanking_.size());
  const int myPos = myPosition();
  const int leaderPos = positionOf(leader);
  // Both must be listed: kNotListed is never below count. With B the old leader, the new order C,
  // me, B gives 1 < 2 and a push, though the player is not first; without B in the list there is
  // none.
  if (myPos < count && leaderPos < count && myPos < leaderPos) sendPushTo(*leader);
}

// The text holds no time or position, so passing the same leader again on the same level with
// unchanged names gives an identical text, which the sender's repeat check can recognise.
std::string SPRankingNotifications::messageTo(const SinglePlayerRankingEntry& leader) {
  const auto mine = me();
  const nlohmann::json message = {
      {"fu", leader.facebookId},
      {"fn", leader.name},
      {"sn", mine ? mine->name : name_},
      {"mt", kMessageType},
      {"ln", levelName_},
  };
  return message.dump(2);
}

void SPRankingNotifications::sendPushTo(const SinglePlayerRankingEntry& leader) { sender_.sendPush(messageTo(leader)); }

}  // namespace velkor
