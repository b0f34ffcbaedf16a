// The popup frame, its buttons and the popup factory on a headless UI with a manual clock: the
// fade on the first appearance only, the closing order (fade, dismiss action, dismissal,
// callback), a clear that is safe twice, and the factory following the hub's catalogue.
#include <gtest/gtest.h>

#include "PopupFrameFixture.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/FestPopupButtonViewController.hpp"
#include "fest/hub/FestPopupFactory.hpp"
#include "fest/hub/FestSlotPopups.hpp"
#include "fest/hub/SmallPopupViewController.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Runs popup frames over the fixture's hub, with a plain content view that counts how often it is
// cleared. Closing travels upwards: the content asks its owner, the frame fades out, runs its
// dismiss action, leaves the hub and then calls back. The frame and its content refer to each
// other and the frame to the hub, so clear has to cut these links. The last test goes through the
// popup factory, which builds frames from whatever catalogue the hub holds at that moment.
struct Content : ViewController, FestOwnedControllerProtocol {
  int clears = 0;
  void loadView() override {
    auto v = View::make<View>(Rect(0, 0, 200, 100));
    // Gives the frame a button inside its content to make exclusive, which the first test looks
    // for.
    v->addSubview(View::make<Button>(Rect(10, 10, 50, 30)));
    setView(v);
  }
  void clear() override {
    ++clears;
    dropOwner();
  }
  // The content does not dismiss itself; the owner decides the order and gets the callback to run
  // at the end.
  void close(std::function<void()> callback) { askOwnerToDismiss(*this, std::move(callback)); }
};

using FestPopups = PopupFrameTest;

TEST_F(FestPopups, TheFrameFadesInOnceAndClosesInItsOrder) {
  std::vector<std::string> log;
  // The hub writes its dismissal into the same log as the two callbacks, so one list shows the
  // order of all three.
  hub->log = &log;
  auto content = std::make_shared<Content>();
  auto frame = SmallPopupViewController::make(hub, "GARAGE IS FULL", content, [&] { log.push_back("dismiss action"); });
  EXPECT_EQ(content->owner(), frame);
  EXPECT_EQ(frame->modalPresentationStyle(), ModalPresentationStyle::OverCurrentContext);
  hub->presentViewController(frame, false);
  ui.step(0);
  EXPECT_EQ(frame->lblTitle->text(), "GARAGE IS FULL");
  EXPECT_EQ(content->view().superview(), frame->viewContent.get());
  EXPECT_TRUE(frame->btnClose->isExclusiveTouch());
  EXPECT_TRUE(dynamic_cast<Button&>(*content->view().subviews()[0]).isExclusiveTouch()) << "the content's buttons too";
  run(0.2);
  // The presentation value is what is on screen in the middle of the fade. Half after 0.2 s means
  // a fade of about 0.4 s, so it is over at 0.45 s.
  EXPECT_NEAR(frame->view().presentation().alpha, 0.5, 0.05);
  EXPECT_FALSE(frame->animatedIN());
  run(0.25);
  EXPECT_TRUE(frame->animatedIN());
  EXPECT_EQ(frame->view().alpha(), 1);

  // A later appearance shows it at once.
  frame->viewWillAppear(false);
  frame->viewDidAppear(false);
  EXPECT_EQ(frame->view().presentation().alpha, 1);

  content->close([&] { log.push_back("callback"); });
  // Just short of the fade's 0.4 s, so nothing may be logged yet; the next 0.1 s carries it past
  // the end.
  run(0.35);
  EXPECT_TRUE(log.empty()) << "the fade-out comes first";
  run(0.1);
  ui.step(0);
  EXPECT_EQ(log, (std::vector<std::string>{"dismiss action", "dismissal", "callback"}));
  EXPECT_EQ(hub->presentedViewController(), nullptr);
  EXPECT_EQ(content->clears, 1);
  EXPECT_EQ(frame->content(), nullptr);
  EXPECT_EQ(frame->owner(), nullptr) << "the cycle with the hub is broken";
  frame->clear();
  EXPECT_EQ(content->clears, 1) << "a second clear finds nothing";
}

TEST_F(FestPopups, ButtonsShowTheirBusyLookAndRunTheirActionEachPress) {
  int presses = 0;
  auto priced = std::make_shared<FestButtonWithRubyPriceViewController>("BUY", 25, [&] { ++presses; });
  auto holder = View::make<View>(Rect(5, 5, 150, 36));
  priced->placeIn(*holder);
  // The button takes the holder's size but starts at 0, 0, not at the holder's own 5, 5.
  EXPECT_EQ(priced->view().frame(), Rect(0, 0, 150, 36));
  EXPECT_EQ(priced->lblText->text(), "BUY");
  EXPECT_EQ(priced->lblPrice->text(), "25");
  priced->button->sendActionsForControlEvents(ControlEventTouchUpInside);
  // Pressed twice without a reset, so the action must not be used up by the first press.
  priced->button->sendActionsForControlEvents(ControlEventTouchUpInside);
  EXPECT_EQ(presses, 2);
  priced->setEnabled(false);
  EXPECT_FALSE(priced->button->isEnabled());
  EXPECT_TRUE(priced->lblText->isHidden());
  EXPECT_TRUE(priced->lblPrice->isHidden());
  EXPECT_TRUE(priced->imgIcon->isHidden());
  EXPECT_FALSE(priced->activity->isHidden());
  priced->setEnabled(true);
  EXPECT_TRUE(priced->button->isEnabled());
  EXPECT_FALSE(priced->lblPrice->isHidden());
  EXPECT_TRUE(priced->activity->isHidden());
}

TEST_F(FestPopups, TheFactoryFollowsTheHubsCatalogueAndACleardOneShowsNothing) {
  // Builds a catalogue without items, whose player has the given slots and bikes b0, b1 and so on,
  // so the popup's numbers can come only from the player.
  auto catalogue = [](int slots, int bikes) {
    auto f = std::make_shared<FestResourcesFactory>(platform::Json::parse(R"({"items": []})").value(), nullptr, nullptr);
    auto p = std::make_shared<FestPlayer>();
    p->reservedSlotsCount = slots;
    for (int i = 0; i < bikes; ++i) p->bikes["b" + std::to_string(i)] = std::make_shared<FestBike>("b" + std::to_string(i), "2_I", 0);
    f->setPlayer(p);
    return f;
  };
  // Declared before the popup factory, which keeps a pointer to it, so the stack is destroyed
  // after its user.
  FestControllerStack stack(hub.get());
  FestPopupFactory popups(catalogue(5, 1), nullptr, &stack, nullptr);
  // The factory was made with 5 slots and 1 bike. The 12 and 3 expected below show that it took up
  // the hub's replacement.
  hub->replaceCatalogue(catalogue(12, 3));
  popups.presentGarageIsFullPopup();
  ui.step(0);
  auto frame = popups.lastFrame().lock();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->popupTitle(), "GARAGE IS FULL");
  EXPECT_EQ(hub->presentedViewController(), frame.get());
  EXPECT_EQ(hub->modalPresentationStyle(), ModalPresentationStyle::CurrentContext);
  auto* content = dynamic_cast<FestGarageIsFullViewController*>(frame->content().get());
  ASSERT_TRUE(content);
  EXPECT_EQ(content->lblCapacity->text(), "CURRENT CAPACITY: 12 SLOTS");
  EXPECT_EQ(content->lblCurrent->text(), "YOU HAVE 3 ITEMS");
  frame->dismiss();
  // Longer than the fade-out, so the hub is free again before the next part.
  run(0.5);
  ASSERT_EQ(hub->presentedViewController(), nullptr);

  popups.clear();
  // Clearing must also end the factory's watch on the hub, and a popup asked for afterwards is
  // dropped without a frame.
  EXPECT_TRUE(hub->observers.empty());
  popups.presentFillGasPopup();
  ui.step(0);
  EXPECT_EQ(hub->presentedViewController(), nullptr);
  stack.setMainController(nullptr);
}

}  // namespace
}  // namespace velkor::test
