// The offers' remote settings follow a download at once, keep their defaults otherwise, and answer
// the holiday windows by setting name (and nothing else by name).
#include <gtest/gtest.h>

#include "config/RemoteConfig.hpp"
#include "shell/RemoteOfferSettings.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

TEST(RemoteOfferSettings, DefaultsUntilADownloadThenItsValues) {
  RemoteConfig remote;
  RemoteOfferSettings settings([&remote]() -> const RemoteConfig& { return remote; });

  const GiftCardSettings cards = settings.giftCardSettings();
  EXPECT_EQ(cards.give5, 259200);
  EXPECT_EQ(cards.expire10, 172800);
  EXPECT_EQ(cards.requirement10, (std::vector<int>{3, 8}));
  EXPECT_EQ(settings.offerBikeSettings().minLevelToShowOffer, 7);
  EXPECT_TRUE(settings.setting("shouldHideEasterBike").boolValue());
  EXPECT_FALSE(settings.setting("shouldHide4thJulyBike").boolValue());
  const auto builtInEaster = remote.dateValue("initialEasterBikeDate");
  ASSERT_TRUE(builtInEaster) << "the built-in date is enciphered and decodes";
  EXPECT_EQ(settings.setting("initialEasterBikeDate").stringValue(), remote.stringValue("initialEasterBikeDate"));
  EXPECT_TRUE(settings.setting("noSuchSetting").isNone());
  EXPECT_TRUE(settings.setting("offerMinLevelToShowOffer").isNone()) << "only the holiday windows go by name";

  PlistValue::Dictionary params;
  params["gftc_5_expire"] = PlistValue(3600);  // the others keep their defaults
  // A downloaded file: its "defaults" section applies to every version.
  remote.applyMapping(PlistValue::Dictionary{{"defaults", PlistValue(PlistValue::Dictionary{{"gftc_params", PlistValue(params)},
                            {"gftc_first_req", PlistValue(PlistValue::Array{PlistValue(5)})},
                            {"is_easter_hidden", PlistValue(false)},
                            {"init_easter_date", PlistValue("enciphered")},
                            {"offer_min_world_to_show_offer", PlistValue(1)}})}});
  const GiftCardSettings downloaded = settings.giftCardSettings();
  EXPECT_EQ(downloaded.expire5, 3600);
  EXPECT_EQ(downloaded.give5, 259200);
  EXPECT_EQ(downloaded.requirement5, std::vector<int>{5});
  EXPECT_FALSE(settings.setting("shouldHideEasterBike").boolValue());
  EXPECT_EQ(settings.setting("initialEasterBikeDate").stringValue(), "enciphered");
  EXPECT_EQ(settings.offerBikeSettings().minWorldToShowOffer, 1);
}

}  // namespace
}  // namespace velkor
