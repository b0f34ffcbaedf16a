// The game service of the platform, as a local back end: a local player who signs in, the
// player's achievements with their percent complete, and leaderboard scores, kept in one
// property list under the data root so they survive restarts.
//
// Implements: sign-in of the local player (which can be switched off, as when the service is
// unreachable), achievement percents that only grow, best and latest score per leaderboard.
// Does not implement: friends, challenges, other players' scores, the service's own screens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/foundation/Result.hpp"

namespace velkor::platform {

class GameCenter {
 public:
  struct LocalPlayer {
    std::string playerID;
    std::string alias;
    bool authenticated = false;
  };
  struct Score {
    std::int64_t best = 0;
    std::int64_t latest = 0;
    double date = 0;  // seconds since the reference date, of the latest report
  };
  using Completion = std::function<void(const std::optional<Error>& error)>;

  /// Loads `file` when it exists; a damaged file is set aside and a fresh one started.
  explicit GameCenter(std::filesystem::path file);

  /// The player's service, in Library/GameCenter/ under the data root.
  static GameCenter& shared();

  /// Signs the local player in; fails while the service is switched off.
  void authenticate(const Completion& done);
  /// Switches the service off or on (a player without an account, or tests).
  void setAvailable(bool available);
  LocalPlayer localPlayer() const;

  /// Records `percent` (0…100) for an achievement; a lower value than the one held is ignored.
  void reportAchievement(const std::string& identifier, double percent, const Completion& done = {});
  double achievementPercent(const std::string& identifier) const;
  bool isAchievementCompleted(const std::string& identifier) const;
  std::map<std::string, double> achievements() const;
  void resetAchievements(const Completion& done = {});

  void reportScore(std::int64_t value, const std::string& leaderboard, const Completion& done = {});
  std::optional<Score> score(const std::string& leaderboard) const;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::optional<Error> refuseUnlessSignedIn(const char* operation) const;
  void saveLocked();

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  LocalPlayer player_;
  bool available_ = true;
  std::map<std::string, double> achievements_;
  std::map<std::string, Score> scores_;
};

}  // namespace velkor::platform
