/*
 * Checks how a guest's id and name are created, replaced and kept in a property list file. Every
 * manager built by make() uses the same temporary folder, so building a second one stands for a
 * restart of the game. The device identifier and alias are looked up through callbacks that read
 * fixture members, which lets a test change them after construction.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "multiplayer/data/GuestManager.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using test::TempDir;

class GuestManagerTest : public testing::Test {
 protected:
  std::unique_ptr<GuestManager> make() {
    GuestManager::Collaborators c;
    c.documents = dir.path();
    c.deviceIdentifier = [this] { return device; };
    c.gameCenterAlias = [this] { return alias; };
    return std::make_unique<GuestManager>(c);
  }
  platform::PlistValue saved() const { return platform::PropertyList::readFile(dir / GuestManager::kFileName).value(); }

  TempDir dir;
  std::optional<std::string> device = std::string("0A1B-2C3D");
  std::optional<std::string> alias;
};

TEST_F(GuestManagerTest, TheGuestIdIsTheDeviceIdentifierAndSurvivesARestart) {
  auto guests = make();
  EXPECT_FALSE(guests->isCurrentlyLoggedIn());
  const std::string name = guests->getGuestName();
  // Searching backwards from position 0 can only match at the start, so this is a prefix test. The
  // prefix has six characters, and the digits after it are parsed next.
  ASSERT_EQ(name.rfind("Guest_", 0), 0u);
  EXPECT_LT(std::stoi(name.substr(6)), 99999);
  EXPECT_FALSE(std::filesystem::exists(dir / GuestManager::kFileName)) << "the loaded name is not saved at once";
  EXPECT_TRUE(guests->logIn());
  EXPECT_EQ(guests->getGuestId(), "b0A1B-2C3D");
  auto again = make();
  EXPECT_EQ(again->getGuestId(), "b0A1B-2C3D");
  EXPECT_EQ(again->getGuestName(), name);
  EXPECT_TRUE(again->logOut());
  // A new manager sees only what is on disk, so this shows that the logout was stored.
  EXPECT_FALSE(make()->isCurrentlyLoggedIn());
  EXPECT_EQ(make()->getGuestName(), name) << "the name outlives a logout";

  device.reset();
  EXPECT_FALSE(make()->logIn()) << "no device identifier, no guest";
}

TEST_F(GuestManagerTest, AGuestNameGivesWayToTheAliasOnceKnown) {
  auto guests = make();
  guests->logIn();
  alias = "RiderRita";
  // Asking for the name is what swaps the generated one for the alias, and the swap is written to
  // the file without a call to save().
  EXPECT_EQ(guests->getGuestName(), "RiderRita");
  EXPECT_EQ(saved()["userName"].stringValue(), "RiderRita");
  guests->setGuestName(std::string("Rita"));
  EXPECT_EQ(guests->getGuestName(), "Rita") << "a chosen name stays";
  // An absent name is ignored and does not clear the chosen one.
  guests->setGuestName(std::nullopt);
  EXPECT_EQ(guests->getGuestName(), "Rita");
}

TEST_F(GuestManagerTest, AShortIdIsNotWrittenAndAnUnreadableFileGivesAFreshGuest) {
  platform::PlistValue::Dictionary d{{"userId", platform::PlistValue("b1")}, {"userName", platform::PlistValue("Ann")}};
  ASSERT_TRUE(platform::PropertyList::writeFile(dir / GuestManager::kFileName, platform::PlistValue(d),
                                                platform::PropertyList::Format::Xml));
  auto guests = make();
  // The two-character id is accepted on loading; it is dropped only when the file is written
  // again.
  EXPECT_EQ(guests->getGuestId(), "b1");
  guests->save();
  EXPECT_FALSE(saved().contains("userId"));
  EXPECT_EQ(saved()["userName"].stringValue(), "Ann");

  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next manager loads it.
  std::ofstream(dir / GuestManager::kFileName) << "garbage";
  auto fresh = make();
  EXPECT_FALSE(fresh->getGuestId());
  EXPECT_EQ(fresh->getGuestName().rfind("Guest_", 0), 0u);
}

}  // namespace
}  // namespace velkor
