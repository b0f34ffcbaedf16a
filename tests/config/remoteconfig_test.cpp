// The remote settings: built-in defaults until a download, and components fed their key's
// defaults at once and each downloaded value.
#include <gtest/gtest.h>

#include <vector>

#include "config/RemoteConfig.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

TEST(RemoteConfig, DefaultsAnswerUntilADownloadReplacesThem) {
  RemoteConfig remote;
  EXPECT_EQ(remote.percentageToShowEggOnMultiplayer(), 30);
  EXPECT_EQ(remote.numberOfVideosToWatchForFreeEgg(), 5);
  EXPECT_TRUE(remote.shouldHideEasterBike());
  EXPECT_TRUE(remote.isEasterBikeExpired());
  remote.applyRemoteValues({{"percentage_show_egg_mult", 75}, {"is_easter_hidden", false},
                            {"videos_to_watch", PlistValue("three")}});
  EXPECT_EQ(remote.percentageToShowEggOnMultiplayer(), 75);
  EXPECT_FALSE(remote.shouldHideEasterBike());
  EXPECT_EQ(remote.numberOfVideosToWatchForFreeEgg(), 5) << "a value of the wrong kind keeps the default";
}

TEST(RemoteConfig, AReceiverGetsItsDefaultsAtOnceThenOnlyItsKeysDownloads) {
  RemoteConfig remote;
  std::vector<std::string> got;
  remote.mapRemoteKeyPath(
      "EasterEggs", [&](const PlistValue& v, const std::string& key) { got.push_back(key + "=" + v.stringValue()); },
      PlistValue("defaults"));
  ASSERT_EQ(got, std::vector<std::string>{"EasterEggs=defaults"});
  remote.applyRemoteValues({{"EasterEggs", PlistValue("remote")}, {"PromotionList", PlistValue("other")}});
  EXPECT_EQ(got, (std::vector<std::string>{"EasterEggs=defaults", "EasterEggs=remote"}));
}

}  // namespace
}  // namespace velkor
