// The hub's test ground against the local tournaments server: one manual clock for the process,
// the network clock, the run loop, the animator and the server; the tournament configuration
// over a keychain, the encrypted store and the user defaults in a temp folder; a Facebook
// manager that answers as the test tells it; and a window with a title screen that presents
// the hub.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../FestServerTest.hpp"
#include "common/ScreenSize.hpp"
#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestConfigurations.hpp"
#include "fest/FestEvents.hpp"
#include "fest/hub/FestFacebookAssociation.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/FestMainViewController.hpp"
#include "fest/hub/SmallPopupViewController.hpp"
#include "platform/store/PaymentQueue.hpp"
#include "platform/store/ScriptedStoreBackend.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "platform/system/Composers.hpp"
#include "platform/system/Keychain.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Window.hpp"
#include "shop/DVXStoreKit/DVXStoreKit.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor::test {

inline OrbFacebookUser user(std::string id, std::string name) {
  OrbFacebookUser u;
  u.facebookId = std::move(id);
  u.name = std::move(name);
  return u;
}
inline TournamentsServer::Answer status(int code) {
  TournamentsServer::Answer a;
  a.status = code;
  return a;
}
inline TournamentsServer::Answer body(std::string text) {
  TournamentsServer::Answer a;
  a.kind = TournamentsServer::Answer::Body;
  a.status = 200;
  a.body = std::move(text);
  return a;
}

/// Facebook as the test sets it: who is logged in, and whether a login succeeds. Answers come at
/// once, as the manager delivers them on the main queue.
class ScriptedFacebook final : public OrbFacebookManager {
 public:
  std::optional<OrbFacebookUser> loggedIn;
  bool loginSucceeds = true;
  int logins = 0, pictureRequests = 0;
  FestFacebookAssociation* association = nullptr;

  bool checkIfUserIsCurrentlyLoggedIn() override { return loggedIn.has_value(); }
  void performLoginForced(bool, ErrorHandler) override {
    ++logins;
    if (loginSucceeds && !loggedIn) loggedIn = user("fb-100", "Ann Rider");
    if (association) association->handleFinishedLoginProcedureWithSuccess(loginSucceeds);
  }
  void requestCurrentUserInformationWithPicture(bool, OrbFacebookManagerEventListener& listener) override {
    if (loggedIn) listener.handleReceivedCurrentUserInformation(*loggedIn);
  }
  void requestPicturesForUsers(const std::vector<std::string>& ids, OrbFacebookManagerEventListener& listener) override {
    ++pictureRequests;
    for (const auto& id : ids) listener.handleReceivedPicture(nullptr, id);
  }
};

/// The screen that presents the hub, as the title screen does.
class TitleStandIn : public platform::ui::ViewController {
 public:
  void loadView() override { setView(platform::ui::View::make<platform::ui::View>(platform::ui::Rect(0, 0, 480, 320))); }
};

class FestHubServerTest : public FestServerTest {
 protected:
  FestHubServerTest() : FestServerTest(true) {
    platform::ui::Animator::setCurrent(&animator);
    ScreenSize::set(480, 320);
    registerFestHubScreens();
    settings.set("tournaments_host", server->host());
    settings.set("tournaments_consumer_key", server->options().consumerKey);
    settings.set("tournaments_consumer_secret", server->options().consumerSecret);
    FestEvents::setSink([this](const std::string& name, const FestEvents::Parameters&, bool) {
      events.push_back(name);
    });
    window->setRootViewController(title);
    configs = makeConfigs();
  }
  // Closed as the player closes it, and what closing sends finishes while the Facebook stand-in
  // and the rest of the fixture still stand.
  void TearDown() override {
    if (hub) {
      hub->closeFest();
      settle();
      // A popup frame and the hub that presents it hold each other until the frame is cleared;
      // closing leaves a popup of the tutorial up.
      if (auto* frame = dynamic_cast<SmallPopupViewController*>(hub->presentedViewController())) {
        auto shown = frame->shared_from_this();
        hub->dismissViewController(false);
        frame->clear();
        settle();
      }
    }
    FestServerTest::TearDown();
  }
  ~FestHubServerTest() override {
    window->setRootViewController(nullptr);
    std::weak_ptr<FestMainViewController> closed = hub;
    hub.reset();
    // The title holds the hub it presents; both go before the configuration the hub uses.
    title.reset();
    EXPECT_TRUE(closed.expired()) << "the hub is still held after it closed";
    FestEvents::setSink(nullptr);
    platform::ui::Animator::setCurrent(nullptr);
  }

  std::unique_ptr<FestConfigurations> makeConfigs() {
    FestConfigurations::Collaborators c;
    c.defaults = &defaults;
    c.deviceNow = [this] { return clock->now(); };
    c.networkNow = [this] { return network.currentTime(); };
    c.analytics = &vocabulary;
    c.setUserAttributes = [](const platform::PlistValue::Dictionary&) {};
    c.settings = &settings;
    c.session = &session;
    c.deliverOn = &loop.queue();
    c.keychain = &keychain;
    c.store = &store;
    c.executor.threads = &threads;
    c.executor.mainQueue = &loop.queue();
    c.executor.clock = &network;
    c.executor.errorEvent = [](const platform::PlistValue::Dictionary&) {};
    c.rubyStore.storeKit = &kit;
    c.rubyStore.timers = &loop;
    c.rubyStore.sendEvent = [](const std::string&, int, const FestEvents::Parameters&) {};
    return std::make_unique<FestConfigurations>(std::move(c));
  }

  /// A player made and stored on this device through the configuration; its id.
  std::string storedPlayer(const std::string& name = "Rider") {
    std::optional<std::string> id;
    bool done = false;
    configs->createPlayerWithName(name, std::nullopt,
                                  [&](const platform::Json& p) { id = p["id"].stringValue(), done = true; },
                                  [&](long) { done = true; });
    EXPECT_TRUE(loop.runUntil([&] { return done; }, 30));
    configs->clear();
    return id.value_or("");
  }

  std::shared_ptr<FestFacebookAssociation> makeAssociation() {
    FestFacebookAssociation::Collaborators c;
    c.facebook = &facebook;
    c.config = configs.get();
    c.store = &store;
    auto a = std::make_shared<FestFacebookAssociation>(c);
    facebook.association = a.get();
    return a;
  }

  FestHubServices services() {
    FestHubServices s;
    s.configs = configs.get();
    s.facebook = association ? association : (association = makeAssociation());
    s.facebookManager = &facebook;
    s.defaults = &defaults;
    s.buttonSound = [this] { ++sounds; };
    s.composers = composers;
    s.screens = screens;
    s.supportEmail = "help@example.com";
    s.deviceModel = "iPhone7,2";
    s.systemVersion = "8.1";
    s.clearSavedTokens = [this] { FestTokenizedExecutor::clearSavedTokens(store); };
    return s;
  }

  /// Makes the hub and has the title screen present it.
  FestMainViewController& open() {
    hub = std::make_shared<FestMainViewController>(services());
    title->presentViewController(hub, true);
    settle();
    return *hub;
  }

  /// Moves time on in small steps, running the loop and the animations.
  void step(double seconds) {
    const int n = std::max(1, static_cast<int>(seconds / 0.05));
    for (int i = 0; i < n; ++i) {
      clock->advance(seconds / n);
      loop.pump();
      animator.tick();
      window->frame(clock->monotonic());
    }
  }
  /// Runs until `done` holds (replies over loopback take real time), with the animations.
  bool until(const std::function<bool()>& done, double seconds = 20) {
    for (int i = 0; i < 4000; ++i) {
      if (done()) return true;
      loop.waitForWork(0.005);
      step(0.05);
      if (i * 0.05 > seconds && done()) return true;
    }
    return done();
  }
  void settle() { step(1.0); }

  platform::ui::AlertController* frontAlert() const {
    return dynamic_cast<platform::ui::AlertController*>(window->topViewController());
  }
  std::vector<std::string> alertTitles() const {
    std::vector<std::string> titles;
    for (auto* c : window->presentedStack()) {
      if (auto* a = dynamic_cast<platform::ui::AlertController*>(c)) titles.push_back(a->title());
    }
    return titles;
  }
  std::vector<std::string> buttonTitles(platform::ui::AlertController& a) const {
    std::vector<std::string> titles;
    for (const auto& b : a.buttons()) titles.push_back(b->currentTitle());
    return titles;
  }
  /// Presses the front alert's button `title`; false when there is none.
  bool press(const std::string& title) {
    settle();
    auto* a = frontAlert();
    if (!a) return false;
    for (const auto& b : a->buttons()) {
      if (b->currentTitle() != title) continue;
      b->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
      settle();
      return true;
    }
    return false;
  }
  int count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
  bool hubShown() const { return hub && title->presentedViewController() == hub.get(); }

  platform::Keychain keychain{dir / "Keychain"};
  platform::ServiceSettings settings;
  platform::RecordingAnalyticsServiceClient recorded;
  GameAnalytics analytics{&defaults, GameAnalytics::BackEnds{&recorded}};
  VelkorAnalytics vocabulary{analytics, defaults};
  platform::store::ScriptedStoreBackend storeBackend;
  platform::store::PaymentQueue queue{storeBackend};
  DVXStoreKit kit{DVXStoreKit::Collaborators{&queue, &storeBackend, &loop, [](auto&&...) {}, {}}};
  platform::ui::Animator animator{clock};
  std::shared_ptr<platform::ui::Window> window =
      platform::ui::View::make<platform::ui::Window>(platform::ui::Rect(0, 0, 480, 320));
  std::shared_ptr<platform::ui::ViewController> title = std::make_shared<TitleStandIn>();
  ScriptedFacebook facebook;
  std::unique_ptr<FestConfigurations> configs;
  std::shared_ptr<FestFacebookAssociation> association;
  /// The tournament screens the hub is handed; none: its tournaments tab stays empty.
  std::shared_ptr<FestScreens> screens;
  /// The mail composers the hub is handed; none: the device cannot send mail.
  platform::Composers* composers = nullptr;
  std::shared_ptr<FestMainViewController> hub;
  std::vector<std::string> events;
  int sounds = 0;
};

}  // namespace velkor::test
