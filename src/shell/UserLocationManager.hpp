// Asks the maker's geo-IP service where the player is and tells the multiplayer configuration a
// region code: 1 inside the box of latitudes -45 to -30 and longitudes 110 to 128 (bounds
// excluded), 2 anywhere else, 0 while the service gives nothing. Failures retry without end, ever
// less often: after 2, 4, 8 … 512 s, then every 600 s.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/httpclient/AsyncronousConnection.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace velkor {

class UserLocationManager final : public AsyncronousConnectionDelegate {
 public:
  static constexpr const char* kPath = "/geoip/api/locate.json";
  static constexpr int kMinimumRetryDelay = 2;
  static constexpr int kMaximumRetryDelay = 600;

  struct Collaborators {
    /// The channel the request goes through; the shared one when none.
    AsyncronousConnection* connection = nullptr;
    /// The run loop of the retries; the main one when none.
    platform::RunLoop* loop = nullptr;
    /// The service's address; the "geoip_host" setting when none (empty: the service is off).
    std::optional<std::string> url;
    /// `MultiplayerConfiguration.updateWhereisUser:`; the shared configuration's when none.
    std::function<void(int region)> updateWhereisUser;
  };

  UserLocationManager();
  explicit UserLocationManager(Collaborators collaborators);
  ~UserLocationManager() override;

  void requestLocation();
  /// Hands the region code on, when latitude, longitude and country are known.
  void updateWhereisUser();
  /// The region of a position (1 inside the box, 2 elsewhere).
  static int regionFor(double latitude, double longitude);

  void dataReceived(const std::optional<std::string>& data) override;
  void noInformationReturned() override;
  void eTagReceived(const std::string&) override {}
  void responseLocationReceived(const std::string&) override {}

  const std::string& country() const { return country_; }
  const std::string& countryCode() const { return countryCode_; }
  double latitude() const { return latitude_; }
  double longitude() const { return longitude_; }
  /// The delay the next failure waits, before it is brought into 2…600 s.
  int retryDelay() const { return retryDelay_; }

 private:
  void report(int region);

  Collaborators with_;
  std::string country_;
  std::string countryCode_;
  double latitude_ = 0;
  double longitude_ = 0;
  int retryDelay_ = kMinimumRetryDelay;
  std::shared_ptr<platform::Timer> retry_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
