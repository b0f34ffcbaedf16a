// One pending write to the two multiplayer cloud tables, as the outbox keeps it: which item
// (hash and range key), which kind of write (the action code) and which attributes, every value
// as text; with the outbox's row id and the count of failures met so far.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/cloud/DynamoDbTypes.hpp"

namespace velkor {

class GenericDynamoRequest {
 public:
  /// The kinds of write.
  enum Action : int {
    kPutGame = 0,          ///< the whole game item; guarded once the list has been synchronised
    kAddOpponent = 1,      ///< rangeKey joins the user's opponent set `ops`
    kRemoveOpponent = 2,   ///< rangeKey leaves it
    kPutGameUnguarded = 3, ///< the whole game item without a guard
    kDeleteGame = 4,       ///< the game item goes (its attributes are carried, not sent)
    kUpdateGame = 5,       ///< the named attributes replaced, guarded by the item's `ltn`
    kAddToCounters = 6,    ///< numbers added to the user item's numeric attributes
  };

  /// The write results of the table operations.
  enum Result : int {
    kSuccess = 0,
    kFailure = 2,             ///< reported to the client manager first
    kConditionalCheckFailed = 3,
    kNetworkProblem = 4,      ///< the write did not reach the service
  };

  using Attributes = std::map<std::string, std::string>;

  GenericDynamoRequest(std::string hashKey, std::optional<std::string> rangeKey, int action,
                       std::optional<Attributes> attributtes, int errorCount);

  int genericId = 0;
  int errorCount = 0;
  const std::string& hashKey() const { return hashKey_; }
  const std::optional<std::string>& rangeKey() const { return rangeKey_; }
  int action() const { return action_; }
  const std::optional<Attributes>& attributtes() const { return attributtes_; }

  /// Each attribute as a text value.
  platform::Item getDynamoPropertiesDictionary() const;
  /// Each attribute as a PUT of its text.
  std::map<std::string, platform::AttributeValueUpdate> getDynamoPropertiesDictionaryToUpdate() const;
  /// Each attribute as an ADD of its number.
  std::map<std::string, platform::AttributeValueUpdate> getDynamoPropertiesDictionaryToAdd() const;

 private:
  std::string hashKey_;
  std::optional<std::string> rangeKey_;
  int action_;
  std::optional<Attributes> attributtes_;
};

}  // namespace velkor
