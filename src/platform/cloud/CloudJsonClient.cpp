/*
 * Sends one signed operation and sorts the outcome into parsed JSON or one of two exceptions. The
 * public call repeats the single attempt only after client exceptions; an error the service itself
 * reported goes straight to the caller. A refusal over the time also updates the shared clock
 * skew, which later signatures subtract.
 */
#include "platform/cloud/CloudJsonClient.hpp"

#include "platform/cloud/ClockSkew.hpp"
#include "platform/cloud/CloudErrors.hpp"
#include "platform/cloud/SignatureV4.hpp"

namespace velkor::platform {

namespace {

constexpr const char* kUrlErrorDomain = "NSURLErrorDomain";

// The clock counts from a reference date; signing and skew need Unix seconds.
double unixNow(const Clock& clock) { return clock.now() + kReferenceDateUnixOffset; }

// "com.amazonaws.dynamodb.v20120810#ConditionalCheckFailedException" → the part after '#'.
std::string errorCodeOf(const nlohmann::json& answer, const HttpResponse& response) {
  // The places are tried in order: __type, code, the header, and last the status, as in "HTTP
  // 503".
  std::string type;
  if (answer.is_object()) {
    if (auto it = answer.find("__type"); it != answer.end() && it->is_string()) type = it->get<std::string>();
    if (type.empty()) {
      if (auto it = answer.find("code"); it != answer.end() && it->is_string()) type = it->get<std::string>();
    }
  }
  if (type.empty()) {
    // The queue names its error in a header of its own when the body does not.
    if (auto header = response.headers.get("x-amzn-query-error")) type = header->substr(0, header->find(';'));
  }
  if (const auto hash = type.rfind('#'); hash != std::string::npos) type = type.substr(hash + 1);
  return type.empty() ? "HTTP " + std::to_string(response.status) : type;
}

std::string messageOf(const nlohmann::json& answer) {
  // A body that failed to parse is not an object either, so it ends here with an empty message.
  if (!answer.is_object()) return "";
  for (const char* key : {"message", "Message"}) {
    if (auto it = answer.find(key); it != answer.end() && it->is_string()) return it->get<std::string>();
  }
  return "";
}

bool refusedForTime(const std::string& code, const std::string& message) {
  // InvalidSignatureException has other causes too, such as a wrong key, so it counts only when
  // the message speaks of expiry.
  return code == "RequestTimeTooSkewed" || code == "RequestExpired" ||
         (code == "InvalidSignatureException" && message.find("expired") != std::string::npos);
}

}  // namespace

CloudJsonClient::CloudJsonClient(Service service, std::string endpoint, std::string region,
                                 CloudCredentials credentials, HttpSession& session, const Clock& clock)
    : service_(std::move(service)),
      endpoint_(std::move(endpoint)),
      region_(std::move(region)),
      credentials_(std::move(credentials)),
      session_(session),
      clock_(clock) {}

nlohmann::json CloudJsonClient::call(const std::string& operation, const std::string& body,
                                     const CloudCallOptions& options) const {
  // With retries at 2 there are at most 3 attempts, one right after the other. A 200 answer that
  // is not JSON is repeated as well, though the service may already have carried out the
  // operation.
  for (int attempt = 0;; ++attempt) {
    try {
      return callOnce(operation, body, options.timeout);
    } catch (const CloudClientException&) {
      // Sending again cannot help when there is no endpoint, so that error leaves at once.
      if (attempt >= options.retries || endpoint_.empty()) throw;
    }
  }
}

nlohmann::json CloudJsonClient::callOnce(const std::string& operation, const std::string& body, double timeout) const {
  if (endpoint_.empty()) {
    throw CloudClientException(service_.name + " is off (no endpoint set)",
                               CloudClientException::Error{kUrlErrorDomain, UrlError::kNotConnectedToInternet});
  }
  HttpRequest request = HttpRequest::post(endpoint_ + "/", body);
  request.timeout = timeout;
  // The signature covers the host and path, so it would not hold at a redirect's target.
  request.followRedirects = false;
  request.storeInCache = false;
  request.cachePolicy = CachePolicy::ReloadIgnoringLocalCacheData;
  request.headers.set("Content-Type", service_.contentType);
  request.headers.set("X-Amz-Target", service_.targetPrefix + "." + operation);
  request.headers.set("Content-Length", std::to_string(body.size()));
  try {
    // Signing comes after the URL, body and headers are set, since changing a signed part later
    // would invalidate it. A device 300 seconds ahead, with that skew measured, signs with the
    // service's time.
    SignatureV4::sign(request, credentials_, region_, service_.name, unixNow(clock_) - ClockSkew::seconds());
  } catch (const std::invalid_argument&) {
    throw CloudClientException(service_.name + " endpoint is not an http(s) address",
                               CloudClientException::Error{kUrlErrorDomain, UrlError::kBadURL});
  }
  const HttpResult result = session_.sendSynchronous(std::move(request));
  if (!result.ok()) {
    throw CloudClientException(service_.name + " " + operation + ": " + result.error->message,
                               CloudClientException::Error{kUrlErrorDomain, result.error->code});
  }
  const HttpResponse& response = result.response;
  nlohmann::json answer = nlohmann::json::object();
  if (!response.body.empty()) {
    // The last argument turns parse exceptions off and yields a discarded value instead. An error
    // answer with an HTML body therefore still becomes a service exception with its status.
    answer = nlohmann::json::parse(response.body, nullptr, false);
  }
  // Any other status, including the rest of the 2xx range, is reported as a service error.
  if (response.status == 200) {
    if (answer.is_discarded()) {
      throw CloudClientException(service_.name + " " + operation + ": the answer is not JSON",
                                 CloudClientException::Error{kUrlErrorDomain, UrlError::kCannotDecodeContentData});
    }
    return answer;
  }
  const std::string code = errorCodeOf(answer, response);
  const std::string message = messageOf(answer);
  if (refusedForTime(code, message)) {
    // The new skew serves the next call; this one still throws, and call() does not repeat it.
    if (auto date = response.headers.get("Date")) ClockSkew::measure(*date, unixNow(clock_));
  }
  throw CloudServiceException(code, message, response.status);
}

}  // namespace velkor::platform
