// Random opponents through one shared cloud queue of player ids: a player looking for an opponent
// takes one id out of the queue and puts his own in, so that others find him. Own-id
// advertisements are rate limited (60 s apart, 6 per day beyond those that replace a drawn id),
// draws are counted per day (5), and the counters live in randomFacebookAppsUserInfo.txt in
// Documents, a property list rewritten whole and atomically. Queue bodies come from other players:
// only a Facebook id (digits) or a guest id ("b" and device-id characters), both bounded, is taken;
// anything else is deleted from the queue so that it cannot block it, and counts as a failed try.
// Cloud failures are absorbed: the draw just finds nobody.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/SqsClient.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/OperationQueue.hpp"

namespace velkor {

class OrbFacebookRandomAppUserRequestManager {
 public:
  struct Collaborators {
    /// The queue client, asked at each call (none: no credentials now). Unset: the cloud manager's.
    std::function<std::shared_ptr<const platform::SqsClient>()> sqs;
    /// The queue's address, read at each call. Unset: the `random_opponents_queue_url` setting.
    std::function<std::string()> queueUrl;
    /// Unset: the shared clock.
    std::shared_ptr<platform::Clock> clock;
    /// Unset: Documents of the shared data root.
    std::filesystem::path documents;
  };

  static constexpr const char* kFileName = "randomFacebookAppsUserInfo.txt";
  static constexpr double kPeriod = 86400.0;
  static constexpr double kMinimumAdvertisingGap = 60.0;
  static constexpr int kReceiveAttempts = 5;
  static constexpr std::size_t kMaxIdLength = 64;

  static inline int maxRandomEventsToBeSentInOneActivePeriod = 6;
  static inline int maxRandomEventsToBeRetrievedInOneRetrievingPeriod = 5;

  /// Reads the counter file.
  explicit OrbFacebookRandomAppUserRequestManager(Collaborators collaborators = {});
  virtual ~OrbFacebookRandomAppUserRequestManager();
  OrbFacebookRandomAppUserRequestManager(const OrbFacebookRandomAppUserRequestManager&) = delete;
  OrbFacebookRandomAppUserRequestManager& operator=(const OrbFacebookRandomAppUserRequestManager&) = delete;

  static OrbFacebookRandomAppUserRequestManager& getInstance();

  /// Whether another opponent may be drawn in the current day-long period.
  bool isUserAllowedToGetUser();
  /// Blocking: draws an opponent id (none after 5 empty tries) and advertises `ownId`.
  virtual std::optional<std::string> getRandomFacebookAppUserIdNotIn(const std::vector<std::string>& avoid,
                                                              const std::optional<std::string>& ownId);

  void sendUserId(const std::string& userId, const std::string& queueUrl);
  std::optional<platform::SqsClient::Message> getRandomAppUserMessageFromQueue(const std::string& queueUrl);
  void deleteMessageWithReceiptHandle(const std::string& receiptHandle, const std::string& queueUrl);

  void retrieveInformationFromFile();
  void saveInformationToFile();

  /// A body the game can use as a player id.
  static bool isAcceptablePlayerId(const std::string& body);

  std::filesystem::path randomAppUserRequestInfoFilePath() const { return file_; }
  /// Waits until the advertisements under way are sent (tests, the tool before it exits).
  void waitUntilSendsAreDone() { operationQueue_.waitUntilAllOperationsAreFinished(); }

  // Read by tests and the tool.
  std::optional<double> dateWhenLastFacebookWasSentToRandomIdsQueue() const;
  std::optional<double> dateWhenLastRandomQueueActivePeriodWasStarted() const;
  std::optional<double> dateWhenLastRandomQueueRetrievingPeriodWasStarted() const;
  int randomEventsSentInCurrentRandomQueueActivePeriod() const;
  int randomEventsRetrievedInCurrentRandomQueueRetrievingPeriod() const;

 private:
  void saveLocked();
  void advertise(const std::string& ownId);
  std::shared_ptr<const platform::SqsClient> sqs() const;
  std::string queueUrl() const;
  double now() const { return clock_->now(); }

  Collaborators c_;
  std::shared_ptr<platform::Clock> clock_;
  std::filesystem::path file_;
  mutable std::recursive_mutex lock_;
  std::optional<double> lastSent_;
  std::optional<double> activePeriodStart_;
  std::optional<double> retrievingPeriodStart_;
  int sentInPeriod_ = 0;
  int retrievedInPeriod_ = 0;
  // Last, so that it stops before what its operations use.
  platform::OperationQueue operationQueue_{"OrbFacebookRandomAppUserRequestManager Queue", 1};
};

}  // namespace velkor
