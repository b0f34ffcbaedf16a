// A Facebook module of its own for a test: a manual clock and run loop, the Graph server over a
// fixture, a keychain, user defaults and a cache in a temporary folder, and the cached session
// over them. `logIn` opens the session through the login and learns the player's id.
#pragma once

#include <gtest/gtest.h>

#include "platform/facebook/FacebookClient.hpp"
#include "platform/net/UrlCache.hpp"
#include "platform/system/Keychain.hpp"
#include "servers/GraphServer.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {

inline constexpr double kFacebookTestNow = 800000000.0;
inline constexpr double kDay = 86400.0;

struct FacebookTestWorld {
  explicit FacebookTestWorld(const std::string& fixture = "default")
      : server(*GraphServer::loadFixture(GraphServer::fixtureFolder(fixture))) {
    server.start();
    makeSession(server.host());
  }
  ~FacebookTestWorld() {
    // Answers still on their way find the loop pumped once more, then everything goes.
    loop.pump();
    session.reset();
    client.reset();
  }

  /// A new client and session (as after a restart) for `host`; the keychain, defaults and cache stay.
  void makeSession(const std::string& host, const std::string& account = "") {
    session.reset();
    client = std::make_unique<platform::FacebookClient>(platform::FacebookClient::Settings{host, "123", account}, keychain,
                                                        &http, loop, confirmation);
    DVXFacebookSession::Collaborators c;
    c.client = client.get();
    c.http = &http;
    c.loop = &loop;
    c.notifications = &notifications;
    c.defaults = &defaults;
    session = std::make_unique<DVXFacebookSessionWithCache>(c, cache);
  }

  bool pumpUntil(const std::function<bool()>& condition) { return loop.runUntil(condition, 20); }

  void logIn() {
    bool opened = false, answered = false;
    session->openSessionWithAllowLoginUI(true, {"public_profile", "user_friends", "email"},
                                         [&](bool open, const DVXFacebookSession::Error&) {
                                           opened = open;
                                           answered = true;
                                         });
    ASSERT_TRUE(pumpUntil([&] { return answered; }));
    ASSERT_TRUE(opened);
    bool known = false;
    session->requestCurrentUserNameAndIdWithCompletionHandler(
        [&](const std::optional<std::string>&, const std::optional<std::string>&, const DVXFacebookSession::Error&) {
          known = true;
        });
    ASSERT_TRUE(pumpUntil([&] { return known && session->loggedUserId().has_value(); }));
  }

  /// Stores a user as if written `age` seconds ago.
  void storeUserAged(const std::string& id, const std::string& name, double age) {
    clock->setNow(kFacebookTestNow - age);
    cache.insertUserInDatabaseById(id, name);
    clock->setNow(kFacebookTestNow);
  }

  TempDir dir;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kFacebookTestNow);
  platform::RunLoop loop{clock};
  // The server goes after the HTTP session, so no kept-alive connection holds up its stop.
  GraphServer server;
  platform::HttpSession http{std::make_shared<platform::UrlCache>(0, 0, "")};
  platform::Keychain keychain{dir / "Keychain"};
  platform::UserDefaults defaults{dir / "defaults.plist"};
  platform::NotificationCenter notifications;
  std::shared_ptr<platform::AnswerLoginConfirmation> confirmation = std::make_shared<platform::AnswerLoginConfirmation>(true);
  DVXFacebookCache cache{dir.path(), clock};
  std::unique_ptr<platform::FacebookClient> client;
  std::unique_ptr<DVXFacebookSessionWithCache> session;
};

}  // namespace velkor::test
