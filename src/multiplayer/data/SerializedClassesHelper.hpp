// The stored forms of the multiplayer records:
//  - the game blob: a JSON object per game with its users, turns and ghost samples, every key
//    prefixed by its record kind ("g_", "u_", "t_", "d_"), kept in the game cache;
//  - the queued-request dictionary ("dr_" keys) of one outbox write;
//  - the cloud item of a game: one text attribute per value, ghost samples packed as gzip of a
//    JSON array of hundredths, carried one ISO Latin-1 character per byte.
// Blobs and items are also other players' writing: a value of the wrong kind reads as a missing
// one, a number that does not fit its type is dropped, an invalid sample is left out, and a date
// that does not parse or lies ahead reads as the reference date. Nothing here throws.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/NetworkClock.hpp"
#include "multiplayer/data/GenericDynamoRequest.hpp"
#include "multiplayer/data/MultiplayerGame.hpp"
#include "platform/cloud/DynamoDbTypes.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace velkor {

/// Why a game has no cloud item.
struct GameItemError {
  static constexpr const char* kDomain = "com.dravix.velkor.multiplayergame";
  std::string domain = kDomain;
  int code = 0;
  std::string localizedDescription;
  std::string localizedFailureReason;
  std::string localizedRecoverySuggestion;
};

class SerializedClassesHelper {
 public:
  /// Packed ghost data of more samples than a race records does not unpack.
  static constexpr std::size_t kMaxSamples = 1200;
  /// The packed form of no samples.
  static constexpr const char* kNoSamples = "null";

  // The game blob.
  static nlohmann::json serializeMultiplayerGame(const MultiplayerGame& game);
  /// None unless `blob` is an object.
  static std::shared_ptr<MultiplayerGame> deserializeMultiplayerGame(const nlohmann::json& blob,
                                                                     const NetworkClock& clock = NetworkClock::shared());
  static nlohmann::json serializeGameTurn(const GameTurn& turn);
  static std::shared_ptr<GameTurn> deserializeGameTurn(const nlohmann::json& object);
  static nlohmann::json serializeUser(const User& user);
  static std::shared_ptr<User> deserializeUser(const nlohmann::json& object);
  /// None for an invalid sample.
  static std::optional<nlohmann::json> serializeDataPoints(const DataPoints& sample);
  static std::optional<DataPoints> deserializeDataPoints(const nlohmann::json& object);
  /// Each value times 100 lies strictly within the float range (so not NaN, and no overflow).
  static bool isValid(const DataPoints& sample);

  // The queued-request dictionary.
  static platform::PlistValue serializeDynamoRequest(const GenericDynamoRequest& request);
  /// None when a key the write needs is missing or of the wrong kind.
  static std::optional<GenericDynamoRequest> deserializeDynamoRequest(const platform::PlistValue& dictionary);

  // The cloud item.
  /// None with `error` set when the game id lacks either player's id.
  static std::optional<GenericDynamoRequest::Attributes> createDictionaryFromGame(
      const MultiplayerGame& game, GameItemError* error, const NetworkClock& clock = NetworkClock::shared());
  static GenericDynamoRequest::Attributes createDictionaryFromGameOnlyComments(const MultiplayerGame& game);
  static std::string convertDataPointsArrayToData(const std::optional<DataPointsList>& samples);
  /// None when the text does not unpack.
  static std::optional<DataPointsList> convertStringToDataPoint(const std::string& packed);
  static std::shared_ptr<GameTurn> deserializeLastTurn(const platform::Item& item);
  static std::shared_ptr<GameTurn> deserializeCurrentTurn(const platform::Item& item);
  static std::shared_ptr<MultiplayerGame> deserializeGame(const platform::Item& item, const std::string& currentUserId,
                                                          const NetworkClock& clock = NetworkClock::shared());
};

}  // namespace velkor
