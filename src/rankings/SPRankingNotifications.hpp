// Compares a freshly fetched ranking with the last one of its kind (kept in user defaults under
// "SinglePlayerCurrentRanking" + the ranking's name, whatever the level) and, when the player has
// passed the previous leader, asks the sender to push an overtake message to that leader.
// Made anew for every fetched ranking, on the main thread.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "rankings/SinglePlayerRankingEntry.hpp"

namespace velkor {

class SPRankingNotificationSender;

namespace platform {
class UserDefaults;
}

class SPRankingNotifications {
 public:
  static constexpr const char* kMessageType = "friendRanking";
  static constexpr int kNotListed = std::numeric_limits<std::int32_t>::max();

  /// `defaults` unset: the standard user defaults. Reads the stored ranking at once.
  SPRankingNotifications(std::string fbID, std::string name, std::string levelName, std::string rankingName,
                         SPRankingNotificationSender& sender, platform::UserDefaults* defaults = nullptr);

  /// `ranking` sorted by time, fastest first.
  void rankingUpdated(const std::vector<SinglePlayerRankingEntry>& ranking);
  void loadRanking();
  void updateRanking(const std::vector<SinglePlayerRankingEntry>& ranking);
  std::string persistenceKey() const { return "SinglePlayerCurrentRanking" + rankingName_; }
  std::optional<SinglePlayerRankingEntry> currentLeader() const;
  std::optional<SinglePlayerRankingEntry> me();
  int positionOf(const std::optional<SinglePlayerRankingEntry>& entry) const;
  int myPosition() { return positionOf(me()); }
  /// The pretty-printed "fu", "fn", "sn", "mt", "ln" message to `leader`.
  std::string messageTo(const SinglePlayerRankingEntry& leader);
  void sendPushTo(const SinglePlayerRankingEntry& leader);

  const std::vector<SinglePlayerRankingEntry>& currentRanking() const { return currentRanking_; }

 private:
  platform::UserDefaults& defaults() const;

  std::vector<SinglePlayerRankingEntry> currentRanking_;
  std::string fbID_;
  std::string name_;
  std::optional<SinglePlayerRankingEntry> me_;
  std::string levelName_;
  std::string rankingName_;
  SPRankingNotificationSender& sender_;
  platform::UserDefaults* defaults_;
};

}  // namespace velkor
