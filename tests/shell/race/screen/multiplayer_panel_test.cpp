// The multiplayer result panel: who the share button is for, the post of the result on the
// opponent's wall, and the comment on the game.
#include <gtest/gtest.h>

#include "RaceScreenPopupSupport.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "multiplayer/screens/EnterTextPopUpViewController.hpp"
#include "support/MultiplayerGames.hpp"

namespace velkor::test {
namespace {

// Puts a user and a game into the shared GameLevelManager for one scope. The destructor takes both
// out again, because the manager outlives the test and the next one would otherwise start with
// this duel.
struct CurrentGame {
  std::shared_ptr<MultiplayerGame> game = makeGame({.state = 0, .otherId = "opp-id", .otherName = "Opponent", .myWins = 3, .otherWins = 2});
  CurrentGame() {
    GameLevelManager::sharedGameLevelManager().setCurrentUser(std::make_shared<User>("me-id", "Me"));
    GameLevelManager::sharedGameLevelManager().setCurrentGame(game);
  }
  ~CurrentGame() {
    GameLevelManager::sharedGameLevelManager().setCurrentUser(nullptr);
    GameLevelManager::sharedGameLevelManager().setCurrentGame(nullptr);
  }
};

TEST(RaceScreenMultiplayerPanel, TheShareButtonIsForAnOpponentWhoIsAFriendWithTheGame) {
  PopupTest t;
  EXPECT_FALSE(t.screen->checkIfMustShowShareButtonBasedOnOponentFriendship()) << "no game";
  CurrentGame current;
  EXPECT_FALSE(t.screen->checkIfMustShowShareButtonBasedOnOponentFriendship()) << "no list yet";
  // The opponent's id stands second, so the match has to look through the list and not just at its
  // first entry.
  t.screen->handleReceivedCurrentUserFriends({{"x", {}}, {"opp-id", {}}});
  EXPECT_TRUE(t.screen->checkIfMustShowShareButtonBasedOnOponentFriendship());
  t.screen->handleReceivedCurrentUserFriends({});
  // The two ids from the first answer are still there, so an empty answer does not wipe a known
  // list.
  EXPECT_EQ(t.screen->currentUserFriendsIdsThatHaveTheApp().size(), 2u) << "an empty answer changes nothing";
  t.screen->handleReceivedCurrentUserFriends({{"y", {}}});
  EXPECT_FALSE(t.screen->checkIfMustShowShareButtonBasedOnOponentFriendship()) << "replaced as a whole";
  current.game = makeGame({.state = 0, .otherId = "", .otherName = "Guest"});
  // CurrentGame hands its game to the manager in its constructor alone, so a replaced one has to
  // be set again here.
  GameLevelManager::sharedGameLevelManager().setCurrentGame(current.game);
  EXPECT_FALSE(t.screen->checkIfMustShowShareButtonBasedOnOponentFriendship()) << "no opponent id";
}

TEST(RaceScreenMultiplayerPanel, SharingPostsTheDuelAndOnlyAPostHidesTheButton) {
  PopupTest t;
  // Shared once with no game and once with one. The inner scope removes the game again, so the
  // dialog results below are handled without a current game.
  t.screen->shareScore();
  {
    CurrentGame current;
    t.screen->shareScore();
  }
  // Entries read id, own name, opponent's name, own wins, opponent's wins. Without a game the
  // three texts are empty and both counts are -1.
  EXPECT_EQ(t.dialogs.shown, (std::vector<std::string>{"|||-1|-1", "opp-id|Me|Opponent|3|2"}));

  // Made visible first, so that each later check shows what the status did: 1 changes nothing, 2
  // raises an error alert and keeps the button, 0 hides it.
  t.screen->shareButton->setHidden(false);
  t.screen->handleFinishedDialogActionWithStatus(1);
  // Gives an alert time to appear, so that the empty title list means none was raised.
  t.base.settle();
  EXPECT_FALSE(t.screen->shareButton->isHidden());
  EXPECT_TRUE(alertTitles(t.base).empty());
  t.screen->handleFinishedDialogActionWithStatus(2);
  t.base.settle();
  EXPECT_EQ(alertTitles(t.base), std::vector<std::string>{"Error"});
  EXPECT_EQ(frontAlert(t.base)->message(), "Sorry but there was an error while processing your request");
  EXPECT_TRUE(pressAlertButton(t.base, "OK"));
  EXPECT_FALSE(t.screen->shareButton->isHidden());
  t.screen->handleFinishedDialogActionWithStatus(0);
  EXPECT_TRUE(t.screen->shareButton->isHidden()) << "a result is shared once";
}

TEST(RaceScreenMultiplayerPanel, ACommentIsCutToItsLimitAndABlankOneSendsNothing) {
  PopupTest t;
  CurrentGame current;
  MultiplayerFlowManager& flow = MultiplayerFlowManager::sharedFlowManager();
  t.screen->tfdEnterComments->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
  EXPECT_EQ(flow.textPopupTitle(), "Write your friend a comment (Limit 100 characters)");
  EXPECT_EQ(flow.textPopupDelegate(), t.screen.get());

  // An absent text, an empty one and one of nothing but whitespace are treated alike: the game
  // gets no comment and the button stays for another try.
  for (const std::optional<std::string>& blank : {std::optional<std::string>(), std::optional<std::string>(""),
                                                  std::optional<std::string>(" \n\t ")}) {
    t.screen->handleText(blank);
    EXPECT_FALSE(t.screen->tfdEnterComments->isHidden());
    EXPECT_EQ(current.game->getMyComments(), std::nullopt);
  }
  t.screen->handleText(std::string(250, 'a'));
  // The first 100 of the 250 characters are kept, the same limit the popup's title names; a text
  // that is too long is cut, not refused.
  EXPECT_EQ(current.game->getMyComments(), std::string(100, 'a'));
  EXPECT_TRUE(t.screen->tfdEnterComments->isHidden()) << "one comment per turn";
  // A shown popup keeps itself until it is closed; closing it lets go of the screen too.
  if (auto* shown = dynamic_cast<EnterTextPopUpViewController*>(flow.textPopup().get())) shown->cancelPressed();
  // The flow manager is shared and outlives this test's screen. A second popup with a null
  // delegate takes the place of the one that named the screen, and is then closed as well.
  flow.showPopUpToEnterTextTitle("", nullptr);
  if (auto* shown = dynamic_cast<EnterTextPopUpViewController*>(flow.textPopup().get())) shown->cancelPressed();
  // The comment goes up on the synchroniser's queue: it must end before the process does, or it
  // would still be running while the synchroniser is destroyed at exit.
  GameSyncronizer::sharedGameSyncronizer().waitUntilIdle();
}

}  // namespace
}  // namespace velkor::test
