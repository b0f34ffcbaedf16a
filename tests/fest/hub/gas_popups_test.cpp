// The FILL GAS and REQUIREMENTS popup contents: their texts, the countdown to the next gas point,
// the video button without the server's word, and where the REQUIREMENTS button leads.
#include <gtest/gtest.h>

#include "../../platform/ui/UITestSupport.hpp"
#include "FestHubFixture.hpp"
#include "common/NSDateNtp.hpp"
#include "common/ScreenSize.hpp"
#include "fest/TournamentRequirement.hpp"
#include "fest/hub/FestGasPopups.hpp"
#include "fest/hub/FestHubScreens.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Covers the wording for the missing points and the countdown, including a moment that has already
// passed.
TEST(FillGasPopup, TextsAndTheCountdown) {
  UITest ui;
  ScreenSize::set(480, 320);
  // The screens are registered before any popup loads its view.
  registerFestHubScreens();
  // Zero takes the singular like one; the plural starts at two.
  for (const auto& [missing, text] : std::vector<std::pair<std::int64_t, std::string>>{
           {1, "YOU ARE MISSING 1 GAS POINT"}, {0, "YOU ARE MISSING 0 GAS POINT"}, {2, "YOU ARE MISSING 2 GAS POINTS"}}) {
    EXPECT_EQ(FestFillGasPopupViewController::missingText(missing), text);
  }
  const double now = NSDateNtp::dateNTP();
  // The countdown shows whole seconds, rounded down: 65.5 s left reads as 1m 5s. The extra half
  // second lets a little time pass before the label is set without dropping it to 4s. A moment 3 s
  // in the past is held at 0s and does not go negative.
  for (const auto& [next, text] : std::vector<std::pair<double, std::string>>{{now + 65.5, "IN 1m 5s"}, {now - 3, "IN 0s"}}) {
    auto popup = std::make_shared<FestFillGasPopupViewController>(next, 2, nullptr, nullptr, nullptr);
    popup->loadViewIfNeeded();
    // Holds for both rows, so the timer starts even when the moment has passed. It runs until
    // clear() stops it, which is checked below.
    EXPECT_TRUE(popup->timerRunning());
    EXPECT_EQ(popup->lblMissing->text(), "YOU ARE MISSING 2 GAS POINTS");
    EXPECT_EQ(popup->lblTimer->text(), text);
    EXPECT_FALSE(popup->button2->isEnabled()) << "no word from the server: no video";
    popup->clear();
    EXPECT_FALSE(popup->timerRunning());
  }
}

// With a chest rarity of 2, rarity 1 leads to the tournaments and rarities 2 and 3 to the chest,
// so an equal rarity is enough. The category case leads to the chest even with a chest rarity of
// 9.
TEST(UnmetRequirementsPopup, TheButtonLeadsToTheChestOnlyWhenItCanGiveSuchABike) {
  UITest ui;
  ScreenSize::set(480, 320);
  registerFestHubScreens();
  FestResourcesFactory catalog(platform::Json::parse(kHubCatalogue).value(), nullptr, nullptr);
  struct Case {
    std::shared_ptr<TournamentRequirement> requirement;
    int chestRarity;
    const char* button;
    const char* explanation;
  };
  // The explanation depends on the kind of requirement: one named bike gives the first text, a
  // rarity or category that several bikes could meet gives the second.
  const char* single = "YOU DO NOT HAVE THIS BIKE";
  const char* several = "YOU DO NOT HAVE A BIKE SATISFYING THESE REQUIREMENTS";
  const std::vector<Case> cases = {
      {std::make_shared<RequirementBike>("3_R_G"), 2, "PLAY TOURNAMENTS", single},   // rarity 1
      {std::make_shared<RequirementBike>("4_R_G_S"), 2, "GO TO SPECIAL CHEST", single},  // rarity 3
      {std::make_shared<RequirementRarity>(1), 2, "PLAY TOURNAMENTS", several},
      {std::make_shared<RequirementRarity>(2), 2, "GO TO SPECIAL CHEST", several},
      {std::make_shared<RequirementCategory>(4), 9, "GO TO SPECIAL CHEST", several},
  };
  for (const Case& c : cases) {
    // The popup gets the catalogue by address, so the catalogue is declared outside the loop and
    // outlives every popup.
    auto popup = std::make_shared<FestPopupUnmetReqsViewController>(c.requirement, &catalog, nullptr, c.chestRarity);
    popup->loadViewIfNeeded();
    EXPECT_EQ(popup->lblButton->text(), c.button) << c.requirement->descriptionWithResourcesFactory(catalog);
    EXPECT_EQ(popup->lblExplanation->text(), c.explanation);
    std::string upper = c.requirement->descriptionWithResourcesFactory(catalog);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(popup->lblRequirementName->text(), upper);
  }
}

}  // namespace
}  // namespace velkor::test
