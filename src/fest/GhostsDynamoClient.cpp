/*
 * Translates between ghosts and cloud table items, and runs the batch read and the single write.
 * Both requests are built on the calling thread, sent from a background queue, and answered
 * through a callback on the main queue. Reads and writes build their keys with the same two
 * functions, so they address the same items. Exceptions from a request go to the client manager
 * and reach the caller only as a failure.
 */
#include "fest/GhostsDynamoClient.hpp"

#include <charconv>
#include <exception>
#include <memory>

#include "multiplayer/data/AmazonClientManager.hpp"
#include "multiplayer/data/DataHelper.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/net/ServiceSettings.hpp"

namespace velkor {

namespace {

// The key attribute names are part of the table's layout: a request using other names would not
// address the stored items.
constexpr const char* kHashKey = "tournament_id_track";
constexpr const char* kRangeKey = "player_id";

platform::AttributeValueUpdate put(platform::AttributeValue value) {
  return platform::AttributeValueUpdate::put(std::move(value));
}

// A missing attribute and one of another type both give null, so callers need one check. The
// pointer refers into the item and is valid only while the item lives.
const platform::AttributeValue* attribute(const platform::Item& item, const char* name, platform::AttributeValue::Type type) {
  const auto found = item.find(name);
  return found != item.end() && found->second.type == type ? &found->second : nullptr;
}

}  // namespace

platform::AttributeValueUpdate attributeWithText(const std::string& text) {
  return put(platform::AttributeValue::string(text));
}

platform::AttributeValueUpdate attributeWithNumber(double number) {
  char buffer[64];
  // The shortest text of a double needs far fewer than 64 characters, so the error code is not
  // checked. The output ignores the locale: 83.25 is written "83.25" everywhere.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
  return put(platform::AttributeValue::number(std::string(buffer, end)));
}

platform::AttributeValueUpdate attributeWithData(platform::ByteView data) {
  // The table's JSON protocol carries binary values as Base64 text.
  return put({platform::AttributeValue::Type::B, platform::Base64::encode(data), {}});
}

platform::AttributeValueUpdate attributeWithObject(const nlohmann::json& object) {
  // The dumped text is a temporary that lives until the end of this statement, long enough for the
  // bytes to be encoded.
  return attributeWithData(platform::viewOf(object.dump()));
}

// The collaborators are plain pointers and not owned; those given must outlive this object and the
// requests it has started.
GhostsDynamoClient::GhostsDynamoClient(std::string tournamentId, std::string trackId, Collaborators collaborators)
    : tournamentId_(std::move(tournamentId)), trackId_(std::move(trackId)), c_(collaborators) {}

// Tournament "12" and track "7" give "12_7". Changing this format would cut off the ghosts already
// stored under it.
std::string GhostsDynamoClient::hashKeyElementString() const { return tournamentId_ + "_" + trackId_; }

platform::Item GhostsDynamoClient::dynamoDBKeyWithHash(const std::string& hash, const std::string& range) {
  return {{kHashKey, platform::AttributeValue::string(hash)}, {kRangeKey, platform::AttributeValue::string(range)}};
}

std::string GhostsDynamoClient::tableName() const {
  return (c_.settings ? *c_.settings : platform::ServiceSettings::shared()).value("lap_records_table");
}

AmazonClientManager& GhostsDynamoClient::clients() const { return c_.clients ? *c_.clients : AmazonClientManager::shared(); }
platform::DispatchQueue& GhostsDynamoClient::background() const {
  return c_.background ? *c_.background : platform::DispatchQueue::global();
}
platform::DispatchQueue& GhostsDynamoClient::mainQueue() const {
  return c_.mainQueue ? *c_.mainQueue : platform::DispatchQueue::main();
}

// Checks that the attributes are present with the expected types before doing the costlier
// unpacking. Any failure gives an empty dictionary instead of an error, so one bad item does not
// spoil the rest of a batch. Time and bike stay the decimal text the table returned; the reader
// has to convert them.
platform::PlistValue GhostsDynamoClient::ghostDictionaryWithItem(const platform::Item& item) {
  using Type = platform::AttributeValue::Type;
  const auto* frames = attribute(item, "frames", Type::S);
  const auto* time = attribute(item, "time", Type::N);
  const auto* bike = attribute(item, "bike", Type::N);
  const auto* player = attribute(item, kRangeKey, Type::S);
  if (!frames || !time || !bike || !player) return platform::PlistValue::Dictionary{};
  const auto packed = DataHelper::getGZipDataFromString(frames->value);
  if (!packed || packed->empty()) return platform::PlistValue::Dictionary{};
  auto inflated = DataHelper::gzipInflate(*packed);
  if (!inflated) return platform::PlistValue::Dictionary{};
  platform::PlistValue::Dictionary ghost;
  ghost["ghost_frames"] = platform::PlistValue(std::move(*inflated));
  ghost["race_time"] = platform::PlistValue(time->value);
  ghost["bike"] = platform::PlistValue(bike->value);
  ghost["player_id"] = platform::PlistValue(player->value);
  return ghost;
}

void GhostsDynamoClient::ghostsForPlayerWithIds(const std::vector<std::string>& playerIds,
                                                std::function<void(const std::vector<platform::PlistValue>&)> success,
                                                std::function<void()> failure) const {
  platform::DynamoDbClient::KeysAndAttributes request;
  for (const auto& id : playerIds) request.keys.push_back(dynamoDBKeyWithHash(hashKeyElementString(), id));
  request.attributesToGet = {kRangeKey, "frames", "time", "bike"};
  // Resolved here and captured as pointers, so that the task does not use this object, which may
  // be gone before the answer arrives.
  AmazonClientManager* clients = &this->clients();
  platform::DispatchQueue* main = &mainQueue();
  // The table name is also read now, on the calling thread. The lambda is mutable so that the
  // callbacks can be moved on to the main queue.
  background().async([clients, main, table = tableName(), request = std::move(request), success = std::move(success),
                      failure = std::move(failure)]() mutable {
    // Unset means the request failed; set but empty means it was answered without items. The main
    // queue block chooses the callback by this difference.
    std::optional<std::vector<platform::PlistValue>> ghosts;
    try {
      const auto client = clients->ddb(AmazonClientManager::ProblemNotice::Silent);
      const auto answer = client->batchGetItem({{table, request}}, {kReadTimeout, kReadRetries});
      // Set only once the request has returned, so an exception thrown before this leads to
      // failure. An answer without this table reports success with an empty list.
      ghosts.emplace();
      if (const auto it = answer.responses.find(table); it != answer.responses.end()) {
        for (const auto& item : it->second) ghosts->push_back(ghostDictionaryWithItem(item));
      }
    } catch (const std::exception& e) {
      clients->exceptionHappened(e);
    }
    // One of the two callbacks runs, not both, and either may be left empty.
    main->async([ghosts = std::move(ghosts), success = std::move(success), failure = std::move(failure)] {
      if (ghosts) {
        if (success) success(*ghosts);
      } else if (failure) {
        failure();
      }
    });
  });
}

void GhostsDynamoClient::postGhostForPlayerWithId(const std::string& playerId, platform::ByteView frames,
                                                  double raceTime, int bike,
                                                  std::function<void(bool)> completion) const {
  platform::DynamoDbClient::UpdateItemRequest request;
  request.tableName = tableName();
  request.key = dynamoDBKeyWithHash(hashKeyElementString(), playerId);
  // Packed before the task is queued, because the view does not own its bytes: the caller may
  // release them once this method returns.
  const auto packed = DataHelper::gzipData(frames);
  request.attributeUpdates["frames"] = attributeWithText(packed ? DataHelper::getStringFromGZipData(*packed) : "");
  request.attributeUpdates["time"] = attributeWithNumber(raceTime);
  // The bike type passes through the double form, which writes 12 as "12".
  request.attributeUpdates["bike"] = attributeWithNumber(bike);
  AmazonClientManager* clients = &this->clients();
  platform::DispatchQueue* main = &mainQueue();
  background().async([clients, main, request = std::move(request), completion = std::move(completion)]() mutable {
    bool sent = false;
    try {
      clients->ddb(AmazonClientManager::ProblemNotice::Silent)->updateItem(request);
      // Reached only if updateItem did not throw; otherwise completion gets false.
      sent = true;
    } catch (const std::exception& e) {
      clients->exceptionHappened(e);
    }
    main->async([sent, completion = std::move(completion)] {
      if (completion) completion(sent);
    });
  });
}

}  // namespace velkor
