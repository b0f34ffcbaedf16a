/*
 * Builds the JSON text of a multiplayer push and puts texts on the message queue. The asynchronous
 * send only wraps the blocking one in a task and fills in the shared manager and settings where
 * none were passed. Building and sending are separate steps, so the caller passes the text from
 * one to the other.
 */
#include "multiplayer/data/SQSUtilities.hpp"

#include <nlohmann/json.hpp>

namespace velkor {

bool SQSUtilities::sendPushNotificationNow(const std::string& message, AmazonClientManager& manager,
                                           const platform::ServiceSettings& settings) {
  try {
    const auto queueUrl = settings.value("push_queue_url");
    const auto sqs = manager.sqs();
    if (queueUrl.empty() || !sqs) return false;
    sqs->sendMessage(queueUrl, message);
    return true;
  } catch (const std::exception&) {
    // A push is a courtesy: one that cannot go is lost, with no report and no retry.
    return false;
  }
}

void SQSUtilities::sendPushNotification(const std::string& message, AmazonClientManager* manager,
                                        const platform::ServiceSettings* settings, platform::DispatchQueue* queue) {
  auto& target = queue ? *queue : platform::DispatchQueue::global();
  // The text is copied, but the manager and settings are held as plain pointers: objects passed in
  // must live until the task has run. The result of the send is dropped.
  target.async([message, manager, settings] {
    sendPushNotificationNow(message, manager ? *manager : AmazonClientManager::shared(),
                            settings ? *settings : platform::ServiceSettings::shared());
  });
}

std::optional<std::string> SQSUtilities::multiplayerMessage(const std::shared_ptr<User>& sender,
                                                            const std::shared_ptr<User>& opponent, int type) {
  if (!sender || !opponent || opponent->getUserId().empty()) return std::nullopt;
  // Any type other than 0 and 2 is sent as a challenge, not just 1.
  const char* kind = type == 0 ? "nudge" : type == 2 ? "newuser" : "challenge";
  const nlohmann::json message = {
      {"fu", opponent->getUserId()},
      {"sn", sender->getName().empty() ? kDefaultSenderName : sender->getName()},
      {"fn", opponent->getName().empty() ? kDefaultOpponentName : opponent->getName()},
      {"mt", kind},
  };
  // With the `replace` handler, invalid UTF-8 in a player's name becomes a replacement character;
  // the default handler would throw.
  return message.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace velkor
