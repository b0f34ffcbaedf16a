/*
 * Turns a received app request into a Gift, writes the payload for one being sent, and carries
 * gifts through the keyed archive. Incoming text passes id, size and kind checks before an object
 * is built. The use date, once set, drives the countdown, which is calculated from a period and a
 * current time that the caller passes in. That time must be on the same clock as the one given to
 * markAsUsed.
 */
#include "social/Gift.hpp"

#include <cmath>
#include <cstdio>

#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/KeyedUnarchiver.hpp"
#include "social/DVXFacebookUtils.hpp"
#include "social/GiftUtils.hpp"

namespace velkor {

namespace {
using platform::PlistValue;
}

Gift::Gift(std::string appRequestId, std::string senderId, std::string senderName, std::int32_t type,
           std::optional<nlohmann::json> specificData)
    : appRequestId_(std::move(appRequestId)),
      senderId_(std::move(senderId)),
      senderName_(std::move(senderName)),
      type_(type),
      specificData_(std::move(specificData)) {}

std::string Gift::dataToGiftByType(std::int32_t type, const std::optional<std::string>& trackId) {
  // The nested braces make JSON objects, because nlohmann reads a list of pairs that start with a
  // string that way. Without a trackId there is no "si", and deserializeGiftUnit refuses a
  // specific track in that form.
  nlohmann::json payload{{"t", GiftUtils::getKeyIdentifierOfGift(type)}};
  if (trackId) payload["si"] = {{"tc", *trackId}};
  return payload.dump(2);
}

bool Gift::isUserLevelId(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id) {
    // The cast matters: isxdigit is undefined for negative char values, which bytes above 127 can
    // be.
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::shared_ptr<Gift> Gift::deserializeGiftUnit(const platform::Json& request) {
  if (!request.isObject()) return nullptr;
  const auto requestId = DVXFacebookUtils::convertToString(request["id"]);
  const platform::Json from = request["from"];
  const auto senderId = DVXFacebookUtils::convertToString(from["id"]);
  // Both go into Graph paths (the delete, the sender's picture): only ids of Facebook's form.
  if (!requestId || !DVXFacebookUtils::isValidRequestId(*requestId)) return nullptr;
  if (!senderId || !DVXFacebookUtils::isValidFacebookId(*senderId)) return nullptr;
  const platform::Json data = request["data"];
  if (!data.isString()) return nullptr;
  const std::string text = data.stringValue();
  // The length is checked before parsing, so an oversized text costs no parse.
  if (text.size() > kMaxPayloadBytes) return nullptr;
  const auto payload = platform::Json::parse(text);
  if (!payload || !payload.value().isObject()) return nullptr;
  const platform::Json kind = payload.value()["t"];
  const std::int32_t type = kind.isString() ? GiftUtils::getTypeFromString(kind.stringValue()) : -1;
  if (type < 0) return nullptr;
  std::optional<nlohmann::json> specific;
  const platform::Json si = payload.value()["si"];
  if (si.isObject()) specific = si.raw();
  // This asks only that "tc" is present and not null; its form is left to userLevelId, so a gift
  // with "tc": "abc" is built but yields no level id. The contains test must come first, since
  // operator[] on a non-const object would insert a missing key.
  if (type == GiftUtils::kSpecificTrack && (!specific || !specific->contains("tc") || (*specific)["tc"].is_null())) {
    return nullptr;
  }
  // A missing name does not refuse the gift; it becomes empty text.
  const auto senderName = DVXFacebookUtils::convertToString(from["name"]);
  return std::make_shared<Gift>(*requestId, *senderId, senderName.value_or(""), type, std::move(specific));
}

std::optional<std::string> Gift::userLevelId() const {
  if (!specificData_ || !specificData_->is_object()) return std::nullopt;
  const auto found = specificData_->find("tc");
  if (found == specificData_->end() || !found->is_string()) return std::nullopt;
  const std::string id = found->get<std::string>();
  if (!isUserLevelId(id)) return std::nullopt;
  return id;
}

double Gift::countDownTimeToExpire(double seconds, double now) const {
  // isExpired reads this 0 as expired, so ask isUsed as well where an unused gift must be told
  // apart. For a used gift the result goes negative once the period is over.
  if (!dateUsed_) return 0;
  return seconds - (now - *dateUsed_);
}

std::string Gift::formatCountDown(double remaining) {
  // Written as a negation so that NaN also becomes 0, along with negative times.
  if (!(remaining > 0)) remaining = 0;
  const long long total = static_cast<long long>(remaining);
  const long long hours = total / 3600;
  // Rounding up keeps a running countdown from showing 00:00: 0.5 s gives "00:01". With 7170 s,
  // hours is 1 and the other 3570 s round up to 60 minutes, which the cap turns into "01:59".
  long long minutes = static_cast<long long>(std::ceil((remaining - static_cast<double>(hours) * 3600) / 60.0));
  if (minutes >= 60) minutes = 59;
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld", hours, minutes);
  return text;
}

std::string Gift::countDownToExpireAsString(double seconds, double now) const {
  return formatCountDown(countDownTimeToExpire(seconds, now));
}

bool Gift::operator==(const Gift& other) const {
  // The sender's name and the use date are not compared either, so a change in those alone does
  // not make a different gift.
  if (senderId_ != other.senderId_ || type_ != other.type_) return false;
  return !specificData_ || specificData_ == other.specificData_;
}

std::size_t Gift::hash() const {
  const std::string data = specificData_ ? specificData_->dump() : "";
  // The line breaks keep the parts apart: sender "12" with type 3 and sender "1" with type 23
  // would otherwise join into the same text.
  return std::hash<std::string>()(senderId_ + "\n" + std::to_string(type_) + "\n" + data);
}

void Gift::encode(platform::KeyedArchiver& archiver) const {
  archiver.encode("appRequestId", PlistValue(appRequestId_));
  archiver.encode("senderId", PlistValue(senderId_));
  archiver.encode("senderName", PlistValue(senderName_));
  archiver.encode("type", PlistValue(static_cast<long long>(type_)));
  // The data is stored as JSON text, which decode parses again. The two optional keys are written
  // only when there is a value.
  if (specificData_) archiver.encode("specificData", PlistValue(specificData_->dump()));
  if (dateUsed_) archiver.encode("dateUsed", PlistValue(PlistValue::Date{*dateUsed_}));
}

bool Gift::decode(platform::KeyedUnarchiver& unarchiver) {
  appRequestId_ = unarchiver.decodeString("appRequestId");
  senderId_ = unarchiver.decodeString("senderId");
  senderName_ = unarchiver.decodeString("senderName");
  type_ = static_cast<std::int32_t>(unarchiver.decodeInt("type"));
  // An absent key leaves the member as it was, so decode expects a newly made Gift. On a false
  // return the fields above are already overwritten, and the object should be dropped.
  if (unarchiver.contains("specificData")) {
    const auto data = platform::Json::parse(unarchiver.decodeString("specificData"));
    if (!data || !data.value().isObject()) return false;
    specificData_ = data.value().raw();
  }
  const PlistValue used = unarchiver.decode("dateUsed");
  if (used.is(PlistValue::Type::Date)) dateUsed_ = used.dateValue().seconds;
  return true;
}

}  // namespace velkor
