// Our own Graph host for the social login, fed by a fixture folder (tests/servers/graph/NAME:
// fixture.json with users, friendships, app requests and frictionless recipients, and the square
// pictures as PNG files). It answers the login endpoint (a token for an account), "me",
// "me/friends", "{id}" (name), "{id}/picture" (public, as the game asks for it without a token),
// "me/apprequests", DELETE "{request id}" and "me/frictionless_recipients", and checks the
// bearer token on every call but the pictures. Switches: answer 503 n times, 404, a 2-byte body,
// hang until released. Runs in-process in tests, or by hand (velkor-graph-server).
#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LocalHttpServer.hpp"

namespace velkor::test {

class GraphServer {
 public:
  struct User {
    std::string id;
    std::string name;
    std::string email;
  };
  struct Fixture {
    /// The player a login without an account gets.
    std::string player;
    std::vector<User> users;
    std::map<std::string, std::vector<std::string>> friends;
    std::map<std::string, std::string> pictures;  // id → PNG bytes
    std::map<std::string, nlohmann::json> appRequests;  // id → array of requests
    std::map<std::string, std::vector<std::string>> frictionless;
  };

  /// The folder of a fixture shipped with the sources ("default", "few", "gifts": "few" with gifts waiting for 200002).
  static std::filesystem::path fixtureFolder(const std::string& name);
  /// Reads a fixture folder; the error names what is wrong.
  static std::optional<Fixture> loadFixture(const std::filesystem::path& folder, std::string* error = nullptr);

  explicit GraphServer(Fixture fixture, std::ostream* log = nullptr);
  ~GraphServer();
  void start() { http_.start(); }
  void stop();
  int port() const { return http_.port(); }
  /// "http://127.0.0.1:PORT": the `facebook_graph_host` that points the game here.
  std::string host() const { return http_.endpoint(); }

  const Fixture& fixture() const { return fixture_; }
  /// The token a login for `userId` gets (the same for every run of a fixture).
  static std::string tokenFor(const std::string& userId);

  // Switches, applied to every request before its route.
  void answer503(int times);
  void answerNotFound(bool on);
  void answerShortBody(bool on);
  /// Holds every request until `release` (or the server stops).
  void hang(bool on);
  void release() { hang(false); }

  /// Requests seen by route: "login", "me", "me/friends", "user", "picture", "me/apprequests",
  /// "delete", "frictionless", "feed", "apprequest".
  int hits(const std::string& route) const;
  /// Every request, those the switches answered included.
  int totalHits() const;
  void renameUser(const std::string& id, const std::string& name);
  /// Puts an app request into `recipient`'s "me/apprequests".
  void addAppRequest(const std::string& recipient, nlohmann::json request);
  /// The app requests `recipient` has now.
  nlohmann::json appRequests(const std::string& recipient) const;
  /// The next `times` deletes answered with `status` (500, or a 4xx), the request kept.
  void answerDeletesWith(int status, int times);

 private:
  std::optional<std::string> authorised(const httplib::Request& request, httplib::Response& response);
  void count(const std::string& route);
  const User* user(const std::string& id) const;
  void print(const std::string& line);

  Fixture fixture_;
  std::ostream* log_;
  mutable std::mutex mutex_;
  std::condition_variable hangReleased_;
  std::map<std::string, int> hits_;
  int requests_ = 0;
  int posts_ = 0;
  std::map<std::string, nlohmann::json> feeds_;  // id → array of posts on that wall
  int answer503_ = 0;
  bool notFound_ = false;
  bool shortBody_ = false;
  bool hang_ = false;
  int deleteStatus_ = 0;
  int deleteTimes_ = 0;
  bool stopping_ = false;
  LocalHttpServer http_;
};

}  // namespace velkor::test
