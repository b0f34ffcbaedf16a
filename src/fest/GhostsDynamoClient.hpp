// Reads and writes tournament track ghosts in the cloud table named by the `lap_records_table`
// setting: one item per tournament and track (hash key "tournament_id_track") and player (range
// key "player_id") holding the gzip-packed ghost JSON as Latin-1 text ("frames"), the race time
// and the bike type. Requests run on a background queue through the shared cloud table client and
// answer on the main queue. Every player writes this table, so what is read is held to the ghost
// caps (1 MiB inflated, the frame count of a race) before it becomes a ghost.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/cloud/DynamoDbClient.hpp"
#include "platform/crypto/Bytes.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class AmazonClientManager;

namespace platform {
class DispatchQueue;
class ServiceSettings;
}  // namespace platform

/// Attribute updates of the legacy UpdateItem form, each with the action "PUT".
platform::AttributeValueUpdate attributeWithText(const std::string& text);
/// The number's shortest decimal text that reads back as the same double.
platform::AttributeValueUpdate attributeWithNumber(double number);
platform::AttributeValueUpdate attributeWithData(platform::ByteView data);
/// A binary value of the object's JSON text.
platform::AttributeValueUpdate attributeWithObject(const nlohmann::json& object);

/// What the ghost requests run on; each one left unset is the application's.
struct GhostsDynamoServices {
  AmazonClientManager* clients = nullptr;
  const platform::ServiceSettings* settings = nullptr;
  platform::DispatchQueue* background = nullptr;  // none: the global queue
  platform::DispatchQueue* mainQueue = nullptr;
};

class GhostsDynamoClient {
 public:
  using Collaborators = GhostsDynamoServices;
  /// The read's own wait and retry; the shared client keeps its settings for everyone else.
  static constexpr double kReadTimeout = 15;
  static constexpr int kReadRetries = 1;

  GhostsDynamoClient(std::string tournamentId, std::string trackId, Collaborators collaborators = {});

  /// "<tournament>_<track>".
  std::string hashKeyElementString() const;
  static platform::Item dynamoDBKeyWithHash(const std::string& hash, const std::string& range);
  std::string tableName() const;

  /// One batch read of those players' items. Success gets one dictionary per returned item:
  /// {"ghost_frames": inflated bytes, "race_time", "bike", "player_id"}, or an empty dictionary
  /// for an item that is incomplete or whose frames do not unpack. No answer: failure.
  void ghostsForPlayerWithIds(const std::vector<std::string>& playerIds,
                              std::function<void(const std::vector<platform::PlistValue>& ghosts)> success,
                              std::function<void()> failure) const;
  /// Writes the player's item: `frames` (ghost JSON) packed as gzip Latin-1 text, time and bike.
  void postGhostForPlayerWithId(const std::string& playerId, platform::ByteView frames, double raceTime, int bike,
                                std::function<void(bool succeeded)> completion) const;

  /// The dictionary of one returned item (empty when it cannot be a ghost).
  static platform::PlistValue ghostDictionaryWithItem(const platform::Item& item);

 private:
  AmazonClientManager& clients() const;
  platform::DispatchQueue& background() const;
  platform::DispatchQueue& mainQueue() const;

  std::string tournamentId_;
  std::string trackId_;
  Collaborators c_;
};

}  // namespace velkor
