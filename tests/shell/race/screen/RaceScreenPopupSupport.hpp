// Helpers for tests of what the race screen shows over the race: the alerts on the window, their
// titles and buttons, recording stand-ins of the services the screen calls, and a race screen on a
// test window wired to them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RaceScreenTestSupport.hpp"
#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Button.hpp"
#include "multiplayer/flow/ChooseLoginTypeViewController.hpp"
#include "progress/Records.hpp"
#include "shell/AppDelegate.hpp"
#include "shop/FRPromoManager.hpp"
#include "shop/OfferBikeManager.hpp"
#include "social/GiftMediator.hpp"
#include "social/OrbFacebookDialogManager.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor::test {

inline platform::ui::AlertController* frontAlert(RaceScreenTest& t) {
  return dynamic_cast<platform::ui::AlertController*>(t.ui.window->topViewController());
}

inline std::vector<std::string> alertTitles(RaceScreenTest& t) {
  std::vector<std::string> titles;
  for (auto* c : t.ui.window->presentedStack()) {
    if (auto* a = dynamic_cast<platform::ui::AlertController*>(c)) titles.push_back(a->title());
  }
  return titles;
}

/// Presses the front alert's button titled `title`; false when there is no such alert or button.
inline bool pressAlertButton(RaceScreenTest& t, const std::string& title) {
  t.settle();
  auto* a = frontAlert(t);
  if (!a) return false;
  for (const auto& b : a->buttons()) {
    if (b->currentTitle() != title) continue;
    b->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
    t.settle();
    return true;
  }
  return false;
}

class RecordingAnalytics : public VelkorAnalytics {
 public:
  using VelkorAnalytics::VelkorAnalytics;
  std::vector<std::string> log;
  void closeSinglePlayerLevel() override { log.push_back("closeSinglePlayerLevel"); }
  void endOfReplayDismissedWithAction(int action) override { log.push_back("endOfReplayDismissed " + std::to_string(action)); }
  void ratingDisplayed() override { log.push_back("ratingDisplayed"); }
  void ratingAccepted() override { log.push_back("ratingAccepted"); }
  void ratingCancelled() override { log.push_back("ratingCancelled"); }
};

struct RecordingChooser : ChooseLoginTypeViewController {
  int added = 0;
  void addChooseLoginToCurrentView(platform::ui::ViewController& over, platform::ui::ViewController* base) override {
    ++added;
    // Kept only: the real chooser goes on into the shared multiplayer flow.
    setBaseController(base);
  }
};

struct Promotions : FRPromoManager {
  bool running = true;
  bool hasRunningCampaign() override { return running; }
  double timeLeftOnRunningCampaigns() const override { return running ? 3600 : 0; }
};

struct Gifts : GiftMediator {
  std::vector<std::string> sent;
  std::optional<platform::FacebookError> error;
  void sendSpecificTrackWithIdOrTryToLoginToFB(const std::string& id, Completion done) override {
    sent.push_back(id);
    done(error);
  }
};

// A race screen on a test window whose services are all the test's own.
struct PopupTest {
  struct Facebook : OrbFacebookManager {
    std::vector<std::vector<std::string>> posts;
    void postMessage(const std::string& message, const std::string& userId, const std::string& imageURL,
                     const std::string& link, const std::string& title, const std::string& name,
                     OrbFacebookManagerDialogRequestEventListener&) override {
      posts.push_back({message, userId, imageURL, link, title, name});
    }
  };
  struct Dialogs : OrbFacebookDialogManager {
    std::vector<std::string> shown;
    void showPostToOponentWallDialog(const std::string& id, const std::string& me, const std::string& other, int myWins,
                                     int otherWins, OrbFacebookDialogManagerEventListener&) override {
      shown.push_back(id + "|" + me + "|" + other + "|" + std::to_string(myWins) + "|" + std::to_string(otherWins));
    }
  };

  // Before the window's base: views still in the window when it goes (the ranking's connect
  // prompt) deregister from the Facebook manager as they are destroyed.
  Facebook facebook;
  RaceScreenTest base;
  Records records;
  RecordingChooser chooser;
  Promotions promotions;
  Gifts gifts;
  Dialogs dialogs;
  bool rankingSwitch = true;
  std::unique_ptr<OfferBikeManager> offers;
  std::vector<std::string> events;
  std::vector<std::string> opened;
  bool connected = true;
  bool multiplayerOn = true;
  bool unlocked = true;
  GameAnalytics events_;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>(events_, base.defaults);
  std::shared_ptr<GameViewController> screen;

  /// `wallPosts` set: the screen posts through it instead of the recording stand-in.
  explicit PopupTest(OfferBikeManager::Settings offerSettings = {}, OrbFacebookDialogManager* wallPosts = nullptr) {
    offers = std::make_unique<OfferBikeManager>(base.defaults, false, [](const std::string&) { return false; },
                                                offerSettings);
    GameViewController::Collaborators c;
    c.applicationIsActive = [] { return true; };
    c.driver = &base.driver;
    c.defaults = &base.defaults;
    c.makeContext = [] { return std::shared_ptr<platform::EAGLContext>(); };
    c.records = [this] { return &records; };
    c.shouldUseMultiplayer = [this] { return multiplayerOn; };
    c.isMultiplayerUnlocked = [this] { return unlocked; };
    c.hasConnectivity = [this] { return connected; };
    c.openRatingLink = [this] { opened.push_back("rating link"); };
    c.eventoFlurryE = [this](const std::string& e) { events.push_back(e); };
    c.closeSinglePlayerLevel = [this] { events.push_back("closeSinglePlayerLevel"); };
    c.goToTournaments = [this] { events.push_back("goToTournaments"); };
    c.chooseLogin = &chooser;
    c.promotions = &promotions;
    c.gifts = &gifts;
    c.offerBikes = offers.get();
    c.facebook = &facebook;
    c.facebookDialogs = wallPosts ? wallPosts : &dialogs;
    c.enableRanking = [this] { return rankingSwitch; };
    screen = std::make_shared<GameViewController>(c);
    screen->setAnalytics(analytics);
    AppDelegate::sharedInstance().setControladorJogo(screen.get());
    base.ui.window->setRootViewController(screen);
    base.settle();
  }
  ~PopupTest() {
    AppDelegate::sharedInstance().setControladorJogo(nullptr);
    base.ui.window->setRootViewController(nullptr);
  }
};

}  // namespace velkor::test
