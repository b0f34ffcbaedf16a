// A link shortener of our own for the new-game links: a JSON POST {"url": LONG} (to any path but
// /s/) answers 201 with "Location: http://127.0.0.1:PORT/s/CODE", and GET /s/CODE redirects to
// the long link. Switches make the next answers fail: without a Location, with a 5xx, with a body
// under 11 bytes, or never (held until the server stops or is released). Runs in-process in tests,
// or by hand (velkor-shortener-server), printing its link_shortener_host line.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "support/LocalHttpServer.hpp"

namespace velkor::test {

class LinkShortenerServer {
 public:
  enum class Failure { NoLocation, ServerError, ShortBody, Hang };

  explicit LinkShortenerServer(std::ostream* log = nullptr);
  ~LinkShortenerServer();
  void start() { http_.start(); }
  void stop();
  int port() const { return http_.port(); }
  /// The `link_shortener_host` setting that points the game here.
  std::string host() const { return http_.endpoint() + "/shorten"; }

  /// The next `count` POSTs fail this way (then they succeed again).
  void fail(Failure failure, int count);
  /// Lets held requests go (answered as failures).
  void release();

  /// The long links POSTed, in order, and the bodies as sent.
  std::vector<std::string> requests() const;
  std::vector<std::string> bodies() const;
  /// The long link of a code, empty when unknown.
  std::string longLinkOf(const std::string& code) const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool releasing_ = false;
  LocalHttpServer http_;
  std::ostream* log_;
  Failure failure_ = Failure::NoLocation;
  int failures_ = 0;
  std::vector<std::string> requests_;
  std::vector<std::string> bodies_;
  std::map<std::string, std::string> links_;
};

}  // namespace velkor::test
