// The World Tour's cards, star rows and bike-unlocked celebration drawn offscreen at phone and
// tablet size: the flag, the part pictures, the lit stars and the celebration's bike show where
// the layouts put them. VELKOR_UI_SNAPSHOT=DIR keeps the pictures.
#include <gtest/gtest.h>

#include "WorldCupScreensFixture.hpp"
#include "common/ScreenSize.hpp"
#include "support/ScreenRender.hpp"
#include "support/WorldCupTestEnvironment.hpp"
#include "worldcup/WorldCupRatingViewController.hpp"
#include "worldcup/screens/WorldCupBikeCardViewController.hpp"
#include "worldcup/screens/WorldCupScreens.hpp"
#include "worldcup/screens/PartPickedPopupViewController.hpp"
#include "worldcup/screens/SlotMachineViewController.hpp"
#include "worldcup/screens/WorldCupCanvasMachineViewController.hpp"
#include "worldcup/screens/WCDailyBonusToCollectViewController.hpp"
#include "worldcup/screens/WorldCupHelpViewControllers.hpp"
#include "worldcup/screens/WorldCupMainViewController.hpp"
#include "worldcup/screens/WorldCupUnlockedBikeAnimationViewController.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Puts World Cup views on the root of a fresh Render for each device in a test's list, takes
// bitmaps with frame and judges them by colour. Some checks sample one bitmap at points given in a
// view's own coordinates; others count the points that differ between two bitmaps taken before and
// after a change. Sample points are mostly fractions of a live view's size, so the same test
// serves every screen.
const Device kAllDevices[] = {{"phone", Screen::phone()}, {"four-inch", Screen::fourInchPhone()}, {"tablet", Screen::tablet()}};

// One device's picture: a dark blue screen holding what a test puts on it.
struct Render : WorldCupScreensGround, ScreenRender {
  std::shared_ptr<WorldCupBaseViewController> root = std::make_shared<WorldCupBaseViewController>();

  explicit Render(const Screen& s) : ScreenRender(s, 1000, true) {
    registerWorldCupScreens();
    app.keyWindow().setRootViewController(root);
    root->view().setBackgroundColor(Color::rgba(0.1f, 0.1f, 0.3f));
  }
  // The view is loaded before the bike is set and the frame read; then only its position changes,
  // so the card keeps its own size. The caller holds the returned controller to reach its image
  // views.
  std::shared_ptr<WorldCupBikeCardViewController> card(WorldCupBike& bike, double x) {
    auto c = std::make_shared<WorldCupBikeCardViewController>();
    c->setContext(context());
    c->loadViewIfNeeded();
    c->setBike(&bike);
    Rect f = c->view().frame();
    c->view().setFrame(Rect(x, 20, f.width(), f.height()));
    root->view().addSubview(c->viewPointer());
    return c;
  }
};

// The root's colour in 8 bits: 0.1 × 255 is about 26 and 0.3 × 255 about 77. Each channel may be
// off by up to 7.
bool background(std::array<int, 3> p) { return std::abs(p[0] - 26) < 8 && std::abs(p[1] - 26) < 8 && std::abs(p[2] - 77) < 8; }
bool yellowish(std::array<int, 3> p) { return p[0] > 180 && p[1] > 120 && p[2] < 110; }
bool colourful(std::array<int, 3> p) {
  return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 40;
}

TEST(WorldCupScreensRender, IncompleteAndCompleteCards) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    // Parts 0 and 2 are owned and 1 is missing, which is why slots 0 and 1 are compared below. The
    // second card starts at 20 plus the first one's width, leaving a gap of 10.
    auto usa = r.card(WorldCupScreensGround::own("United States", {0, 2}), 10);
    auto brazil = r.card(WorldCupScreensGround::complete("Brazil"), 20 + usa->view().frame().width());
    const auto img = r.frame(0.2);
    keep(img, std::string("wt_cards_") + d.name + ".png");
    // The flag's blue disc, the owned suit's yellow slot, a missing slot's plain one.
    const Rect flag = brazil->imageCountry->bounds();
    EXPECT_TRUE(colourful(r.at(img, *brazil->imageCountry, {flag.midX(), flag.midY()})));
    const Rect slot = usa->imgBackgroundPartR[0]->bounds();
    // Close to the left side, where the slot's ground is looked for rather than in the middle: (5,
    // 18) in a 50 by 40 slot.
    const Point edge{slot.width() * 0.1, slot.height() * 0.45};
    EXPECT_TRUE(yellowish(r.at(img, *usa->imgBackgroundPartR[0], edge)));
    EXPECT_FALSE(yellowish(r.at(img, *usa->imgBackgroundPartR[1], edge)));
    // The finished bike's picture, and its star row under it.
    const ImageView& bike = *brazil->imageBikeFullImage;
    int painted = 0;
    // Rounding leaves the tenth sum of 0.1 just under 1, so ten points are sampled along a line
    // three quarters down.
    for (double x = 0.1; x < 1; x += 0.1) {
      painted += !yellowish(r.at(img, bike, {bike.bounds().width() * x, bike.bounds().height() * 0.75}));
    }
    EXPECT_GE(painted, 3) << "the bike's wheels and frame over its yellow ground";
    const View& row = *brazil->viewBikeRating->subviews().front();
    const View& firstStar = *row.subviews().front();
    // A view's center is given in its superview's coordinates, so the star is sampled through the
    // row and not through itself.
    EXPECT_TRUE(yellowish(r.at(img, row, firstStar.center())));
  }
}

TEST(WorldCupScreensRender, StarRowsLightFromTheirAlignment) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    std::vector<std::shared_ptr<View>> holders;
    for (int alignment = 0; alignment < 3; ++alignment) {
      auto holder = View::make<View>(Rect(20, 20 + alignment * 40, 220, 36));
      r.root->view().addSubview(holder);
      WorldCupRatingViewController::createAndAddToView(*holder, 2, alignment);
      holders.push_back(holder);
    }
    const auto img = r.frame();
    keep(img, std::string("wt_stars_") + d.name + ".png");
    for (int alignment = 0; alignment < 3; ++alignment) {
      SCOPED_TRACE(alignment);
      const View& row = *holders[static_cast<std::size_t>(alignment)]->subviews().front();
      const double y = row.bounds().height() / 2;
      std::vector<bool> lit;
      for (const auto& star : row.subviews()) {
        lit.push_back(yellowish(r.at(img, row, {star->center().x, y})));
      }
      // Two of five stars are lit: alignment 0 fills from the left, 1 from the right and 2 from
      // the middle, where the pair can't be centred exactly and has one dark star before it and
      // two after.
      const std::vector<std::vector<bool>> expected = {
          {true, true, false, false, false}, {false, false, false, true, true}, {false, true, true, false, false}};
      EXPECT_EQ(lit, expected[static_cast<std::size_t>(alignment)]);
    }
  }
}

TEST(WorldCupScreensRender, TheCelebrationGrowsTheBikeIn) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    r.frame();
    auto screen = WorldCupUnlockedBikeAnimationViewController::addOnTopOfController(
        *r.root, WorldCupScreensGround::complete("Japan"), r.context());
    const auto early = r.frame(0.1);
    const auto done = r.frame(1.0);
    keep(done, std::string("wt_unlocked_") + d.name + ".png");
    const ImageView& bike = *screen->imageBike;
    int changed = 0;
    for (double x = 0.15; x < 0.9; x += 0.05) {
      // Both bitmaps are sampled after the later frame, with the bike's geometry as it stands
      // then, so p means the same spot in each.
      const Point p{bike.bounds().width() * x, bike.bounds().height() * 0.8};
      changed += r.at(done, bike, p) != r.at(early, bike, p);
    }
    EXPECT_GE(changed, 4) << "the bike has appeared over the glow";
    EXPECT_FALSE(background(r.at(done, r.root->view(), {5, 5}))) << "the celebration covers the screen";
  }
}

/// How many of a grid of points inside `view` differ between two pictures.
int changedPoints(const Render& r, const platform::Bitmap& a, const platform::Bitmap& b, const View& view) {
  int changed = 0;
  // The limit of 0.95 lies between two steps, so rounding can't change the count: 9 by 9, or 81
  // points. A caller asking for 40 thus wants about half the view changed.
  for (double x = 0.1; x < 0.95; x += 0.1) {
    for (double y = 0.1; y < 0.95; y += 0.1) {
      const Point p{view.bounds().width() * x, view.bounds().height() * y};
      changed += r.at(a, view, p) != r.at(b, view, p);
    }
  }
  return changed;
}

// The event screen on each of its canvases and under each of its popups: every canvas and popup
// paints its own part of the screen (the coin machine mid-spin included).
TEST(WorldCupScreensRender, TheMainScreenItsCanvasesAndItsPopups) {
  for (const Device& d : kAllDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    WorldCupTestEnvironment world{8e8};
    auto manager = world.manager(true);
    manager->setUnlockCriteria([](std::optional<double>) { return true; });
    world.clock->setNow(8e8 + 86400);
    // The environment and the render have separate clocks; both move to the same moment, 86400
    // seconds or one day after the start, or they would tell different times.
    r.clockNow.value = 8e8 + 86400;
    WorldCupScreenContext c = r.context();
    // c is a copy, so only screens made with it are given this manager. It holds a plain pointer,
    // and the manager must live as long as they use it.
    c.availability = manager.get();
    r.frame();
    const auto blank = r.frame();
    auto screen = std::make_shared<WorldCupMainViewController>(c);
    r.root->presentViewController(screen, false);
    auto img = r.frame(0.7);
    keep(img, std::string("wt_main_bonus_") + d.name + ".png");
    // The test never asks for this popup: the main screen presents it by itself. ASSERT leaves the
    // test on a mismatch, so the static_cast below is reached only with the right type.
    ASSERT_NE(dynamic_cast<WCDailyBonusToCollectViewController*>(screen->presentedViewController()), nullptr);
    const View& card = *static_cast<WCDailyBonusToCollectViewController*>(screen->presentedViewController())->viewForDay[0];
    EXPECT_TRUE(yellowish(r.at(img, card, {card.bounds().width() * 0.1, card.bounds().height() * 0.62})))
        << "today's card on yellow";
    screen->dismissViewController(false);
    std::vector<platform::Bitmap> canvases;
    const char* names[] = {"bikes", "coin", "gem", "shop"};
    for (int type = 0; type < 4; ++type) {
      screen->updateCanvasTo(type);
      canvases.push_back(r.frame(0.6));
      keep(canvases.back(), std::string("wt_main_") + names[type] + "_" + d.name + ".png");
      EXPECT_GE(changedPoints(r, blank, canvases.back(), *screen->viewCanvas), 40) << names[type];
    }
    for (int type = 1; type < 4; ++type) {
      EXPECT_GE(changedPoints(r, canvases[0], canvases[static_cast<std::size_t>(type)], *screen->viewCanvas), 20)
          << names[type] << " differs from the bikes";
    }
    // The coin machine mid-spin: the strip has moved.
    screen->updateCanvasTo(WorldCupCanvasDelegate::CoinMachine);
    const auto still = r.frame(0.2);
    auto* machine = dynamic_cast<WorldCupCEMCanvasViewController*>(screen->currentCanvas());
    ASSERT_NE(machine, nullptr);
    SlotMachineViewController& wheel = *machine->controllerMachine();
    wheel.spinForPart(wheel.partBelow(), {});
    const auto spinning = r.frame(0.35);
    keep(spinning, std::string("wt_spinning_") + d.name + ".png");
    // Counts inside the slot alone, so a change elsewhere on the machine can't pass for a moving
    // strip.
    EXPECT_GE(changedPoints(r, still, spinning, *wheel.viewSlot), 10);
    // The picture is dropped; the long wait lets the spin finish, so that a moving strip doesn't
    // add to the popups' counts.
    r.frame(12);

    // The popups over the screen.
    const auto popups = [&](const std::string& name, const std::shared_ptr<WorldCupBaseViewController>& popup,
                            const std::function<void()>& setUp) {
      const auto before = r.frame(0.6);
      WorldCupBaseViewController::presentPopup(*screen, popup);
      // Runs once the popup is presented. An empty function is skipped, as calling one would throw
      // std::bad_function_call.
      if (setUp) setUp();
      const auto shown = r.frame(0.7);
      keep(shown, "wt_" + name + "_" + d.name + ".png");
      EXPECT_GE(changedPoints(r, before, shown, screen->view()), 30) << name;
      popup->closePopup();
      // Gives the popup time to leave, so the next call's before picture doesn't contain it.
      r.frame(0.6);
    };
    auto soft = std::make_shared<WorldCupSoftHelpViewController>();
    soft->setContext(c);
    popups("soft_help", soft, {});
    auto hard = std::make_shared<WorldCupHardHelpViewController>();
    hard->setContext(c);
    popups("hard_help", hard, {});
    WorldCupBike& spain = WorldCupScreensGround::own("Spain", {0});
    // Spain owns only part 0, so drawing it again gives the duplicate popup and drawing part 2 the
    // new one.
    for (const int drawn : {0, 2}) {
      auto part = std::make_shared<PartPickedPopupViewController>();
      part->setContext(c);
      popups(drawn == 0 ? "part_duplicate" : "part_new", part,
             [&] { part->setupWithPart(*spain.partsByRarity()[static_cast<std::size_t>(drawn)], c.softWallet(), 1); });
    }
  }
}

}  // namespace
}  // namespace velkor::test
