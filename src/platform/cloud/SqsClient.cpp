/*
 * Sends, receives and deletes queue messages through one JSON client; receiving does not delete,
 * so a handled message needs a deleteMessage call with its receipt handle.
 */
#include "platform/cloud/SqsClient.hpp"

namespace velkor::platform {

namespace {
// Gives an empty string when the field is absent or not a string, so callers cannot tell those
// cases from an empty value.
std::string text(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}
}  // namespace

SqsClient::SqsClient(std::string endpoint, std::string region, CloudCredentials credentials, HttpSession& session,
                     const Clock& clock)
    : client_({"sqs", "AmazonSQS", "application/x-amz-json-1.0"}, std::move(endpoint), std::move(region),
              std::move(credentials), session, clock) {}

std::string SqsClient::sendMessage(const std::string& queueUrl, const std::string& body) const {
  return text(client_.call("SendMessage", nlohmann::json{{"QueueUrl", queueUrl}, {"MessageBody", body}}), "MessageId");
}

std::optional<SqsClient::Message> SqsClient::receiveMessage(const std::string& queueUrl) const {
  const nlohmann::json answer =
      client_.call("ReceiveMessage", nlohmann::json{{"QueueUrl", queueUrl}, {"MaxNumberOfMessages", 1}});
  const auto messages = answer.find("Messages");
  // The request asked for at most one message, so taking the front one below leaves none behind.
  if (messages == answer.end() || !messages->is_array() || messages->empty()) return std::nullopt;
  const auto& first = messages->front();
  return Message{text(first, "MessageId"), text(first, "ReceiptHandle"), text(first, "Body")};
}

// Needs the handle from receiveMessage, not the message id. Until this succeeds, the queue may
// hand the same message out again.
void SqsClient::deleteMessage(const std::string& queueUrl, const std::string& receiptHandle) const {
  client_.call("DeleteMessage", nlohmann::json{{"QueueUrl", queueUrl}, {"ReceiptHandle", receiptHandle}});
}

}  // namespace velkor::platform
