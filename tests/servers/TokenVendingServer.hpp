// A stand-in for the maker's token-vending server, written from what the game sends and expects:
//   GET /registerdevice?uid=U&key=K   registers a device id with its key (32 hexadecimal digits
//                                     each): 200, or 400 for a malformed or known id;
//   GET /gettoken?uid=U&timestamp=T&signature=S
//                                     checks S = Base64(HMAC-SHA256(key text, T)) for the id's key
//                                     and that T ("yyyy-MM-dd'T'HH:mm:ss'Z'", UTC) is within 15
//                                     minutes of now (else 403), then answers Base64(IV ‖
//                                     AES-128-CBC(the key's 16 bytes, the four fields)), each field
//                                     written as `name: "value"`.
// Switches: every call failing (500), garbage instead of a token, credentials that expire within
// minutes, a registration answered through a redirect. Runs in-process in tests (over TLS when
// asked), or by hand (velkor-token-server), where it prints its credential_host line.
#pragma once

#include <map>
#include <mutex>
#include <ostream>
#include <string>

#include "support/LocalHttpServer.hpp"

namespace velkor::test {

class TokenVendingServer {
 public:
  enum class Mode { Normal, Fail, Garbage, ShortExpiry };

  explicit TokenVendingServer(std::ostream* log = nullptr, LocalHttpServer::Tls tls = LocalHttpServer::Tls::Off);
  void start() { http_.start(); }
  void stop() { http_.stop(); }
  int port() const { return http_.port(); }
  /// The credential_host setting that points the game here.
  std::string host() const { return http_.endpoint(); }
  std::filesystem::path certificateFile() const { return http_.certificateFile(); }

  void setMode(Mode mode);
  /// Registrations answered 302 to a page that answers 200.
  void setRedirectRegistrations(bool redirect);
  /// Every call answered with this status and no body (0: normal answers).
  void setStatus(int status);
  /// Seconds the issued credentials live (3600 by default; ShortExpiry: 600).
  static constexpr int kLifetime = 3600;
  static constexpr int kShortLifetime = 600;

  int registrations() const;
  int tokenRequests() const;
  /// Token requests refused for their signature or timestamp.
  int refusals() const;
  /// The registered device ids.
  std::vector<std::string> devices() const;
  /// The access key of the last credentials issued.
  std::string lastAccessKey() const;

 private:
  mutable std::mutex mutex_;
  LocalHttpServer http_;
  std::ostream* log_;
  Mode mode_ = Mode::Normal;
  bool redirect_ = false;
  int status_ = 0;
  int registrations_ = 0;
  int tokenRequests_ = 0;
  int refusals_ = 0;
  std::map<std::string, std::string> keys_;
  std::string lastAccessKey_;
};

}  // namespace velkor::test
