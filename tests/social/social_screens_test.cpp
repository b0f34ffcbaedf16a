// The friend picker and the account panel through the UI layer, headless, over a Facebook manager
// that answers as the test says: the list's one section or its sections by initial, the
// no-friends texts, pictures that come late or not at all, the invite and the results, and the
// panel's player, picture, captions and button.
#include <gtest/gtest.h>

#include "../platform/ui/UITestSupport.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "platform/gl/Bitmap.hpp"
#include "platform/ui/Image.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/OrbFacebookManagerDialogRequestEventListener.hpp"
#include "social/OrbFacebookUserAccountViewController.hpp"
#include "social/OrbFacebookUserAccountViewControllerParentEventListener.hpp"
#include "social/OrbFacebookUsersListViewController.hpp"
#include "social/OrbFacebookUsersListViewControllerParent.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::ui::IndexPath;
using Picker = OrbFacebookUsersListViewController;
using Parent = OrbFacebookUsersListViewControllerParent;

// Answers nothing about friends or invites by itself. It keeps the listener it was given, and the
// test calls that listener when the answer is due, so the states in between can be checked.
struct Facebook : OrbFacebookManager {
  bool loggedIn = false;
  std::optional<OrbFacebookUser> me;
  std::map<std::string, std::shared_ptr<platform::ui::Image>> cached;
  // Null until a list has been requested; receive() checks this before it uses the pointer.
  OrbFacebookManagerEventListener* friendsListener = nullptr;
  int pictureRequests = 0;
  std::vector<std::pair<std::string, int>> invites;
  OrbFacebookManagerDialogRequestEventListener* inviteListener = nullptr;

  bool checkIfUserIsCurrentlyLoggedIn() override { return loggedIn; }
  void requestCurrentUserInformationWithPicture(bool, OrbFacebookManagerEventListener& l) override {
    // With no `me` set the listener is not called at all, not even with an error.
    if (me) l.handleReceivedCurrentUserInformation(*me);
  }
  void requestCurrentUserFriendsThatHaveTheAppWithPictures(bool, OrbFacebookManagerEventListener& l, double) override {
    friendsListener = &l;
  }
  // Only counts. The pictures themselves are handed to the picker by the test, late or not at all.
  void requestPicturesForUsers(const std::vector<std::string>&, OrbFacebookManagerEventListener&) override {
    ++pictureRequests;
  }
  std::shared_ptr<platform::ui::Image> getCachedUserPictureForUserId(const std::string& id) override {
    // Looks before indexing, since operator[] on a map would add an empty entry for an unknown id.
    return cached.count(id) ? cached[id] : nullptr;
  }
  void sendGeneralRequest(const std::string& message, int filter, OrbFacebookManagerDialogRequestEventListener& l) override {
    invites.emplace_back(message, filter);
    inviteListener = &l;
  }
};

// Writes the picker's messages to its parent into one list, so that their order can be checked as
// well as their number.
struct RecordingParent : Parent {
  std::vector<std::string> events;
  std::optional<OrbFacebookUser> chosen;
  void handleOrbFacebookUsersListViewControllerStartedActionThatRequiresLoading() override { events.push_back("started"); }
  void handleOrbFacebookUsersListViewControllerFinishedActionThatRequiresLoading() override { events.push_back("finished"); }
  void handleOrbFacebookUsersListViewControllerIsReadyToBeDismissedWithSelectedUser(const std::optional<OrbFacebookUser>& u,
                                                                                     int result) override {
    events.push_back("result " + std::to_string(result));
    // Overwritten by each result, so a result without a user clears the earlier choice.
    chosen = u;
  }
};

// A 4 by 4 picture with the same value in all four channels, alpha included: 0.5 gives 127. The
// tests compare the pointers, so the look does not matter.
std::shared_ptr<platform::ui::Image> picture(float shade) {
  platform::Bitmap b(4, 4);
  for (auto& p : b.rgba) p = static_cast<std::uint8_t>(shade * 255);
  return std::make_shared<platform::ui::Image>(std::move(b), 1.0);
}

// The avatar is known by its image name, which pictures made by picture() are not given; a null
// image does not count as the avatar.
bool isDefaultAvatar(const std::shared_ptr<platform::ui::Image>& image) {
  return image && image->name().find("VKMulti_barra-avatar") != std::string::npos;
}

// Twenty names in alphabetical order over fourteen initials, one below the number at which the
// list splits into sections. Tests that add a name or index a section rely on both counts.
const std::vector<std::string> kNames = {"Amy Ellis", "Ava Bell",   "Ben Drake", "Clara Todd", "Dan Burke",
                                         "Emma Wade", "Felix Nash", "Hugo Lane", "Iris Gray",  "Ivan Quinn",
                                         "Kate Cross", "Lena Knox", "Leo York",  "Liam Cole",  "Maya Dunn",
                                         "Noah Fox",  "Nora Moss",  "Omar Shaw", "Owen Hart",  "Paul Vale"};

// The ids follow the position in the list: the first name gets 200001, the second 200002. Tests
// that hide friends by id depend on this.
OrbFacebookUsers friendsNamed(const std::vector<std::string>& names) {
  OrbFacebookUsers users;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string id = std::to_string(200001 + i);
    users[id] = OrbFacebookUser{id, names[i], nullptr};
  }
  return users;
}

class FriendPicker : public testing::Test {
 protected:
  FriendPicker() {
    // The picker gets plain pointers to the fixture's members, so these have to outlive it.
    picker = std::make_shared<Picker>(Picker::Collaborators{&facebook, &configuration, &guest, nullptr});
    // Registered before the picker goes on screen, because the loading that starts there reports
    // "started" to the parent.
    picker->registerParent(parent);
    ui.window->setRootViewController(picker);
    settle();
  }
  // Takes the picker out of the window while the members it points to still exist. The window
  // belongs to `ui`, which is declared first and destroyed last, and would otherwise keep the
  // picker beyond them.
  ~FriendPicker() override { ui.window->setRootViewController(nullptr); }

  void settle() {
    // Half a second in ten small steps, so that work started by one step can finish in a later
    // one.
    for (int i = 0; i < 10; ++i) ui.step(0.05);
  }
  // Plays the manager's answer to the latest request for friends. To load another list, call
  // reloadMyFriends() first, so that the picker is waiting for one.
  void receive(const OrbFacebookUsers& friends) {
    ASSERT_NE(facebook.friendsListener, nullptr);
    facebook.friendsListener->handleReceivedCurrentUserFriends(friends);
    settle();
  }
  // Reads the names from the picker's data and not from cells, so rows off screen are included.
  std::vector<std::string> namesIn(int section) {
    std::vector<std::string> names;
    for (int r = 0; r < picker->numberOfRows(*picker->usersTable, section); ++r) names.push_back(picker->userAt({section, r})->name);
    return names;
  }

  test::UITest ui;
  // Declared before the configuration and the guest, whose initialisers take its path.
  test::TempDir dir;
  Facebook facebook;
  MultiplayerConfiguration configuration{[this] {
    MultiplayerConfiguration::Environment e;
    e.documents = dir.path();
    return e;
  }()};
  GuestManager guest{GuestManager::Collaborators{dir.path(), [] { return std::optional<std::string>("DEV-1"); },
                                                 [] { return std::optional<std::string>(); }}};
  std::shared_ptr<RecordingParent> parent = std::make_shared<RecordingParent>();
  std::shared_ptr<Picker> picker;
};

TEST_F(FriendPicker, BelowTwentyOneFriendsOneListFromThenSectionsByInitialWithAnIndex) {
  EXPECT_EQ(parent->events, std::vector<std::string>{"started"});
  EXPECT_TRUE(picker->isLoading());

  // 20 with a one-character name: one list, the short name in it, no index, no headers.
  std::vector<std::string> twenty(kNames.begin(), kNames.begin() + 19);
  twenty.push_back("Q");
  receive(friendsNamed(twenty));
  EXPECT_EQ((parent->events), (std::vector<std::string>{"started", "finished"}));
  EXPECT_FALSE(picker->isLoading());
  auto& table = *picker->usersTable;
  EXPECT_EQ(table.numberOfSections(), 1);
  EXPECT_EQ(table.numberOfRows(0), 20);
  EXPECT_EQ(namesIn(0).back(), "Q") << "in name order";
  EXPECT_TRUE(table.sectionIndexTitles().empty());
  EXPECT_EQ(table.headerView(0), nullptr);
  EXPECT_TRUE(picker->noUsersViewToBeDisplayed->isHidden());

  // 21: a section per initial with its header and the index; the one-character name is in none.
  std::vector<std::string> more(kNames);
  // 20 + 1 = 21 friends, so the name that gets no section still counts towards the split.
  more.push_back("Q");
  picker->reloadMyFriends();
  receive(friendsNamed(more));
  const std::vector<std::string> letters = {"A", "B", "C", "D", "E", "F", "H", "I", "K", "L", "M", "N", "O", "P"};
  EXPECT_EQ(picker->friendsInitialLetter(), letters);
  EXPECT_EQ(table.sectionIndexTitles(), letters);
  EXPECT_EQ(table.numberOfSections(), 14);
  // Fourteen initials make section 13 the last one, "P". The "Q" friend has not slipped into it.
  EXPECT_EQ(namesIn(13), std::vector<std::string>{"Paul Vale"});
  ASSERT_NE(table.headerView(1), nullptr);
  EXPECT_NE(table.sectionIndexView(), nullptr);
  // A touch on an index letter shows its section at the top.
  table.touchSectionIndex(6);
  EXPECT_EQ(table.contentOffset().y, std::min(table.rectForHeader(6).minY(), table.maximumOffset().y));

  // The last friend with a one-character name: the section before it stays.
  more.back() = "Z";
  picker->reloadMyFriends();
  receive(friendsNamed(more));
  EXPECT_EQ(picker->friendsInitialLetter().back(), "P");
  EXPECT_EQ(namesIn(13), std::vector<std::string>{"Paul Vale"});
}

TEST_F(FriendPicker, NoFriendLeftToShowSaysWhy) {
  struct Case {
    OrbFacebookUsers received;
    std::optional<std::vector<std::string>> hidden;
    const char* text;
  };
  const OrbFacebookUsers two = friendsNamed({"Amy Ellis", "Ben Drake"});
  // Both cases end with an empty table, but the text tells a player whose friends are all hidden
  // from one who has none.
  for (const Case& c : {Case{two, std::vector<std::string>{"200001", "200002"}, Picker::kAllHiddenText},
                        Case{{}, std::nullopt, Picker::kNoFriendsText}}) {
    // Set before the reload, so that it applies to the list about to arrive.
    picker->setUsersThatMustNotBeDisplayed(c.hidden);
    picker->reloadMyFriends();
    receive(c.received);
    EXPECT_FALSE(picker->noUsersViewToBeDisplayed->isHidden());
    EXPECT_EQ(picker->noUsersTextLabel->text(), c.text);
    EXPECT_EQ(picker->usersTable->numberOfRows(0), 0);
  }
  // Hiding one of the two must bring the list back and take away the view shown by the cases
  // above.
  picker->setUsersThatMustNotBeDisplayed(std::vector<std::string>{"200001"});
  picker->reloadMyFriends();
  receive(two);
  EXPECT_TRUE(picker->noUsersViewToBeDisplayed->isHidden());
  EXPECT_EQ(namesIn(0), std::vector<std::string>{"Ben Drake"}) << "the hidden friend is left out";
}

TEST_F(FriendPicker, PicturesComeLateOrNotAtAllAndALongNameStaysInItsRow) {
  std::vector<std::string> names(kNames);
  // 4 + 196 = 200 characters, far wider than a row. It still sorts before "Ava Bell", so it stays
  // in the first row.
  names[0] = "Amy " + std::string(196, 'x');
  // The 21st friend, which splits the list into sections. "Z" comes after "P", so "Paul Vale"
  // keeps section 13.
  names.push_back("Zoe Reed");
  receive(friendsNamed(names));
  // One request covers the whole list, not one for each friend or row.
  EXPECT_EQ(facebook.pictureRequests, 1);
  auto& table = *picker->usersTable;
  // Cells exist only after a layout; without it cellForRow would have none to return.
  table.layoutIfNeeded();
  auto first = std::dynamic_pointer_cast<OrbFacebookUserCell>(table.cellForRow({0, 0}));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(isDefaultAvatar(first->facebookSquarePictureImageButton->image())) << "no picture yet";
  const auto& label = *first->facebookUserNameLabel;
  EXPECT_LE(label.frame().maxX(), first->bounds().width());
  EXPECT_TRUE(label.clipsToBounds());

  // A picture for a row on screen shows at once; one that does not decode leaves the avatar.
  const std::string firstId = first->facebookId;
  const auto shown = picture(0.5f);
  picker->handleReceivedPicture(shown, firstId);
  EXPECT_EQ(first->facebookSquarePictureImageButton->image(), shown);
  // A null picture stands for one that could not be decoded. It also replaces the picture shown a
  // moment ago.
  picker->handleReceivedPicture(nullptr, firstId);
  EXPECT_TRUE(isDefaultAvatar(first->facebookSquarePictureImageButton->image()));

  // A picture for a row not on screen is kept and shown once the row is filled.
  const IndexPath lastRow{13, 0};  // "Paul Vale"
  const std::string lastId = picker->userAt(lastRow)->facebookId;
  // Makes sure the row really has no cell yet, or the check below would only repeat the case of a
  // visible row.
  ASSERT_EQ(table.cellForRow(lastRow), nullptr) << "below the visible rows";
  const auto late = picture(0.8f);
  picker->handleReceivedPicture(late, lastId);
  // Without animation the new offset holds at once, and the layout after it can fill the row.
  table.scrollToRow(lastRow, false);
  table.layoutIfNeeded();
  auto last = std::dynamic_pointer_cast<OrbFacebookUserCell>(table.cellForRow(lastRow));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->facebookSquarePictureImageButton->image(), late);
}

TEST_F(FriendPicker, TheInviteWaitsForTheListAndOnlyASentOneCounts) {
  // The fixture has put the picker on screen but no friends have come, so it is still loading and
  // the press leads to no invite.
  picker->checkAccountInformation();
  EXPECT_TRUE(facebook.invites.empty()) << "ignored while loading";
  receive(friendsNamed({"Amy Ellis"}));
  picker->checkAccountInformation();
  ASSERT_EQ(facebook.invites.size(), 1u);
  EXPECT_EQ(facebook.invites[0], (std::pair<std::string, int>{"Let's play Velkor - by Dravix together.", 2}));
  // The dialog closed without an invite being sent. The same listener is then told of a completed
  // one, and only that leaves a count pending.
  facebook.inviteListener->handleDialogExhibitionFinishedWithSuccessAndCompletedAction(false);
  EXPECT_FALSE(configuration.hasPendingFBAchievementCount()) << "cancelled: nothing counted";
  facebook.inviteListener->handleDialogExhibitionFinishedWithSuccessAndCompletedAction(true);
  EXPECT_TRUE(configuration.hasPendingFBAchievementCount());
}

TEST_F(FriendPicker, TheResultsOfAFriendBackAndLogout) {
  receive(friendsNamed({"Amy Ellis", "Ben Drake"}));
  // Two friends make one section in name order, so row 1 is "Ben Drake".
  auto cell = std::dynamic_pointer_cast<OrbFacebookUserCell>(picker->usersTable->cellForRow({0, 1}));
  ASSERT_NE(cell, nullptr);
  cell->actionImageButton->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
  EXPECT_EQ(parent->events.back(), "result 2");
  ASSERT_TRUE(parent->chosen);
  EXPECT_EQ(parent->chosen->name, "Ben Drake");
  picker->goBack();
  EXPECT_EQ(parent->events.back(), "result 1");
  // Going back reports no user, so the friend chosen before is not passed on again.
  EXPECT_FALSE(parent->chosen);
  ASSERT_NE(picker->accountInformationViewController(), nullptr) << "the file has a place for the account panel";
  // The panel inside the picker has its logout enabled. The picker receives the logout and passes
  // it to its own parent as result 3.
  picker->accountInformationViewController()->handleFacebookButtonWasPressed();
  EXPECT_EQ(parent->events.back(), "result 3");
}

// Keeps the panel's two messages in order, since the button sends one or the other depending on
// the logout setting.
struct PanelParent : OrbFacebookUserAccountViewControllerParentEventListener {
  std::vector<std::string> calls;
  void handleCancelAccountInformationExhibition() override { calls.push_back("cancel"); }
  void handlePerformLogout() override { calls.push_back("logout"); }
};

TEST(AccountPanel, ShowsThePlayerAndItsButtonLogsOutOrCloses) {
  test::UITest ui;
  test::TempDir dir;
  Facebook facebook;
  GuestManager guest{GuestManager::Collaborators{dir.path(), [] { return std::optional<std::string>("DEV-1"); },
                                                 [] { return std::optional<std::string>(); }}};
  OrbFacebookUserAccountViewController panel(OrbFacebookUserAccountViewController::kPhoneInterface, {&facebook, &guest});
  PanelParent parent;
  panel.setParentEventListener(&parent);

  // A Facebook player of three words whose picture the cache lacks: first and last word, the avatar.
  facebook.loggedIn = true;
  // Three words, so that the shortening shows: the middle one has to go.
  facebook.me = OrbFacebookUser{"100001", "John Paul Smith", nullptr};
  panel.setIsLogoutButtonEnabled(false);
  EXPECT_EQ(panel.facebookButtonLabel->text(), "Ok");
  panel.updateViewController();
  EXPECT_EQ(panel.userNameLabel->text(), "John Smith");
  EXPECT_TRUE(isDefaultAvatar(panel.userImageView->image()));
  // The panel only looks in the cache; a picture that is missing there stays the avatar until an
  // update finds it.
  EXPECT_EQ(facebook.pictureRequests, 0) << "the panel fetches no picture";
  EXPECT_EQ(panel.facebookButtonLabel->text(), "OK");
  const auto cached = picture(0.3f);
  facebook.cached["100001"] = cached;
  // The panel does not watch the cache, so the picture put in above appears through this update.
  panel.updateViewController();
  EXPECT_EQ(panel.userImageView->image(), cached);

  panel.handleFacebookButtonWasPressed();
  EXPECT_EQ(parent.calls, std::vector<std::string>{"cancel"}) << "logout disabled: the button only closes";
  panel.setIsLogoutButtonEnabled(true);
  EXPECT_EQ(panel.facebookButtonLabel->text(), "Logout");
  panel.handleFacebookButtonWasPressed();
  // Closes the panel whatever the button does: it reports "cancel" even with the logout enabled.
  panel.cancelExhibition();
  EXPECT_EQ(parent.calls, (std::vector<std::string>{"cancel", "logout", "cancel"}));

  // A guest without a session: the guest's name and the avatar.
  facebook.loggedIn = false;
  ASSERT_TRUE(guest.logIn());
  // Shown as it is: a name of a single word has nothing to leave out.
  guest.setGuestName(std::string("Guest_42"));
  panel.updateViewController();
  EXPECT_EQ(panel.userNameLabel->text(), "Guest_42");
  EXPECT_TRUE(isDefaultAvatar(panel.userImageView->image()));
}

}  // namespace
}  // namespace velkor
