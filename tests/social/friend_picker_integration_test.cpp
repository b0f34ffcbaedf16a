// The friend picker over the real Facebook manager and the local Graph server's player with 25
// friends: sections by initial with the index, every friend once, the pictures decoded from the
// server on the rows shown, and the embedded account panel naming the player.
#include <gtest/gtest.h>

#include <set>

#include "../platform/ui/UITestSupport.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "social/FacebookTestWorld.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/OrbFacebookUserAccountViewController.hpp"
#include "social/OrbFacebookUsersListViewController.hpp"

namespace velkor {
namespace {

TEST(FriendPickerOverTheGraphServer, TwentyFiveFriendsInSectionsWithTheirPictures) {
  test::FacebookTestWorld world("friends25");
  world.logIn();
  // The manager gets plain pointers into the world, so the world is declared first and outlives
  // it.
  OrbFacebookManager::Collaborators c;
  c.session = world.session.get();
  c.loop = &world.loop;
  c.notifications = &world.notifications;
  c.facebookAppId = [] { return std::string("123"); };
  c.paidEdition = [] { return false; };
  OrbFacebookManager facebook(c);
  MultiplayerConfiguration configuration;
  GuestManager guest{GuestManager::Collaborators{world.dir.path(), [] { return std::optional<std::string>(); },
                                                 [] { return std::optional<std::string>(); }}};

  test::UITest ui;
  auto picker = std::make_shared<OrbFacebookUsersListViewController>(
      OrbFacebookUsersListViewController::Collaborators{&facebook, &configuration, &guest, &world.loop});
  ui.window->setRootViewController(picker);
  // Five steps of 0.05 s move the UI on by a quarter of a second.
  auto settle = [&] {
    for (int i = 0; i < 5; ++i) ui.step(0.05);
  };
  settle();
  // A visible row is ready once its button has an image that is not the avatar placeholder,
  // recognised by its name. A table with no visible cells is not ready either; otherwise the wait
  // could end before the first rows appear.
  auto picturesShown = [&] {
    for (const auto& visible : picker->usersTable->visibleCells()) {
      auto cell = std::dynamic_pointer_cast<OrbFacebookUserCell>(visible);
      const auto image = cell ? cell->facebookSquarePictureImageButton->image() : nullptr;
      if (!image || image->name().find("VKMulti_barra-avatar") != std::string::npos) return false;
    }
    return !picker->usersTable->visibleCells().empty();
  };
  // The UI is stepped inside the condition, so each look at the rows sees what the server's latest
  // answers have changed.
  ASSERT_TRUE(world.pumpUntil([&] {
    settle();
    return !picker->isLoading() && picturesShown();
  }));

  auto& table = *picker->usersTable;
  // The set counts distinct ids, so 25 means that every friend can be reached by some section and
  // row. The picker's own sorted id list is counted separately below.
  std::set<std::string> listed;
  for (int s = 0; s < table.numberOfSections(); ++s) {
    for (int r = 0; r < table.numberOfRows(s); ++r) listed.insert(picker->userAt({s, r})->facebookId);
  }
  EXPECT_EQ(listed.size(), 25u);
  EXPECT_EQ(picker->usersFacebookSortedIds().size(), 25u);
  EXPECT_GT(table.numberOfSections(), 1);
  // The index must offer the same letters, in the same order, as the picker's initials; with these
  // friends it runs from A to Z.
  EXPECT_EQ(table.sectionIndexTitles(), picker->friendsInitialLetter());
  EXPECT_EQ(table.sectionIndexTitles().front(), "A");
  EXPECT_EQ(table.sectionIndexTitles().back(), "Z");
  EXPECT_EQ(picker->accountInformationViewController()->userNameLabel->text(), "Rita Ramos");
  // The picker leaves the window while the managers it was given by pointer are still alive.
  ui.window->setRootViewController(nullptr);
}

}  // namespace
}  // namespace velkor
