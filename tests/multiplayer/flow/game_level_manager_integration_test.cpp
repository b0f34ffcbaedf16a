// The multiplayer game manager against the local cloud: the list's limit, sort and replacement,
// the throttled redraws, a synchronisation asked for during a race, game creation with its
// retries, race results and the poor-player count, nudges and the started-playing pushes, and the
// achievement counters.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "multiplayer/flow/PoorPlayerIndicatorManager.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "progress/Achievement.hpp"
#include "progress/MultiplayerAchievementsPendingResults.hpp"
#include "social/OrbFacebookManager.hpp"
#include "support/MultiplayerClient.hpp"
#include "support/MultiplayerGames.hpp"

using namespace velkor;

namespace {

// Counts the requests and answers none of them, so a test plays Facebook's part itself by calling
// the manager's handlers. The fields are atomic because the test thread polls them while a
// synchronisation may be making its requests from another queue.
struct Facebook final : OrbFacebookManager {
  bool checkIfUserIsCurrentlyLoggedIn() override { return loggedIn.load(); }
  void requestCurrentUserFriendsThatHaveTheAppWithPictures(bool, OrbFacebookManagerEventListener&, double) override {
    ++friendRequests;
  }
  void requestCurrentUserInformationWithPicture(bool, OrbFacebookManagerEventListener&) override { ++userRequests; }
  std::atomic<bool> loggedIn{false};
  std::atomic<int> friendRequests{0};
  std::atomic<int> userRequests{0};
};

// Polls every 10 ms, up to 3000 times, so a condition that stays false costs about 30 seconds
// before the test fails.
bool waitFor(const std::function<bool()>& condition) {
  // A deadline for a broken build only; every wait here ends on its condition.
  for (int i = 0; i < 3000; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // One more look, because the condition may have become true during the last sleep.
  return condition();
}

// The opponent ids are the prefix plus the index, p0, p1 and so on, so no two games of one list
// share an opponent. The replacement test relies on that when it refers to a game as "p5".
MultiplayerGameList games(int count, int state, const std::string& prefix = "p") {
  MultiplayerGameList list;
  for (int i = 0; i < count; ++i) list.push_back(test::makeGame({.state = state, .otherId = prefix + std::to_string(i)}));
  return list;
}

bool has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class GameManager : public testing::Test {
 protected:
  // The synchroniser is built before the game manager and the indicators, so it can only be told
  // about them here, once all members exist.
  GameManager() {
    client.sync->setFlow(&levels);
    client.sync->setWinsErasedRecorder(&indicators);
  }
  // Members are destroyed in reverse order, the game manager first. Work still queued in the
  // synchroniser could call into it, so that work has to finish before any member goes.
  ~GameManager() override { client.sync->waitUntilIdle(); }

  // Runs while `levels` is being initialised, so it may only point at members declared above that
  // one. The lambdas read the fixture when they are called, which lets a test change `device` or
  // `now` later and have the manager see it.
  GameLevelManager::Environment environment() {
    GameLevelManager::Environment e;
    e.syncronizer = client.sync.get();
    e.flow = &flow;
    e.facebook = &facebook;
    e.configuration = &client.configuration;
    e.guests = &guests;
    e.indicators = &indicators;
    e.queues = &client.queues;
    e.mainQueue = &main;
    e.deviceType = [this] { return device; };
    e.now = [this] { return now; };
    // Notes the requested pause and returns at once, so the retries take no real time. The lock is
    // needed because the manager can call this away from the test thread.
    e.sleep = [this](double seconds) {
      std::lock_guard lock(sleepLock);
      sleeps.push_back(seconds);
    };
    // A key no test has registered gives an empty list, so the manager simply finds nothing to
    // count there.
    e.pendingAchievements = [this](const std::string& key) { return achievements[key]; };
    e.newTurnLevel.achievementWins = [] { return 0; };
    e.newTurnLevel.poorPlayerLevel = [](const std::string&) { return 0; };
    return e;
  }
  // Settles the work a call has caused. Answers from the synchroniser can arrive through the main
  // queue, and a block there may queue another: the first empty pass waits for the blocks already
  // queued, the second for those they added.
  void idle() {
    client.sync->waitUntilIdle();
    main.sync([] {});
    main.sync([] {});
  }
  void logIn() { levels.setCurrentUser(std::make_shared<User>("me", "Me")); }
  // The returned pointer and the one in the map share one object, so a test reads the very counter
  // the manager changes. `count` is the number the achievement starts with.
  std::shared_ptr<Achievement> achievement(const std::string& key, int count) {
    auto a = std::make_shared<Achievement>(false, key, 1000, count, nullptr, key);
    achievements[key].push_back(a);
    return a;
  }

  test::CloudTablesTestbed cloud;
  platform::SerialQueue main{"test.main"};
  test::MultiplayerClient client{cloud, main, false};
  MultiplayerFlowManager flow;
  Facebook facebook;
  GuestManager guests{GuestManager::Collaborators{client.dir / "Documents", [] { return std::string("dev1"); },
                                                  [] { return std::nullopt; }}};
  PoorPlayerIndicatorManager indicators{{client.sync.get(), client.dir / "Documents", nullptr}};
  std::string device = "x86_64";
  // At this size neighbouring 32-bit floats are 64 apart, since the value lies between 2^29 and
  // 2^30 and a float keeps 24 significant bits. The nudge test depends on it.
  double now = 1.0e9;
  std::mutex sleepLock;
  std::vector<double> sleeps;
  std::map<std::string, std::vector<std::shared_ptr<Achievement>>> achievements;
  // Must stay the last member: its initialiser hands out pointers to the members above, and being
  // destroyed first it cannot outlive them.
  GameLevelManager levels{environment()};
};

}  // namespace

TEST_F(GameManager, TheSortedListKeepsFriendsWaitingForMeFirstAndStaysWithinTheLimit) {
  // Exactly 400 games are left alone, while 450 are cut to 399, one below the largest size that is
  // still accepted.
  const std::pair<int, std::size_t> limits[] = {{450, 399}, {400, 400}, {399, 399}};
  for (const auto& [count, kept] : limits) {
    levels.setGameList(games(count, 1));
    levels.sortGameListByMostPlayed();
    EXPECT_EQ(levels.gameList().size(), kept) << count;
  }
  // The limit depends on the device: here 150 games are cut to 99, though the same list would fit
  // on the other device. The manager asks for the device again when it sorts, so changing the
  // field is enough.
  device = "iPod5,1";
  levels.setGameList(games(150, 1));
  levels.sortGameListByMostRecent();
  EXPECT_EQ(levels.gameList().size(), 99u);
  device = "x86_64";

  levels.handleReceivedCurrentUserFriends({{"f", {"f", "F", nullptr}}, {"g", {"g", "G", nullptr}}});
  const auto strangerWaiting = test::makeGame({.state = 1, .otherId = "s1"});
  const auto strangerMine = test::makeGame({.state = 0, .otherId = "s0"});
  const auto friendWaiting = test::makeGame({.state = 1, .otherId = "g"});
  const auto friendMine = test::makeGame({.state = 2, .otherId = "f", .myWins = 1});
  const auto friendMost = test::makeGame({.state = 0, .otherId = "f2", .myWins = 4});
  // Adds f2 before the sort, so that `friendMost` counts as a friend's game. The game itself does
  // not know whether its opponent is a friend.
  levels.handleReceivedCurrentUserFriends({{"f", {"f", "F", nullptr}}, {"g", {"g", "G", nullptr}}, {"f2", {"f2", "F2", nullptr}}});
  levels.setGameList({strangerWaiting, strangerMine, friendWaiting, friendMine, friendMost});
  levels.sortGameListByMostPlayed();
  // Two groups: the games in state 1, which wait for the opponent, come last. Within each group
  // friends precede strangers, and of the two friends' games in the first group the one with 4
  // wins precedes the one with 1.
  EXPECT_EQ(levels.gameList(), (MultiplayerGameList{friendMost, friendMine, strangerMine, friendWaiting, strangerWaiting}));
  EXPECT_EQ(levels.sortType(), 1);
  levels.addGame(test::makeGame({.otherId = "late"}));
  EXPECT_EQ(levels.sortType(), 0) << "an insertion unsorts";
}

TEST_F(GameManager, ReplacingMakesRoomButNeverTouchesTheGameBeingPlayed) {
  auto list = games(401, 1);
  levels.setGameList(list);
  const auto incoming = test::makeGame({.state = 0, .otherId = "new"});
  // No game against "new" exists, so the replacement becomes an addition. The list is already
  // above its limit, so p0 leaves and the newcomer goes to the end: 401 - 1 + 1 = 401.
  levels.replaceGame(incoming);
  auto now = levels.gameList();
  EXPECT_EQ(now.size(), 401u);
  EXPECT_EQ(now.front(), list[1]) << "the first game waiting for the opponent made room";
  EXPECT_EQ(now.back(), incoming);

  // p5 was built at index 5 but has stood at index 4 since p0 left. Making it the current game
  // protects it from the replacement below, whose 9 wins must not show up in a race under way.
  levels.setCurrentGame(list[5]);
  auto changed = test::makeGame({.state = 0, .otherId = "p5", .myWins = 9});
  levels.replaceGame(changed);
  EXPECT_EQ(levels.gameList()[4], list[5]) << "the current game stays as it is";
  levels.addGame(test::makeGame({.state = 0, .otherId = "p5"}));
  EXPECT_EQ(levels.gameList().size(), 401u) << "a second game with the current opponent is refused";

  logIn();
  levels.setCurrentGame(nullptr);
  levels.setGameList({});
  // The second argument names the user the game was fetched for. An answer can arrive after the
  // player has changed, so it is compared with the user logged in now, here "me".
  levels.handleReceiveGame(test::makeGame({.otherId = "x"}), "somebody else");
  EXPECT_TRUE(levels.gameList().empty()) << "a late game of another user is never added";
  levels.handleReceiveGame(test::makeGame({.otherId = "x"}), "me");
  EXPECT_EQ(levels.gameList().size(), 1u);
}

TEST_F(GameManager, ALongSynchronisationRedrawsOnlyItsFirstAndLastGames) {
  logIn();
  // The progress text is sent in all four cases; the costlier redraw is left out in the middle.
  // With 1000 games the closing stretch begins at 996, and the opening one ends somewhere between
  // 150 and 300.
  const std::tuple<int, int, bool> cases[] = {{150, 1000, true}, {300, 1000, false}, {995, 1000, false}, {996, 1000, true}};
  for (const auto& [done, total, redraw] : cases) {
    flow.clearCalls();
    levels.handleUpdateInterface(done, total, "me");
    idle();
    const auto calls = flow.calls();
    EXPECT_TRUE(has(calls, "progress " + std::to_string(done) + "/" + std::to_string(total))) << done;
    EXPECT_EQ(has(calls, "update main screen"), redraw) << done;
  }
  flow.clearCalls();
  // Progress of another user's synchronisation is dropped entirely, the text included.
  levels.handleUpdateInterface(1, 2, "somebody else");
  idle();
  EXPECT_TRUE(flow.calls().empty());
}

TEST_F(GameManager, TheMaxGamesPopupShowsFrom399Games) {
  // The warning starts one game before the list is full: 399 already shows it, while creating a
  // game is refused at 400.
  for (const auto& [count, popup] : {std::pair{398, false}, std::pair{399, true}}) {
    flow.clearCalls();
    levels.setGameList(games(count, 1));
    levels.checkIfMaxGamesAchieved();
    EXPECT_EQ(has(flow.calls(), "popup Max number of games"), popup) << count;
  }
}

TEST_F(GameManager, ASynchronisationAskedForDuringARaceStartsAfterIt) {
  logIn();
  // Has to come before the request: from here on, work meant for the menu is held back until the
  // race is over. The progress line appears at once all the same.
  client.queues.isGoingToGame();
  levels.trySyncAllGames();
  EXPECT_TRUE(has(flow.calls(), "progress 0/0"));
  // Whatever ran so far ran on the other queues; the start waits on its own.
  client.sync->waitUntilIdle();
  EXPECT_EQ(facebook.friendRequests.load(), 0);
  EXPECT_FALSE(levels.isSyncing());
  client.queues.isGoingBackToMenu();
  // `waitUntilIdle` does not cover the queue the start was waiting on, so the friends' request is
  // polled for as the sign that the synchronisation has begun.
  ASSERT_TRUE(waitFor([&] { return facebook.friendRequests.load() == 1; }));
  // The Facebook double does not answer that request, so this also shows that a synchronisation
  // can end without a friends' list. The synchroniser is drained again at each poll because one
  // step may queue the next.
  ASSERT_TRUE(waitFor([&] {
    client.sync->waitUntilIdle();
    return !levels.isSyncing();
  }));
  idle();
  EXPECT_TRUE(has(flow.calls(), "update main screen"));
}

TEST_F(GameManager, CreationWaitsForThePlayerThenGivesUpAndRefusesOneself) {
  const auto rival = std::make_shared<User>("rival", "Rival");
  // Nobody is logged in yet. The call returns to the main queue while the attempts go on
  // elsewhere, which is why the popup is waited for.
  main.sync([&] { levels.tryToCreateGameWithUser(rival, [](const std::optional<SyncError>&) {}); });
  ASSERT_TRUE(waitFor([&] { return has(flow.calls(), "popup User not logged"); }));
  {
    std::lock_guard lock(sleepLock);
    // Each pause is the sum of the two before it: 0, 1, 1, 2, four seconds in all, and then the
    // manager gives up. The popup was awaited first, so the list is complete by now.
    EXPECT_EQ(sleeps, (std::vector<double>{0, 1, 1, 2}));
  }

  logIn();
  flow.clearCalls();
  main.sync([&] { levels.tryToCreateGameWithUser(std::make_shared<User>("me", "Me"), {}); });
  idle();
  // The whole list is compared, so a loading overlay or a change of screen before the refusal
  // would fail here too.
  EXPECT_EQ(flow.calls(), (std::vector<std::string>{"popup Racing against yourself?"}));
  EXPECT_TRUE(client.store->selectAllPendingUploadsByUserId("me").empty()) << "nothing was sent";

  // A full list refuses the new game and reports it through the return value as well as the popup.
  // It is emptied afterwards so that the next creation has room.
  levels.setGameList(games(400, 1));
  EXPECT_FALSE(levels.createNewGame("rival", "Rival"));
  EXPECT_TRUE(has(flow.calls(), "popup Cannot create game."));
  levels.setGameList({});
  flow.clearCalls();
  EXPECT_TRUE(levels.createNewGame("rival", "Rival"));
  ASSERT_TRUE(levels.getCurrentGame());
  EXPECT_EQ(levels.getCurrentGame()->getGameId(), "rival_me");
  EXPECT_EQ(levels.getCurrentGame()->minorTurn()->getWorld(), 1);
  EXPECT_TRUE(has(flow.calls(), "call game controller"));
  // Still returns true, because the game is created; only the current game and the screen stay
  // with the rival.
  EXPECT_TRUE(levels.createNewGame("third", "Third"));
  EXPECT_TRUE(has(flow.calls(), "popup New game")) << "busy with another game: only told";
  EXPECT_EQ(levels.getCurrentGame()->getGameId(), "rival_me");
}

TEST_F(GameManager, OnlyAnUnfinishedOpeningRaceRaisesThePoorPlayerCount) {
  logIn();
  const auto opening = test::makeGame({.state = 0, .otherId = "rival"});
  levels.setGameList({opening});
  levels.setCurrentGame(opening);
  // The configuration may already hold a count, so the test compares with this value and not with
  // zero.
  const int played = client.configuration.numberOfTimesPlayedMultiplayer();
  // A time of -1 stands for a race that was not finished.
  main.sync([&] { levels.finishedRace(-1.f, std::nullopt, 2, "", false); });
  idle();
  EXPECT_EQ(indicators.getCachedPoorPlayerIndicator("me"), 1);
  EXPECT_EQ(client.configuration.numberOfTimesPlayedMultiplayer(), played + 1);

  // The opponent opened this turn: the local player answers it.
  auto answering = std::make_shared<MultiplayerGame>(
      "me_x", std::make_shared<User>("me", "Me"), std::make_shared<User>("x", "X"), test::turnOn(1, 0, 0.f, 12.f),
      nullptr, true, 0, 0, true, 8, 8, 0.0);
  levels.setCurrentGame(answering);
  // The same unfinished race, this time as an answer: the indicator stays at 1 and the count of
  // games played at `played + 1`.
  main.sync([&] { levels.finishedRace(-1.f, std::nullopt, 2, "", false); });
  idle();
  EXPECT_EQ(indicators.getCachedPoorPlayerIndicator("me"), 1);
  EXPECT_EQ(client.configuration.numberOfTimesPlayedMultiplayer(), played + 1);
}

TEST_F(GameManager, NudgesWithinOneFloatStepAreOneAndNewUsersTellTheirFriendsOnce) {
  logIn();
  const auto rival = std::make_shared<User>("rival", "Rival");
  levels.sendNudgeToOpponent(rival);
  now += 3;  // the same 32-bit float as before
  levels.sendNudgeToOpponent(rival);
  idle();
  EXPECT_EQ(client.pushesSent().size(), 1u);
  // The clock is now 131 seconds past its start, which rounds to the float 128 above the first
  // one, so this nudge counts as new. The one after it goes to an empty id and sends nothing,
  // which leaves two pushes.
  now += 128;
  levels.sendNudgeToOpponent(rival);
  levels.sendNudgeToOpponent(std::make_shared<User>("", "Nobody"));
  idle();
  EXPECT_EQ(client.pushesSent().size(), 2u);

  // A game with f1 already exists, so of the three friends below only f2 and f3 are told. Together
  // with the two nudges that makes four pushes, the new ones at indexes 2 and 3.
  levels.setGameList({test::makeGame({.otherId = "f1"})});
  // A player unknown to the server makes the manager ask for the friends. The double stays silent,
  // so the test delivers the list itself.
  levels.handleCheckIfUserExists(false, std::nullopt);
  EXPECT_EQ(facebook.friendRequests.load(), 1);
  const OrbFacebookUsers friends{{"f1", {"f1", "One", nullptr}}, {"f2", {"f2", "Two", nullptr}}, {"f3", {"f3", "Three", nullptr}}};
  levels.handleReceivedCurrentUserFriends(friends);
  idle();
  const auto pushes = client.pushesSent();
  ASSERT_EQ(pushes.size(), 4u);
  EXPECT_NE(pushes[2].find("\"mt\": \"newuser\""), std::string::npos) << pushes[2];
  EXPECT_NE(pushes[3].find("\"mt\": \"newuser\""), std::string::npos) << pushes[3];
  EXPECT_TRUE(client.configuration.checkIfHasSendNotificationToFriends("me"));
  // The configuration has noted that "me" told the friends. Neither a second list nor a direct
  // request with Facebook logged in sends anything more.
  levels.handleReceivedCurrentUserFriends(friends);
  facebook.loggedIn = true;
  levels.sendPushToFriendsTellingItIsTheFirstTimePlaying();
  idle();
  EXPECT_EQ(client.pushesSent().size(), 4u) << "nothing at the next synchronisation";
}

TEST_F(GameManager, AchievementCountersFollowTurnsReplaysAndInvitations) {
  const auto two = achievement("kAchivWinConsecutiveGames", 2);
  const auto five = achievement("kAchivWinConsecutiveGames", 5);
  // Achievements under one key move together: they start at 2 and 5, and a win gives both the
  // higher number plus one, 6. A lost turn sets both back to 0.
  levels.updateAchievements(true, 2);
  EXPECT_EQ(two->getNumber(), 6);
  EXPECT_EQ(five->getNumber(), 6);
  levels.updateAchievements(false, 7);
  EXPECT_EQ(two->getNumber(), 0);
  EXPECT_EQ(five->getNumber(), 0);

  const std::pair<int, const char*> bikes[] = {{1, "kAchivBeatSuperBike"}, {3, "kAchivBeatGhostBike"},
                                               {4, "kAchivBeatNinjaBike"}, {5, "kAchivBeatCopBike"},
                                               {7, "kAchivBeatBronzeBike"}, {8, "kAchivBeatSilverBike"}};
  for (const auto& [bike, key] : bikes) achievement(key, 0);
  // One win against each index from 0 to 9, including 0, 2, 6 and 9, which have no entry in the
  // table. The lost turn after it must add nothing, so each counter ends at exactly 1.
  for (int bike = 0; bike <= 9; ++bike) levels.updateAchievements(true, bike);
  levels.updateAchievements(false, 1);
  for (const auto& [bike, key] : bikes) EXPECT_EQ(achievements[key][0]->getNumber(), 1) << key;

  // A replay of the opponent's answer to my race: its stunt counts once, however often it is watched.
  const auto stunt = achievement("kAchivWheelie", 0);
  auto game = test::makeGame({.state = 3, .otherId = "rival"});
  levels.setCurrentGame(game);
  MultiplayerAchievementsPendingResults results;
  results.setCompletedAchievement("kAchivWheelie");
  levels.updateAchievementsFinishedViewingResults(results);
  levels.updateAchievementsFinishedViewingResults(results);
  EXPECT_EQ(stunt->getNumber(), 1);

  // With -1 meaning unfinished, 12.3 seconds against -1 is a win for "me", while -1 against -1 is
  // no win although the same player is asked about.
  EXPECT_TRUE(GameLevelManager::checkIfHasWonMinorTurn(
      MultiplayerGame("g", std::make_shared<User>("me", "Me"), std::make_shared<User>("o", "O"),
                      std::make_shared<GameTurn>(1, 1, 1, 12.3f, -1.f, "me", 1, 1), nullptr, true, 0, 0, true, 8, 8, 0)));
  EXPECT_FALSE(GameLevelManager::checkIfHasWonMinorTurn(
      MultiplayerGame("g", std::make_shared<User>("me", "Me"), std::make_shared<User>("o", "O"),
                      std::make_shared<GameTurn>(1, 1, 1, -1.f, -1.f, "me", 1, 1), nullptr, true, 0, 0, true, 8, 8, 0)));

  // A stranger who was invited by SMS opened the game: one of the two invitations is used.
  const auto sms = achievement("kAchivCreateGameWithSMS", 0);
  client.configuration.hasSendAnSMS();
  client.configuration.hasSendAnSMS();
  levels.setCurrentGame(std::make_shared<MultiplayerGame>("me_s", std::make_shared<User>("me", "Me"),
                                                          std::make_shared<User>("s", "S"),
                                                          test::turnOn(1, 0, 0.f, 12.f), nullptr, true, 0, 0, true, 8,
                                                          8, 0.0));
  // The empty friends' list is what makes "s" a stranger, and so someone who may have come through
  // an invitation.
  levels.updateAchievementSendSMSorEmailWithFriends({});
  EXPECT_EQ(sms->getNumber(), 1);
  // Asking uses an invitation up. Two were sent and the achievement took one; this question takes
  // the other, so the next finds none. A further call placed before these lines would change their
  // results.
  EXPECT_TRUE(client.configuration.hasPendingSMSAchievementCount()) << "one invitation remains";
  EXPECT_FALSE(client.configuration.hasPendingSMSAchievementCount());

  // Without a friends' list the counter is set to 0, not left at its former 3: it is written anew,
  // not added to.
  levels.setFlowFriends(std::nullopt);
  const auto friendsPlayed = achievement("kAchivNumberOfFacebookFriends", 3);
  levels.updateFacebookFriendsAchievement();
  EXPECT_EQ(friendsPlayed->getNumber(), 0);
}
