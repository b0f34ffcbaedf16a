// The hub, the name popup and the popup frame drawn offscreen at phone and tablet size: the tab
// bar and the name popup's panel over the loading hub, a canvas with its raised tab, the name
// popup linked to Facebook, and the frame with the link offer. VELKOR_UI_SNAPSHOT=DIR keeps them.
#include <gtest/gtest.h>

#include <array>

#include "common/ScreenSize.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/TournamentRequirement.hpp"
#include "fest/hub/FestCanvasShopViewController.hpp"
#include "fest/hub/FestGasPopups.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/FestRubyOfferViewController.hpp"
#include "fest/hub/PlayerInfoView.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "fest/hub/FestLoadingAnimationView.hpp"
#include "fest/hub/FestMainViewController.hpp"
#include "fest/hub/FestPlayerNameViewController.hpp"
#include "fest/hub/FestRecoverAccountViewController.hpp"
#include "fest/hub/SmallPopupViewController.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/ScreenRender.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// The root controller that popups are shown from. It meets the owner protocol by dismissing a
// controller through whoever presented it, and hands the callback on to that dismissal. The using
// line keeps the protocol's other overloads visible, which the override would otherwise hide.
struct Owner : ViewController, FestControllerOwnerProtocol {
  using FestControllerOwnerProtocol::dismissController;
  void dismissController(ViewController& c, std::function<void()> callback) override {
    c.presentingViewController()->dismissViewController(false, std::move(callback));
  }
};

// An app window with the owner as its root and settings of its own in a temporary folder. The
// folder is declared before the settings because their path is built from it; it is also destroyed
// after them.
struct Render : ScreenRender {
  TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  std::shared_ptr<Owner> root = std::make_shared<Owner>();

  explicit Render(const Screen& s) : ScreenRender(s, 1'000'000) {
    registerFestHubScreens();
    app.keyWindow().setRootViewController(root);
    // About (26, 26, 77) in bytes. Neither warm() nor bright() accepts it, so a probe that lands
    // on bare background fails instead of passing by chance.
    root->view().setBackgroundColor(Color::rgba(0.1f, 0.1f, 0.3f));
  }
  // Detaches the root while it is still alive, since the members of this struct are destroyed
  // before the app in the base.
  ~Render() { app.keyWindow().setRootViewController(nullptr); }
};

// Red must exceed blue by more than 60. An orange such as (255, 165, 0) passes, while white and
// grey fail because their channels are equal.
bool warm(std::array<int, 3> p) { return p[0] > p[2] + 60; }
// The channels must add up to more than 600 of 765, an average above 200. White passes, and the
// orange above fails with 420.
bool bright(std::array<int, 3> p) { return p[0] + p[1] + p[2] > 600; }

TEST(FestHubRender, TheLoadingHubUnderTheNamePopupThenACanvas) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    FestHubServices services;
    // Just the settings are supplied. With no stored player in the fresh folder, the hub opens the
    // name popup by itself.
    services.defaults = &r.defaults;
    auto hub = std::make_shared<FestMainViewController>(services);
    r.root->presentViewController(hub, false);
    auto img = r.frame(0.5);
    keep(img, std::string("fest_hub_loading_") + d.name + ".png");
    auto* popup = dynamic_cast<FestPlayerNameViewController*>(hub->presentedViewController());
    ASSERT_TRUE(popup) << "no player: the name popup";
    EXPECT_FALSE(hub->viewProgress->isHidden());
    EXPECT_TRUE(warm(r.centre(img, *hub->tabTournamentsSelected))) << "the selected tab's face";
    EXPECT_TRUE(bright(r.at(img, *popup->textFieldName, {6, popup->textFieldName->bounds().height() / 2})))
        << "the white name field";
    EXPECT_FALSE(bright(r.centre(img, *hub->viewButtonShop)));

    // Removes the name popup, which would cover the canvas. The popup pointer is not used after
    // this.
    hub->dismissViewController(false);
    // Switches the canvas directly, without waiting for the loading to finish. Type 2 is the
    // special chest.
    hub->updateCanvasTo(2);
    img = r.frame(0.5);
    keep(img, std::string("fest_hub_canvas_") + d.name + ".png");
    EXPECT_EQ(hub->labelTitle()->text(), "SPECIAL CHEST");
    EXPECT_FALSE(hub->viewProgress->isHidden()) << "without a server the machine waits for its configuration";
    EXPECT_TRUE(warm(r.centre(img, *hub->tabMachineSelected)));
    EXPECT_FALSE(warm(r.centre(img, *hub->viewButtonTournaments)));
    // A smaller y is higher on the screen.
    EXPECT_LT(hub->viewButtonMachine->frame().minY(), hub->viewButtonGarage->frame().minY()) << "the tab stands higher";
  }
}

TEST(FestHubRender, TheNamePopupLinkedToFacebookAndTheLinkOffer) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    auto popup = std::make_shared<FestPlayerNameViewController>(nullptr, nullptr, nullptr);
    popup->showOnTopOfController(*r.root, [](const platform::Json&, bool) {}, [] {});
    r.frame(0.2);
    OrbFacebookUser ann;
    ann.facebookId = "fb-1";
    ann.name = "Ann Rider";
    // The answers of a Facebook login are handed to the popup directly, so no login or network is
    // involved. The picture comes as null under the same id, and the linked state must show all
    // the same.
    popup->handleReceivedCurrentUserInformation(ann);
    popup->handleReceivedPicture(nullptr, "fb-1");
    auto img = r.frame(0.7);
    keep(img, std::string("fest_name_linked_") + d.name + ".png");
    EXPECT_TRUE(popup->viewFBButton->isHidden());
    EXPECT_FALSE(popup->viewFBLoggedIn->isHidden());
    EXPECT_EQ(popup->lblFBName->text(), "Ann Rider");
    EXPECT_TRUE(bright(r.at(img, *popup->textFieldName, {6, popup->textFieldName->bounds().height() / 2})));
    // Takes the name popup down so that the root is free to present the next one.
    r.root->dismissViewController(false);

    auto offer = std::make_shared<FestRecoverAccountViewController>(nullptr, "p", nullptr, nullptr);
    auto frame = SmallPopupViewController::make(r.root, "LINK TO FACEBOOK", offer);
    r.root->presentViewController(frame, false);
    // The frame is presented without animation but fades in by itself, so 0.6 s must pass before
    // its opacity and colours are checked.
    img = r.frame(0.6);
    keep(img, std::string("fest_popup_recover_") + d.name + ".png");
    EXPECT_EQ(frame->view().alpha(), 1) << "faded in";
    EXPECT_EQ(offer->view().superview(), frame->viewContent.get());
    EXPECT_TRUE(offer->lblFBName->isHidden()) << "no Facebook name known";
    EXPECT_TRUE(warm(r.at(img, *frame->lblTitle, {3, frame->lblTitle->bounds().height() / 2}))) << "the orange title plate";
    // Sampled 4 points in from the corner, where the frame shows and not the content. Red and
    // green together must pass 300; the root's background gives about 51.
    const auto panel = r.at(img, *frame->viewContent, {4, 4});
    EXPECT_GT(panel[0] + panel[1], 300) << "the cream frame behind the content";
  }
}

TEST(FestHubRender, TheStatusBarWithTheBalloonOpen) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    FestHubServices services;
    services.defaults = &r.defaults;
    auto hub = std::make_shared<FestMainViewController>(services);
    r.root->presentViewController(hub, false);
    r.frame(0.2);
    // The hub has no player here either, so the name popup is up and must go before the status bar
    // can be seen.
    hub->dismissViewController(false);
    hub->updateCanvasTo(0);
    // Calls the handler of the level badge directly to open the balloon; the next frame gives it
    // 0.6 s to appear.
    hub->pressedLevel();
    auto img = r.frame(0.6);
    keep(img, std::string("fest_status_balloon_") + d.name + ".png");
    PlayerInfoView& balloon = *hub->viewLevelBalloon;
    EXPECT_FALSE(balloon.isHidden());
    EXPECT_TRUE(warm(r.at(img, *hub->imgLevelBase, {5, hub->imgLevelBase->bounds().height() / 2}))) << "the level badge";
    const auto panel = r.at(img, *balloon.imgBalloonBG, {balloon.imgBalloonBG->bounds().width() - 10, 36});
    EXPECT_GT(panel[0] + panel[1], 300) << "the cream balloon";
    EXPECT_FALSE(warm(r.centre(img, *balloon.imgBalloonXpBg))) << "the dark XP bar, empty";
  }
}

TEST(FestHubRender, TheRubyShopCanvas) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    // The canvas takes the screen's width, as the game knows it.
    ScreenSize::set(d.screen.bounds().width(), d.screen.bounds().height());
    FestHubServices services;
    services.defaults = &r.defaults;
    auto hub = std::make_shared<FestMainViewController>(services);
    r.root->presentViewController(hub, false);
    r.frame(0.2);
    hub->dismissViewController(false);
    // Type 3 is the ruby shop. With no server behind the hub, its cards must still be there and
    // its loading view hidden.
    hub->updateCanvasTo(3);
    auto img = r.frame(0.5);
    keep(img, std::string("fest_ruby_shop_") + d.name + ".png");
    auto* shop = dynamic_cast<FestCanvasShopViewController*>(hub->controllerCanvas());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(hub->labelTitle()->text(), "RUBY SHOP");
    EXPECT_TRUE(shop->viewLoading->isHidden());
    auto& first = *shop->controllers().front();
    EXPECT_TRUE(warm(r.centre(img, *first.imgBackCardImage))) << "the ruby picture";
    EXPECT_TRUE(warm(r.at(img, *first.button, {6, first.button->bounds().height() / 2}))) << "the buy button";
    // The card and the canvas have different parents, so both bottoms are converted to window
    // coordinates first. Half a point is allowed for rounding.
    EXPECT_LE(first.view().convertRectToView(first.view().bounds(), nullptr).maxY(),
              hub->viewCanvas()->convertRectToView(hub->viewCanvas()->bounds(), nullptr).maxY() + 0.5)
        << "the cards fit the canvas";
  }
}

TEST(FestHubRender, FillGasRequirementsAndTheRubyOffer) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    Render r(d.screen);
    // No time for the next gas point is given, just that 3 points are missing; the popup must lay
    // out without a countdown to show.
    auto gas = std::make_shared<FestFillGasPopupViewController>(std::nullopt, 3, nullptr, nullptr, nullptr);
    auto frame = SmallPopupViewController::make(r.root, "FILL GAS", gas);
    r.root->presentViewController(frame, false);
    auto img = r.frame(0.6);
    keep(img, std::string("fest_popup_fill_gas_") + d.name + ".png");
    // Checks that all three buttons lie within the content's width; the two comparisons after it
    // check that they stand in order without overlapping.
    for (Button* b : {gas->button1.get(), gas->button2.get(), gas->button3.get()}) {
      EXPECT_TRUE(b->frame().minX() >= 0 && b->frame().maxX() <= gas->view().bounds().width()) << b->currentTitle();
    }
    EXPECT_GT(gas->button2->frame().minX(), gas->button1->frame().maxX()) << "three buttons side by side";
    EXPECT_GT(gas->button3->frame().minX(), gas->button2->frame().maxX());
    EXPECT_EQ(gas->lblMissing->text(), "YOU ARE MISSING 3 GAS POINTS");
    r.root->dismissViewController(false);
    r.frame(0.1);
    frame->clear();  // the frame and its content hold each other until cleared, as its own close does

    // One bike of category 3 and rarity 7. The popup below gets this catalogue by address, so it
    // must live as long as the popup does.
    FestResourcesFactory catalog(platform::Json::parse(R"({"items": [{"descriptor": {"type": "bike", "bike_id": "3_A_S"},
      "metadata": {"bike_name": "Comet", "rarity": 7, "category": 3}}]})").value(), nullptr, nullptr);
    auto reqs = std::make_shared<FestPopupUnmetReqsViewController>(std::make_shared<RequirementCategory>(3), &catalog,
                                                                    nullptr, 2);
    // The same variable now holds the second frame, which is why the first one had to be cleared
    // before this point.
    frame = SmallPopupViewController::make(r.root, "REQUIREMENTS", reqs);
    r.root->presentViewController(frame, false);
    img = r.frame(0.6);
    keep(img, std::string("fest_popup_requirements_") + d.name + ".png");
    EXPECT_EQ(reqs->lblButton->text(), "GO TO SPECIAL CHEST");
    // One star for each step of the required category, 3 here.
    EXPECT_EQ(reqs->viewRequirement->subviews().size(), 3u) << "three stars";
    r.root->dismissViewController(false);
    r.frame(0.1);
    frame->clear();  // the frame and its content hold each other until cleared, as its own close does

    // A fixed seed keeps the offer's picture the same from run to run. The services carry just its
    // address, so it is declared before them.
    platform::RandomSource random(3);
    FestRubyOfferServices services;
    services.random = &random;
    // The offer presents itself on the root, so there is no separate present call. The 5 is the
    // number of rubies missing and comes back in the label checked below.
    auto offer = FestRubyOfferViewController::addOfferToViewController(*r.root, 5, nullptr, services);
    img = r.frame(0.8);
    keep(img, std::string("fest_ruby_offer_") + d.name + ".png");
    EXPECT_TRUE(warm(r.centre(img, *offer->imageRubyToSell))) << "the ruby pack";
    EXPECT_EQ(offer->labelMissingRubies->text(), "You are missing 5 rubies");
  }
}

}  // namespace
}  // namespace velkor::test
