// The reader and writer of the cloud table of multiplayer players (the table name is the
// `users_table` setting): the opponent set `ops` that drives every synchronisation, the push
// device tokens (`dtp` paid edition, `dts` free), the wins value `grk`, the poor-player counter
// `bad` and further named counters. Opponent-set writes answer the result codes of
// GenericDynamoRequest; the other calls report a failure to the client manager and answer a
// neutral value, except `checkIfUserExists`, which leaves the failure to its caller.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/data/AmazonClientManager.hpp"
#include "multiplayer/data/DynamoDao.hpp"
#include "platform/cloud/DynamoDbClient.hpp"
#include "platform/net/ServiceSettings.hpp"

namespace velkor {

class DynamoUserDao {
 public:
  static constexpr const char* kInvalidDeviceToken = "Invalid device token";
  static constexpr const char* kSelfAssociation =
      "Invalid Facebook Ids. Can't assicioate facebook user with himself.";
  static constexpr const char* kUpdateDeviceTokenMeasure = "updateDeviceToken";

  using Collaborators = CloudTablesCollaborators;

  DynamoUserDao() : DynamoUserDao(Collaborators()) {}
  explicit DynamoUserDao(Collaborators collaborators);

  static platform::Item dynamoDBKeyForUser(const std::string& userId);
  platform::DynamoDbClient::QueryRequest queryRequestWithFacebookId(const std::string& userId) const;
  platform::DynamoDbClient::QueryRequest queryRequestWithHashAndRangeKeys(const std::string& userId) const;

  /// The whole text is 64 lower-case hexadecimal digits.
  static bool validateDeviceToken(const std::string& text);
  /// Adds ("ADD") or removes ("DELETE") the token, trimmed, in the edition's token set.
  void updateDeviceToken(const std::optional<std::string>& userId, const std::optional<std::string>& token,
                         const std::string& action) const;
  void associateFacebookId(const std::optional<std::string>& userId, const std::optional<std::string>& token) const;
  void disassociateFacebookId(const std::optional<std::string>& userId, const std::optional<std::string>& token) const;

  /// B joins (leaves) the opponent set of A; a result code.
  int associateOpponent(const std::string& userId, const std::string& opponentId) const;
  int diassociateBaseId(const std::string& userId, const std::string& opponentId) const;
  /// The opponents, empty when the player has no item or no set; none on failure.
  std::optional<std::vector<std::string>> findOpponentIds(const std::string& userId) const;
  /// Throws what the request throws.
  bool checkIfUserExists(const std::string& userId) const;

  void setGeneralRankingValue(int value, const std::string& userId) const;
  /// User id to `grk` (0 when absent); none when nothing came back or on failure.
  std::optional<std::map<std::string, int>> getGeneralRankingValueForListOfUsers(
      const std::vector<std::string>& userIds) const;

  void increasePoorPlayerCount(const std::string& userId) const;
  /// `bad`; 0 when absent or on failure.
  int getPoorPlayerIndicator(const std::string& userId) const;
  /// Adds to the named counter; a write that does not go through waits in the outbox.
  void increaseValue(int value, const std::string& name, const std::string& userId) const;
  /// The named counter; -1 when the item or the counter is absent or on failure.
  int getIndicator(const std::string& name, const std::string& userId) const;

  std::string tableName() const;

 private:
  AmazonClientManager& manager() const;
  const platform::ServiceSettings& settings() const;
  PerformanceManager& performance() const;
  int changeOpponents(const std::string& userId, const std::string& opponentId,
                      platform::AttributeValueUpdate::Action action) const;
  void updateUser(const std::string& userId, const std::string& name, platform::AttributeValueUpdate update) const;
  /// None when the item or the attribute is absent, or on failure.
  std::optional<platform::AttributeValue> readAttribute(const std::string& userId, const std::string& name) const;

  Collaborators collaborators_;
};

}  // namespace velkor
