// The hub's navigation stack, its canvases and loading animation on a headless UI with a manual
// clock: the slides and what the hub's title and buttons do during them, the screens told they
// left, presenting over the hub, the canvases' ingredients and the bobbing bike.
#include <gtest/gtest.h>

#include <any>

#include "../../platform/ui/UITestSupport.hpp"
#include "common/ScreenSize.hpp"
#include "common/Utils.hpp"
#include "fest/hub/FestCanvasFactory.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/FestLoadingAnimationView.hpp"
#include "fest/hub/FestLoadingViewController.hpp"
#include "fest/hub/UIViewControllerWithResults.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// A screen for the stack to push. It counts the calls to removeFromStack, so a test can tell
// whether and when the stack told it, and its description is the text the tests later look for in
// the hub's title.
struct Screen : ViewController, FestStackedControllerProtocol {
  explicit Screen(std::string title) : title(std::move(title)) {}
  // The view starts at 100 by 100, so a frame of 568 by 222 seen after a push can only come from
  // the stack fitting the screen to the canvas area.
  void loadView() override { setView(View::make<View>(Rect(0, 0, 100, 100))); }
  std::string description() const override { return title; }
  void removeFromStack() override { ++removals; }
  std::string title;
  int removals = 0;
};

// The parts of the hub the stack steers: a canvas area, a title, the buttons' state.
struct Hub : ViewController, FestStackHost {
  // The area sits 40 points down, but the frames the tests compare are in the area's own
  // coordinates, so a screen that fills it has its origin at (0, 0).
  std::shared_ptr<View> canvasArea = View::make<View>(Rect(0, 40, 568, 222));
  std::shared_ptr<Label> title = View::make<Label>(Rect(0, 0, 200, 30));
  std::shared_ptr<ViewController> canvas = std::make_shared<Screen>("TOURNAMENTS");
  // Back has a flag of its own because the host has two pairs of calls: one leaves it alone and
  // the other moves it with the rest. The flags show which pair the stack used.
  bool buttons = true, back = true;
  int closes = 0, loadingShown = 0;
  std::vector<int> canvasSwitches;

  // The canvas's view goes into the area at once, so the first push has something to slide out.
  // Calling view() here reaches this class's own loadView, as the object is already a Hub in the
  // body of its constructor.
  Hub() {
    view().addSubview(canvasArea);
    view().addSubview(title);
    canvasArea->addSubview(canvas->viewPointer());
  }
  void loadView() override { setView(View::make<View>(Rect(0, 0, 568, 320))); }
  ViewController& hubController() override { return *this; }
  View* viewCanvas() override { return canvasArea.get(); }
  ViewController* controllerCanvas() override { return canvas.get(); }
  Label* labelTitle() override { return title.get(); }
  void disableAllButtons() override { buttons = false; }
  void enableAllButtons() override { buttons = true; }
  void disableAllButtonsIncludingBack() override { buttons = back = false; }
  void enableAllButtonsIncludingBack() override { buttons = back = true; }
  void showLoading() override { ++loadingShown; }
  // Counts down what showLoading counts up, so the value is the loadings still open, not the calls
  // made.
  void dismissLoading() override { --loadingShown; }
  void closeFest() override { ++closes; }
  void updateCanvasTo(int type) override { canvasSwitches.push_back(type); }
};

// Where a view is drawn now: the model holds a slide's target from its start.
double shownX(View& v) { return v.presentation().center.x - v.presentation().bounds.width() / 2; }

// The order of the members matters: the UI must exist before the hub builds its views, and the
// stack holds a plain pointer to the hub, so it comes after the hub and is destroyed before it.
struct FestStack : ::testing::Test {
  UITest ui;
  std::shared_ptr<Hub> hub = std::make_shared<Hub>();
  FestControllerStack stack{hub.get()};
  const double W = 568;

  // The title starts with the canvas's description, as if the hub had been showing the canvas. A
  // push therefore has a text to clear, and popping the last screen has a known text to bring
  // back.
  FestStack() {
    ScreenSize::set(568, 320);
    ui.window->setRootViewController(hub);
    hub->title->setText("TOURNAMENTS");
  }
  // Members are destroyed only after this body, so the stack lets go of the hub while the hub and
  // the UI are both still there.
  ~FestStack() override { stack.setMainController(nullptr); }
  std::shared_ptr<Screen> screen(const char* title) { return std::make_shared<Screen>(title); }
};

// The slide is looked at three times: before any time passes, halfway, and after its end. Half the
// way in 0.25 s means 0.5 s for the whole, so the further 0.3 s takes the clock to 0.55 s, just
// past the end.
TEST_F(FestStack, APushSlidesTheCanvasOutAndTheScreenInWithEveryButtonOff) {
  auto details = screen("DETAILS");
  stack.pushController(details);
  EXPECT_EQ(details->view().frame(), Rect(0, 0, W, 222)) << "the model holds the target";
  EXPECT_EQ(shownX(details->view()), W) << "starts off the right edge";
  EXPECT_EQ(hub->title->text(), "");
  EXPECT_FALSE(hub->buttons);
  EXPECT_FALSE(hub->back);
  ui.step(0.25);
  // The tolerance is one percent of the width, 5.68 points around 284, so the check doesn't depend
  // on the exact instant of the last animation step.
  EXPECT_NEAR(shownX(details->view()), W / 2, W * 0.01) << "half way in after 0.25 s";
  EXPECT_NEAR(shownX(hub->canvas->view()), -W / 2, W * 0.01) << "the canvas half way out";
  EXPECT_EQ(hub->title->text(), "");
  ui.step(0.3);
  EXPECT_TRUE(hub->buttons);
  EXPECT_TRUE(hub->back);
  EXPECT_EQ(hub->title->text(), "DETAILS");
  EXPECT_EQ(details->view().frame().minX(), 0);
  EXPECT_EQ(hub->canvas->view().superview(), nullptr) << "the canvas's view leaves the area";
  EXPECT_EQ(hub->canvasArea->subviews().size(), 1u);
  // Taking the view out of the area doesn't move it: its frame stays where the slide left it, one
  // width to the left.
  EXPECT_EQ(hub->canvas->view().frame().minX(), -W);
}

// The first replace finds nothing to replace and has to leave one screen on the stack, as a push
// would. The second one has a resting screen to put away.
TEST_F(FestStack, ReplaceTellsTheOldScreenAtOnceAndOnAnEmptyStackIsAPush) {
  auto first = screen("FIRST");
  stack.replaceController(first);
  EXPECT_EQ(stack.callStack().size(), 1u);
  ui.step(0.6);
  auto second = screen("SECOND");
  stack.replaceController(second);
  // No time has been stepped since the call, so the old screen is told by the call itself. Its
  // view is checked only after the slide, when it must have left the area.
  EXPECT_EQ(first->removals, 1) << "before the slide";
  EXPECT_EQ(stack.callStack(), (std::vector<ViewController::Ptr>{second}));
  ui.step(0.6);
  EXPECT_EQ(first->view().superview(), nullptr);
  EXPECT_EQ(hub->title->text(), "SECOND");
}

// Each push gets 0.6 s to finish, so the pops start from a hub at rest. The test then goes down
// the stack one screen at a time until only the canvas is left.
TEST_F(FestStack, APopLeavesBackAsItWasAndBringsBackTheScreenBelow) {
  auto a = screen("A"), b = screen("B");
  stack.pushController(a);
  ui.step(0.6);
  stack.pushController(b);
  ui.step(0.6);
  // A push ends by turning Back on, whereas a pop must restore the other buttons only. With Back
  // off beforehand, a pop that used the calls including Back would show up as true at the end.
  hub->back = false;  // as a screen might have left it
  stack.popController();
  EXPECT_EQ(b->removals, 1);
  EXPECT_EQ(shownX(a->view()), -W) << "comes back from the left";
  // The model already holds the final frame while the screen is still drawn one width to the left,
  // the same split as in a push but from the other side.
  EXPECT_EQ(a->view().frame(), Rect(0, 0, W, 222));
  EXPECT_FALSE(hub->buttons);
  EXPECT_EQ(hub->title->text(), "");
  ui.step(0.6);
  EXPECT_TRUE(hub->buttons);
  EXPECT_FALSE(hub->back);
  EXPECT_EQ(hub->title->text(), "A");
  EXPECT_EQ(b->view().superview(), nullptr);
  EXPECT_EQ(a->view().frame().minX(), 0);
  // The last one off brings the canvas back.
  stack.popController();
  ui.step(0.6);
  EXPECT_EQ(hub->title->text(), "TOURNAMENTS");
  EXPECT_EQ(hub->canvas->view().superview(), hub->canvasArea.get());
  EXPECT_TRUE(stack.empty());
  // Popping an empty stack does nothing.
  stack.popController();
  // Time is stepped even though nothing should move, so that a slide started by mistake would have
  // run to its end and changed the title or the area.
  ui.step(0.6);
  EXPECT_EQ(hub->canvas->view().superview(), hub->canvasArea.get());
  EXPECT_EQ(hub->title->text(), "TOURNAMENTS");
}

// The first clear runs on an empty stack and must not take the canvas's view out of the area.
TEST_F(FestStack, ClearTellsEveryScreenAndLeavesTheCanvasAlone) {
  stack.clear();
  EXPECT_EQ(hub->canvas->view().superview(), hub->canvasArea.get());
  auto a = screen("A"), b = screen("B");
  stack.pushController(a);
  // Pushed while the first screen is still sliding in. The single step afterwards is long enough
  // for both slides, as they start at the same instant.
  stack.pushController(b);
  ui.step(0.6);
  stack.clear();
  EXPECT_EQ(a->removals, 1);
  EXPECT_EQ(b->removals, 1);
  EXPECT_TRUE(stack.empty());
  // The view is gone with no time stepped after clear, so there is no slide to wait for.
  EXPECT_EQ(b->view().superview(), nullptr);
  EXPECT_EQ(hub->title->text(), "B") << "no title is set";
}

// While the screen is delayed the stack holds a loading controller in its place. Dismissing the
// loading swaps the two, so the stack still has one entry, and the delayed screen is forgotten so
// that it can't be brought in twice.
TEST_F(FestStack, ALoadingPlaceholderGivesWayToItsScreen) {
  stack.dismissLoading();
  EXPECT_TRUE(stack.empty()) << "nothing delayed: nothing happens";
  auto slow = screen("SLOW");
  stack.showLoadingAndPushController(slow);
  ASSERT_EQ(stack.callStack().size(), 1u);
  EXPECT_NE(dynamic_cast<FestLoadingViewController*>(stack.callStack().front().get()), nullptr);
  ui.step(0.6);
  stack.dismissLoading();
  EXPECT_EQ(stack.callStack(), (std::vector<ViewController::Ptr>{slow}));
  EXPECT_EQ(stack.delayedController(), nullptr);
  ui.step(0.6);
  EXPECT_EQ(hub->title->text(), "SLOW");
}

// The search starts at the hub and follows what each controller presents: the hub alone, then hub,
// first and second. Two levels are needed to show that it doesn't stop at the hub's own
// presentation.
TEST_F(FestStack, TheTopmostControllerFollowsThePresentations) {
  EXPECT_EQ(stack.topmostController(), hub.get());
  auto first = std::make_shared<Screen>("one"), second = std::make_shared<Screen>("two");
  stack.showOnTopController(first);
  // Lets the first presentation finish before that screen presents another one.
  ui.step(1);
  first->presentViewController(second, false);
  ui.step(1);
  EXPECT_EQ(stack.topmostController(), second.get());
  EXPECT_EQ(hub->modalPresentationStyle(), ModalPresentationStyle::FullScreen);
}

// Tournaments, garage and special chest reach the hub as canvas types 0, 1 and 2. The recorded
// list checks both the numbers and that each call asks for one switch.
TEST_F(FestStack, ShortcutsReachTheHub) {
  stack.goToTournaments();
  stack.goToGarage();
  stack.goToSpecialChest();
  stack.dismissFest();
  stack.showMainLoading();
  EXPECT_EQ(hub->canvasSwitches, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(hub->closes, 1);
  EXPECT_EQ(hub->loadingShown, 1);
}

// A second stack on the same hub is held by pointer so that it can be destroyed in the middle of
// its slide, while the animation's ending is still to come.
TEST_F(FestStack, ASlideEndingAfterTheStackWentFindsItGone) {
  auto other = std::make_unique<FestControllerStack>(hub.get());
  other->pushController(screen("A"));
  other.reset();
  ui.step(0.6);  // the slide's end must not reach the stack
  // The push turned Back off and only the end of the slide would turn it on again. Back still
  // being off shows that the ending did nothing.
  EXPECT_FALSE(hub->back) << "the hub is left as the stack left it";
}

TEST(FestCanvases, EachTypeGetsItsOwnIngredients) {
  UITest ui;
  // These addresses point at nothing. The factory and the canvases may store and hand on the
  // pointers, and the test compares them, but reading through one would be undefined behaviour.
  FestControllerStack* stack = reinterpret_cast<FestControllerStack*>(0x10);
  FestClient* client = reinterpret_cast<FestClient*>(0x20);
  FestResourcesFactory* catalogue = reinterpret_cast<FestResourcesFactory*>(0x30);
  RubyStore* rubies = reinterpret_cast<RubyStore*>(0x40);
  FestPopupFactory* popups = reinterpret_cast<FestPopupFactory*>(0x50);
  auto label = View::make<Label>();
  // The three flags say which optional ingredients arrive non-null. All three are passed in for
  // each case, so a false flag means the factory held that one back.
  struct Case {
    int type;
    const char* title;
    bool rubyStore, label, popupFactory;
  };
  // The garage and the special chest are canvases of their own (their tests make them through
  // this factory).
  for (const Case& c : std::vector<Case>{{0, "TOURNAMENTS", false, false, true},
                                         {3, "RUBY SHOP", true, false, false}}) {
    SCOPED_TRACE(c.type);
    auto canvas = std::dynamic_pointer_cast<FestEmptyCanvasViewController>(
        FestCanvasFactory::createCanvasForType(c.type, stack, client, catalogue, rubies, label.get(), nullptr, popups));
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->description(), c.title);
    const FestCanvasIngredients& i = canvas->ingredients();
    EXPECT_EQ(i.stack, stack);
    EXPECT_EQ(i.client, client);
    EXPECT_EQ(i.resourcesFactory, catalogue);
    EXPECT_EQ(i.rubyStore != nullptr, c.rubyStore);
    EXPECT_EQ(i.extraInfoLabel != nullptr, c.label);
    EXPECT_EQ(i.popupFactory != nullptr, c.popupFactory);
  }
  // A type with no canvas gives null instead of a default canvas, and a null bike gives no
  // level-up controller, so callers have to check both results.
  EXPECT_EQ(FestCanvasFactory::createCanvasForType(4, stack, client, catalogue, rubies, nullptr, nullptr, popups), nullptr);
  EXPECT_EQ(FestControllerFactory(client, stack, catalogue, nullptr).levelUpControllerForBike(nullptr), nullptr);
}

TEST(FestLoadingAnimation, TheBikeBobsByAHundredAndFortyFirstOfTheHeightOnOneTimer) {
  UITest ui;
  auto clock = std::make_shared<platform::ManualClock>(0, 100);
  platform::Clock::setShared(clock);
  // The height is 141 so that one bob is exactly 141 / 141 = 1 point. The bike then alternates
  // between 30 and 31, whole numbers that can be compared without a tolerance.
  auto view = View::make<FestLoadingAnimationView>(Rect(0, 0, 200, 141));
  auto bike = View::make<ImageView>(Rect(50, 30, 100, 60));
  // The outlet names are what tells these plain image views apart, so they are set, and the views
  // added, before setup() runs.
  bike->setOutletName("imageBike");
  auto back = View::make<ImageView>(Rect(50, 80, 20, 20));
  back->setOutletName("imageWheelBack");
  auto front = View::make<ImageView>(Rect(130, 80, 20, 20));
  front->setOutletName("imageWheelFront");
  for (const auto& v : {bike, back, front}) view->addSubview(v);
  view->setup();
  std::vector<double> ys;
  for (int i = 0; i < 4; ++i) {
    view->updateFrame();
    ys.push_back(bike->frame().minY());
  }
  EXPECT_EQ(ys, (std::vector<double>{30, 31, 30, 31}));
  // After the four updates both wheels have turned by an eighth of a full turn.
  EXPECT_EQ(back->transform(), AffineTransform::rotation(M_PI / 4));
  EXPECT_EQ(front->transform(), back->transform());

  view->startAnimation();
  // The second start must not add a second timer: with two running, the 0.13 s below would move
  // the animation by two frames instead of one.
  view->startAnimation();
  const int before = view->animationFrame();
  clock->advance(0.13);
  platform::RunLoop::main().pump();
  // The frame number wraps after 3, so the expected value is taken modulo 4, whatever frame the
  // updates above ended on.
  EXPECT_EQ(view->animationFrame(), (before + 1) % 4) << "one step: one timer";
  view->stopAnimation();
  // Long enough for several steps at the pace seen above, so an unchanged frame means the timer
  // really stopped.
  clock->advance(0.5);
  platform::RunLoop::main().pump();
  EXPECT_EQ(view->animationFrame(), (before + 1) % 4);
  // The shared clock is global, and the tests that follow must not be left with this one.
  platform::Clock::setShared(nullptr);
}

TEST(FestResults, ListenersHearInTheOrderAdded) {
  UITest ui;
  struct Listener : UIViewControllerResultsProtocol {
    std::vector<std::string>* log;
    std::string name;
    Listener(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void dismissedController(UIViewControllerWithResults&, const std::any& results) override {
      // any_cast needs the exact type that was stored and throws on any other, which is why the
      // result is passed below as a std::string and not as a bare literal.
      log->push_back(name + ":" + std::any_cast<std::string>(results));
    }
  };
  std::vector<std::string> log;
  // The screen is given plain pointers, so the listeners are declared before it and outlive it.
  Listener a{&log, "a"}, b{&log, "b"};
  auto screen = std::make_shared<UIViewControllerWithResults>();
  screen->addDelegate(&a);
  screen->addDelegate(&b);
  screen->dismissWithResults(std::string("chest"));
  EXPECT_EQ(log, (std::vector<std::string>{"a:chest", "b:chest"}));
}

}  // namespace
}  // namespace velkor::test
