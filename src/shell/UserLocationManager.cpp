/*
 * Turns the geo-IP service's answer into a region code for the multiplayer side. `requestLocation`
 * sends the request with this object as delegate; the connection then calls back with data, which
 * is parsed and reported, or with no information, which reports 0 and arms a timer for the next
 * request. Collaborators that are not supplied fall back to the shared ones at each use.
 */
#include "shell/UserLocationManager.hpp"

#include <algorithm>

#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/net/ServiceSettings.hpp"

namespace velkor {

namespace {

bool isBlank(const std::string& text) {
  // The cast to `unsigned char` matters: `isspace` is undefined for negative values, which
  // non-ASCII country names can produce with a signed `char`. An empty text counts as blank.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

UserLocationManager::UserLocationManager() : UserLocationManager(Collaborators{}) {}

UserLocationManager::UserLocationManager(Collaborators collaborators) : with_(std::move(collaborators)) {}

UserLocationManager::~UserLocationManager() {
  *alive_ = false;
  // Stops the pending retry; the flag also covers a timer callback that still gets to run.
  if (retry_) retry_->invalidate();
}

int UserLocationManager::regionFor(double latitude, double longitude) {
  // The bounds are strict: (-37, 120) gives 1, while longitude 128 or latitude -30 gives 2.
  const bool inside = latitude > -45 && latitude < -30 && longitude > 110 && longitude < 128;
  return inside ? 1 : 2;
}

void UserLocationManager::requestLocation() {
  std::string url;
  if (with_.url) {
    // A supplied address wins even when it is empty, so the setting is not consulted then.
    url = *with_.url;
  } else if (auto address = platform::ServiceSettings::shared().url("geoip_host", kPath)) {
    url = *address;
  }
  AsyncronousConnection& connection =
      with_.connection ? *with_.connection : AsyncronousConnection::sharedAsyncronousConnection();
  // An empty address is answered at once with no information, which schedules the next try.
  connection.httpRequest(url, std::nullopt, this);
}

void UserLocationManager::dataReceived(const std::optional<std::string>& data) {
  if (!data) return;
  const auto parsed = platform::Json::parse(*data);
  // An answer that is not a JSON object leaves the previous position and country untouched and
  // reports nothing.
  if (!parsed || !parsed->isObject()) return;
  const platform::Json& answer = *parsed;
  country_ = answer["country_name"].stringValue();
  countryCode_ = answer["country_code2"].stringValue();
  latitude_ = answer["latitude"].doubleValue();
  longitude_ = answer["longitude"].doubleValue();
  updateWhereisUser();
}

void UserLocationManager::updateWhereisUser() {
  // Zero is the fields' starting value and stands for "unknown", so a coordinate of exactly 0 is
  // not reported.
  if (latitude_ == 0 || longitude_ == 0 || isBlank(country_)) return;
  report(regionFor(latitude_, longitude_));
}

void UserLocationManager::noInformationReturned() {
  // The stored delay may exceed the ceiling and is cut here: after 512 comes 1024, which waits
  // 600, then 1200, which again waits 600.
  retryDelay_ = std::clamp(retryDelay_, kMinimumRetryDelay, kMaximumRetryDelay);
  platform::RunLoop& loop = with_.loop ? *with_.loop : platform::RunLoop::main();
  // Keeps at most one retry pending when failures arrive close together.
  if (retry_) retry_->invalidate();
  retry_ = loop.scheduleTimer(retryDelay_, false, [this, alive = std::weak_ptr<bool>(alive_)](platform::Timer&) {
    if (auto a = alive.lock(); a && *a) requestLocation();
  });
  report(0);
  // Doubling stops at the ceiling, so the delay cannot overflow however long the service is down.
  retryDelay_ = std::min(retryDelay_ * 2, kMaximumRetryDelay * 2);
}

void UserLocationManager::report(int region) {
  if (with_.updateWhereisUser) {
    with_.updateWhereisUser(region);
  } else {
    MultiplayerConfiguration::sharedMultiplayerConfiguration().updateWhereisUser(region);
  }
}

}  // namespace velkor
