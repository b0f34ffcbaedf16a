// The queue client (SQS JSON protocol) in the three operations the game makes: send a message,
// receive one (at most one at a time), delete one after handling it. Calls block and answer, or
// throw a CloudClientException (no answer) or a CloudServiceException (the service's error).
// Queues are named by their whole address (a setting), which goes in the body; requests go to
// the service endpoint.
#pragma once

#include <optional>
#include <string>

#include "platform/cloud/CloudJsonClient.hpp"

namespace velkor::platform {

class SqsClient {
 public:
  struct Message {
    std::string messageId;
    std::string receiptHandle;
    std::string body;
  };

  SqsClient(std::string endpoint, std::string region, CloudCredentials credentials,
            HttpSession& session = HttpSession::shared(), const Clock& clock = Clock::shared());

  /// The new message's id.
  std::string sendMessage(const std::string& queueUrl, const std::string& body) const;
  /// One message, or none when the queue has none to give now (the local queue then answers 200
  /// without a body).
  std::optional<Message> receiveMessage(const std::string& queueUrl) const;
  void deleteMessage(const std::string& queueUrl, const std::string& receiptHandle) const;

  /// Any other operation ("CreateQueue", "GetQueueUrl"…) with a JSON body of the caller.
  nlohmann::json call(const std::string& operation, const nlohmann::json& body) const {
    return client_.call(operation, body);
  }

 private:
  CloudJsonClient client_;
};

}  // namespace velkor::platform
