// The garage's slot popups as the popup factory opens them, buying against the local tournaments
// server: a player with exactly the price buys without the offer and the garage reloads, one a few
// rubies short gets the offer and keeps the popup when closing it, and the buttons and the frame's
// close stay off while the request runs.
#include <gtest/gtest.h>

#include <chrono>

#include "../../platform/ui/UITestSupport.hpp"
#include "../FestServerTest.hpp"
#include "common/ScreenSize.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/FestPopupFactory.hpp"
#include "fest/hub/FestRubyOfferViewController.hpp"
#include "fest/hub/FestSlotPopups.hpp"
#include "fest/hub/SmallPopupViewController.hpp"
#include "platform/ui/AlertController.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;
using Answer = TournamentsServer::Answer;

// Stands in for the hub in three roles: presenter of the popups, canvas for the stack and owner
// that dismisses controllers. Its own view serves as the canvas.
struct Hub : ViewController, FestStackHost, FestControllerOwnerProtocol {
  void loadView() override { setView(View::make<View>(Rect(0, 0, 480, 320))); }
  ViewController& hubController() override { return *this; }
  View* viewCanvas() override { return &view(); }
  ViewController* controllerCanvas() override { return nullptr; }
  Label* labelTitle() override { return nullptr; }
  void disableAllButtons() override {}
  void enableAllButtons() override {}
  void disableAllButtonsIncludingBack() override {}
  void enableAllButtonsIncludingBack() override {}
  void showLoading() override {}
  void dismissLoading() override {}
  void closeFest() override {}
  void updateCanvasTo(int) override {}
  using FestControllerOwnerProtocol::dismissController;
  // Declaring this overload would hide the base's others, hence the using line before it. The
  // controller must be presented, since its presenter is asked to dismiss it; the callback goes
  // along with that dismissal.
  void dismissController(ViewController& c, std::function<void()> callback) override {
    c.presentingViewController()->dismissViewController(false, std::move(callback));
  }
};

class SlotPopups : public FestServerTest {
 protected:
  SlotPopups() : FestServerTest(true) {
    ScreenSize::set(480, 320);
    registerFestHubScreens();
    const std::string playerId = createPlayer();
    client = std::make_shared<FestClient>(httpClient(), playerId, executor());
    FestResourcesFactory::Collaborators c;
    c.defaults = &defaults;
    // The catalogue is read from the server's own fixture, so both sides work with the same items.
    factory = std::make_shared<FestResourcesFactory>(
        platform::Json(TournamentsServer::loadFixture(TournamentsServer::fixtureFolder(), nullptr)->items), nullptr,
        nullptr, c);
    bool loaded = false;
    // The refresh is answered through the run loop. The popups are made only after it, since
    // prices and capacity come from the loaded player.
    factory->refreshPlayerWithClient(*client, [&] { loaded = true; });
    EXPECT_TRUE(loop.runUntil([&] { return loaded; }, 30));
    ui.window->setRootViewController(hub);
    popups = std::make_unique<FestPopupFactory>(factory, client, &stack, nullptr);
  }
  ~SlotPopups() override {
    // Requests still held are let go first. The frame is then kept in a shared pointer, because
    // the dismissal may drop the hub's hold on it before clear() has broken the cycle with its
    // content.
    server->releaseHangs();
    // A frame and its content hold each other until the frame is cleared.
    std::shared_ptr<platform::ui::ViewController> shown;
    if (auto* f = frame()) shown = f->shared_from_this();
    if (hub->presentedViewController()) hub->dismissViewController(false);
    if (auto* f = dynamic_cast<SmallPopupViewController*>(shown.get())) f->clear();
    run(0.5);
    popups.reset();
    ui.window->setRootViewController(nullptr);
  }
  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) {
      // The fixture's clock, the interface and the run loop are separate, so each step moves all
      // three.
      clock->advance(0.05);
      ui.step(0.05);
      loop.pump();
    }
  }
  // The server answers in real time while animations follow the manual clock. Each round therefore
  // gives the loop up to 0.02 s for answers and then moves the interface on by 0.05 s. The limit
  // is 30 real seconds, and the last check counts a condition met in the final round.
  bool waitFor(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < end) {
      loop.runUntil(done, 0.02);
      run(0.05);
    }
    return done();
  }
  FestPlayer& player() { return *factory->player(); }
  SmallPopupViewController* frame() const { return dynamic_cast<SmallPopupViewController*>(hub->presentedViewController()); }
  FestBuySlotsViewController* addSlots() const {
    return frame() ? dynamic_cast<FestBuySlotsViewController*>(frame()->content().get()) : nullptr;
  }
  /// Opens ADD SLOTS with the player holding `rubies` on this device.
  void openAddSlots(std::uint64_t rubies) {
    // Changes only the count on this device; the server keeps its own, which the first test relies
    // on.
    player().setGemsCount(rubies);
    popups->presentAddGarageSlotsPopupWithDismissAction([this] { ++reloads; });
    run(0.5);
    ASSERT_TRUE(addSlots());
  }
  // True only when both buy buttons and the frame's close are enabled. The popup must be open, as
  // its parts are used without a check.
  bool buttonsEnabled() const {
    return addSlots()->button1()->button->isEnabled() && addSlots()->button2()->button->isEnabled() &&
           frame()->btnClose->isEnabled();
  }

  UITest ui;
  std::shared_ptr<FestClient> client;
  std::shared_ptr<FestResourcesFactory> factory;
  std::shared_ptr<Hub> hub = std::make_shared<Hub>();
  FestControllerStack stack{hub.get()};
  std::unique_ptr<FestPopupFactory> popups;
  int reloads = 0;
};

TEST_F(SlotPopups, ExactlyThePriceBuysWithoutTheOfferAndTheGarageReloads) {
  // The first button sells 4 slots, so the price for 4 is the exact amount it needs.
  const long long price = player().priceForSlots(4);
  ASSERT_GT(price, 0) << "the server sells the pack the popup offers";
  const int capacity = player().reservedSlotsCount;
  openAddSlots(static_cast<std::uint64_t>(price));
  addSlots()->button1()->buttonPressed();
  EXPECT_FALSE(buttonsEnabled()) << "held off while the request runs";
  ASSERT_TRUE(waitFor([&] { return !hub->presentedViewController(); }));
  EXPECT_EQ(server->count("reserved_slots"), 1);
  EXPECT_EQ(player().reservedSlotsCount, capacity + 4);
  // The device was given just the price, so subtracting locally would leave 0. The expected 200
  // less the price shows that the server's count replaced it.
  EXPECT_EQ(player().gemsCount(), 200u - static_cast<std::uint64_t>(price)) << "the server's count";
  EXPECT_EQ(reloads, 1) << "the garage reloads when the popup goes";
}

TEST_F(SlotPopups, AFewRubiesShortTheOfferOpensAndClosingItKeepsThePopup) {
  // Three rubies below the price, so the check on the device stops the purchase and no request is
  // sent, as the server's count of 0 confirms.
  openAddSlots(static_cast<std::uint64_t>(player().priceForSlots(4) - 3));
  addSlots()->button1()->buttonPressed();
  run(0.5);
  // Looked up on the frame and not on the hub: the offer lies over the popup, which is how the
  // popup survives when the offer closes.
  auto* offer = dynamic_cast<FestRubyOfferViewController*>(frame()->presentedViewController());
  ASSERT_TRUE(offer) << "the missing-rubies offer over the popup";
  offer->close();
  run(1.0);
  ASSERT_TRUE(addSlots()) << "the popup stays";
  EXPECT_FALSE(frame()->presentedViewController());
  EXPECT_TRUE(buttonsEnabled());
  EXPECT_EQ(server->count("reserved_slots"), 0);
  EXPECT_EQ(reloads, 0);
}

TEST_F(SlotPopups, AFailedPurchaseWarnsOverThePopupAndGivesTheButtonsBack) {
  // 1000 rubies on the device get the purchase past the offer, so that the request goes out and is
  // held by the server.
  openAddSlots(1000);
  server->answerNext("reserved_slots", {{Answer::Hang, 0, ""}});
  addSlots()->button2()->buttonPressed();
  run(0.5);
  EXPECT_FALSE(buttonsEnabled());
  // Until here the request was pending and the buttons off. Letting it go ends it as a failure,
  // which brings the alert.
  server->releaseHangs();
  ASSERT_TRUE(waitFor([&] { return frame()->presentedViewController() != nullptr; }));
  auto* alert = dynamic_cast<AlertController*>(frame()->presentedViewController());
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title(), "Connection problem");
  EXPECT_TRUE(buttonsEnabled());
  // The reload is tied to the popup going, and here it stays open.
  EXPECT_EQ(reloads, 0);
}

}  // namespace
}  // namespace velkor::test
