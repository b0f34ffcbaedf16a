// The push-request queue (the `push_queue_url` setting): a server of the maker reads it and
// notifies the devices. Also the multiplayer message that goes on it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "multiplayer/data/AmazonClientManager.hpp"
#include "multiplayer/data/User.hpp"
#include "platform/foundation/DispatchQueue.hpp"

namespace velkor {

class SQSUtilities {
 public:
  static constexpr const char* kDefaultSenderName = "Racing Buddy";
  static constexpr const char* kDefaultOpponentName = "You";

  /// Sends the text as one message on the global concurrent queue and returns at once; a message
  /// that cannot be sent is dropped. Unset: the application's manager, settings and queue.
  static void sendPushNotification(const std::string& message, AmazonClientManager* manager = nullptr,
                                   const platform::ServiceSettings* settings = nullptr,
                                   platform::DispatchQueue* queue = nullptr);
  /// The same on the calling thread; whether the queue took it.
  static bool sendPushNotificationNow(const std::string& message, AmazonClientManager& manager,
                                      const platform::ServiceSettings& settings);

  /// The multiplayer message ("fu", "sn", "fn", "mt") as pretty-printed JSON; none without a
  /// sender, an opponent or the opponent's user id.
  static std::optional<std::string> multiplayerMessage(const std::shared_ptr<User>& sender,
                                                       const std::shared_ptr<User>& opponent, int type);
};

}  // namespace velkor
