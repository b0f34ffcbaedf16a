// The token-vending client: registers the installation once under a random device id and key,
// then asks the token server for temporary cloud credentials, signing each request with the
// device key and decrypting the answer with it; the keychain wrapper keeps both. Every call is
// synchronous, on the caller's worker thread, under the client manager's lock.
// The scheme of the address follows the host setting: https, or plain http only to this machine
// (a plain-http remote host is refused before a byte is sent). With the host off, every call
// fails at once (500) without a request. No address, key or answer is ever logged.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "multiplayer/data/AmazonKeyChainWrapper.hpp"
#include "multiplayer/data/TokenVending/Request.hpp"
#include "multiplayer/data/TokenVending/ResponseHandler.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/net/HttpSession.hpp"

namespace velkor {

class AmazonTVMClient {
 public:
  /// `endpoint`: a host or address; lower-cased, without "scheme://" and one trailing "/".
  AmazonTVMClient(const std::string& endpoint, bool useSSL, AmazonKeyChainWrapper& keychain,
                  platform::HttpSession& session = platform::HttpSession::shared(),
                  const platform::Clock& clock = platform::Clock::shared());

  /// Whether a non-empty device id and key are stored.
  bool isValidKeyAndUid();
  /// 200 "OK" at once when the device is registered; else registers a new random id and key,
  /// storing them only when the server took them.
  std::shared_ptr<Response> anonymousRegister();
  /// Asks for new credentials and stores them when the answer is good. Throws a
  /// CloudClientException (code 422) when no device key is stored.
  std::shared_ptr<Response> getToken();
  /// The handler's result for a status below 400 with an answer, else 500 without a message.
  std::shared_ptr<Response> processRequest(const Request& request, const ResponseHandler& handler);

  const std::string& endpoint() const { return endpoint_; }
  bool useSSL() const { return useSSL_; }
  /// Requests sent to the server this run (registrations, token requests), for diagnosis.
  int registrationsSent() const { return registrations_.load(); }
  int tokenRequestsSent() const { return tokenRequests_.load(); }

  /// Seconds a call waits without progress.
  static constexpr double kTimeout = 30.0;

 private:
  std::string endpoint_;
  bool useSSL_;
  AmazonKeyChainWrapper& keychain_;
  platform::HttpSession& session_;
  const platform::Clock& clock_;
  std::atomic<int> registrations_{0};
  std::atomic<int> tokenRequests_{0};
};

}  // namespace velkor
