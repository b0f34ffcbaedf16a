// One track gift received in a Facebook app request: who sent it, its kind, the payload's "si"
// object (a specific track's user-level id under "tc") and, once used, when. Two gifts are the
// same gift when sender, kind and data agree (the request id does not count), which is how a
// friend's second gift of a kind within the period is recognised.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/foundation/Archivable.hpp"
#include "platform/foundation/Json.hpp"

namespace velkor {

class Gift : public platform::Archivable {
 public:
  static constexpr const char* kClassName = "Gift";
  /// The longest payload text read: a gift is a few dozen bytes, and it comes from another player.
  static constexpr std::size_t kMaxPayloadBytes = 4096;

  Gift() = default;
  Gift(std::string appRequestId, std::string senderId, std::string senderName, std::int32_t type,
       std::optional<nlohmann::json> specificData);

  /// The payload of a gift of `type`: {"t":"ot"}, {"t":"at"}, {"t":"st","si":{"tc":id}}, pretty-printed.
  static std::string dataToGiftByType(std::int32_t type, const std::optional<std::string>& trackId = std::nullopt);
  /// The gift of one received app request; none for a request that is not one of ours or is
  /// malformed (an unknown kind, a specific track without "si"."tc", ids that are not Facebook's).
  static std::shared_ptr<Gift> deserializeGiftUnit(const platform::Json& request);
  /// Whether `id` has the form of a user level's id (32 hexadecimal digits).
  static bool isUserLevelId(const std::string& id);

  const std::string& appRequestId() const { return appRequestId_; }
  const std::string& senderId() const { return senderId_; }
  const std::string& senderName() const { return senderName_; }
  std::int32_t type() const { return type_; }
  const std::optional<nlohmann::json>& specificData() const { return specificData_; }
  const std::optional<double>& dateUsed() const { return dateUsed_; }
  /// The specific track's user-level id, when "tc" holds one.
  std::optional<std::string> userLevelId() const;

  void markAsUsed(double now) { dateUsed_ = now; }
  bool isUsed() const { return dateUsed_.has_value(); }
  /// `seconds` minus the time since use; 0 for a gift not used.
  double countDownTimeToExpire(double seconds, double now) const;
  bool isExpired(double seconds, double now) const { return countDownTimeToExpire(seconds, now) <= 0; }
  /// "%02d:%02d": whole hours, then minutes rounded up (59 where the rounding gives 60).
  std::string countDownToExpireAsString(double seconds, double now) const;
  static std::string formatCountDown(double remaining);

  bool operator==(const Gift& other) const;
  std::size_t hash() const;

  std::string archiveClassName() const override { return kClassName; }
  void encode(platform::KeyedArchiver& archiver) const override;
  bool decode(platform::KeyedUnarchiver& unarchiver) override;

 private:
  std::string appRequestId_;
  std::string senderId_;
  std::string senderName_;
  std::int32_t type_ = -1;
  std::optional<nlohmann::json> specificData_;
  std::optional<double> dateUsed_;
};

}  // namespace velkor
