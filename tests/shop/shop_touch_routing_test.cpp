// The card row's touch routing on a window with a manual clock: buttons inside the clickable
// containers answer a tap while the row coasts, exactly once; drags, hidden buttons and buttons
// outside the containers do not; the pass-through view; the recorded path of a touch.
#include <gtest/gtest.h>

#include <map>

#include "platform/ui/Button.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/UITestSupport.hpp"
#include "shop/BuyWithGiftCardButtonView.hpp"
#include "shop/MyClickableView.hpp"
#include "shop/MyDragGestureRecognizer.hpp"
#include "shop/MyScrollView.hpp"
#include "shop/MyViewToPassTouches.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "shop/ToucheInfo.hpp"

namespace velkor::test {
namespace {

using platform::TouchEvent;
using platform::ui::Button;
using platform::ui::Point;
using platform::ui::Rect;
using platform::ui::View;

// A row of 200-point cards in a 400-point window, three times wider than the window:
//   card 0 (clickable): "buy", "hidden", and a hidden clickable holding "inHidden";
//   card 1 (clickable parent): a clickable holding "inParent", a nested parent -> clickable -> "nested";
//   card 2 (plain view): "plain".
struct RowTest : ::testing::Test {
  UITest ui;
  std::shared_ptr<View> root = View::make(Rect(0, 0, 400, 300));
  std::shared_ptr<MyScrollView> row;
  std::map<std::string, std::shared_ptr<Button>> buttons;
  // Counts presses by button name. Reading a name that never fired adds it with 0, which leaves
  // the sums unchanged.
  std::map<std::string, int> fired;

  RowTest() {
    platform::Clock::setShared(ui.clock);
    row = View::make<MyScrollView>(Rect(0, 0, 400, 300));
    row->setContentSize({1200, 300});
    ui.window->addSubview(root);
    root->addSubview(row);

    auto card0 = View::make<MyClickableView>(Rect(0, 0, 200, 300));
    add(*card0, "buy", Rect(20, 200, 160, 60));
    add(*card0, "hidden", Rect(20, 20, 160, 60))->setHidden(true);
    // Here the container is hidden and the button inside it is not, so a check of the button's own
    // flag alone would wrongly let it be pressed.
    auto hiddenBox = View::make<MyClickableView>(Rect(0, 100, 200, 80));
    hiddenBox->setHidden(true);
    add(*hiddenBox, "inHidden", Rect(20, 10, 160, 60));
    card0->addSubview(hiddenBox);

    auto card1 = View::make<MyClickableViewParent>(Rect(200, 0, 200, 300));
    auto box = View::make<MyClickableView>(Rect(0, 0, 200, 150));
    add(*box, "inParent", Rect(20, 40, 160, 60));
    card1->addSubview(box);
    // Frames are relative to the parent, so offsets add up: "nested" has its centre at x 200 + 20
    // + 80 = 300 and y 150 + 40 + 30 = 220 while the row is unscrolled.
    auto inner = View::make<MyClickableViewParent>(Rect(0, 150, 200, 150));
    auto innerBox = View::make<MyClickableView>(Rect(0, 0, 200, 150));
    add(*innerBox, "nested", Rect(20, 40, 160, 60));
    inner->addSubview(innerBox);
    card1->addSubview(inner);

    auto card2 = View::make(Rect(400, 0, 200, 300));
    add(*card2, "plain", Rect(20, 200, 160, 60));

    for (auto& c : {std::shared_ptr<View>(card0), std::shared_ptr<View>(card1), card2}) row->addSubview(c);
  }
  ~RowTest() override { platform::Clock::setShared(nullptr); }

  std::shared_ptr<Button> add(View& parent, const std::string& name, const Rect& frame) {
    auto b = View::make<Button>(frame);
    b->addTarget([this, name](platform::ui::Control&) { ++fired[name]; }, platform::ui::ControlEventTouchUpInside);
    parent.addSubview(b);
    buttons[name] = b;
    return b;
  }
  /// Where a view's centre is on screen now (the row moves it).
  Point onScreen(const std::string& name) const {
    const auto& b = buttons.at(name);
    // A null target gives window coordinates, the ones sendTouch takes. The centre of "buy" is at
    // 100, 230 with no scrolling and at 40, 230 once the row has moved by 60.
    return b->convertPointToView(b->bounds().center(), nullptr);
  }
  void touch(TouchEvent::Phase phase, Point p, int id = 0) {
    TouchEvent e;
    e.id = id;
    e.phase = phase;
    e.x = p.x;
    e.y = p.y;
    // Stamped from the same clock that moves the row, so the speed worked out from the touches
    // agrees with the time the row sees.
    e.timestamp = ui.clock->monotonic();
    ui.window->sendTouch(e);
  }
  /// A swipe to the left on an empty part of the row that leaves it coasting (about 60 points on).
  void flick() {
    Point p{380, 150};
    touch(TouchEvent::Phase::Began, p);
    // Five moves of 12 points, one per sixtieth of a second, make 720 points a second, and the
    // finger lifts without a pause so that speed is kept.
    for (int i = 0; i < 5; ++i) {
      ui.step(1.0 / 60);
      p.x -= 12;
      touch(TouchEvent::Phase::Moved, p);
    }
    touch(TouchEvent::Phase::Ended, p);
    ui.step(1.0 / 60);
    ASSERT_TRUE(row->isDecelerating());
  }
  void tap(Point p, int id = 0) {
    touch(TouchEvent::Phase::Began, p, id);
    ui.step(0.05);
    touch(TouchEvent::Phase::Ended, p, id);
  }
};

TEST_F(RowTest, ATapFiresTheButtonOnceWhereTheRecognizerOrTheButtonItselfMayTakeIt) {
  struct Case {
    std::string button;
    int whileCoasting;  ///< fires from the recogniser: the coasting row has the touch
    int whileStill;     ///< fires from the button's own touch
  };
  const Case cases[] = {
      {"buy", 1, 1},
      {"inParent", 1, 1},
      {"nested", 1, 1},
      {"hidden", 0, 0},
      {"inHidden", 0, 0},
      {"plain", 0, 1},  // not in a clickable container: only the ordinary path, which the coasting row takes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // The plain card starts at 400, just outside the 400-point window, so it is scrolled by 200 to
    // bring its button under a finger. The other buttons are visible with no scrolling.
    row->setContentOffset({c.button == "plain" ? 200.0 : 0.0, 0});
    fired.clear();
    tap(onScreen(c.button));
    EXPECT_EQ(fired[c.button], c.whileStill);

    row->setContentOffset({c.button == "plain" ? 200.0 : 0.0, 0});
    flick();
    // Read after the flick, because the row has carried the button away from where it was. The
    // counts are cleared after it too, so only the tap is measured.
    const Point at = onScreen(c.button);
    fired.clear();
    tap(at);
    EXPECT_EQ(fired[c.button], c.whileCoasting);
    EXPECT_FALSE(row->isDecelerating()) << "the finger stopped the row";
    int total = 0;
    for (const auto& [name, n] : fired) total += n;
    EXPECT_EQ(total, c.whileCoasting) << "only the button under the finger";
    // A button left in this list could be pressed by the end of some later touch.
    EXPECT_TRUE(row->dragRecognizer()->buttonsBeingTracked().empty());
    // Lets a second pass so that nothing from this case is still moving when the next one sets its
    // offset.
    ui.step(1);
  }
}

TEST_F(RowTest, ADragThatStartsOnAButtonPressesItOnlyWhileItStillCountsAsATap) {
  struct Case {
    const char* what;
    double stepSeconds;  ///< between moves
    int fires;
  };
  // Five moves of 0.06 take 0.3 seconds, too long for a tap. Five of 0.015 take 0.075, still under
  // the 0.1 second limit, so the button is pressed although the finger travelled the same 60
  // points.
  const Case cases[] = {
      {"a drag of a third of a second", 0.06, 0},
      {"a flick done before its first point is 0.1 s old", 0.015, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    row->setContentOffset({0, 0});
    fired.clear();
    Point p = onScreen("buy");
    touch(TouchEvent::Phase::Began, p);
    for (int i = 0; i < 5; ++i) {
      ui.step(c.stepSeconds);
      p.x -= 12;
      touch(TouchEvent::Phase::Moved, p);
    }
    // The row is dragging in both cases, so distance alone does not explain the difference; only
    // the timing does.
    ASSERT_TRUE(row->isDragging());
    touch(TouchEvent::Phase::Ended, p);
    EXPECT_EQ(fired["buy"], c.fires);
    EXPECT_FALSE(buttons["buy"]->isTracking());
    ui.step(2);
  }
}

TEST_F(RowTest, AButtonHiddenBeforeTheTapEndsIsNotPressed) {
  flick();
  const Point at = onScreen("buy");
  touch(TouchEvent::Phase::Began, at);
  ASSERT_EQ(row->dragRecognizer()->buttonsBeingTracked().size(), 1u);
  // Hides the container after the touch has begun, when the button is already tracked. Visibility
  // therefore has to be checked again when the tap ends, not only when it starts.
  buttons["buy"]->superview()->setHidden(true);
  touch(TouchEvent::Phase::Ended, at);
  EXPECT_EQ(fired["buy"], 0);
  EXPECT_TRUE(row->dragRecognizer()->buttonsBeingTracked().empty());
}

TEST_F(RowTest, AButtonTappedWhileAnotherFingerDragsTheRowFiresOnce) {
  // The button has its own touch here; the recogniser must not press it a second time.
  Point drag{380, 120};
  touch(TouchEvent::Phase::Began, drag, 1);
  for (int i = 0; i < 3; ++i) {
    ui.step(1.0 / 60);
    drag.x -= 15;
    touch(TouchEvent::Phase::Moved, drag, 1);
  }
  ASSERT_TRUE(row->isDragging());
  // The position is read during the drag, with the row already moved, and the second finger has
  // its own id so the two touches are not mixed up. The first finger stays down until after the
  // check.
  tap(onScreen("buy"), 2);
  EXPECT_EQ(fired["buy"], 1);
  touch(TouchEvent::Phase::Ended, drag, 1);
}

TEST_F(RowTest, APassThroughViewLetsItsEmptyAreaReachTheViewBehindButNotItsSubviews) {
  auto overlay = View::make<MyViewToPassTouches>(Rect(0, 0, 400, 300));
  auto own = View::make<Button>(Rect(300, 0, 100, 60));
  int ownFired = 0;
  own->addTarget([&](platform::ui::Control&) { ++ownFired; }, platform::ui::ControlEventTouchUpInside);
  overlay->addSubview(own);
  // Added after the row, so it lies on top and is asked for the touch first.
  root->addSubview(overlay);
  own->setCenter(onScreen("buy"));  // the overlay's button lies over the row's "buy"

  // The overlay's button now covers 50 to 150 across and 200 to 260 down, so the centre of
  // "inParent" at 300, 70 meets nothing of the overlay's own.
  tap(onScreen("inParent"));
  EXPECT_EQ(fired["inParent"], 1) << "the overlay's empty area let the tap through";
  tap(own->center());
  EXPECT_EQ(ownFired, 1);
  EXPECT_EQ(fired["buy"], 0) << "the overlay's own button kept the tap";
}

// Visits the view itself and then its subviews in depth. The pointers are borrowed, so they hold
// only while the tree stays alive.
void collectButtons(View& v, std::vector<Button*>& out) {
  if (auto* b = dynamic_cast<Button*>(&v)) out.push_back(b);
  for (const auto& s : v.subviews()) collectButtons(*s, out);
}

TEST(ShopRowFiles, EveryButtonOfTheCardsAndPanelsSitsWhereTheRowsRecognizerFindsIt) {
  UITest ui;
  // Needed before any file is loaded, because owners and custom views are created by the class
  // names written in the files.
  registerShopInterfaceClasses();
  int checkedFiles = 0;
  for (const auto& file : platform::ui::InterfaceLoader::allFiles()) {
    const std::string name = file.stem().string();
    const bool screen = name.starts_with("ShopViewController");
    // These two kinds of card can show a gift-card button, which has an interface file of its own.
    // It is added below so that its buttons are checked in place as well.
    const bool giftCard = name.starts_with("BikeCardViewController") || name.starts_with("ShopAchievementItem");
    const bool card = giftCard || name.starts_with("ClassicBikeCard") ||
                      (name.starts_with("Shop") && name.find("BikeViewController") != std::string::npos);
    if (!screen && !card) continue;
    SCOPED_TRACE(name);
    ++checkedFiles;
    auto owner = platform::ui::InterfaceLoader::makeOwner(platform::ui::InterfaceLoader::ownerClassOf(file));
    ASSERT_TRUE(owner);
    View::Ptr root = platform::ui::InterfaceLoader::loadFile(file, owner.get());
    ui.window->addSubview(root);
    std::shared_ptr<MyScrollView> row;
    if (screen) {
      // In a screen file the row must be a direct child of the root; one nested deeper would not
      // be found and the assertion would fail.
      for (const auto& s : root->subviews()) {
        if (auto r = std::dynamic_pointer_cast<MyScrollView>(s)) row = r;
      }
      ASSERT_TRUE(row) << "the card row is a MyScrollView";
    } else {
      // A card file has no row, so one is made, 1000 points each way. The card is first taken off
      // the window and then placed inside it, since the search starts from the row.
      row = View::make<MyScrollView>(Rect(0, 0, 1000, 1000));
      root->removeFromSuperview();
      row->addSubview(root);
      if (giftCard) {
        auto gift = std::dynamic_pointer_cast<BuyWithGiftCardButtonView>(
            platform::ui::InterfaceLoader::loadSelfOwned("BuyWithGiftCardButtonView"));
        ASSERT_TRUE(gift);
        gift->setFrame({{20, root->bounds().height() - 60}, gift->frame().size});
        root->addSubview(gift);
      }
      ui.window->addSubview(row);
    }
    std::vector<Button*> all;
    collectButtons(*row, all);
    EXPECT_FALSE(all.empty());
    // Asks the recogniser directly, without sending events, what lies under each button's centre.
    // Other buttons may be found there too; the one being checked just has to be among them.
    for (Button* b : all) {
      platform::ui::Touch t;
      t.location = b->convertPointToView(b->bounds().center(), nullptr);
      const auto found = row->dragRecognizer()->buttonsPressedByTouch(t);
      EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const auto& f) { return f.get() == b; }))
          << b->outletName() << " \"" << b->currentTitle() << "\" at " << t.location.x << "," << t.location.y;
    }
    (screen ? root : row)->removeFromSuperview();
  }
  // Keeps the test from passing on nothing if the name filters stop matching the files.
  EXPECT_GE(checkedFiles, 20);
}

TEST(ToucheInfoTest, ATouchStopsBeingATapByTheRecordedRuleAndKeepsItsNewestPoints) {
  auto clock = std::make_shared<platform::ManualClock>(0, 0);
  struct Case {
    const char* what;
    double after;  ///< seconds from the first point to the second
    double distance;
    bool tap;
  };
  // Distance and time count together: 5 points after 0.05 seconds is still a tap and after 0.2 is
  // not, while 0.1 points after 0.05 is not one either. A negative time means that no second point
  // is added.
  const Case cases[] = {
      {"no second point", -1, 0, true},
      {"far, before 0.1 s", 0.05, 5, true},
      {"far, inside 0.1 s to 0.9 s", 0.2, 5, false},
      {"far, after 0.9 s", 0.95, 5, true},
      {"within 0.3 points, early", 0.05, 0.1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Put back to 100 for each case, so the time to the second point does not depend on the case
    // before.
    clock->setNow(100);
    ToucheInfo info(clock);
    info.addPoint({10, 10});
    if (c.after >= 0) {
      clock->setNow(100 + c.after);
      info.addPoint({10 + c.distance, 10});
    }
    EXPECT_EQ(info.isTap(), c.tap);
  }

  ToucheInfo path(clock);
  // Twenty points go into a list that keeps fifteen, so 0 to 4 are dropped from the front and 5
  // becomes the oldest.
  for (int i = 0; i < 20; ++i) path.addPoint({static_cast<double>(i), 0});
  ASSERT_EQ(path.arrayOfPoints.size(), 15u);
  EXPECT_EQ(path.arrayOfPoints.front().point.x, 5);
  EXPECT_EQ(path.arrayOfPoints.back().point.x, 19);
  // A point is stored half a second ahead of the clock, which code comparing it with the current
  // time has to allow for.
  EXPECT_DOUBLE_EQ(path.arrayOfPoints.back().time, clock->now() + 0.5);
}

}  // namespace
}  // namespace velkor::test
