// The shop screen drawn offscreen on a phone and a tablet: the status panel at the row's start and
// the first cards beside it, each with its own interface file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/ui/Application.hpp"
#include "progress/AchievementsManager.hpp"
#include "shop/BikeCardViewController.hpp"
#include "shop/BuyWithGiftCardButtonView.hpp"
#include "shop/FRPromoDiscountStampViewController.hpp"
#include "shop/GiftCard.hpp"
#include "shop/ShopAchievementItemViewController.hpp"
#include "shop/ShopCard.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "shop/ShopViewController.hpp"
#include "support/OffscreenGL.hpp"
#include "support/TempDir.hpp"

using namespace velkor;

namespace {

// Writes the picture only when VELKOR_UI_SNAPSHOT names a directory, so a normal run leaves no
// files behind.
void keep(const platform::Bitmap& img, const std::string& name) {
  if (const char* dir = std::getenv("VELKOR_UI_SNAPSHOT")) {
    platform::PngCodec::write(std::filesystem::path(dir) / name, img, platform::PngCodec::Alpha::Opaque);
  }
}

// Puts the shop on a simulated screen of the given size and draws it into an offscreen buffer.
// Member order matters: previous is read before the constructor body replaces the main screen,
// width and height are ready before gl takes them, and clock exists before app shares it.
struct ShopRender {
  platform::ui::Screen previous = platform::ui::Screen::main();
  platform::ui::Screen screen;
  int width, height;
  test::OffscreenGL gl;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(1'000'000, 10);
  platform::ui::Application app;
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  // The last function runs each block in place, so work handed to it is done before the call
  // returns.
  AchievementsManager achievements{dir / "achievements.plist", platform::RunLoop::main(),
                                   [](std::function<void()> block) { block(); }, {}};
  std::shared_ptr<platform::ui::ViewController> root = std::make_shared<platform::ui::ViewController>();
  std::shared_ptr<ShopViewController> shop = std::make_shared<ShopViewController>();

  // The buffer is measured in pixels, the screen's bounds in points, so both sides are multiplied
  // by the scale. The classes, main screen, clock and collaborators are all set before the shop is
  // presented at the end, since presenting it brings up its views.
  explicit ShopRender(platform::ui::Screen s)
      : screen(s),
        width(static_cast<int>(s.bounds().size.width * s.scale())),
        height(static_cast<int>(s.bounds().size.height * s.scale())),
        gl(width, height),
        app(s, clock) {
    registerShopInterfaceClasses();
    // The interface files are chosen for the main screen.
    platform::ui::Screen::setMain(s);
    platform::Clock::setShared(clock);
    achievements.initialize();
    shop->setAnnouncementCollaborators({&app.keyWindow(), &achievements, nullptr, nullptr});
    ShopViewController::PurchaseCollaborators c;
    c.defaults = &defaults;
    c.isInGame = [] { return false; };
    c.presenter = [] { return nullptr; };
    c.generalEvent = [](const std::string&) {};
    shop->setPurchaseCollaborators(c);
    app.keyWindow().setRootViewController(root);
    root->presentViewController(shop, false);
  }
  // Takes the views down first, while the clock and the screen they were built for are still set,
  // and then restores the shared settings for the next test.
  ~ShopRender() {
    app.keyWindow().setRootViewController(nullptr);
    platform::Clock::setShared(nullptr);
    platform::ui::Screen::setMain(previous);
  }
  // Advances the clock by a sixtieth of a second at a time, running the app's frame and then the
  // main loop, so 0.5 s takes about thirty turns. Drawing happens once, after the last turn, and
  // the result is read back from the buffer.
  platform::Bitmap frame(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      clock->advance(1.0 / 60);
      app.frame();
      platform::RunLoop::main().pump();
    }
    app.draw(0, 0, width, height);
    return gl.read();
  }
  // Converts without a target view, so rectangles of views with different parents can be compared.
  platform::ui::Rect onScreen(platform::ui::View& v) const { return v.convertRectToView(v.bounds(), nullptr); }
};

}  // namespace

TEST(ShopRender, TheRowStartsBesideTheStatusPanelOnPhoneAndTablet) {
  struct Case {
    const char* name;
    platform::ui::Screen screen;
  };
  for (const Case& c : {Case{"shop_phone.png", platform::ui::Screen::fourInchPhone()},
                        Case{"shop_tablet.png", platform::ui::Screen::tablet()}}) {
    ShopRender r(c.screen);
    const platform::Bitmap img = r.frame(0.5);
    // Saved before the checks, so the picture is there to look at when one of them fails.
    keep(img, c.name);
    const auto& parts = r.shop->screenParts();
    ASSERT_TRUE(parts.viewStatus);
    const platform::ui::Rect status = r.onScreen(*parts.viewStatus);
    // The collection cards show only once there is something in them, so the row starts at the first
    // card that shows.
    const auto shown = std::find_if(parts.allShopCards.begin(), parts.allShopCards.end(),
                                    [](const auto& card) { return card->shouldShowCard(); });
    // Ends the test before the iterator is used if no card shows.
    ASSERT_NE(shown, parts.allShopCards.end()) << c.name;
    const auto& first = *shown;
    const platform::ui::Rect card = r.onScreen(first->view());
    // The row's origin is summed from interface-file values, so builds may differ in the last bits.
    EXPECT_NEAR(card.minX(), status.maxX(), 1e-4) << c.name;
    EXPECT_LE(card.maxY(), r.screen.bounds().size.height) << c.name << ": the card fits the screen's height";
    // The status panel's own picture is drawn, not the screen's background.
    const double s = r.screen.scale();
    // Samples the middle of the panel, 8 points below its top edge. The other sample lies 2 points
    // in from the screen's bottom left corner.
    const auto inside = img.pixel(static_cast<int>((status.midX()) * s), static_cast<int>((status.minY() + 8) * s));
    const auto outside = img.pixel(static_cast<int>(2 * s), static_cast<int>((r.screen.bounds().size.height - 2) * s));
    EXPECT_NE(std::vector<int>(inside.begin(), inside.end()), std::vector<int>(outside.begin(), outside.end())) << c.name;
  }
}

// Where the subview lies among its parent's subviews, later ones drawn over earlier ones.
std::ptrdiff_t drawOrder(const platform::ui::View& child) {
  // The view must have a superview. The search compares addresses, so it finds this very view and
  // not one that looks alike.
  const auto& siblings = child.superview()->subviews();
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == &child) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

TEST(ShopRender, AGiftCardButtonStaysInsideItsCardAndADiscountStampLeavesTheTitleReadable) {
  struct Case {
    const char* name;
    platform::ui::Screen screen;
  };
  for (const Case& c : {Case{"shop_cards_phone.png", platform::ui::Screen::fourInchPhone()},
                        Case{"shop_cards_tablet.png", platform::ui::Screen::tablet()}}) {
    SCOPED_TRACE(c.name);
    ShopRender r(c.screen);
    // A first short run, so that the screen and its cards are up before the cards are looked up by
    // key.
    r.frame(0.2);
    const auto& parts = r.shop->screenParts();
    // A missing key or a card of another class throws here, which fails the test at the lookup.
    auto& ghost = dynamic_cast<ShopAchievementItemViewController&>(*parts.groupCards.at("kAchivGroupGhostBike"));
    auto& super = *parts.specialCards.at("velkorfree.superBike");
    auto card = std::make_shared<GiftCard>(GiftCard::kNotUsed, r.clock->now(), 3600, 5, std::function<void()>{},
                                           GiftCardEnvironment{nullptr, false, true});
    ghost.updateItemWithGiftCard(card, "$4.99", "$1.99", "velkorfree.ghostBike");
    super.updateItemWithGiftCard(card, "$2.99", "$1.99", "velkorfree.superBike");
    // The stamps are added after the gift-card update, so both extras are on each card when the
    // layout is checked.
    ghost.setDiscountWithNewPrice("$4.99", "$9.98", "50% OFF");
    super.setDiscountWithNewPrice("$2.99", "$5.98", "50% OFF");
    // Both cards side by side at the row's start.
    r.shop->screenParts().scrollShopItens->setContentOffset({ghost.view().frame().minX() - 10, 0}, false);
    // The second run lays out the changed cards and scrolls them into the picture.
    keep(r.frame(0.2), c.name);

    // The two card classes name the same parts differently; this brings them together so that one
    // set of checks serves both.
    struct Shown {
      platform::ui::View& card;
      platform::ui::View& button;
      platform::ui::View& title;
      platform::ui::View& stamp;
    };
    for (const Shown& s : {Shown{ghost.view(), *ghost.viewButtonGiftCard, *ghost.shopTitle,
                                 *ghost.stampWithDiscountController->view()},
                           Shown{super.view(), *super.viewButtonGiftCard, *super.lblTitle, *super.promoStamp->view()}}) {
      const platform::ui::Rect b = s.button.frame();
      // The title's left inset is taken as the border width on both sides. With an inset of 6 on a
      // card 150 wide, the button would have to lie between 6 and 144.
      const double border = s.title.frame().minX();
      EXPECT_GE(b.minX(), border - 1e-6) << "the gift-card button spills over the card's left border";
      EXPECT_LE(b.maxX(), s.card.bounds().width() - border + 1e-6) << "the gift-card button spills over the right border";
      EXPECT_LE(b.maxY(), s.card.bounds().height());
      // Draw order is a position among siblings, so the comparison below means something only when
      // both views share a parent.
      ASSERT_EQ(s.title.superview(), s.stamp.superview());
      EXPECT_GT(drawOrder(s.title), drawOrder(s.stamp)) << "the stamp covers the title";
    }
  }
}
