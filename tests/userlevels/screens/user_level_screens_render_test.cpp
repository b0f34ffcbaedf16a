// The user-level screens drawn offscreen at phone and tablet size: the strip's cards with their
// placeholder picture and title, a gift card's sender line, the status card's text, the sell
// popup, and My Tracks' tiles with their digits and, in edit mode, the delete badges.
// VELKOR_UI_SNAPSHOT=DIR keeps the pictures.
#include <gtest/gtest.h>

#include "common/Utils.hpp"
#include "platform/net/HttpSession.hpp"
#include "support/ScreenRender.hpp"
#include "support/TempDir.hpp"
#include "userlevels/screens/CustomLevelItemViewController.hpp"
#include "userlevels/screens/CustomLevelsViewController.hpp"
#include "userlevels/screens/MyTracksViewController.hpp"
#include "userlevels/screens/UserLevelScreens.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// The id the test puts into its own featured list. `kGift` below is the cached gift's id, so the
// two cards stand for different levels.
constexpr const char* kFirst = "BF3A4AC4D7D74E0B7D5CFEA59D5E93BD";
constexpr const char* kGift = "1AF655FF22621E36F33403CC396581DC";

// A test builds one of these per device, so each screen size gets its own folder, tracks and
// strip. `dir` must stay declared before `tracks`, whose two folders are built from it, and
// `tracks` must exist before the constructor body lends its address to the strip.
struct Render : ScreenRender {
  TempDir dir;
  // Both injected functions return constants, so what `tracks` takes from them is the same in each
  // run.
  MyTracksManager tracks{{dir / "Documents", dir / "Library/Caches"}, {[] { return 800000000.0; }, [] { return 3; }}};
  std::shared_ptr<CustomLevelsViewController> strip;

  explicit Render(const Screen& s) : ScreenRender(s, 1000, true) {
    registerUserLevelScreens();
    CustomLevelsViewController::Collaborators c;
    c.tracks = &tracks;
    c.client = [] { return LevelEditorClient("", "salt", platform::HttpSession::shared()); };
    // This one cached gift puts a gift card ahead of the featured level, and the sender's name
    // comes back in capitals in that card's label.
    c.cachedGifts = [] { return std::vector<UserLevelGift>{{"r1", UserLevelGift::kCustomLevel, kGift, "id", "Ana"}}; };
    c.levelEvent = [](const std::string&, const std::string&) {};
    strip = std::make_shared<CustomLevelsViewController>(std::move(c));
  }
  // Pixels of `view`'s box whose colour is near the cards' dark orange.
  int darkOrangePixels(const platform::Bitmap& img, const View& view) const {
    // The box is in window points and the loops step one point at a time, so the result counts
    // samples, not pixels: at scale 2 a 10 by 10 box gives 100 samples out of 400 pixels. The box
    // is not clipped to the picture, so the view must be on screen when `img` is taken.
    const Rect box = view.convertRectToView(view.bounds(), nullptr);
    int n = 0;
    for (double y = box.minY(); y < box.maxY(); y += 1) {
      for (double x = box.minX(); x < box.maxX(); x += 1) {
        const auto px = img.pixel(static_cast<int>(x * screen.scale()), static_cast<int>(y * screen.scale()));
        // The condition adds 0 or 1. A colour of (150, 60, 20) counts, while (200, 60, 20) does
        // not, because its red is past the upper limit.
        n += px[0] > 120 && px[0] < 190 && px[1] < 80 && px[2] < 40;
      }
    }
    return n;
  }
};

// The indexes rely on the page order: the gift at 0, the listed level at 1, the status card at 2.
// Each page is scrolled to and drawn anew before its pixels are read.
TEST(UserLevelScreensRender, TheStripShowsItsCardsTheGiftLineTheStatusCardAndTheSellPopup) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    r.app.keyWindow().setRootViewController(r.strip);
    r.frame(1);
    // The list of the empty endpoint fails first; the test's list replaces it afterwards.
    ASSERT_TRUE(platform::RunLoop::main().runUntil([&] { return !r.strip->isLoadingFeaturedList(); }, 30));
    auto list = platform::Json::parse(std::string(R"({"levels": [{"id": ")") + kFirst + R"(", "title": "Ramp Up"}]})");
    ASSERT_TRUE(list);
    r.strip->setFeaturedLevelsData(list.value());
    auto img = r.frame(1);
    keep(img, std::string("strip_gift_") + d.name + ".png");
    // The cast gives null if the first page is another kind of controller, and the assertion then
    // ends the test before the label is dereferenced.
    auto gift = std::dynamic_pointer_cast<CustomLevelItemViewController>(r.strip->viewControllers()[0]);
    ASSERT_TRUE(gift && gift->lblGiftedLevelText);
    EXPECT_EQ(gift->lblGiftedLevelText->text(), "GIFTED LEVEL FROM ANA");
    EXPECT_GT(r.darkOrangePixels(img, *gift->lblGiftedLevelText), 10);
    // The placeholder picture: a pale blue sky inside the card's button.
    const auto sky = r.at(img, *gift->levelButton, {gift->levelButton->bounds().width() * 0.2, gift->levelButton->bounds().height() * 0.2});
    // White would pass this check with a blue of 255 but fails the next one, as its red equals its
    // blue.
    EXPECT_GT(sky[2], 200);
    EXPECT_GT(sky[2], sky[0]);

    r.strip->scrollView->setContentOffset({r.strip->scrollView->bounds().width(), 0});
    img = r.frame(0.5);
    auto card = std::dynamic_pointer_cast<CustomLevelItemViewController>(r.strip->viewControllers()[1]);
    ASSERT_TRUE(card);
    EXPECT_GT(r.darkOrangePixels(img, *card->levelLabel), 10) << "the level's title";

    // Offsets are whole page widths, so two widths bring the third page into view.
    r.strip->scrollView->setContentOffset({2 * r.strip->scrollView->bounds().width(), 0});
    img = r.frame(0.5);
    keep(img, std::string("strip_status_") + d.name + ".png");
    const View& status = r.strip->viewControllers()[2]->view();
    // The whole card is sampled here, not one label, so the floor is 200 rather than 10.
    EXPECT_GT(r.darkOrangePixels(img, status), 200) << "the status card's text";
    EXPECT_EQ(r.strip->statusText(), "ALL SET! PLAY THE FEATURED TRACKS CREATED BY VELKOR USERS.");

    r.strip->showExplainSellView();
    img = r.frame(0.2);
    keep(img, std::string("strip_sell_") + d.name + ".png");
    ASSERT_TRUE(r.strip->lblButtonToSell);
    EXPECT_EQ(r.strip->lblButtonToSell->currentTitle(), "BUY IT");
    EXPECT_GT(r.darkOrangePixels(img, *r.strip->lblToExplainSellLine1), 20);
  }
}

TEST(UserLevelScreensRender, MyTracksShowsNumberedTilesAndDeleteBadgesWhenEditing) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    Tabua board{};
    // Levels and stats are stored before the screen becomes the root, so they are there when it is
    // first drawn.
    for (int i = 0; i < 3; ++i) r.tracks.addLevelIWithId("level-" + std::to_string(i), LevelData(&board, 1, {0, 0}, {3, 0}, 1, 1, 1, 1));
    r.tracks.savePlayerStatsWithLevelId("level-0", 3, 5);
    MyTracksViewController& myTracks = r.strip->myTracks();
    r.app.keyWindow().setRootViewController(myTracks.shared_from_this());
    auto img = r.frame(1);
    keep(img, std::string("mytracks_") + d.name + ".png");
    const auto tile = myTracks.trackControllers()[0];
    ASSERT_TRUE(tile && !tile->digitViews().empty());
    const View& digit = *tile->digitViews()[0];
    // Halfway across and a fifth of the way down has to hit a stroke of the digit, so new digit
    // artwork can move the stroke off this point.
    const auto middle = r.at(img, digit, {digit.bounds().width() / 2, digit.bounds().height() * 0.2});
    EXPECT_GT(middle[0], 200) << "the digit's yellow";
    const auto star = r.at(img, *tile->thirdStar, {tile->thirdStar->bounds().width() / 2, tile->thirdStar->bounds().height() / 2});
    EXPECT_GT(star[0], 200);
    EXPECT_GT(star[1], 150);

    myTracks.editOrDonePressed();
    img = r.frame(0.05);
    keep(img, std::string("mytracks_edit_") + d.name + ".png");
    // The tiles are fetched again after the switch to edit mode. The hidden flag is checked before
    // the colour, because the box of a hidden button would show whatever lies behind it.
    const auto edited = myTracks.trackControllers()[1];
    ASSERT_TRUE(edited && !edited->btnDeleteLevel->isHidden());
    const View& badge = *edited->btnDeleteLevel;
    const auto red = r.at(img, badge, {badge.bounds().width() * 0.5, badge.bounds().height() * 0.2});
    // High red alone would also fit yellow or white; the low green below rules both out.
    EXPECT_GT(red[0], 150);
    EXPECT_LT(red[1], 100);
  }
}

}  // namespace
}  // namespace velkor::test
