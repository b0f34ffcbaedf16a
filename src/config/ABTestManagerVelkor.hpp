// The A/B tests: puts the player into one group of each test the remote A/B file lists, keeps the
// draws in "abtest.plist" so the player stays in a group across runs, and answers a test's group
// (0, the default behaviour, for a test without one). A player is drawn while new to the game or
// when a test's new version asks for a reset; every draw is reported to analytics.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/httpclient/AsyncronousConnection.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace velkor {

inline constexpr const char* kNotificationABTestDownloaded = "notificationABTestDownloaded";
inline constexpr const char* kNotificationABTestDownloadFailed = "notificationABTestDownloadFailed";

class ABTestManagerVelkor final : public AsyncronousConnectionDelegate {
 public:
  struct Environment {
    AsyncronousConnection* channel = nullptr;          // the shared one when null
    platform::RunLoop* loop = nullptr;                 // the main one when null (retries)
    platform::NotificationCenter* notifications = nullptr;
    std::filesystem::path documents;                   // empty: the data root's Documents/
    bool paidEdition = false;
    /// The A/B file's address; nullopt asks the service settings ("file_host").
    std::optional<std::string> address;
    /// `GameAnalytics.sendEvent:WithParameters:`; none sends to the game's analytics.
    std::function<void(const std::string& name, const platform::PlistValue::Dictionary& parameters)> sendEvent;
    /// 32 bits from the cryptographic generator; none uses the platform's.
    std::function<std::uint32_t()> random32;
  };

  /// Loads the stored draws, then asks for the file.
  explicit ABTestManagerVelkor(Environment environment);
  ~ABTestManagerVelkor() override;
  static std::unique_ptr<ABTestManagerVelkor> makeDefault();
  static ABTestManagerVelkor& sharedABTestManager();

  void setNewUserOfApp(bool newUser) { newUserOfApp_ = newUser; }
  bool newUserOfApp() const { return newUserOfApp_; }
  int getTestForTestKey(const std::string& testKey) const;
  void updateInformationFromServer();
  /// Where both notifications are posted; the application's observers must listen on the same one.
  platform::NotificationCenter& notificationCenter() const { return *env_.notifications; }
  void setNotificationCenter(platform::NotificationCenter& center) { env_.notifications = &center; }
  bool shouldLockWorlds() const { return true; }

  void dataReceived(const std::optional<std::string>& data) override;
  void eTagReceived(const std::string& eTag) override { pendingETag_ = eTag; }
  void responseLocationReceived(const std::string&) override {}
  void noInformationReturned() override;

  void processGroupForTest(const std::string& testKey, std::int64_t version, bool resetTest,
                           const platform::PlistValue& percentages);
  /// A uniform integer from 1 to n by rejection from 32-bit draws.
  static int getARandomNumber(int n, const std::function<std::uint32_t()>& random32);

  const std::optional<std::string>& eTagSaved() const { return eTagSaved_; }
  /// Seconds before the next retry.
  int retryDelay() const { return retryDelay_; }
  std::filesystem::path storeFile() const;

 private:
  void load();
  void save() const;
  void sendEventToAnalyticsByKey(const std::string& testKey, int group, std::int64_t version);

  Environment env_;
  std::map<std::string, std::int64_t> dictionaryOfTestsGroup_;
  std::map<std::string, std::int64_t> currentTestVersion_;
  bool newUserOfApp_ = false;
  std::optional<std::string> eTagSaved_;
  std::optional<std::string> pendingETag_;
  int retryDelay_ = 2;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
