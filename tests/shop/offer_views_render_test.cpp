// The earned-card popup and the special-offer stamp drawn offscreen: the card's picture and the
// stamp's red starburst land where the layouts put them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/ui/Application.hpp"
#include "common/NetworkClock.hpp"
#include "shop/FRPromoManager.hpp"
#include "shop/FRPromoSpecialOfferStampViewController.hpp"
#include "shop/GiftCard.hpp"
#include "shop/GiftCardEarnViewController.hpp"
#include "support/OffscreenGL.hpp"

using namespace velkor;

namespace {

// Writes nothing unless VELKOR_UI_SNAPSHOT names a directory, so an ordinary run leaves no
// pictures and the pixel checks don't depend on the disk.
void keep(const platform::Bitmap& img, const char* name) {
  if (const char* dir = std::getenv("VELKOR_UI_SNAPSHOT")) {
    platform::PngCodec::write(std::filesystem::path(dir) / name, img, platform::PngCodec::Alpha::Opaque);
  }
}

struct OffersRender {
  // Members are built in this order and destroyed in reverse: the GL context comes first so that
  // it outlives the app, and the clock precedes the app and the network clock, which are both
  // constructed from it.
  test::OffscreenGL gl{1136, 640};
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(1000, 10);
  platform::ui::Application app{platform::ui::Screen::fourInchPhone(), clock};
  NetworkClock network{clock, nullptr};
  std::shared_ptr<platform::ui::ViewController> screen = std::make_shared<platform::ui::ViewController>();

  OffersRender() {
    platform::Clock::setShared(clock);
    app.keyWindow().setRootViewController(screen);
    // About 26, 26, 77 in bytes. With red equal to green and blue the largest, the bare backdrop
    // can satisfy neither green() nor red().
    screen->view().setBackgroundColor(platform::ui::Color::rgba(0.1f, 0.1f, 0.3f));
  }
  ~OffersRender() { platform::Clock::setShared(nullptr); }
  platform::Bitmap frame(double seconds = 1.0 / 60) {
    // The default argument gives exactly one pass. Each pass moves the clock before the frame and
    // pumps the run loop after it, while drawing happens once at the end, so the picture shows the
    // final state.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      clock->advance(1.0 / 60);
      app.frame();
      platform::RunLoop::main().pump();
    }
    app.draw(0, 0, 1136, 640);
    return gl.read();
  }
};

bool green(const platform::Bitmap& img, int x, int y) {
  auto p = img.pixel(x, y);
  // The margin rejects greys and weak tints: (100, 131, 90) is green, but (100, 130, 90) is not,
  // as 130 must exceed 130.
  return p[1] > p[0] + 30 && p[1] > p[2] + 30;
}
bool red(const platform::Bitmap& img, int x, int y) {
  auto p = img.pixel(x, y);
  return p[0] > p[1] + 40 && p[0] > p[2] + 40;
}

}  // namespace

TEST(OffersRender, EarnedCardPopupShowsTheGreenFiveDollarCard) {
  OffersRender r;
  r.frame();
  // Made at the clock's starting time with a life of 604800 s, seven days, so it can't expire
  // during the one-second run.
  auto card = std::make_shared<GiftCard>(GiftCard::kNotUsed, 1000, 604800, 5, std::function<void()>{},
                                         GiftCardEnvironment{&r.network, false, true});
  auto popup = GiftCardEarnViewController::presentOver(*r.screen, card, {}, {});
  const auto img = r.frame(1.0);
  keep(img, "giftcard_earn.png");
  // The card picture sits in the popup's left part (points 118..268 × 87..187, twice in pixels).
  EXPECT_TRUE(green(img, 2 * 150, 2 * 110));
  EXPECT_EQ(popup->lblDollars->text(), "5 dollars");
}

TEST(OffersRender, SpecialOfferStampInTheUpperRightCorner) {
  OffersRender r;
  r.frame();
  FRPromoManager promos({{&r.network, {}}, false, nullptr});
  const platform::DateFormatter f("yyyy/MM/dd HH:mm:ss", platform::TimeZoneKind::Utc);
  platform::PlistValue::Dictionary d;
  // Both dates are relative to the manual clock: begun 60 s ago and ending in two hours, so the
  // campaign is running when the stamp is added.
  d["initialDate"] = platform::PlistValue(f.format(r.clock->now() - 60));
  d["finalDate"] = platform::PlistValue(f.format(r.clock->now() + 7200));
  d["productIdSuffix"] = platform::PlistValue("superBike");
  d["stampText"] = platform::PlistValue("50%");
  d["exactDiscount"] = platform::PlistValue(0.5);
  promos.setValues(platform::PlistValue(d), FRPromoManager::kRemoteKey);
  FRPromoSpecialOfferStampViewController::Collaborators c;
  c.promotions = &promos;
  FRPromoSpecialOfferStampViewController stamp(c);
  stamp.addToViewController(*r.screen);
  const auto img = r.frame(0.5);
  keep(img, "promo_stamp.png");
  // The starburst's body, a little left of and below the corner.
  EXPECT_TRUE(red(img, 1136 - 2 * 58, 2 * 30));
  // Pixel (200, 320) is far from the stamp, which guards against a picture that is red all over
  // passing the check above.
  EXPECT_FALSE(red(img, 2 * 100, 2 * 160)) << "nothing red elsewhere";
}
