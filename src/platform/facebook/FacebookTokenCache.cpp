/*
 * Stores the token record as JSON text in a single keychain item and reads it back field by field.
 * `fetch` accepts only an object with a non-empty token and leaves other missing or mistyped
 * fields at their defaults. `cache` overwrites the item or creates it, so both paths use the same
 * service and account.
 */
#include "platform/facebook/FacebookTokenCache.hpp"

#include <nlohmann/json.hpp>

#include "platform/system/Keychain.hpp"

namespace velkor::platform {

std::optional<FacebookTokenInformation> FacebookTokenCache::fetch() const {
  Keychain::Item item;
  if (keychain_.find(kService, kAccount, "", &item) != Keychain::kSuccess) return std::nullopt;
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // is refused by the next check.
  const auto json = nlohmann::json::parse(item.data.begin(), item.data.end(), nullptr, false);
  if (!json.is_object()) return std::nullopt;
  FacebookTokenInformation info;
  const auto token = json.find("token");
  if (token == json.end() || !token->is_string() || token->get<std::string>().empty()) return std::nullopt;
  info.token = token->get<std::string>();
  // Without a numeric expiration date the field stays 0, the reference date itself, so a session
  // comparing it with a later now treats the token as expired.
  if (const auto e = json.find("expirationDate"); e != json.end() && e->is_number()) info.expirationDate = e->get<double>();
  if (const auto r = json.find("refreshDate"); r != json.end() && r->is_number()) info.refreshDate = r->get<double>();
  if (const auto u = json.find("userId"); u != json.end() && u->is_string()) info.userId = u->get<std::string>();
  if (const auto p = json.find("permissions"); p != json.end() && p->is_array()) {
    for (const auto& permission : *p) {
      if (permission.is_string()) info.permissions.push_back(permission.get<std::string>());
    }
  }
  return info;
}

bool FacebookTokenCache::cache(const FacebookTokenInformation& information) {
  const nlohmann::json json{{"token", information.token},
                            {"expirationDate", information.expirationDate},
                            {"refreshDate", information.refreshDate},
                            {"permissions", information.permissions},
                            {"userId", information.userId}};
  // The `replace` handler substitutes invalid UTF-8 in a string, where the default handler would
  // throw.
  const std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  Bytes data(text.begin(), text.end());
  // Update comes first because the item usually exists after the first login. If it fails for
  // whatever reason, adding a new item is tried, and that result is returned.
  if (keychain_.update(kService, kAccount, "", data) == Keychain::kSuccess) return true;
  Keychain::Item item;
  item.service = kService;
  item.account = kAccount;
  item.data = std::move(data);
  return keychain_.add(item) == Keychain::kSuccess;
}

void FacebookTokenCache::clear() { keychain_.remove(kService, kAccount, ""); }

}  // namespace velkor::platform
