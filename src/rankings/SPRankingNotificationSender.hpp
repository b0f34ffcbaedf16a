// Sends the overtake pushes of both single-player rankings through the multiplayer push queue,
// dropping a message text it already sent within the last 300 s of device time (kept for the run).
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace velkor {

class AmazonClientManager;

namespace platform {
class Clock;
class DispatchQueue;
class ServiceSettings;
}  // namespace platform

class SPRankingNotificationSender {
 public:
  static constexpr double kRepeatSeconds = 300;

  /// Each one left unset is the application's.
  struct Collaborators {
    const platform::Clock* clock = nullptr;
    AmazonClientManager* manager = nullptr;
    const platform::ServiceSettings* settings = nullptr;
    /// Where the message is sent from (unset: the global concurrent queue).
    platform::DispatchQueue* queue = nullptr;
  };

  SPRankingNotificationSender();
  explicit SPRankingNotificationSender(Collaborators collaborators);

  void sendPush(const std::string& message);

 private:
  Collaborators collaborators_;
  std::mutex mutex_;
  std::map<std::string, double> sentMessages_;
};

}  // namespace velkor
