// Makes the game's cloud tables and queues on the local cloud-table and queue servers: the game
// sessions and users tables (hash key `id`, range key `md5`), the single-player best times table
// (`player_id`, `best_time_id`), the tournament track ghosts table (`tournament_id_track`,
// `player_id`) and the push and random-opponents queues. Running it again on the
// same servers changes nothing.
#pragma once

#include <string>

namespace velkor::test {

struct CloudProvisioning {
  static constexpr const char* kGameSessionsTable = "velkor_game_sessions_prod";
  static constexpr const char* kUsersTable = "velkor_users_prod";
  static constexpr const char* kBestTimesTable = "velkor_single_player_best_times_prod";
  static constexpr const char* kLapRecordsTable = "velkor_lap_records_prod";
  static constexpr const char* kPushQueue = "velkor_push_notifications_prod";
  static constexpr const char* kRandomOpponentsQueue = "velkor_random_facebook_ids_prod";

  /// The addresses of the two queues, as the settings take them.
  struct Queues {
    std::string pushQueueUrl;
    std::string randomOpponentsQueueUrl;
  };

  /// Throws std::runtime_error naming what could not be made.
  static Queues provision(const std::string& tableEndpoint, const std::string& queueEndpoint);
};

}  // namespace velkor::test
