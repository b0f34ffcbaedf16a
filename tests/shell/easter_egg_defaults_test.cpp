#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.hpp"
#include "shell/EasterEggDefaults.hpp"
#include "shell/GameServices.hpp"
#include "shop/ShopViewController.hpp"
#include "support/TempDir.hpp"
#include "userlevels/EasterEggsManager.hpp"

namespace velkor {
namespace {

TEST(EasterEggDefaults, TwentySixPlacementsNumberedInOrder) {
  const auto eggs = EasterEggDefaults::placements();
  ASSERT_EQ(eggs.size(), 26u);
  for (std::size_t i = 0; i < eggs.size(); ++i) EXPECT_EQ(eggs[i]["id"].intValue(), static_cast<int>(i));
  EXPECT_EQ(eggs[0]["w"].intValue(), 1);
  EXPECT_EQ(eggs[0]["l"].intValue(), 5);
  EXPECT_EQ(eggs[0]["px"].doubleValue(), 11.54);
  EXPECT_EQ(eggs[15]["py"].doubleValue(), -17.83);
  EXPECT_EQ(eggs[25]["px"].doubleValue(), -0.43);
  EXPECT_EQ(eggs[25]["py"].doubleValue(), 0.01);
}

TEST(EasterEggDefaults, TheDeferredStartHandsThemToTheRunsEggHunt) {
  test::TempDir dir;
  platform::UserDefaults defaults(dir / "defaults.plist");
  ShopViewController shop;
  GameServices services(shop, false, [&]() -> platform::UserDefaults& { return defaults; });
  services.call(ShellCall::RemoteConfigBindReceivers, false);
  EXPECT_EQ(EasterEggsManager::getInstance().getAllEggs().size(), 26u);
}

}  // namespace
}  // namespace velkor
