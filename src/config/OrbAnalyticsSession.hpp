// The heart of the in-house analytics client: one session object for the run turns the game's
// analytics calls into text records in the event store. A record when a session opens, one per
// tagged event, flow records listing the session's events and screens, a record when it closes,
// opt-in and opt-out records. The session follows the application: it opens at launch, closes in
// the background and, on return, continues within `sessionTimeoutInterval` seconds or opens a
// new one. It keeps a table of named identifiers that travels with every upload and survives a
// reinstall through a keychain item.
//
// All record building and store work runs in order on the serial queue "com.OrbAnalytics.operations";
// callers never wait (except `customDimension`). Work that needs an open session waits on
// `openSessionQueue`, created suspended. Close, staging, upload and attribution work runs in
// `criticalGroup`, which the application waits for (a few seconds at most) when it quits.
// No identifier, key or attribution text is ever written to a log.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/OrbAnalyticsDatabase.hpp"
#include "config/OrbAnalyticsHttp.hpp"
#include "config/OrbAnalyticsRecords.hpp"
#include "platform/foundation/DispatchGroup.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/SerialQueue.hpp"

namespace velkor {

namespace platform {
class Clock;
class Keychain;
class Pasteboard;
class UserDefaults;
}  // namespace platform

class OrbAnalyticsUploader;

/// A failure the analytics raise to their caller: a name and a reason.
class AnalyticsException : public std::runtime_error {
 public:
  AnalyticsException(std::string name, const std::string& reason) : std::runtime_error(reason), name_(std::move(name)) {}
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

class OrbAnalyticsSession {
 public:
  static constexpr const char* kLibraryVersion = "2.1.19";
  static constexpr const char* kInstallIdKey = "_orb_analytics_install_id";
  /// A session is not opened while the store file is larger than this.
  static constexpr std::uintmax_t kMaximumStoreSize = 500000;

  struct UploadSettings {
    /// The analytics service's domain; uploads go to "<application key>.<host>". Empty: off.
    std::string host;
    /// Verified HTTPS; plain http only where the HTTP layer allows it (loopback).
    bool useHTTPS = true;
  };

  struct Environment {
    OrbAnalyticsDatabase::Folders folders;
    platform::UserDefaults* defaults = nullptr;
    platform::Keychain* keychain = nullptr;
    platform::Pasteboard* pasteboard = nullptr;
    platform::Clock* clock = nullptr;
    std::string bundleIdentifier;
    std::string shortVersion;
    std::string buildVersion;
    UploadSettings upload;
    /// Sends an upload or attribution request; none: nothing is sent (as without a host).
    OrbAnalyticsSend send;
  };

  explicit OrbAnalyticsSession(Environment environment);
  /// Stops taking work, lets the task under way finish and drops the rest (it stays stored).
  ~OrbAnalyticsSession();
  OrbAnalyticsSession(const OrbAnalyticsSession&) = delete;
  OrbAnalyticsSession& operator=(const OrbAnalyticsSession&) = delete;

  /// Creates the store on the calling thread, then queues the initialisation with the key, the
  /// opening and an upload.
  void startSession(const std::string& applicationKey);
  /// Queues the initialisation; an empty key raises "Invalid OrbAnalytics App Key".
  void initialise(const std::string& applicationKey);
  void open();
  /// Continues the previous session when back within the time-out, else opens a new one.
  void resume();
  void close();

  void tagEvent(const std::string& name) { tagEvent(name, std::nullopt, std::nullopt); }
  void tagEvent(const std::string& name, const platform::PlistValue::Dictionary& attributes) {
    tagEvent(name, attributes, std::nullopt);
  }
  void tagEvent(const std::string& name, std::optional<platform::PlistValue::Dictionary> attributes,
                std::optional<double> customerValueIncrease);
  void tagScreen(const std::string& name);
  /// The event "iap" with "i" the item, "lc" the currency and "v" the value, and the value as the
  /// customer value increase.
  void sendItemPurchased(const std::string& item, std::optional<platform::PlistValue::Dictionary> attributes,
                         std::optional<double> value, const std::string& currency);
  void sendItemPurchased(const std::string& item, std::optional<double> value, const std::string& currency) {
    sendItemPurchased(item, std::nullopt, value, currency);
  }

  /// Stores (non-empty value) or deletes (empty value) an identifier; an empty key is ignored.
  void setValueForIdentifier(const std::string& key, const std::string& value);
  void setCustomerName(const std::string& name) { setValueForIdentifier("customer_name", name); }
  void setCustomerId(const std::string& id) { setValueForIdentifier("customer_id", id); }
  void setCustomerEmail(const std::string& email) { setValueForIdentifier("email", email); }
  void setCustomDimension(int index, const std::optional<std::string>& value);
  /// Waits for the queue; must not be called from it.
  std::optional<std::string> customDimension(int index);
  void setOptIn(bool optIn);
  void setLocation(double latitude, double longitude);
  void setRecoverableIdentifiers(std::vector<std::string> keys);
  void setIsInstallUser(bool installUser) { isInstallUser_ = installUser; }
  bool isInstallUser() const { return isInstallUser_; }
  void setSessionTimeoutInterval(float seconds) { sessionTimeoutInterval_ = seconds; }
  /// Called on the main queue after each resume: true when the previous session continued.
  void setResumedSessionListener(std::function<void(bool)> listener);

  /// Stages the records not yet sent, sends every staged batch and the pending attribution.
  void upload();

  platform::SerialQueue& queue() { return *queue_; }
  /// Where the requests wait for the network, apart from `queue`: an upload that never gets an
  /// answer holds back no event, and the quit does not wait for it (what was not sent stays
  /// staged for the next run).
  void sendOffQueue(std::function<void()> request);
  /// Whether a request is still out.
  bool isSending() const;
  platform::SerialQueue& openSessionQueue() { return *openSessionQueue_; }
  platform::DispatchGroup& criticalGroup() { return criticalGroup_; }
  /// Returns once every piece of work queued so far (and what it queued) has run. For tests,
  /// benchmarks and tools; the game waits with `waitForCriticalWork`.
  void waitUntilIdle();
  /// Waits at most `seconds` for the close, staging and storing work (never for the network);
  /// true when done.
  bool waitForCriticalWork(double seconds);

  /// The store, created on first use.
  OrbAnalyticsDatabase* db();
  OrbAnalyticsUploader& uploader();

  // What the records and the uploader read; call on `queue` only.
  std::string installationId();
  std::string applicationKey() const { return applicationKey_; }
  bool delaySession() const { return delaySession_; }
  std::optional<std::string> facebookAttribution() const { return facebookAttribution_; }
  void clearFacebookAttribution();
  bool isSessionOpen() const { return isSessionOpen_; }
  std::int64_t sessionNumber() const { return sessionNumber_; }
  const std::string& sessionUUID() const { return sessionUUID_; }
  std::string appVersion() const;
  static std::string libraryVersion();
  OrbAnalyticsRecords::Device deviceAttributes();
  /// The keychain item's dictionary of identifiers; empty when missing or unreadable.
  std::map<std::string, std::string> keychainDictionary();
  void persistIdentifiersInKeychain();
  const UploadSettings& uploadSettings() const { return env_.upload; }
  const OrbAnalyticsSend& send() const { return env_.send; }
  double now() const;
  bool stopping() const { return stopping_; }

 private:
  /// Runs `task` on `queue` unless the session is stopping.
  void enqueue(std::function<void()> task);
  std::atomic<int> sending_{0};
  void enqueueCritical(std::function<void()> task);
  void recordFirstAccess();
  void openNewSession();
  void closeTask();
  void addFlowEntry(const char* type, const std::string& name);
  void stageTask();
  void attributionTask();
  OrbAnalyticsRecords::Tail tail();
  std::string keychainService() const { return env_.bundleIdentifier + ".zandor.keychain"; }

  Environment env_;
  std::mutex lock_;
  std::unique_ptr<OrbAnalyticsDatabase> db_;
  std::unique_ptr<OrbAnalyticsUploader> uploader_;
  std::atomic<bool> stopping_ = false;
  std::atomic<bool> isInstallUser_ = false;
  std::atomic<float> sessionTimeoutInterval_ = 15.0f;

  // Touched on `queue` only.
  bool hasInitialized_ = false;
  bool isSessionOpen_ = false;
  bool sessionHasBeenOpen_ = false;
  bool delaySession_ = false;
  std::string sessionUUID_;
  std::string applicationKey_;
  std::optional<std::string> facebookAttribution_;
  double lastSessionStartTimestamp_ = 0;
  double sessionResumeTime_ = 0;
  std::optional<double> sessionCloseTime_;
  std::string unstagedFlowEvents_;
  std::string stagedFlowEvents_;
  std::string screens_;
  double sessionActiveDuration_ = 0;
  std::int64_t sessionNumber_ = 0;
  std::vector<std::string> recoverableIdentifiers_;
  double latitude_ = 0;
  double longitude_ = 0;
  std::function<void(bool)> resumedListener_;

  platform::DispatchGroup criticalGroup_;
  // Declared last: destroyed first, so no task outlives the fields it uses.
  std::unique_ptr<platform::SerialQueue> openSessionQueue_;
  std::unique_ptr<platform::SerialQueue> uploadQueue_;
  std::unique_ptr<platform::SerialQueue> queue_;
  std::unique_ptr<platform::SerialQueue> sendQueue_;
};

}  // namespace velkor
