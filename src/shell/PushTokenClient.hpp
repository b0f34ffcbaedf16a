// Tells the maker's push-token server which device token belongs to which player, with the
// device's language, region and time zone. One client per upload; nobody waits for the answer and
// every failure is dropped (the token goes again at the next registration). With the server's
// host setting empty nothing is sent.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/httpclient/DVXSecureClient.hpp"
#include "platform/net/ServiceSettings.hpp"

namespace velkor {

class PushTokenClient : public std::enable_shared_from_this<PushTokenClient> {
 public:
  static constexpr const char* kConsumerKey = "velkor";
  static constexpr double kTimeout = 5.0;

  /// The signed client for the device address of the edition on the push-token server.
  /// `session` and `deliverOn` nullptr: the game's session and the main queue.
  static std::shared_ptr<PushTokenClient> initWithUserID(std::string userID, bool paidEdition,
                                                         const platform::ServiceSettings& settings,
                                                         platform::HttpSession* session = nullptr,
                                                         platform::DispatchQueue* deliverOn = nullptr);

  /// Sends the registration; the client keeps itself alive until the answer came.
  void uploadToken(const std::string& token);
  /// nullopt when the server is off.
  std::optional<platform::HttpRequest> requestForToken(const std::string& token) const;

  /// The device fields of this run's locale and time zone.
  static std::string locale();
  static std::optional<std::string> region();
  static std::string timeZone();
  /// The same from a locale identifier ("pt_BR", "zh_Hant_TW"; any ".charset" or "@modifier" is
  /// dropped) and a GMT offset in seconds ("GMT-03:00", "GMT" for 0).
  static std::string localeOf(const std::string& identifier);
  static std::optional<std::string> regionOf(const std::string& identifier);
  static std::string timeZoneOf(long offsetSeconds);
  /// The locale identifier of this run ($LC_ALL, $LC_MESSAGES, $LANG; "en_US" when none says).
  static std::string currentLocaleIdentifier();

  DVXSecureClient* httpClient() const { return httpClient_.get(); }
  const std::string& userID() const { return userID_; }

 private:
  PushTokenClient() = default;
  std::unique_ptr<DVXSecureClient> httpClient_;
  std::string userID_;
};

}  // namespace velkor
