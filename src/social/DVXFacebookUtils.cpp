/*
 * Takes texts and users out of Graph JSON with a kind check before each read, and tests ids
 * character by character against plain ASCII ranges.
 */
#include "social/DVXFacebookUtils.hpp"

#include <algorithm>

namespace velkor {

std::optional<std::string> DVXFacebookUtils::convertToString(const platform::Json& value) {
  if (!value.isString()) return std::nullopt;
  return value.stringValue();
}

std::optional<DVXFacebookUserList> DVXFacebookUtils::deserializeFacebookFriendsData(const platform::Json& answer) {
  DVXFacebookUserList users;
  if (answer.isMissing()) return users;
  if (!answer.isObject()) return std::nullopt;
  const platform::Json data = answer["data"];
  if (data.isMissing()) return users;
  if (!data.isArray()) return std::nullopt;
  for (const platform::Json& entry : data.elements()) {
    if (!entry.isObject()) return std::nullopt;
    const auto id = convertToString(entry["id"]);
    const auto name = convertToString(entry["name"]);
    // An entry lacking either text is dropped alone, so {"id": 7, "name": "A"} is skipped and its
    // neighbours stay, while a non-object entry gives up the whole list.
    if (id && name) users.push_back(std::make_shared<DVXFacebookUser>(*id, *name));
  }
  return users;
}

bool DVXFacebookUtils::isValidFacebookId(const std::string& id) {
  // The empty test is needed because all_of is true for an empty range.
  return !id.empty() && id.size() <= 32 && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool DVXFacebookUtils::isValidRequestId(const std::string& id) {
  return !id.empty() && id.size() <= 64 &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || c == '_'; });
}

}  // namespace velkor
