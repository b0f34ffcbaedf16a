// The multiplayer settings' app request through the Facebook manager: the answer reaches the
// settings' listener, and a relay whose dialog another request replaced, or whose owner went, is
// gone rather than left behind.
#include <gtest/gtest.h>

#include <vector>

#include "multiplayer/data/MultiplayerConfigurationHost.hpp"
#include "shell/FacebookRequestRelay.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/OrbFacebookManagerDialogRequestEventListener.hpp"

namespace velkor {
namespace {

// Keeps each request instead of showing a dialog, so the test can play the user's answer by
// calling the stored listener itself.
class RecordingManager final : public OrbFacebookManager {
 public:
  struct Request {
    std::string message, userId;
    OrbFacebookManagerDialogRequestEventListener* listener;
    // Watches the listener without keeping it alive. The raw pointer beside it may be used only
    // while this has not expired.
    std::weak_ptr<const int> lifetime;
  };
  void sendRequest(const std::string& message, const std::string& userId,
                   OrbFacebookManagerDialogRequestEventListener& listener) override {
    requests.push_back({message, userId, &listener, listener.listenerLifetime()});
  }
  std::vector<Request> requests;
};

class Answers final : public MultiplayerRequestDialogListener {
 public:
  void handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool completed) override {
    finished.push_back(completed);
  }
  void handleDialogExhibitionFailed() override { ++failed; }
  std::vector<bool> finished;
  int failed = 0;
};

TEST(FacebookRequestRelay, PassesTheAnswerOnAndKeepsOnlyTheLatestRelay) {
  RecordingManager manager;
  // Declared outside the block, like the manager, so that both outlive the relay and can still be
  // inspected after it is destroyed.
  Answers answers;
  {
    FacebookRequestRelay relay(&manager);
    relay.sendRequest("come and race", "100001", answers);
    ASSERT_EQ(manager.requests.size(), 1u);
    EXPECT_EQ(manager.requests[0].message, "come and race");
    EXPECT_EQ(manager.requests[0].userId, "100001");
    // Both outcomes are sent through the same listener, to show that each callback reaches its own
    // counterpart: one entry in finished, one count in failed.
    manager.requests[0].listener->handleDialogExhibitionFinishedWithSuccessAndCompletedAction(true);
    manager.requests[0].listener->handleDialogExhibitionFailed();
    EXPECT_EQ(answers.finished, std::vector<bool>{true});
    EXPECT_EQ(answers.failed, 1);

    relay.sendRequest("again", "100002", answers);
    ASSERT_EQ(manager.requests.size(), 2u);
    EXPECT_TRUE(manager.requests[0].lifetime.expired()) << "the replaced request's relay is released";
    // Asserted, not merely expected, because the next line calls through the raw listener pointer,
    // which would dangle if the relay were gone.
    ASSERT_FALSE(manager.requests[1].lifetime.expired());
    manager.requests[1].listener->handleDialogExhibitionFinishedWithSuccessAndCompletedAction(false);
    EXPECT_EQ(answers.finished, (std::vector<bool>{true, false}));
  }
  EXPECT_TRUE(manager.requests[1].lifetime.expired()) << "the owner takes its relay with it";
}

}  // namespace
}  // namespace velkor
