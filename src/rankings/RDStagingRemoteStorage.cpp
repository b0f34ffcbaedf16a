/*
 * Turns staging records into UpdateItem requests for a cloud table, and the table's items back
 * into records. Uploads and downloads are queued as tasks; each task sends its request on the
 * serial queue, turns exceptions into a failure value and passes the outcome to deliver, which
 * posts the callback to the result queue. Uploads are built by marshal, downloads are read by
 * entryFromResponse, and both build the item key with dynamoKeyWithKey. Each task holds a copy of
 * the store that shares the table description and the queue, so it can run after the original
 * store is gone. The collaborators are plain pointers and must outlive the queued tasks.
 */
#include "rankings/RDStagingRemoteStorage.hpp"

#include <algorithm>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "common/NSDateNtp.hpp"
#include "multiplayer/data/AmazonClientManager.hpp"
#include "platform/cloud/CloudErrors.hpp"
#include "platform/cloud/DynamoDbClient.hpp"
#include "platform/foundation/TextNumbers.hpp"

namespace velkor {

namespace {

using nlohmann::json;

// Seconds from 1970 to the reference date the clocks count from.
constexpr double kReferenceDateSince1970 = 978307200.0;
constexpr const char* kTimestamp = "timestamp";
constexpr const char* kHacker = "hacker";

// Seven significant digits hide the tail a float gains when widened to double: 12.3f gives "12.3",
// not "12.30000019".
std::string numberText(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

// DynamoDB sends numbers as text, so S and N can both be handed on unchanged; other types give
// none.
std::optional<std::string> stringFromDynamoValue(const platform::AttributeValue& value) {
  if (value.type == platform::AttributeValue::Type::S || value.type == platform::AttributeValue::Type::N) {
    return value.value;
  }
  return std::nullopt;
}

std::optional<float> floatFromDynamoValue(const platform::AttributeValue& value) {
  if (value.type == platform::AttributeValue::Type::N || value.type == platform::AttributeValue::Type::S) {
    return static_cast<float>(platform::realFromText(value.value));
  }
  return std::nullopt;
}

// Each key value goes out as type S, even one made of digits: "42" becomes {"S": "42"}. The
// table's key attributes must therefore be strings.
platform::Item dynamoKeyWithKey(const RDStagingKeys& keys) {
  platform::Item key;
  for (const auto& [name, value] : keys) key[name] = platform::AttributeValue::string(value);
  return key;
}

}  // namespace

RDStagingRemoteStorage::RDStagingRemoteStorage(std::string tableName, std::vector<std::string> keyNames,
                                               std::string conditionKeyName, std::string dataName,
                                               std::vector<std::string> metadataNames,
                                               std::shared_ptr<platform::SerialQueue> longTaskQueue,
                                               Collaborators collaborators)
    : table_(std::make_shared<const Table>(Table{std::move(tableName), std::move(keyNames), std::move(conditionKeyName),
                                                 std::move(dataName), std::move(metadataNames)})),
      queue_(std::move(longTaskQueue)),
      collaborators_(collaborators) {}

std::shared_ptr<const platform::DynamoDbClient> RDStagingRemoteStorage::ddb() const {
  AmazonClientManager& manager = collaborators_.manager ? *collaborators_.manager : AmazonClientManager::shared();
  return manager.ddb(AmazonClientManager::ProblemNotice::Silent);
}

void RDStagingRemoteStorage::deliver(std::function<void()> block) const {
  platform::DispatchQueue& queue = collaborators_.resultQueue ? *collaborators_.resultQueue : platform::DispatchQueue::main();
  queue.async(std::move(block));
}

// The clock counts seconds from the reference date, so the offset is added before scaling to
// milliseconds: a clock reading of 1.5 gives "978307201500".
std::string RDStagingRemoteStorage::timestamp() const {
  const double now = NSDateNtp::dateNTP(collaborators_.clock ? *collaborators_.clock : NetworkClock::shared());
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f", (now + kReferenceDateSince1970) * 1000.0);
  return buffer;
}

// Builds the update in two passes: first the list of attributes to set, then numbered placeholders
// for that list. The item key is sent whole whatever the fields say, and an attribute the record
// lacks is left out of the expression, so its stored value stays.
std::optional<std::string> RDStagingRemoteStorage::marshal(const RDStagingDataStructure& record,
                                                           const Fields& fields) const {
  if (!isRDStagingEntryDataValid(record.keys, record.conditionKey)) return std::nullopt;
  const Table& t = *table_;
  const auto wanted = [&](const std::string& name) { return !fields || fields->count(name) > 0; };
  // The attributes to set, in the one order the expression numbers them.
  std::vector<std::pair<std::string, json>> updates;
  std::optional<std::size_t> conditionNumber;
  if (record.conditionKey && wanted(t.conditionKeyName)) {
    updates.emplace_back(t.conditionKeyName, json{{"N", numberText(*record.conditionKey)}});
    // Placeholders count from 1, so the list's size just after the append is this attribute's own
    // number. It stays empty when the fields leave the condition out, and the update then carries
    // no condition.
    conditionNumber = updates.size();
  }
  if (record.data && wanted(t.dataName)) updates.emplace_back(t.dataName, json{{"S", *record.data}});
  for (const auto& name : t.metadataNames) {
    const auto it = record.additionalMetadata.find(name);
    if (it != record.additionalMetadata.end() && wanted(name)) updates.emplace_back(name, json{{"S", it->second}});
  }
  // A field asked for by name is sent from the record's metadata even when the table does not
  // list it: the later attributes of an item ("facebook_id") are set this way.
  if (fields) {
    for (const auto& [name, value] : record.additionalMetadata) {
      const bool listed = std::find(t.metadataNames.begin(), t.metadataNames.end(), name) != t.metadataNames.end();
      // The condition and data attributes have their own branches above. Skipping them here keeps
      // one attribute from being set twice, which DynamoDB rejects.
      if (!listed && fields->count(name) && name != t.conditionKeyName && name != t.dataName) {
        updates.emplace_back(name, json{{"S", value}});
      }
    }
  }
  // Added whatever the fields say, so the expression is never empty. With the fields
  // {"facebook_id"} and a record holding that value, the result is "set #n1 = :val1, #n2 = :val2",
  // the second being the timestamp.
  updates.emplace_back(kTimestamp, json{{"S", timestamp()}});

  std::string expression = "set ";
  json names = json::object();
  json values = json::object();
  for (std::size_t i = 0; i < updates.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    if (i) expression += ", ";
    // Placeholders are needed because DynamoDB reserves words such as "timestamp" and refuses them
    // when written directly in an expression.
    expression += "#n" + n + " = :val" + n;
    names["#n" + n] = updates[i].first;
    values[":val" + n] = updates[i].second;
  }
  json body = {
      {"TableName", t.tableName},
      {"Key", platform::itemToJson(dynamoKeyWithKey(record.keys))},
      {"UpdateExpression", expression},
      {"ExpressionAttributeNames", names},
      {"ExpressionAttributeValues", values},
  };
  if (conditionNumber) {
    const std::string k = std::to_string(*conditionNumber);
    body["ExpressionAttributeNames"]["#hacker"] = kHacker;
    body["ExpressionAttributeValues"][":hackerval"] = json{{"S", "1"}};
    // The stored value is on the left of the comparison: over a stored 61.5 an upload of 60.25
    // passes, while 61.5 or 62 is refused. The attribute_not_exists part lets the first upload
    // through, when there is no stored value to compare.
    body["ConditionExpression"] = "#hacker = :hackerval or attribute_not_exists(#n" + k + ") or #n" + k + " > :val" + k;
  }
  return body.dump();
}

void RDStagingRemoteStorage::uploadData(const std::vector<RDStagingDataStructure>& records, const Fields& fields,
                                        EntryUploaded entryUploaded, UploadFailed failure) {
  for (const auto& record : records) {
    // marshal returns none on this same check alone, which is what lets the task below dereference
    // the body without testing it.
    if (!isRDStagingEntryDataValid(record.keys, record.conditionKey)) continue;
    queue_->async([store = *this, record, fields, entryUploaded, failure] {
      // The body is made when the task runs, so the timestamp is the upload's own time.
      const auto body = store.marshal(record, fields);
      std::optional<std::string> reason;
      try {
        // The client is fetched inside the try, so an exception thrown while obtaining it is
        // reported as a failed upload too.
        store.ddb()->updateItemWithBody(*body);
      } catch (const platform::CloudServiceException& e) {
        reason = e.errorCode();
      } catch (const std::exception&) {
        reason = kInternalError;
      }
      store.deliver([record, reason, entryUploaded, failure] {
        if (!reason) {
          if (entryUploaded) entryUploaded(record);
        } else if (failure) {
          failure(record, *reason);
        }
      });
    });
  }
}

// Attributes that are absent or of an unexpected type leave their field unset, so the record may
// be partial; callers get no error for it.
RDStagingDataStructure RDStagingRemoteStorage::entryFromResponse(const platform::Item& item) const {
  const Table& t = *table_;
  RDStagingDataStructure record;
  for (const auto& name : t.keyNames) {
    const auto it = item.find(name);
    if (it == item.end()) continue;
    if (auto text = stringFromDynamoValue(it->second)) record.keys[name] = *text;
  }
  if (const auto it = item.find(t.conditionKeyName); it != item.end()) {
    record.conditionKey = floatFromDynamoValue(it->second);
  }
  // Stricter than the other fields: only type S is taken, the type marshal writes, so a numeric
  // attribute leaves the data unset.
  if (const auto it = item.find(t.dataName); it != item.end() && it->second.type == platform::AttributeValue::Type::S) {
    record.data = it->second.value;
  }
  for (const auto& name : t.metadataNames) {
    const auto it = item.find(name);
    if (it == item.end()) continue;
    if (auto text = stringFromDynamoValue(it->second)) record.additionalMetadata[name] = *text;
  }
  return record;
}

void RDStagingRemoteStorage::downloadDataWithKey(const RDStagingKeys& keys, Downloaded success,
                                                 DownloadFailed failure) {
  queue_->async([store = *this, keys, success, failure] {
    std::optional<RDStagingDataStructure> record;
    // Code 0 covers both a missing item and any failure other than a client exception, so the
    // caller can't tell these apart.
    int code = 0;
    try {
      const auto item = store.ddb()->getItem({store.table_->tableName, dynamoKeyWithKey(keys), true, {}});
      // An item without attributes counts as not found and ends in the failure callback.
      if (item && !item->empty()) record = store.entryFromResponse(*item);
    } catch (const platform::CloudClientException& e) {
      code = e.code();
    } catch (const std::exception&) {
      code = 0;
    }
    store.deliver([record, code, success, failure] {
      if (record) {
        if (success) success(*record);
      } else if (failure) {
        failure(code);
      }
    });
  });
}

// Splits the keys in their given order, keeping duplicates: 250 keys give chunks of 100, 100 and
// 50, and no keys give no chunks. 100 is also DynamoDB's limit for one BatchGetItem.
std::vector<std::vector<RDStagingKeys>> RDStagingRemoteStorage::keysPerRequest(const std::vector<RDStagingKeys>& keys) {
  std::vector<std::vector<RDStagingKeys>> chunks;
  for (std::size_t begin = 0; begin < keys.size(); begin += kKeysPerRequest) {
    const auto end = std::min(keys.size(), begin + kKeysPerRequest);
    chunks.emplace_back(keys.begin() + static_cast<std::ptrdiff_t>(begin), keys.begin() + static_cast<std::ptrdiff_t>(end));
  }
  return chunks;
}

void RDStagingRemoteStorage::downloadMetadataWithKeys(const std::vector<RDStagingKeys>& keys, Downloads success,
                                                      DownloadFailed failure) {
  // With no keys there would be no chunk task to count, and success would never be called.
  if (keys.empty()) {
    if (success) success({});
    return;
  }
  // Owned by the chunk tasks, which run one at a time on the serial queue.
  struct Progress {
    std::vector<RDStagingDataStructure> records;
    std::size_t answered = 0;
    bool failed = false;
  };
  const auto chunks = keysPerRequest(keys);
  auto progress = std::make_shared<Progress>();
  const std::size_t total = chunks.size();
  for (const auto& chunk : chunks) {
    queue_->async([store = *this, chunk, progress, total, success, failure] {
      const Table& t = *store.table_;
      platform::DynamoDbClient::KeysAndAttributes request;
      for (const auto& k : chunk) request.keys.push_back(dynamoKeyWithKey(k));
      request.attributesToGet.push_back(t.conditionKeyName);
      // The key attributes are requested as well because DynamoDB doesn't return items in the
      // order asked; the caller needs them to match records to keys.
      request.attributesToGet.insert(request.attributesToGet.end(), t.keyNames.begin(), t.keyNames.end());
      request.attributesToGet.insert(request.attributesToGet.end(), t.metadataNames.begin(), t.metadataNames.end());
      request.consistentRead = true;
      std::optional<int> code;
      try {
        const auto result = store.ddb()->batchGetItem({{t.tableName, request}});
        if (const auto it = result.responses.find(t.tableName); it != result.responses.end()) {
          for (const auto& item : it->second) {
            RDStagingDataStructure record = store.entryFromResponse(item);
            // Keeps the promise of no data even if the data name is also listed among the metadata
            // names and so was requested.
            record.data.reset();
            progress->records.push_back(std::move(record));
          }
        }
      } catch (const platform::CloudClientException& e) {
        code = e.code();
      } catch (const std::exception&) {
        code = 0;
      }
      // Once one chunk has failed, later ones stop here, so failure is called once and success not
      // at all.
      if (progress->failed) return;
      if (code) {
        progress->failed = true;
        store.deliver([failure, c = *code] {
          if (failure) failure(c);
        });
        return;
      }
      // Only chunks that succeeded are counted, so the total is reached by the last task and only
      // if none failed: 250 keys need three answers. The records are copied into the callback.
      if (++progress->answered == total) {
        store.deliver([success, records = progress->records] {
          if (success) success(records);
        });
      }
    });
  }
}

}  // namespace velkor
