// The shop's tournament-bike card, the grid of tournament bikes and the bike card drawn offscreen
// at phone and tablet size: the card over the shop's row, the cells' pictures and switches, the
// card's stars and ability icons where the layouts put them. VELKOR_UI_SNAPSHOT=DIR keeps them.
#include <gtest/gtest.h>

#include <array>

#include "FestHubFixture.hpp"
#include "fest/hub/BikeSwitchViewController.hpp"
#include "fest/hub/FestBikeCardViewController.hpp"
#include "fest/hub/FestBikeShopViewController.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "progress/AchievementsManager.hpp"
#include "shop/ShopFixedCards.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "support/ScreenRender.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Draws the shop's card, the grid and the bike card offscreen and judges them by pixels read back
// from the bitmap. A test builds a fresh Render for each device, so no store, shop or window state
// passes from one size to the next. The constructor registers the interface classes and
// initialises the achievements before a screen is loaded, then sets a dark blue root that the
// screens go onto. From there a test presents or adds its screen, lets frame run for a given time,
// and samples the picture with at and differing through the live outlets' bounds.
struct Render : FestHubGround, ScreenRender {
  AchievementsManager achievements{dir / "achievements.plist", platform::RunLoop::main(),
                                   [](std::function<void()> block) { block(); }, {}};
  std::shared_ptr<ViewController> root = std::make_shared<ViewController>();

  explicit Render(const Screen& s) : ScreenRender(s, 1'000'000) {
    registerShopInterfaceClasses();
    registerFestHubScreens();
    achievements.initialize();
    app.keyWindow().setRootViewController(root);
    root->view().setBackgroundColor(Color::rgba(0.1f, 0.1f, 0.3f));
  }
  // The window drops the root here, while root and achievements are still alive; both are members
  // of this struct and go before the bases that hold the app and the shop.
  ~Render() { app.keyWindow().setRootViewController(nullptr); }
  /// How many points of a grid inside `view` are far from `colour`.
  int differing(const platform::Bitmap& img, const View& view, std::array<int, 3> colour) const {
    int n = 0;
    // Nine steps each way, 0.1 to 0.9 of the size, so the result is at most 81. The 0.95 bound
    // keeps the rounding of repeated additions from adding a tenth step.
    for (double x = 0.1; x < 0.95; x += 0.1) {
      for (double y = 0.1; y < 0.95; y += 0.1) {
        const auto p = at(img, view, {view.bounds().width() * x, view.bounds().height() * y});
        // The three channel differences are summed: against 26, 26, 77 a pixel of 50, 40, 90 gives
        // 51 and does not count, while 60, 40, 90 gives 61 and does.
        n += std::abs(p[0] - colour[0]) + std::abs(p[1] - colour[1]) + std::abs(p[2] - colour[2]) > 60;
      }
    }
    return n;
  }
};

// Green is not looked at. The root's own background, about 26, 26, 77, fails the first test, so a
// cell that drew no ground would not pass.
bool blueish(std::array<int, 3> p) { return p[2] > 90 && p[2] > p[0] + 40; }

TEST(FestHubRender, TheShopShowsTheTournamentBikesCard) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    r.shop->setAnnouncementCollaborators({&r.app.keyWindow(), &r.achievements, nullptr, nullptr});
    ShopViewController::ScreenHooks hooks;
    hooks.festCatalogueBikeCount = [] { return 37; };
    r.shop->setScreenHooks(hooks);
    // Two stored bikes against the hook's 37 give the label's 2/37.
    r.storedBikes = {kComet, kGale};
    r.root->presentViewController(r.shop, false);
    const auto img = r.frame(0.5);
    keep(img, std::string("fest_shop_card_") + d.name + ".png");
    const auto names = r.shop->shownCardNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Tournament Bikes");
    auto card = std::dynamic_pointer_cast<FestCardForRegularShopViewController>(r.shop->screenParts().allShopCards.front());
    ASSERT_TRUE(card && card->labelCollectedBikes);
    EXPECT_EQ(card->labelCollectedBikes->text(), "Collected bikes: 2/37");
    // The colour is the root's background in bytes, 0.1, 0.1 and 0.3 of 255, and about half of the
    // 81 points must differ from it.
    EXPECT_GE(r.differing(img, card->view(), {26, 26, 77}), 40) << "the card's panel is drawn";
  }
}

TEST(FestHubRender, TheGridShowsEachBikeWithItsSwitch) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    // The stored choice and the shop's bike are set to the same one before the grid is built, so
    // exactly that cell must show its switch on.
    r.storedSelection = kBlaze;
    r.shop->setUseFestBike(kBlaze);
    auto grid = std::make_shared<FestBikeShopViewController>(r.context());
    r.root->presentViewController(grid, false);
    const auto img = r.frame(0.5);
    keep(img, std::string("fest_grid_") + d.name + ".png");
    const auto cells = grid->collectionView->visibleCells();
    ASSERT_EQ(cells.size(), 4u);
    for (const auto& c : cells) {
      auto cell = std::dynamic_pointer_cast<BikeSwitchViewController>(c);
      ASSERT_TRUE(cell);
      SCOPED_TRACE(cell->bikeType());
      EXPECT_TRUE(blueish(r.at(img, *cell, {cell->bounds().width() * 0.05, cell->bounds().height() * 0.5})))
          << "the cell's blue ground";
      const ImageView& bike = *cell->imageBike;
      // The cell's own ground, read near its left edge, is the colour to differ from, so an empty
      // picture view over that ground would count close to nothing.
      EXPECT_GE(r.differing(img, bike, r.at(img, *cell, {cell->bounds().width() * 0.05, cell->bounds().height() * 0.5})), 5)
          << "the bike's picture";
      EXPECT_EQ(cell->switchSelected->isOn(), cell->bikeType() == kBlaze);
    }
  }
}

TEST(FestHubRender, TheBikeCardDrawsStarsAndAbilities) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    auto card = std::make_shared<FestBikeCardViewController>(FestBikeCardViewController::Values{
        "4_R_G_S_bike", "Legendary", Color::rgba(1, 0.3f, 0.3f), 3, "star_ouro_big2",
        {"BikePowerReverse", "BikePowerTurbo"}, "Gale"});
    // The host is 171 by 243, nine tenths of 190 by 270.
    auto host = View::make<View>(Rect(20, 20, 190 * 0.9, 270 * 0.9));
    r.root->view().addSubview(host);
    card->presentOnView(*host);
    const auto img = r.frame(0.2);
    keep(img, std::string("fest_bike_card_") + d.name + ".png");
    for (int k = 0; k < 5; ++k) {
      const ImageView& star = *card->imageStars[static_cast<std::size_t>(k)];
      const auto p = r.at(img, star, {star.bounds().width() / 2, star.bounds().height() / 2});
      // Read at the star's centre: strong red and green with little blue. With category 3 the
      // stars 0 to 2 must pass and 3 and 4 must fail.
      const bool gold = p[0] > 180 && p[1] > 120 && p[2] < 110;
      EXPECT_EQ(gold, k < 3) << k;
    }
    for (std::size_t k = 0; k < 2; ++k) {
      const ImageView& icon = *card->imageAbilities[k];
      // The ground is read 5 points in from the card's left edge at 70% of its height; the bike
      // below uses 30%, so each picture has its own reference colour.
      const auto ground = r.at(img, card->view(), {5, card->view().bounds().height() * 0.7});
      EXPECT_GE(r.differing(img, icon, ground), 20) << "ability icon " << k;
    }
    const ImageView& bike = *card->imageBike;
    EXPECT_GE(r.differing(img, bike, r.at(img, card->view(), {5, card->view().bounds().height() * 0.3})), 5);
  }
}

}  // namespace
}  // namespace velkor::test
