// What the cloud table and queue clients share: one signed JSON call (POST of a JSON body to the
// service's endpoint with the operation named in X-Amz-Target), sent with
// `HttpSession::sendSynchronous` and answered as JSON. A call blocks its caller (a worker thread,
// never the main one) and either answers or throws CloudClientException (no answer: the URL error
// code) or CloudServiceException (the service's error code text). An endpoint that is off (empty)
// fails at once as a client error of code -1009, without a request.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/cloud/CloudCredentials.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/net/HttpSession.hpp"

namespace velkor::platform {

/// How one call waits: seconds without progress before it fails as timed out, and how many times
/// a call that got no answer is sent again. The client's own defaults stay as they are.
struct CloudCallOptions {
  double timeout = 30.0;
  int retries = 0;
};

class CloudJsonClient {
 public:
  struct Service {
    /// The signing name ("dynamodb", "sqs").
    std::string name;
    /// Put before the operation in X-Amz-Target ("DynamoDB_20120810", "AmazonSQS").
    std::string targetPrefix;
    std::string contentType;
  };

  /// `endpoint`: "https://host[:port]" (empty: the service is off).
  CloudJsonClient(Service service, std::string endpoint, std::string region, CloudCredentials credentials,
                  HttpSession& session = HttpSession::shared(), const Clock& clock = Clock::shared());

  /// Sends one operation with `body` (JSON text, sent as it is); an empty answer reads as {}.
  nlohmann::json call(const std::string& operation, const std::string& body) const {
    return call(operation, body, CloudCallOptions{});
  }
  nlohmann::json call(const std::string& operation, const std::string& body, const CloudCallOptions& options) const;
  nlohmann::json call(const std::string& operation, const nlohmann::json& body) const {
    return call(operation, body.dump());
  }

  const std::string& endpoint() const { return endpoint_; }
  const std::string& region() const { return region_; }
  /// Seconds a call waits without progress before it fails as timed out.
  static constexpr double kTimeout = CloudCallOptions{}.timeout;

 private:
  nlohmann::json callOnce(const std::string& operation, const std::string& body, double timeout) const;

  Service service_;
  std::string endpoint_;
  std::string region_;
  CloudCredentials credentials_;
  HttpSession& session_;
  const Clock& clock_;
};

}  // namespace velkor::platform
