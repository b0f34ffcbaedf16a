/*
 * Builds and sends one registration request from a device token, a player id and facts read from
 * the environment and device. The factory decides whether there is an HTTP client at all, and the
 * request and upload steps turn into no-ops without one. Locale helpers split an identifier into
 * parts, and the static functions that take arguments do the conversion for those that read the
 * current run.
 */
#include "shell/PushTokenClient.hpp"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/system/DeviceFacts.hpp"

namespace velkor {

namespace {

// Cuts the charset or modifier first, then splits at underscores: pt_BR.UTF-8 becomes pt and BR.
// The result has at least one part, even for an empty identifier, so localeOf can take the front
// without a check.
std::vector<std::string> localeParts(const std::string& identifier) {
  std::string id = identifier.substr(0, identifier.find_first_of(".@"));
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto end = id.find('_', start);
    parts.push_back(id.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace

std::shared_ptr<PushTokenClient> PushTokenClient::initWithUserID(std::string userID, bool paidEdition,
                                                                 const platform::ServiceSettings& settings,
                                                                 platform::HttpSession* session,
                                                                 platform::DispatchQueue* deliverOn) {
  // The constructor is private, which rules out make_shared. Handing the object straight to a
  // shared_ptr is also what lets uploadToken call shared_from_this.
  std::shared_ptr<PushTokenClient> client(new PushTokenClient());
  client->userID_ = std::move(userID);
  const std::string path = std::string("/apps/") + (paidEdition ? "velkorpro" : "velkorfree") + "/notifiers/apns/device";
  // Without an address httpClient_ stays null; the client is still returned and its upload does
  // nothing.
  if (auto address = settings.url("push_token_host", path)) {
    client->httpClient_ = std::make_unique<DVXSecureClient>(*address, kConsumerKey,
                                                            settings.value("push_token_secret"), session, deliverOn);
  }
  return client;
}

std::string PushTokenClient::currentLocaleIdentifier() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // Unset, empty, C and POSIX values are passed over. With LC_ALL=C and LANG=pt_BR.UTF-8 the
    // result is pt_BR.UTF-8, charset included, which localeParts removes later.
    if (value && *value && std::string(value) != "C" && std::string(value) != "POSIX") return value;
  }
  return "en_US";
}

std::string PushTokenClient::localeOf(const std::string& identifier) { return localeParts(identifier).front(); }

std::optional<std::string> PushTokenClient::regionOf(const std::string& identifier) {
  const auto parts = localeParts(identifier);
  if (parts.size() < 2) return std::nullopt;
  return parts[1];
}

std::string PushTokenClient::timeZoneOf(long offsetSeconds) {
  if (offsetSeconds == 0) return "GMT";
  // The sign is printed separately, so the division works on a positive number. For -10800 this
  // gives 3 hours and 0 minutes, GMT-03:00; 20700 gives GMT+05:45. Leftover seconds are dropped.
  const long magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
  char text[48];
  std::snprintf(text, sizeof text, "GMT%c%02ld:%02ld", offsetSeconds < 0 ? '-' : '+', magnitude / 3600,
                magnitude % 3600 / 60);
  return text;
}

std::string PushTokenClient::locale() { return localeOf(currentLocaleIdentifier()); }
std::optional<std::string> PushTokenClient::region() { return regionOf(currentLocaleIdentifier()); }
std::string PushTokenClient::timeZone() { return timeZoneOf(platform::DeviceFacts::timeZoneOffsetSeconds()); }

std::optional<platform::HttpRequest> PushTokenClient::requestForToken(const std::string& token) const {
  if (!httpClient_) return std::nullopt;
  OAuth1Client::Parameters parameters = {{"token", token}, {"user_id", userID_}, {"locale", locale()}};
  // A locale without a region, such as en, leaves the field out instead of sending it empty.
  if (auto r = region()) parameters.emplace_back("region", *r);
  parameters.emplace_back("tz", timeZone());
  // The path is empty because the client's base address already includes the full device path.
  auto request = httpClient_->requestWithMethod("POST", "", parameters);
  request.timeout = kTimeout;
  return request;
}

void PushTokenClient::uploadToken(const std::string& token) {
  auto request = requestForToken(token);
  // Past this check httpClient_ is known to exist, since a request is only made with one.
  if (!request) return;
  auto self = shared_from_this();
  // The blocks hold the client until the answer came, and are dropped then.
  auto operation = httpClient_->HTTPRequestOperationWithRequest(
      std::move(*request), [self](HttpRequestOperation&, const std::string&) {},
      [self](HttpRequestOperation&, const HttpOperationError&) {});
  httpClient_->enqueueHTTPRequestOperation(operation);
}

}  // namespace velkor
