// The item picker and the power-up screen drawn offscreen at phone and tablet size: the picker's
// cards, the screen with empty and filled slots, and the screen darkened mid-animation with an
// item flying and its flash. VELKOR_UI_SNAPSHOT=DIR keeps the frames.
#include <gtest/gtest.h>

#include <fstream>

#include "PowerUpCatalogue.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "fest/screens/ItemSelectionViewController.hpp"
#include "fest/screens/PowerUpViewController.hpp"
#include "support/ScreenRender.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Where the hub's canvas starts: below its top bar, twice as tall on the tablet.
double canvasTop(const Device& d) { return d.screen.bounds().height() > 320 ? 96 : 48; }

// Puts a screen into a canvas the size of the hub's, with the five-bike garage loaded from the
// fixtures and no server. The screens get a raw pointer to the factory, so a test must declare its
// Render before them.
struct Render : ScreenRender {
  std::shared_ptr<ViewController> root = std::make_shared<ViewController>();
  std::shared_ptr<View> canvas;
  std::shared_ptr<FestResourcesFactory> factory;

  explicit Render(const Device& d) : ScreenRender(d.screen, 800000000.0) {
    registerFestScreens();
    factory = std::make_shared<FestResourcesFactory>(platform::Json::parse(kPowerUpCatalogue).value(), nullptr, nullptr);
    factory->setPlayer(FestPlayer::festPlayerFromDictionary(playerWithSlots(fixtureGarage("five_bikes"))));
    app.keyWindow().setRootViewController(root);
    // About 25 of 255 in each channel; the brightness limit for the picker's cards is built on
    // this value.
    root->view().setBackgroundColor(Color::rgba(0.1f, 0.1f, 0.1f));
    const double top = canvasTop(d);
    const double w = d.screen.bounds().width();
    // What the top bar and a strip of 50 or 100 points at the bottom leave over. On a screen 320
    // high: 320 - 48 - 50 = 222.
    const double h = d.screen.bounds().height() - top - (top == 48 ? 50 : 100);
    canvas = View::make<View>(Rect(0, top, w, h));
    root->view().addSubview(canvas);
  }
  // Takes the root off the window while the canvas and the factory still exist, since the members
  // are destroyed after this body.
  ~Render() { app.keyWindow().setRootViewController(nullptr); }
  // Can be called again for a screen that was taken out of its superview; it is then sized and
  // added anew.
  void show(ViewController& screen) {
    View& v = screen.view();
    v.setFrame(canvas->bounds());
    canvas->addSubview(screen.viewPointer());
  }
};

// The plain sum of the channels, from 0 to 765, good for comparing two spots but not for telling
// colours apart.
int brightness(Rgb p) { return p[0] + p[1] + p[2]; }
// Strong red and green with less blue: (200, 150, 60) passes, while white fails because of its
// blue.
bool goldish(Rgb p) { return p[0] > 170 && p[1] > 120 && p[2] < 150; }
// Blue has to lead red by more than 20: (30, 40, 90) passes. The root's dark grey fails on both
// conditions.
bool blueish(Rgb p) { return p[2] > 60 && p[2] > p[0] + 20; }

// Makes the screen through the FestTournamentScreens factory, whose result needs a cast to reach
// the outlets; the cast gives null if another kind of controller comes back. A garage without
// b-base throws at the lookup.
std::shared_ptr<PowerUpViewController> powerUpScreen(Render& r) {
  LevelUpValues v;
  v.bike = r.factory->player()->bikes.at("b-base");
  v.imageName = v.bike->imageName();
  v.resourcesFactory = r.factory.get();
  return std::dynamic_pointer_cast<PowerUpViewController>(FestTournamentScreens().makeLevelUp(std::move(v)));
}

TEST(PowerUpRender, ThePickerShowsTheRemoveCardAndTheGaragesCards) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d);
    ItemSelectionValues v;
    v.resourcesFactory = r.factory.get();
    v.showParts = true;
    v.showRemoveIcon = true;
    auto picker = ItemSelectionViewController::make(std::move(v));
    r.show(*picker);
    const auto img = r.frame(0.2);
    keep(img, std::string("item_picker_") + d.name + ".png");
    // The remove card, five bikes and three parts. No item is left out here, as no base bike or
    // choice was passed in.
    ASSERT_EQ(picker->collectionView->numberOfItems(0), 9);
    // One card of each kind: 0 is the remove card, 1 the first bike, and 6 the first part, after
    // the five bikes.
    for (int i : {0, 1, 6}) {
      auto cell = picker->collectionView->cellForItem(IndexPath::forItem(i, 0));
      ASSERT_TRUE(cell) << i;
      const Rgb ground = r.at(img, *cell, {cell->bounds().width() * 0.12, cell->bounds().height() * 0.5});
      // The limit is 95. The bare ground sums to about 78, so a card that was not drawn fails
      // here.
      EXPECT_GT(brightness(ground), 3 * 25 + 20) << "card " << i << " drawn over the dark ground";
      if (i > 0) {
        EXPECT_TRUE(blueish(ground)) << "card " << i;
      }
    }
  }
}

TEST(PowerUpRender, EmptyAndFilledSlotsAndTheScreenDarkenedMidAnimation) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d);
    auto screen = powerUpScreen(r);
    r.show(*screen);
    auto img = r.frame(0.2);
    keep(img, std::string("power_up_empty_") + d.name + ".png");
    View& first = *screen->selectableSlots[0];
    View& second = *screen->selectableSlots[1];
    // The second slot is read, as the first one glows while nothing is chosen and would tint the
    // sample.
    EXPECT_TRUE(blueish(r.at(img, second, {second.bounds().width() * 0.2, second.bounds().height() * 0.2})))
        << "an empty slot's ground";
    // Kept from the bright screen, to be compared with the same button once the screen is dark.
    const Rgb button = r.centre(img, *screen->buttonPowerUp);

    // The choice that follows names no slot, so the slot's button has to be pressed first to say
    // where the bike goes.
    screen->selectableControllers()[0]->pressedButton();
    screen->pressedBike(r.factory->player()->bikes.at("b-3"));
    // As the picker's push and pop would: the screen leaves the window and comes back.
    screen->view().removeFromSuperview();
    r.show(*screen);
    img = r.frame(0.2);
    keep(img, std::string("power_up_filled_") + d.name + ".png");
    EXPECT_TRUE(goldish(r.at(img, first, {first.bounds().width() * 0.15, first.bounds().height() / 2})))
        << "a filled slot's ground";
    EXPECT_EQ(screen->labelXPGained->text(), "XP GAINED: 20");

    // No server answers in this test, so the level to start from is given by hand; 3 is the level
    // of b-base at 350 XP. It must be set before the animation starts.
    screen->setStartingLevel(3);
    screen->startPowerUpAnimation();
    img = r.frame(0.5 + 0.5 + 0.1);  // darkened, the item merged, its flash growing
    keep(img, std::string("power_up_animating_") + d.name + ".png");
    // Less than half the earlier sum: a button that measured 400 has to fall below 200.
    EXPECT_LT(brightness(r.centre(img, *screen->buttonPowerUp)), brightness(button) / 2) << "darkened";
    EXPECT_FALSE(screen->viewYellowCard1->isHidden());
    const Rgb flash = r.centre(img, *screen->viewYellowCard1);
    EXPECT_GT(flash[0], 180);
    EXPECT_GT(flash[1], 150);
  }
}

}  // namespace
}  // namespace velkor::test
