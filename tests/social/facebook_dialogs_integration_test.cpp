/*
 * Checks the Facebook dialogs at two depths. The helper tests use a presenter that records the
 * parameters and keeps the handlers, so a test plays the user's answer by calling a handler
 * itself. The wall post tests run the longer path, from the dialog manager through the Facebook
 * manager and the client to the test server, with a sheet hook that holds each answer until the
 * test gives it. On that path results arrive through the loop, so a test pumps before it looks at
 * them.
 */
#include <gtest/gtest.h>

#include "platform/facebook/FacebookDialog.hpp"
#include "social/DVXFacebookDialogHelper.hpp"
#include "social/FacebookTestWorld.hpp"
#include "social/OrbFacebookDialogManager.hpp"
#include "social/OrbFacebookDialogManagerEventListener.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {
namespace {

using platform::FacebookDialog;

// A presenter that records what it was asked and answers as the test says.
struct ScriptedPresenter {
  // Entries at the same index in shown and pending belong to the same dialog.
  std::vector<FacebookDialog::Parameters> shown;
  std::vector<FacebookDialog::Handler> pending;
  DVXFacebookDialogHelper::Presenter presenter() {
    // The returned function captures this object's address, so the presenter must stay in place
    // for as long as a helper may show a dialog.
    return [this](FacebookDialog::Kind, const FacebookDialog::Parameters& p, FacebookDialog::Handler h) {
      shown.push_back(p);
      pending.push_back(std::move(h));
    };
  }
};

struct Delegate : DVXFacebookDialogDelegate {
  std::vector<int> calls;  // 1 completed, 0 not, -1 failed
  void handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool completed) override { calls.push_back(completed); }
  void handleDialogExhibitionFailed() override { calls.push_back(-1); }
};

TEST(FacebookDialogHelper, ParametersFollowWhatIsGiven) {
  ScriptedPresenter s;
  auto helper = DVXFacebookDialogHelper::make(s.presenter());
  helper->postMessage("", "100002", std::nullopt, std::nullopt, "", "Velkor", [](auto, auto) {});
  // Empty strings and absent values are both left out, so this post carries two keys and no blank
  // ones.
  EXPECT_EQ(s.shown[0], (FacebookDialog::Parameters{{"name", "Velkor"}, {"to", "100002"}}));
  helper->sendRequest("Race me", std::nullopt, "100002", [](auto, auto) {});
  EXPECT_EQ(s.shown[1], (FacebookDialog::Parameters{{"to", "100002"}, {"message", "Race me"}}));
  // Filter 0 asks for everyone, 1 for users of the app and 2 for people without it. The indexes
  // below start at 2 because the two dialogs above were recorded first.
  for (int filter : {0, 1, 2}) helper->sendGeneralRequest("Gift", std::string("d"), filter, [](auto, auto) {});
  EXPECT_EQ(s.shown[2].at("filters"), "all");
  EXPECT_EQ(s.shown[3].at("filters"), "app_users");
  EXPECT_EQ(s.shown[4].at("filters"), "app_non_users");
  EXPECT_EQ(s.shown[4].at("data"), "d");
}

TEST(FacebookDialogHelper, OutcomesReachTheCompletionAndTheListenerOnce) {
  ScriptedPresenter s;
  std::vector<std::pair<std::optional<std::string>, bool>> answers;
  auto record = [&](const std::optional<std::string>& q, const std::optional<platform::FacebookError>& e) {
    answers.emplace_back(q, e.has_value());
  };
  // Nothing in the test holds on to the helper after this call, so the stored handler must itself
  // keep alive what it needs until the dialog is answered.
  for (int i = 0; i < 3; ++i) DVXFacebookDialogHelper::make(s.presenter())->sendRequest("m", std::nullopt, "1", record);
  s.pending[0](true, std::string("fbconnect://success?request=4001&to%5B0%5D=1"), std::nullopt);
  s.pending[1](false, std::nullopt, std::nullopt);
  s.pending[2](false, std::nullopt, platform::FacebookError::layer(platform::FacebookError::kServiceOff, "off"));
  ASSERT_EQ(answers.size(), 3u);
  // The completion gets what follows the question mark, still percent-encoded.
  EXPECT_EQ(answers[0].first, "request=4001&to%5B0%5D=1");
  // A cancelled dialog has neither a query nor an error; a failed one, as in the next check, has
  // an error. Callers have to look at both values to tell them apart.
  EXPECT_EQ(answers[1], (std::pair<std::optional<std::string>, bool>{std::nullopt, false})) << "cancelled";
  EXPECT_TRUE(answers[2].second);

  Delegate d;
  DVXFacebookDialogHelper::make(s.presenter())->sendRequest("m", "1", d);
  // Index 3, because this dialog comes from the same presenter as the three before it.
  s.pending[3](true, std::string("fbconnect://success?request=1"), std::nullopt);
  EXPECT_EQ(d.calls, std::vector<int>{1});
}

struct Status : OrbFacebookDialogManagerEventListener {
  std::vector<int> statuses;
  void handleFinishedDialogActionWithStatus(int s) override { statuses.push_back(s); }
};

class WallPostTest : public testing::Test {
 protected:
  WallPostTest() {
    OrbFacebookManager::Collaborators c;
    c.session = world.session.get();
    c.loop = &world.loop;
    c.notifications = &world.notifications;
    c.facebookAppId = [] { return std::string("123"); };
    c.paidEdition = [] { return false; };
    c.dialogs = DVXFacebookDialogHelper::presenterOver(*world.client);
    manager = std::make_unique<OrbFacebookManager>(c);
    OrbFacebookDialogManager::Collaborators d;
    d.facebook = manager.get();
    // A flag that a test has not set reads as on, so tests name just the ones they turn off.
    d.flag = [this](const std::string& name) { return flags.count(name) ? flags[name] : true; };
    d.text = [](const std::string& name) {
      // The two placeholders take the winner and the loser in that order, giving "Ann just
      // defeated Bob in Velkor."
      return name == "captionAtPostToOpponentWall" ? std::string("%@ just defeated %@ in Velkor.")
                                                   : std::string("Download the free app and let's race.");
    };
    dialogs = std::make_unique<OrbFacebookDialogManager>(d);
    FacebookDialog::setSheet([this](const std::string&, const std::string& text, std::function<void(bool)> answer) {
      sheets.push_back(text);
      answers.push_back(std::move(answer));
    });
  }
  // The sheet hook is set on the class, not on an object, and captures this fixture. Left in
  // place, it would be called on a destroyed fixture by the next dialog shown.
  ~WallPostTest() override { FacebookDialog::setSheet({}); }

  nlohmann::json wall(const std::string& id) {
    // Read back as any client would: the post is on the server.
    bool done = false;
    // The callback writes to these locals by reference, so the method has to wait for the answer
    // before it returns.
    platform::Json result;
    world.client->startGraphRequest(id + "/feed", {}, "GET", [&](const platform::Json& r, const auto&) {
      result = r;
      done = true;
    });
    EXPECT_TRUE(world.pumpUntil([&] { return done; }));
    return nlohmann::json::parse(result.dump());
  }

  // Declaration order matters: the dialog manager holds a plain pointer to the Facebook manager,
  // which holds pointers into the world, and members are destroyed in reverse order.
  test::FacebookTestWorld world;
  std::unique_ptr<OrbFacebookManager> manager;
  std::unique_ptr<OrbFacebookDialogManager> dialogs;
  std::map<std::string, bool> flags;
  std::vector<std::string> sheets;
  std::vector<std::function<void(bool)>> answers;
};

TEST_F(WallPostTest, SendPutsTheScoreOnTheOpponentsWallAndCancelReportsClosed) {
  world.logIn();
  Status status;
  dialogs->showPostToOponentWallDialog("100002", "Ann", "Bob", 5, 3, status);
  ASSERT_TRUE(world.pumpUntil([&] { return !answers.empty(); }));
  EXPECT_NE(sheets[0].find("Overall score: Ann - 5  x  Bob - 3. Download the free app and let's race."), std::string::npos);
  answers[0](true);
  ASSERT_TRUE(world.pumpUntil([&] { return !status.statuses.empty(); }));
  // Status 0 reports a post that was sent; status 1, further down, one that was closed without
  // sending.
  EXPECT_EQ(status.statuses, std::vector<int>{0});
  const auto posts = wall("100002")["data"];
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]["caption"], "Ann just defeated Bob in Velkor.");
  EXPECT_EQ(posts[0]["name"], "Velkor");

  dialogs->showPostToOponentWallDialog("100002", "", "Bob", 3, 5, status);
  ASSERT_TRUE(world.pumpUntil([&] { return answers.size() == 2; }));
  // An empty winner's name becomes "One of your friends". In this call, with no name and 3 against
  // 5, the score line is absent too.
  EXPECT_NE(sheets[1].find("One of your friends just defeated Bob"), std::string::npos);
  EXPECT_EQ(sheets[1].find("Overall"), std::string::npos);
  answers[1](false);
  ASSERT_TRUE(world.pumpUntil([&] { return status.statuses.size() == 2; }));
  EXPECT_EQ(status.statuses[1], 1);
}

TEST_F(WallPostTest, MessagesOffStillShowsTheDialogAndWithoutASessionItFails) {
  Status status;
  dialogs->showPostToOponentWallDialog("100002", "Ann", "Bob", 5, 0, status);
  ASSERT_TRUE(world.pumpUntil([&] { return !status.statuses.empty(); }));
  // A missing session is reported with the same status as a cancelled dialog, so a listener cannot
  // tell the two apart by the number.
  EXPECT_EQ(status.statuses, std::vector<int>{1}) << "no session: the failure path";
  EXPECT_TRUE(sheets.empty());

  world.logIn();
  flags["showMessagesAtPostToOpponentWall"] = false;
  Status first, second;
  dialogs->showPostToOponentWallDialog("100002", "Ann", "Bob", 5, 3, first);
  // The second call is made while the first dialog is still open, and its listener takes the place
  // of the first one.
  dialogs->showPostToOponentWallDialog("100002", "Ann", "Bob", 5, 3, second);
  ASSERT_TRUE(world.pumpUntil([&] { return answers.size() == 2; }));
  EXPECT_EQ(sheets[0], "https://velkor.example/") << "no caption, empty message";
  answers[0](false);
  answers[1](false);
  world.pumpUntil([&] { return !second.statuses.empty(); });
  // Runs the loop for a while longer so that a late or repeated report would show. Two sheets were
  // closed, yet there is one report, and it goes to the later listener.
  world.loop.runUntil([] { return false; }, 0.2);
  EXPECT_TRUE(first.statuses.empty());
  EXPECT_EQ(second.statuses, std::vector<int>{1});
}

}  // namespace
}  // namespace velkor
