/*
 * Ties the keys of the remote settings file to the property names the game reads, gives each a
 * built-in default, and turns the resulting values into typed answers. The constructor calls
 * start(); setupMapping() sends its pairs through bind(), which registers them with the base class
 * and also records each default here. The typed readers then start from value(), check the type
 * and return something empty when it does not fit. Text masks go further: filled() returns to the
 * recorded default when the current text cannot take all the values. Dates stay enciphered strings
 * until dateValue() reads them.
 */
#include "config/RemoteConfig.hpp"

#include <cmath>

#include <algorithm>
#include <cstdlib>

#include "config/DateForSpecialHolidaysDecrypter.hpp"
#include "platform/foundation/BuildInfo.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "common/ApplicationInstance.hpp"

namespace velkor {

using platform::PlistValue;

namespace {

PlistValue list(std::initializer_list<PlistValue> items) { return PlistValue(PlistValue::Array(items)); }

// Stores the items as 64-bit integers in the given order, duplicates included; nested lists are
// built by passing several of these to list().
PlistValue numbers(std::initializer_list<std::int64_t> items) {
  PlistValue::Array out;
  for (auto n : items) out.emplace_back(n);
  return PlistValue(std::move(out));
}

PlistValue texts(std::initializer_list<const char*> items) {
  PlistValue::Array out;
  for (auto t : items) out.emplace_back(std::string(t));
  return PlistValue(std::move(out));
}

// Flags are stored as the integers 1 and 0, the same form as the defaults written out as
// std::int64_t{1}, so readers meet one numeric type for both.
PlistValue yes(bool v) { return PlistValue(static_cast<std::int64_t>(v ? 1 : 0)); }

// The built-in dates, enciphered under the configured key so that they always decode with it.
PlistValue date(const char* text) {
  // A default has to be enciphered like a remote date, because dateValue() deciphers whatever
  // string value() returns and does not know which of the two it got.
  return PlistValue(DateForSpecialHolidaysDecrypter::encipherDate(text, DateForSpecialHolidaysDecrypter::configuredKey()));
}

// A function receiver in the shape the engine hands sub-trees to.
class FunctionReceiver final : public KTBaseRemoteConfigProtocol {
 public:
  // The function must not be empty: setValues() calls it unchecked, and an empty std::function
  // throws std::bad_function_call.
  explicit FunctionReceiver(RemoteConfig::Receiver f) : f_(std::move(f)) {}
  void setValues(const PlistValue& value, const std::string& keyPath) override { f_(value, keyPath); }

 private:
  RemoteConfig::Receiver f_;
};

// The %@ stays in the text until fillMask() replaces it with a value.
const char* kAppPage = "https://apps.apple.com/app/id%@";

}  // namespace

// start() belongs in this body: by then paidEdition_, which remoteFileLocation() reads, is set,
// and virtual calls reach this class's overrides. From a base constructor they would not.
RemoteConfig::RemoteConfig(Environment environment, bool paidEdition, std::string version)
    : DVXJSONRemoteConfig(std::move(environment), std::move(version)), paidEdition_(paidEdition) {
  start();
}

std::unique_ptr<RemoteConfig> RemoteConfig::makeDefault() {
  const char* mode = std::getenv("VELKOR_GAME_MODE");
  // The null test must come first, since building a std::string from a null pointer is undefined.
  // Only the exact text "Pro" selects the paid edition; "pro" or an unset variable does not.
  return std::make_unique<RemoteConfig>(Environment{}, mode && std::string(mode) == "Pro");
}

RemoteConfig& RemoteConfig::sharedInstance() { return ApplicationInstance<RemoteConfig>::get(); }

std::string RemoteConfig::remoteFileLocation() const {
  // The two editions read separate files on the same host, so a setting changed in one file does
  // not reach the other edition.
  const auto url = platform::ServiceSettings::shared().url(
      "file_host", paidEdition_ ? "/velkorpro/remote-config.json" : "/velkor/remote-config.json");
  // Without a configured address the location is an empty string.
  return url ? url.value() : std::string();
}

void RemoteConfig::bind(const std::string& keyPath, const std::string& property, PlistValue defaultValue) {
  // Records a copy before the next line moves the value away. In the opposite order defaults_
  // would hold a moved-from value, and filled() would have no usable text to return to.
  defaults_.emplace_back(property, defaultValue);
  mapRemoteKeyPath(keyPath, property, std::move(defaultValue));
}

// Searches in binding order and returns the first match, so for a property bound twice, such as
// showMessagesAtPostToMyWall, the first binding's default answers. An unknown property gives a
// none value.
PlistValue RemoteConfig::builtInDefault(const std::string& property) const {
  for (const auto& [p, v] : defaults_) {
    if (p == property) return v;
  }
  return {};
}

// Each bind() names the key in the file first and the property the game asks for second. Both
// spellings must stay as they are: the key has to match the file, and the readers below look the
// property up by its exact name. The type of a default matters too, since dateValue() and filled()
// accept strings only and bikesToOfferOnFriendReplay() wants an array.
void RemoteConfig::setupMapping() {
  // Rating and store links.
  bind("link_rating", "linkForRatingMask", PlistValue(std::string(kAppPage)));
  // Here the placeholder is in the middle, and fillMask() keeps what follows it: the value 42
  // gives "...&id=42&mt=8".
  bind("link_rating_pre_ios7", "linkForRatingMaskPreiOS7",
       PlistValue(std::string("https://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
                              "?type=Purple+Software&id=%@&mt=8")));
  bind("link_store", "linkForStoreMask", PlistValue(std::string(kAppPage)));
  bind("link_store_pre_ios7", "linkForStoreMaskPreiOS7", PlistValue(std::string(kAppPage)));
  // With the empty lists both white-list checks answer false for every object until a remote list
  // arrives.
  bind("iOS7_white_list", "iOS7WhiteList", PlistValue(PlistValue::Array{}));
  bind("pre_iOS7_white_list", "preiOS7WhiteList", PlistValue(PlistValue::Array{}));
  bind("rating_title", "ratingTitle", PlistValue(std::string("Congratulations!\nYou won 3 stars!")));
  bind("rating_message", "ratingMessage", PlistValue(std::string("Love Velkor? Please rate to support the app")));
  bind("rating_cancel_button", "ratingCancelButton", PlistValue(std::string("No, thanks")));
  bind("rating_rate_button", "ratingRateButton", PlistValue(std::string("Rate it")));
  // Push test percentages.
  bind("percentage_group_0_push", "percentageGroup0PushTest", PlistValue(std::int64_t{0}));
  bind("percentage_group_1_push", "percentageGroup1PushTest", PlistValue(std::int64_t{0}));
  bind("percentage_group_2_push", "percentageGroup2PushTest", PlistValue(std::int64_t{0}));
  // Holiday bikes: initial date, final date, expired, hidden.
  struct Holiday {
    // One row describes one bike: the key and property of its four settings, and its two dates as
    // plain text, which the loop below enciphers.
    const char *initKey, *initProperty, *initDate, *finalKey, *finalProperty, *finalDate;
    const char *expiredKey, *expiredProperty, *hiddenKey, *hiddenProperty;
    // Gives the default of both the expired and the hidden setting. They are still bound under
    // separate keys, so the file can set one without the other.
    bool expiredAndHidden;
  };
  // Each period starts at midnight and ends in the last second of its final day, so that day
  // counts in full: Halloween runs from 20 October to 3 November, 15 days. The Xmas period crosses
  // into the next year, so the year in the final date matters.
  const Holiday holidays[] = {
      {"init_hall_date", "initialHalloweenBikeDate", "2014/10/20 00:00:00", "final_hall_date", "finalHalloweenBikeDate",
       "2014/11/03 23:59:59", "is_hall_expired", "isHalloweenBikeExpired", "is_hall_hidden", "shouldHideHalloweenBike", true},
      {"init_thanks_date", "initialThanksgivingBikeDate", "2014/11/20 00:00:00", "final_thanks_date",
       "finalThanksgivingBikeDate", "2014/12/01 23:59:59", "is_thanks_expired", "isThanksgivingBikeExpired",
       "is_thanks_hidden", "shouldHideThanksgivingBike", true},
      {"init_xmas_date", "initialXmasBikeDate", "2014/12/15 00:00:00", "final_xmas_date", "finalXmasBikeDate",
       "2015/01/06 23:59:59", "is_xmas_expired", "isXmasBikeExpired", "is_xmas_hidden", "shouldHideXmasBike", true},
      {"init_easter_date", "initialEasterBikeDate", "2015/03/30 00:00:00", "final_easter_date", "finalEasterBikeDate",
       "2015/04/13 23:59:59", "is_easter_expired", "isEasterBikeExpired", "is_easter_hidden", "shouldHideEasterBike", true},
      {"init_touchdown_date", "initialTouchdownBikeDate", "2015/01/26 00:00:00", "final_touchdown_date",
       "finalTouchdownBikeDate", "2015/02/09 23:59:59", "is_touchdown_expired", "isTouchdownBikeExpired",
       "is_touchdown_hidden", "shouldHideTouchdownBike", true},
      {"init_4thjuly_date", "initial4thJulyBikeDate", "2014/06/27 00:00:00", "final_4thjuly_date", "final4thJulyBikeDate",
       "2014/07/07 23:59:59", "is_4thjuly_expired", "is4thJulyBikeExpired", "is_4thjuly_hidden", "shouldHide4thJulyBike",
       false},
  };
  // Each row makes four bindings, 24 for the six rows. The first five bikes start as expired and
  // hidden (1 and 1), the 4th of July bike as neither (0 and 0).
  for (const Holiday& h : holidays) {
    bind(h.initKey, h.initProperty, date(h.initDate));
    bind(h.finalKey, h.finalProperty, date(h.finalDate));
    bind(h.expiredKey, h.expiredProperty, yes(h.expiredAndHidden));
    bind(h.hiddenKey, h.hiddenProperty, yes(h.expiredAndHidden));
  }
  // Offers, notifications, ads and Easter eggs.
  bind("message_when_expires", "messageWhenBikeExpires", PlistValue(std::string("Bike is no longer available.")));
  bind("offer_min_level_to_show_offer", "offerMinLevelToShowOffer", PlistValue(std::int64_t{7}));
  bind("offer_min_world_to_show_offer", "offerMinWorldToShowOffer", PlistValue(std::int64_t{0}));
  bind("offer_min_times_to_die_before_show_offer", "offerMinTimesToDieBeforeShowOffer", PlistValue(std::int64_t{4}));
  bind("offer_min_times_to_die_consecutive_before_show_offer", "offerMinTimesToDieConsecutivelyBeforeShowOffer",
       PlistValue(std::int64_t{2}));
  bind("time_send_mock_poke_after_left_app", "timeToSendMockedPokeAfterLeftApp", PlistValue(std::int64_t{86400}));
  bind("min_interstitial_interval", "minInterstitialIntervalInSec", PlistValue(std::int64_t{120}));
  bind("show_interstital_on_first_session", "isInterstitialEnabledOnFirstSession", yes(false));
  // A single provider is still wrapped in an array, the same shape as the video provider list
  // below.
  bind("intertitial_provider_list", "interstitialProvidersList", texts({"chartboost"}));
  bind("is_interstital_enabled", "isInterstitialEnabled", yes(false));
  bind("video_ads_provider_list", "videoAdsProvidersList", texts({"unityAds", "adcolony"}));
  bind("videos_to_watch", "numberOfVideosToWatchForFreeEgg", PlistValue(std::int64_t{5}));
  bind("percentage_show_egg_mult", "percentageToShowEggOnMultiplayer", PlistValue(std::int64_t{30}));
  bind("should_show_video_ads", "shouldShowVideoAds", yes(true));
  // World Cup event.
  bind("fwcd", "finalWorldCupDate", date("2014/08/31 23:59:59"));
  // Thirteen rows of four numbers, and within each row the numbers never fall from left to right.
  // Keep them between 1 and 66667, the span covered by the groups bound next.
  bind("wcp", "wcBikeLikelihoods",
       list({numbers({50, 125, 167, 167}), numbers({111, 167, 200, 1111}), numbers({143, 200, 833, 1111}),
             numbers({200, 200, 833, 3333}), numbers({200, 250, 1667, 4167}), numbers({333, 667, 2222, 5556}),
             numbers({1667, 1667, 3333, 66667}), numbers({833, 3333, 3333, 66667}), numbers({1667, 3333, 16667, 66667}),
             numbers({2083, 3333, 66667, 66667}), numbers({16667, 16667, 66667, 66667}),
             numbers({16667, 66667, 66667, 66667}), numbers({66667, 66667, 66667, 66667})}));
  // The pairs join without gap or overlap when both ends are included: each lower end is one above
  // the upper end of the next pair, as 2223 follows 2222. So every number in the rows above fits
  // exactly one pair: 167 falls in 126 to 250, and 16667 in 2223 to 16667. Moving one boundary
  // means moving its neighbour too.
  bind("wcrgroups", "wcBikeRarityGroups",
       list({numbers({16668, 66667}), numbers({2223, 16667}), numbers({251, 2222}), numbers({126, 250}), numbers({1, 125})}));
  bind("wccemcost", "wcCEMCost", PlistValue(std::int64_t{3}));
  bind("wccemsell", "wcCEMSell", PlistValue(std::int64_t{1}));
  bind("wcceminitial", "wcCEMInitialValue", PlistValue(std::int64_t{251}));
  bind("wccemfinal", "wcCEMFinalValue", PlistValue(std::int64_t{80010}));
  bind("wcremcost", "wcREMCost", PlistValue(std::int64_t{1}));
  bind("wcremsell", "wcREMSell", PlistValue(std::int64_t{3}));
  bind("wcreminitial", "wcREMInitialValue", PlistValue(std::int64_t{1}));
  bind("wcremfinal", "wcREMFinalValue", PlistValue(std::int64_t{2222}));
  // These dates are kept as separate plain integers, not enciphered strings, so dateValue()
  // returns nothing for them. The final one, 2014, 8 and 31, is the same day as finalWorldCupDate
  // above; the two are bound separately and do not follow each other.
  bind("wcpromoidy", "wcPromotionInitialDateYear", PlistValue(std::int64_t{2014}));
  bind("wcpromoidm", "wcPromotionInitialDateMonth", PlistValue(std::int64_t{5}));
  bind("wcpromoidd", "wcPromotionInitialDateDay", PlistValue(std::int64_t{15}));
  bind("wcpromofdy", "wcPromotionFinalDateYear", PlistValue(std::int64_t{2014}));
  bind("wcpromofdm", "wcPromotionFinalDateMonth", PlistValue(std::int64_t{8}));
  bind("wcpromofdd", "wcPromotionFinalDateDay", PlistValue(std::int64_t{31}));
  bind("wcpromoslot", "wcPromotionSlotSize", PlistValue(std::int64_t{24}));
  // The order is the content here. France stands in it twice, fifth and twelfth, so the 14 entries
  // name 13 countries and a search by name finds only the earlier place.
  bind("wcpromoorder", "wcPromotionOrderOfPromotion",
       texts({"United States", "Japan", "Netherlands", "Brazil", "France", "Germany", "United Kingdom", "Belgium", "Spain",
              "Australia", "Mexico", "France", "Italy", "Argentina"}));
  bind("USA_DESCRIPTION", "USA_DESCRIPTION", PlistValue(std::string("Fast as Super Bike")));
  bind("UK_DESCRIPTION", "UK_DESCRIPTION", PlistValue(std::string("Almost as fast as the Super Bike")));
  bind("AUSTRALIA_DESCRIPTION", "AUSTRALIA_DESCRIPTION", PlistValue(std::string("Faster than regular bikes")));
  bind("BRAZIL_DESCRIPTION", "BRAZIL_DESCRIPTION", PlistValue(std::string("Much faster than regular bikes")));
  for (const char* country : {"NETHERLANDS_DESCRIPTION", "FRANCE_DESCRIPTION", "GERMANY_DESCRIPTION", "SPAIN_DESCRIPTION",
                              "JAPAN_DESCRIPTION", "BELGIUM_DESCRIPTION", "ITALY_DESCRIPTION", "ARGENTINA_DESCRIPTION",
                              "MEXICO_DESCRIPTION"}) {
    // The same text serves as key and property. The default is an empty string, which
    // stringValue() returns just as it does for a value of an unsuitable type, so a caller cannot
    // tell the two apart.
    bind(country, country, PlistValue(std::string()));
  }
  bind("wctradeenabled", "wcTradeCoinsToGemEnabled", PlistValue(std::int64_t{1}));
  bind("wcgemstocoins", "wcGemsToGetFromCoins", PlistValue(std::int64_t{1}));
  bind("wccoinstogems", "wcCoinsToPayToGetGems", PlistValue(std::int64_t{360}));
  bind("wclntodaybikemessage", "wcLocalNotificationTodayBikeMessage",
       PlistValue(std::string("Twice the chance to get the %@ Bike! TODAY ONLY!")));
  bind("wcdefmult", "wcDefaultChanceMultiplier", PlistValue(std::int64_t{2}));
  bind("wc4julymult", "wc4thOfJulyChanceMultiplier", PlistValue(std::int64_t{4}));
  bind("wcVdReward", "wcVideoReward", PlistValue(std::int64_t{2}));
  bind("wcsecondchance", "wcShowSecondChanceImage", PlistValue(std::int64_t{1}));
  // Bonus round, social posts, Fest, shop, rankings, gift cards and the rest.
  bind("brlvwldshbn", "bonusRoundLevelsWorldToShowBonus", list({numbers({4, 2}), numbers({4, 4})}));
  bind("allowindividualinvite", "allowIndividualInvite", PlistValue(std::int64_t{1}));
  // Both keys write one property; the later binding's value wins where a section holds both
  // (the engine applies key paths in sorted order: "...tomywall" after "...toinvite").
  bind("showmessagesatposttoinvite", "showMessagesAtPostToMyWall", PlistValue(std::int64_t{1}));
  bind("showmessagesatposttomywall", "showMessagesAtPostToMyWall", PlistValue(std::int64_t{1}));
  bind("showmessagesatposttoopponentwall", "showMessagesAtPostToOpponentWall", PlistValue(std::int64_t{1}));
  bind("showdefaultmessagesatposttoopponentwall", "showDefaultMessagesAtPostToOpponentWall", PlistValue(std::int64_t{1}));
  bind("descriptionatposttoinvite", "descriptionAtPostToInvite",
       PlistValue(std::string("%@ wants to play Velkor with you. Download the free app and let's race.")));
  bind("descriptionatposttomywall", "descriptionAtPostToMyWall",
       PlistValue(std::string("Or download Velkor for free on the App Store or Google Play.")));
  bind("descriptionatposttoopponentwall", "descriptionAtPostToOpponentWall",
       PlistValue(std::string("Download the free app and let's race.")));
  bind("captionatposttoinvite", "captionAtPostToInvite", PlistValue(std::string("Let's play")));
  bind("captionatposttomywall", "captionAtPostToMyWall",
       PlistValue(std::string("If you have Velkor, click on this link using your iPhone/iPad or Android device to start a "
                              "race with me. (The latest version of Velkor is required)")));
  // Takes two values, the winner first: "Ann" and "Bob" give "Ann just defeated Bob in Velkor." A
  // remote text with a single %@ cannot hold both, so filled() would use this one instead.
  bind("captionatposttoopponentwall", "captionAtPostToOpponentWall", PlistValue(std::string("%@ just defeated %@ in Velkor.")));
  bind("fest_unl_strs", "festUnlockStars", PlistValue(std::int64_t{48}));
  bind("fest_unl_mwins", "festUnlockMultiplayerWins", PlistValue(std::int64_t{300}));
  bind("fest_unl_strs_hard", "festUnlockStarsHard", PlistValue(std::int64_t{120}));
  // The default is the version of the running build, so it moves along with each build and needs
  // no edit here.
  bind("festrequiredappversion", "festRequiredAppVersion", PlistValue(std::string(platform::kVersion)));
  bind("fest_final_date", "finalFestDate", date("2015/12/31 23:59:59"));
  bind("fest_override_text", "overrideFestText", PlistValue(std::string()));
  bind("fest_show_time_left", "showFestTimeLeft", yes(false));
  bind("fest_final_day_notification", "festFinalDayNotification",
       PlistValue(std::string("Last day to enjoy Tournaments and Collect all bikes. Don't miss it.")));
  bind("stamina_full_notification", "staminaFullNotificationMessage",
       PlistValue(std::string("Your gas is full! Join tournaments to get more bikes and parts!")));
  bind("single_tourney_ended_notification_format", "singleTourneyEndedFormat",
       PlistValue(std::string("The %@ tourney just ended. Check out the results!")));
  // The placeholder is %d here, not %@. fillMask() compares it literally, so the caller must pass
  // "%d" and the count as text; with "%@" nothing would be replaced.
  bind("aggregate_tourney_ended_notification_format", "aggregateTourneyEndedFormat",
       PlistValue(std::string("%d tournaments just ended. Check out the results!")));
  bind("single_tourney_will_end_notification_format", "singleAboutToEndFormat",
       PlistValue(std::string("The %@ tourney is about to end!")));
  bind("aggregate_tourney_will_end_notification_format", "aggregateAboutToEndFormat",
       PlistValue(std::string("%d tournaments are about to end!")));
  bind("sklhfhgoibifdhkels", "sklhfhGoibifDhkels", yes(true));
  bind("gad_banners_refresh_rate", "gadBannersRefreshRate", PlistValue(60.0));
  bind("use_storekit", "useStoreKit", yes(false));
  // The order is kept by bikesToOfferOnFriendReplay(), which returns 7 first and 14 last.
  bind("sp_bike_offers", "bikesToOfferOnFriendReplay", numbers({7, 4, 13, 5, 8, 15, 12, 3, 16, 9, 2, 1, 14}));
  bind("sp_fb_bike_gift", "bikeToGiftOnFacebookLogin", numbers({11, 12}));
  bind("en_ranking", "enableRanking", yes(true));
  bind("gftc_first_req", "giftCard5Requirement", numbers({2, 8}));
  bind("gftc_sec_req", "giftCard10Requirement", numbers({3, 8}));
  // The four numbers form one property: value("giftCardParams") gives the whole dictionary, and
  // its reader picks the entries by name.
  bind("gftc_params", "giftCardParams",
       PlistValue(PlistValue::Dictionary{{"gftc_5_expire", PlistValue(std::int64_t{604800})},
                                         {"gftc_10_expire", PlistValue(std::int64_t{172800})},
                                         {"gftc_5_give", PlistValue(std::int64_t{259200})},
                                         {"gftc_10_give", PlistValue(std::int64_t{345600})}}));
  bind("eq_bik_special", "specialBikes", numbers({3, 1, 14}));
  // Read from the service settings when the mapping is set up; a later change there does not alter
  // this default.
  bind("admobid", "adMobId", PlistValue(platform::ServiceSettings::shared().value("admob_id")));
  bind("chest_rarity", "specialChestRarity", PlistValue(std::int64_t{2}));
  bind("mult_rand_vid_en", "multiplayerRandomVideoEnable", yes(true));
  bind("fake_poke_en", "fakePokeEnabled", yes(true));
}

// Wraps the function in a shared receiver object, so it lives as long as the base class holds on
// to it. These mappings bypass bind(), so builtInDefault() does not know their defaults.
void RemoteConfig::mapRemoteKeyPath(const std::string& key, Receiver receiver, const PlistValue& defaults) {
  mapRemoteKeyPathToLocalClass(key, std::make_shared<FunctionReceiver>(std::move(receiver)), defaults);
}

void RemoteConfig::mapRemoteKeyPath(const std::string& key, Receiver receiver) {
  mapRemoteKeyPathToLocalClass(key, std::make_shared<FunctionReceiver>(std::move(receiver)));
}

std::string RemoteConfig::stringValue(const std::string& property) const {
  const PlistValue v = value(property);
  // Numbers are accepted as well, so a text that the file gives without quotes still arrives.
  // Lists, dictionaries and none become an empty string.
  return v.is(PlistValue::Type::String) || v.isNumber() ? v.stringValue() : std::string();
}

std::optional<PlistValue::Date> RemoteConfig::dateValue(const std::string& property) const {
  const PlistValue v = value(property);
  // Only strings can be enciphered dates; anything else is answered here without trying to
  // decipher it.
  if (!v.is(PlistValue::Type::String)) return std::nullopt;
  return DateForSpecialHolidaysDecrypter::decryptDate(v.stringValue());
}

// Walks the mask once from left to right and gives each placeholder the next value: "id%@" with
// "42" becomes "id42". Inserted text is not scanned again, so a value that itself contains the
// placeholder stays as it is.
std::string RemoteConfig::fillMask(const std::string& mask, const std::string& placeholder,
                                   const std::vector<std::string>& values, const std::string& builtIn) {
  std::string out;
  std::size_t used = 0;
  std::size_t at = 0;
  while (at < mask.size()) {
    // Testing used first guards the access to values; once they run out, further placeholders are
    // copied as ordinary text.
    if (used < values.size() && mask.compare(at, placeholder.size(), placeholder) == 0) {
      out += values[used++];
      at += placeholder.size();
    } else {
      out += mask[at++];
    }
  }
  // Values left over mean the mask has too few placeholders, so the partial result is dropped and
  // the built-in text filled instead. "Get our app" with the value 42 thus yields the default link
  // ending in "id42". The second call has the built-in text as its mask, so the recursion ends
  // there, even if that text is too short as well.
  if (used < values.size() && mask != builtIn) return fillMask(builtIn, placeholder, values, builtIn);
  return out;
}

// Use it for properties that went through bind(), because the fallback comes from defaults_. The
// built-in text steps in twice: here when the current value is not a string, and in fillMask()
// when the string has too few placeholders.
std::string RemoteConfig::filled(const std::string& property, const std::string& placeholder,
                                 const std::vector<std::string>& values) const {
  const PlistValue builtIn = builtInDefault(property);
  const std::string mask = value(property).is(PlistValue::Type::String) ? value(property).stringValue() : builtIn.stringValue();
  return fillMask(mask, placeholder, values, builtIn.stringValue());
}

namespace {

bool listContains(const PlistValue& list, const PlistValue& object) {
  // A none object is in no list, and a value that is not an array counts as an empty list.
  if (object.isNone() || !list.is(PlistValue::Type::Array)) return false;
  const auto& items = list.arrayValue();
  return std::find(items.begin(), items.end(), object) != items.end();
}

}  // namespace

bool RemoteConfig::isIniOS7WhiteList(const PlistValue& object) const { return listContains(value("iOS7WhiteList"), object); }
bool RemoteConfig::isInPreiOS7WhiteList(const PlistValue& object) const {
  return listContains(value("preiOS7WhiteList"), object);
}

// Returns the usable entries in their listed order, duplicates included. A bad entry is skipped
// without discarding the rest.
std::vector<int> RemoteConfig::bikesToOfferOnFriendReplay() const {
  std::vector<int> bikes;
  const platform::PlistValue list = value("bikesToOfferOnFriendReplay");
  // A value that is not an array gives an empty result, not the built-in list.
  if (!list.is(platform::PlistValue::Type::Array)) return bikes;
  for (const platform::PlistValue& item : list.arrayValue()) {
    // Bike types are small numbers; anything else names no bike.
    const bool whole = item.is(platform::PlistValue::Type::Integer) ||
                       (item.is(platform::PlistValue::Type::Real) && std::floor(item.doubleValue()) == item.doubleValue());
    const double number = item.doubleValue();
    // The range is tested before the cast, because converting a double that does not fit into an
    // int is undefined. 7.0 becomes 7, while 7.5, -1 and 1000 are dropped. NaN fails the
    // whole-number test, and infinity passes that but fails the range.
    if (whole && number >= 0 && number < 1000) bikes.push_back(static_cast<int>(number));
  }
  return bikes;
}

}  // namespace velkor
