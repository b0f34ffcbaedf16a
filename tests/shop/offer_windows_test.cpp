// Holiday-bike windows and promotion campaigns on a settable network clock.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "common/NetworkClock.hpp"
#include "shop/FRPromoManager.hpp"
#include "shop/SpecialBikeAvailabilityManager.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// Checks what a special bike answers across its date window, and how promotion campaigns start,
// end and drop out, on a clock that moves only when a test moves it. ClockTest holds that clock
// with a network clock over it; WindowsTest feeds a map of settings to the availability managers,
// and CampaignsTest delivers campaign dictionaries to a promotion manager and counts its
// notifications. Settings, ownership and time are looked up at the moment of a question, so a test
// can change them under a manager that already exists.
constexpr double kNow = 800000000.0;

class ClockTest : public ::testing::Test {
 protected:
  // Declared before clock, whose initializer reads this pointer. Tests keep it to move the time
  // underneath the network clock.
  std::shared_ptr<platform::ManualClock> device = std::make_shared<platform::ManualClock>(kNow);
  NetworkClock clock{device, nullptr};
};

// Date settings in these tests are written "D<seconds>"; anything else does not decode.
std::optional<double> decrypt(const std::string& text) {
  // A lone D is refused too, so stod never gets an empty string. What follows the D must start
  // with a number, because stod throws otherwise.
  if (text.size() < 2 || text[0] != 'D') return std::nullopt;
  return std::stod(text.substr(1));
}

class WindowsTest : public ClockTest {
 protected:
  std::map<std::string, PlistValue> values;
  SpecialBikeAvailabilityManager::Settings settings() {
    // find, unlike operator[], adds no entry for a missing name; the empty PlistValue stands for a
    // setting that has no value. The lambda holds the fixture, so it reads later changes to the
    // map.
    return {[this](const std::string& name) {
              auto it = values.find(name);
              return it == values.end() ? PlistValue() : it->second;
            },
            decrypt, &clock};
  }
  // The bike's name is spliced into the keys: Xmas writes shouldHideXmasBike, isXmasBikeExpired,
  // initialXmasBikeDate and finalXmasBikeDate. A date passed as nullopt leaves its key as it was,
  // so one written by an earlier call for the same bike stays.
  void window(const std::string& bike, bool hide, bool expired, std::optional<double> from, std::optional<double> to) {
    values["shouldHide" + bike + "Bike"] = PlistValue(hide);
    values["is" + bike + "BikeExpired"] = PlistValue(expired);
    if (from) values["initial" + bike + "BikeDate"] = PlistValue("D" + std::to_string(*from));
    if (to) values["final" + bike + "BikeDate"] = PlistValue("D" + std::to_string(*to));
  }
};

TEST_F(WindowsTest, DefaultFlagsHideFourBikesUntilTheSettingsClearThem) {
  // The built-in flags: YES for four bikes, NO for the 4th of July.
  for (const char* bike : {"Thanksgiving", "Xmas", "Easter", "Touchdown"}) window(bike, true, true, kNow - 10, kNow + 10);
  window("4thJuly", false, false, kNow - 10, kNow + 10);
  const auto notOwned = [] { return false; };
  // These bikes have both flags set and now lies inside their windows, yet the answer is 2 and not
  // 1: hiding outranks the expired flag and the dates.
  EXPECT_EQ(ThanksgivingBikeAvailabilityManager(notOwned, settings()).isBikeAvailableToShow(), 2);
  EXPECT_EQ(XmasBikeAvailabilityManager(notOwned, settings()).isBikeAvailableToShow(), 2);
  EXPECT_EQ(EasterBikeAvailabilityManager(notOwned, settings()).isBikeAvailableToShow(), 2);
  EXPECT_EQ(SpecialBikeAvailabilityManager::managerTouchdown(notOwned, settings()).isBikeAvailableToShow(), 2);
  auto july = SpecialBikeAvailabilityManager::manager4thJuly(notOwned, settings());
  EXPECT_EQ(july.isBikeAvailableToShow(), 0);
  EXPECT_DOUBLE_EQ(july.remainingTime(), 10);

  window("Easter", false, false, kNow - 10, kNow + 10);
  EXPECT_EQ(EasterBikeAvailabilityManager(notOwned, settings()).isBikeAvailableToShow(), 0)
      << "a new download takes effect at the next question";
  // The final date is still ten seconds ahead, so the expired flag alone turns the answer into 1.
  window("Easter", false, true, kNow - 10, kNow + 10);
  EXPECT_EQ(EasterBikeAvailabilityManager(notOwned, settings()).isBikeAvailableToShow(), 1);
}

TEST_F(WindowsTest, AnswersAcrossTheWindow) {
  struct Case {
    double at;
    int answer;
    const char* why;
  };
  window("Xmas", false, false, kNow + 100, kNow + 200);
  bool owned = false;
  // owned is captured by reference, so changing the local below changes the next answer of this
  // same manager.
  XmasBikeAvailabilityManager xmas([&owned] { return owned; }, settings());
  for (const Case& k : {Case{kNow + 99, 2, "before the initial date: hidden"},
                        Case{kNow + 100, 0, "at the initial date: shown"},
                        Case{kNow + 200, 0, "at the final date: not yet expired"},
                        Case{kNow + 201, 1, "after the final date: expired"}}) {
    device->setNow(k.at);
    EXPECT_EQ(xmas.isBikeAvailableToShow(), k.answer) << k.why;
  }
  // The loop leaves the clock at kNow + 201 and the window ends at kNow + 200, so the difference
  // is -1.
  EXPECT_DOUBLE_EQ(xmas.remainingTime(), -1) << "negative once past";
  owned = true;
  EXPECT_EQ(xmas.isBikeAvailableToShow(), 0) << "a bought bike always shows";
  // Back at kNow the window is still 100 seconds away and an unowned bike would answer 2, so
  // ownership has to be decided before the dates.
  device->setNow(kNow);
  EXPECT_EQ(xmas.isBikeAvailableToShow(), 0) << "also while hidden";
}

TEST_F(WindowsTest, UnreadableDatesAreAbsent) {
  window("Touchdown", false, false, std::nullopt, std::nullopt);
  values["initialTouchdownBikeDate"] = PlistValue("garbled");
  values["finalTouchdownBikeDate"] = PlistValue("garbled");
  // The ownership function is empty here, which counts as not owned: an owned bike would answer 0
  // below.
  auto touchdown = SpecialBikeAvailabilityManager::managerTouchdown({}, settings());
  EXPECT_TRUE(touchdown.isBikeAvailableByInitialDate()) << "no initial date: the window has begun";
  EXPECT_TRUE(touchdown.isBikeExpiredByDate()) << "no final date: it is over";
  EXPECT_EQ(touchdown.isBikeAvailableToShow(), 1);
  EXPECT_DOUBLE_EQ(touchdown.remainingTime(), -1);
  // A setting with no value reads as YES.
  values.erase("shouldHideTouchdownBike");
  EXPECT_EQ(touchdown.isBikeAvailableToShow(), 2);
}

// --- Promotion campaigns ---------------------------------------------------------------------

PlistValue campaign(std::string initial, std::string final, PlistValue discount = PlistValue(0.5),
                    std::string stamp = "50% OFF", std::string suffix = "superBike") {
  PlistValue::Dictionary d;
  d["initialDate"] = PlistValue(std::move(initial));
  d["finalDate"] = PlistValue(std::move(final));
  // An empty PlistValue leaves the key out altogether, which is a different case from a discount
  // that is present but 0 or not a number.
  if (!discount.isNone()) d["exactDiscount"] = std::move(discount);
  d["stampText"] = PlistValue(std::move(stamp));
  d["productIdSuffix"] = PlistValue(std::move(suffix));
  d["campaignId"] = PlistValue("c1");
  return PlistValue(std::move(d));
}

class CampaignsTest : public ClockTest {
 protected:
  // Declared before promos and so destroyed after it, because the promotion manager is given its
  // address.
  platform::NotificationCenter center;
  int available = 0, expired = 0;
  // The one product id that counts as bought. The ownership lambda compares against it at each
  // call, so assigning it buys or returns a product in the middle of a test.
  std::string owned;
  FRPromoManager promos;

  void SetUp() override {
    // 2026/03/10 10:00:00 UTC.
    device->setNow(*FRPromoManager::dateFromString("2026/03/10 10:00:00"));
    // With true here, the suffix superBike becomes velkorpaid.superBike, the id the ownership
    // lambda is asked about.
    promos.setCollaborators({{&clock, [this](const std::string& id) { return id == owned; }}, true, &center});
    center.addObserver(this, FRPromoManager::kRunningPromotionAvailable, nullptr,
                       [this](const platform::Notification&) { ++available; });
    center.addObserver(this, FRPromoManager::kRunningPromotionExpired, nullptr,
                       [this](const platform::Notification&) { ++expired; });
  }
};

TEST_F(CampaignsTest, InvalidCampaignsAreIgnored) {
  struct Case {
    PlistValue value;
    const char* why;
  };
  // Now is 10:00 on the first day, inside this window, so a refusal below can only come from the
  // field that the case spoils.
  const std::string from = "2026/03/10 09:00:00", to = "2026/03/11 09:00:00";
  // A usable discount lies strictly between 0 and 1. 1e40 is beyond the largest float, about
  // 3.4e38, so it must be refused before it is narrowed.
  for (const Case& k : {Case{campaign(from, to, PlistValue(0)), "discount 0"},
                        Case{campaign(from, to, PlistValue(-0.2)), "negative discount"},
                        Case{campaign(from, to, PlistValue()), "no discount"},
                        Case{campaign(from, to, PlistValue("abc")), "discount not a number"},
                        Case{campaign(from, to, PlistValue(1)), "discount of the whole price"},
                        Case{campaign(from, to, PlistValue(2)), "discount above the price"},
                        Case{campaign(from, to, PlistValue(1e40)), "discount beyond a float"},
                        Case{campaign(from, to, PlistValue(0.5), ""), "empty stamp text"},
                        Case{campaign(from, to, PlistValue(0.5), "50%", ""), "empty product"},
                        Case{campaign("2026-03-10 09:00:00", to), "date with dashes"},
                        Case{campaign(from, "2026/03/11 09:00"), "date without seconds"}}) {
    promos.setValues(PlistValue::Array{k.value}, "PromotionList");
    EXPECT_FALSE(promos.hasRunningCampaign()) << k.why;
    // Checked as well because a campaign missing from the running list could still be waiting
    // among the scheduled ones.
    EXPECT_TRUE(promos.promotionsScheduledList().empty()) << k.why;
  }
  EXPECT_EQ(available, 0);
  promos.setValues(PlistValue::Array{campaign(from, to, PlistValue("0.25"))}, "PromotionList");
  ASSERT_TRUE(promos.hasRunningCampaign()) << "a numeric text is a discount";
  // Despite its name the getter returns a fraction: 0.25, not 25.
  EXPECT_FLOAT_EQ(promos.getRunningCampaings()[0]->exactDiscountInPercentage(), 0.25f);
  EXPECT_EQ(promos.getRunningCampaings()[0]->productId(), "velkorpaid.superBike");
}

TEST_F(CampaignsTest, DatesAreGmtAndTheEdgesAreNotRunning) {
  // Now is 10:00:00 UTC whatever the machine's zone.
  promos.setValues(campaign("2026/03/10 10:00:00", "2026/03/10 12:00:00"), "PromotionList");
  EXPECT_FALSE(promos.hasRunningCampaign()) << "not running at its initial instant";
  ASSERT_EQ(promos.promotionsScheduledList().size(), 1u);
  // The dates would now allow the campaign to run, but only a delivery sorts campaigns into
  // running and scheduled; asking does not promote one.
  device->advance(1);
  EXPECT_FALSE(promos.hasRunningCampaign()) << "a started campaign waits for the next delivery";
  // A bare dictionary is accepted like an array holding one campaign.
  promos.setValues(campaign("2026/03/10 10:00:00", "2026/03/10 12:00:00"), "PromotionList");
  EXPECT_TRUE(promos.hasRunningCampaign());
  EXPECT_GE(available, 1);
  // From 10:00:01 to 12:00:00 is 7200 - 1 seconds.
  EXPECT_DOUBLE_EQ(promos.timeLeftOnRunningCampaigns(), 7199);
  device->setNow(*FRPromoManager::dateFromString("2026/03/10 12:00:00"));
  EXPECT_FALSE(promos.hasRunningCampaign()) << "not running at its final instant";
  EXPECT_EQ(expired, 1);
  EXPECT_EQ(promos.timeLeftOnRunningCampaigns(), 0);
}

TEST_F(CampaignsTest, OwnedProductsAndOtherValues) {
  const PlistValue running = campaign("2026/03/10 09:00:00", "2026/03/11 09:00:00");
  owned = "velkorpaid.superBike";
  promos.setValues(running, "PromotionList");
  EXPECT_FALSE(promos.hasRunningCampaign()) << "dropped on arrival";
  EXPECT_TRUE(promos.promotionsScheduledList().empty());

  owned.clear();
  promos.setValues(running, "PromotionList");
  ASSERT_TRUE(promos.hasRunningCampaign());
  owned = "velkorpaid.superBike";
  EXPECT_FALSE(promos.hasRunningCampaign()) << "bought: removed at the next check";
  // Still 1 in total, so the campaign dropped on arrival posted no expiry; only the one that had
  // been running did.
  EXPECT_EQ(expired, 1);

  owned.clear();
  promos.setValues(running, "PromotionList");
  // Compared against a saved count because the number of notifications for one delivery is not
  // fixed by these tests.
  const int before = available;
  promos.setValues(PlistValue("not a campaign"), "PromotionList");
  EXPECT_FALSE(promos.hasRunningCampaign());
  EXPECT_EQ(available, before);
  EXPECT_EQ(expired, 1) << "a new delivery replaces the lists silently";
}

}  // namespace
}  // namespace velkor
