// The application's analytics: the vocabulary object, the in-house session over its store under
// the data root, the analytics service client's local back end (a JSON-lines file under the data
// root), the return-rate manager, all handed to GameAnalytics for the run. The upload host is the
// service setting "analytics_host" (off when empty); the service client's key of each edition is
// "analytics_key_free"/"analytics_key_paid", else a local key per edition. It answers the
// lifecycle's analytics calls; at termination it waits for the session's close and upload at
// most `kQuitWaitSeconds` (or $VELKOR_ANALYTICS_QUIT_WAIT), and what is left stays stored for the
// next run. A missing network never blocks the game: sending runs on the session's own queue.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/OrbAnalyticsSession.hpp"

namespace velkor {

class GameAnalytics;
class OrbUserRetentionManager;
class VelkorAnalytics;

namespace platform {
class AnalyticsServiceClient;
class UserDefaults;
}  // namespace platform

class AppAnalytics {
 public:
  static constexpr double kQuitWaitSeconds = 3.0;
  /// The service client's key of each edition when the service settings name none.
  static constexpr const char* kPaidServiceKey = "velkor-paid-service-key";
  static constexpr const char* kFreeServiceKey = "velkor-free-service-key";

  explicit AppAnalytics(std::function<platform::UserDefaults&()> defaults);
  ~AppAnalytics();

  /// Makes the back ends (once) and a new vocabulary object.
  void create();
  const std::shared_ptr<VelkorAnalytics>& vocabulary() const { return vocabulary_; }
  OrbAnalyticsSession* session() const { return session_.get(); }

  void setServiceKey(bool paidEdition);
  void recoverableAttributes();
  void startSession(bool firstSession);
  void considerRetention(bool firstSession);
  void retentionUserEntered();
  /// Within five minutes of the install; NO before the retention record exists.
  bool isOnFirst5MinutesSession() const;
  void didEnterBackground();
  void didEnterForeground();
  /// Closes, uploads and waits for that work a few seconds at most.
  void finishSession();

  /// Where the session sends: the service settings' analytics host.
  static OrbAnalyticsSession::UploadSettings uploadSettings();

 private:
  std::function<platform::UserDefaults&()> defaults_;
  std::unique_ptr<platform::AnalyticsServiceClient> serviceClient_;
  std::unique_ptr<OrbAnalyticsSession> session_;
  std::unique_ptr<OrbUserRetentionManager> retention_;
  std::shared_ptr<VelkorAnalytics> vocabulary_;
};

}  // namespace velkor
