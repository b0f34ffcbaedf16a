// A stand-in for the maker's data API of the cloud item sync, written from what the game sends
// and expects. Every request's OAuth 1.0a signature is checked against the consumer secret and the
// tokens this server issued (a bad one: 401):
//   POST /request_token   form "userId", callback "oob": a request token for that player;
//   POST /access_token    signed with a request token: an access token for its player;
//   GET  /api/v1/players/ID   the player's collections, {collection: [item, …]};
//   POST /api/v1/players/ID   {"o": {"c": "sadd", "p": [collection, item, …]}} adds the items.
// Both exchanges answer "oauth_token=…&oauth_token_secret=…&oauth_expires_in=…". The item
// answers are signed in "Server-Authorization" ("mac" and "hash", HMAC-SHA1 under the access
// token's secret over the answer's media type and body, and the request's signature), as the
// game's signed client checks them. Switches: a wrong hash, no signature header, 401 for item
// requests, failing exchanges. Runs in-process in tests, or by hand (velkor-data-api-server).
#pragma once

#include <map>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LocalHttpServer.hpp"

namespace velkor::test {

class DataApiServer {
 public:
  static constexpr const char* kConsumerKey = "vkclient1.0";
  /// The consumer secret the server expects unless told another (31 lower-case letters).
  static constexpr const char* kConsumerSecret = "localdataapisecretforvelkorsync";

  explicit DataApiServer(std::string consumerSecret = kConsumerSecret, std::ostream* log = nullptr);
  ~DataApiServer();
  void start() { http_.start(); }
  void stop() { http_.stop(); }
  int port() const { return http_.port(); }
  /// The data_api_host setting that points the game here.
  std::string host() const { return http_.endpoint(); }
  const std::string& consumerSecret() const { return consumerSecret_; }

  // Switches.
  void answerWrongHash(bool on);
  void answerWithoutSignature(bool on);
  /// The next `times` item requests answered 401.
  void answerUnauthorized(int times);
  /// The next `times` token exchanges answered 500.
  void failExchanges(int times);
  /// Seconds the issued tokens live (0: they do not expire, and no expiry is sent).
  void setTokenLifetime(int seconds);

  /// Requests seen by route: "request_token", "access_token", "read", "add"; refused ones too.
  int hits(const std::string& route) const;
  /// Requests refused for their signature or token.
  int refusals() const;
  std::map<std::string, std::set<std::string>> collections(const std::string& player) const;
  void setCollection(const std::string& player, const std::string& collection, std::set<std::string> items);
  /// Every add body received, in order.
  std::vector<nlohmann::json> addBodies() const;

 private:
  struct Token {
    std::string secret;
    std::string player;
  };
  void count(const std::string& route);
  void print(const std::string& line);

  mutable std::mutex mutex_;
  std::string consumerSecret_;
  std::ostream* log_;
  std::map<std::string, int> hits_;
  int refusals_ = 0;
  int issued_ = 0;
  std::map<std::string, Token> requestTokens_;
  std::map<std::string, Token> accessTokens_;
  std::map<std::string, std::map<std::string, std::set<std::string>>> players_;
  std::vector<nlohmann::json> adds_;
  bool wrongHash_ = false;
  bool noSignature_ = false;
  int unauthorized_ = 0;
  int failExchanges_ = 0;
  int lifetime_ = 3600;
  LocalHttpServer http_;
};

}  // namespace velkor::test
