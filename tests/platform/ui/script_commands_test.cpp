/*
 * Runs short text scripts against a real window and view tree, and checks what they touch, print
 * and report as failures. A Fixture ties it together: ScriptRunner reads the lines,
 * UIScriptCommands carries them out on the window, and Host runs the frames they ask for on the
 * test's manual clock. A failed run carries the line it stopped at and a reason, which the tests
 * search for a telling part. The alert tests at the end press and type into an AlertController,
 * partly by script and partly by direct calls.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "UITestSupport.hpp"
#include "platform/script/ScriptRunner.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/DemoViewController.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UIScriptCommands.hpp"

using namespace velkor::platform;
using namespace velkor::platform::ui;

namespace {

/// Frames of the UI alone, at 60 a second on the test's manual clock.
struct Host : ScriptHost {
  velkor::test::UITest& ui;
  // Counts the frames of runFrames only; runFor has a local of the same name that hides it.
  int frames = 0;
  std::function<void()> eachFrame;
  explicit Host(velkor::test::UITest& u) : ui(u) {}
  void runFor(double seconds, const std::function<void(double)>& eachFrame) override {
    // At least one frame runs, even for 0 seconds. A part of a frame counts as a whole one: 0.02
    // seconds is 1.2 frames and gives 2. The small subtraction keeps a product that rounding left
    // just above a whole number from adding a frame.
    int frames = std::max(1, static_cast<int>(std::ceil(seconds * 60 - 1e-9)));
    for (int i = 0; i < frames; ++i) {
      // This is the parameter, not the member hook. It gets the time at which the frame starts: 0,
      // then 1/60, and so on.
      if (eachFrame) eachFrame(i / 60.0);
      ui.step(1.0 / 60);
    }
  }
  void runFrames(int count) override {
    for (int i = 0; i < count; ++i) {
      // Counted before the hook runs, so the hook sees 1 for the first frame and can change the UI
      // before that frame is stepped.
      ++frames;
      if (eachFrame) eachFrame();
      ui.step(1.0 / 60);
    }
  }
  double frameInterval() const override { return 1.0 / 60; }
  void screenshot(const std::filesystem::path&) override {}
};

// Members are built in the order they are declared, and later ones use earlier ones: host needs
// ui, commands needs the window and out, and runner needs host. Keep that order when adding to it.
struct Fixture {
  velkor::test::UITest ui;
  Host host{ui};
  std::ostringstream out;
  UIScriptCommands commands{*ui.window, [this] { return ui.clock->monotonic(); }, out};
  ScriptRunner runner{host};
  std::shared_ptr<DemoViewController> demo = std::make_shared<DemoViewController>();
  Fixture() {
    runner.addHandler(commands);
    ui.window->setRootViewController(demo);
  }
  ScriptRunner::Result run(const std::string& text) {
    std::istringstream in(text);
    return runner.run(in);
  }
};

}  // namespace

TEST(ScriptCommands, TapByNameOpensTheAlertAndDumpShowsIt) {
  Fixture f;
  auto r = f.run("tap showAlert:\nexpect The drawing layer works.\ndump\ntap OK\nexpect VELKOR\n");
  ASSERT_TRUE(r.ok) << r.line << ": " << r.reason;
  auto lines = f.out.str();
  // The dump is one line of JSON, so the first line of the output is all of it. It was taken while
  // the alert was up, although the alert is gone by the time it is parsed.
  auto dump = nlohmann::json::parse(lines.substr(0, lines.find('\n')));
  EXPECT_EQ(dump["controllers"], (nlohmann::json{"DemoViewController", "AlertController"}));
  bool sawOk = false;
  for (auto& v : dump["views"]) {
    if (v["class"] == "Button" && v["text"] == "OK") {
      sawOk = true;
      EXPECT_EQ(v["enabled"], true);
      EXPECT_EQ(v["frame"].size(), 4u);
    }
  }
  EXPECT_TRUE(sawOk) << dump.dump();
  EXPECT_EQ(f.demo->presentedViewController(), nullptr);
}

TEST(ScriptCommands, FailuresNameTheReason) {
  struct Case {
    const char* script;
    const char* reason;
  };
  const Case cases[] = {
      {"tap nothingHere", "no control called \"nothingHere\""},
      {"expect Nowhere", "nothing on screen shows \"Nowhere\""},
      {"drag 1 2 3", "expected X1 Y1 X2 Y2 SECONDS"},
      {"await Nowhere 0.05", "\"Nowhere\" not shown within"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // A new fixture for every script, so that one failure leaves nothing behind for the next.
    Fixture f;
    auto r = f.run(c.script);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 1);
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
  }
  Fixture f;
  f.demo->btnAlert->setEnabled(false);
  auto r = f.run("tap btnAlert");
  EXPECT_NE(r.reason.find("disabled"), std::string::npos) << r.reason;
  f.demo->btnAlert->setEnabled(true);
  f.demo->btnAlert->setHidden(true);
  // The button is found by its title although it is hidden, so the reason can say "hidden" rather
  // than that no such control exists.
  r = f.run("tap SHOW ALERT");
  EXPECT_NE(r.reason.find("hidden"), std::string::npos) << r.reason;
}

// What a download brings shows in its own time: await runs frames until it shows, in steps of six
// so a ride after it still starts on an accelerometer reading.
TEST(ScriptCommands, AwaitRunsFramesInSixesUntilTheTextOrOutletShows) {
  Fixture f;
  f.demo->btnAlert->setHidden(true);
  f.host.eachFrame = [&f] {
    // The button shows at frame 20, between the looks after frames 18 and 24, so the first await
    // ends at 24. The second finds it there already and runs no frames, which keeps the total at
    // 24.
    if (f.host.frames == 20) f.demo->btnAlert->setHidden(false);
  };
  auto r = f.run("await SHOW ALERT\nawait btnAlert\n");
  ASSERT_TRUE(r.ok) << r.line << ": " << r.reason;
  EXPECT_EQ(f.host.frames, 24);
}

TEST(ScriptCommands, DragScrollsTheListAndTapByPointSelectsARow) {
  Fixture f;
  auto r = f.run("drag 440 280 440 80 0.3\nwait_ignored");
  EXPECT_EQ(r.line, 2);  // the drag itself went through
  EXPECT_GT(f.demo->tableList->contentOffset().y, 150);
  // Back to the top, so that the tap at y 40 meets the first row.
  f.demo->tableList->setContentOffset({0, 0});
  r = f.run("tap 440 40");
  ASSERT_TRUE(r.ok) << r.reason;
  EXPECT_EQ(f.demo->tableList->indexPathForSelectedRow(), (IndexPath{0, 0}));
  EXPECT_EQ(f.demo->lblSubtitle->text(), "Track 1 chosen");
}

TEST(ScriptCommands, RevealAndTapNearReachOneCardOfARowOfAlikeCards) {
  Fixture f;
  // A row wider than the window: cards whose buttons all read "BUY", past the right edge.
  auto root = std::make_shared<ViewController>();
  root->setView(View::make<View>(Rect(0, 0, 568, 320)));
  auto row = View::make<ScrollView>(Rect(0, 0, 568, 320));
  const int cards = 6;
  // Six cards of 200 points make 1200, in a window 568 wide. Card 4 starts at 800 and its button
  // at 850, so neither is on screen at first.
  row->setContentSize({static_cast<float>(cards * 200), 320});
  root->view().addSubview(row);
  std::vector<std::string> bought;
  for (int i = 0; i < cards; ++i) {
    auto card = View::make<View>(Rect(static_cast<float>(i * 200), 0, 200, 320));
    auto title = View::make<Label>(Rect(10, 10, 180, 30));
    title->setText("Card " + std::to_string(i));
    auto buy = View::make<Button>(Rect(50, 250, 100, 40));
    buy->setTitle("BUY");
    buy->addTarget([&bought, i](Control&) { bought.push_back("Card " + std::to_string(i)); }, ControlEventTouchUpInside);
    card->addSubview(title);
    card->addSubview(buy);
    row->addSubview(card);
  }
  f.ui.window->setRootViewController(root);
  f.ui.step(0.02);

  auto r = f.run("tap BUY near Card 4");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.reason.find("covered by nothing"), std::string::npos) << r.reason;
  // After "reveal Card 1" the window shows 210 to 778 of the row. The buttons of card 1 (250 to
  // 350) and card 2 (450 to 550) are both inside, so the last tap needs no reveal of its own.
  r = f.run("reveal BUY near Card 4\ntap BUY near Card 4\nreveal Card 1\ntap BUY near Card 1\ntap BUY near Card 2");
  ASSERT_TRUE(r.ok) << r.line << ": " << r.reason;
  EXPECT_EQ(bought, (std::vector<std::string>{"Card 4", "Card 1", "Card 2"}));
  EXPECT_EQ(row->contentOffset().x, 210);  // the least scroll that shows card 1's title

  // A missing neighbour and a missing target give different reasons; this one names the neighbour.
  r = f.run("reveal BUY near Card 9");
  EXPECT_NE(r.reason.find("nothing on screen shows \"Card 9\""), std::string::npos) << r.reason;
  r = f.run("reveal SELL");
  EXPECT_NE(r.reason.find("nothing called or showing \"SELL\""), std::string::npos) << r.reason;
}

TEST(Alert, CancelComesFirstAndOnlyThePressedHandlerRuns) {
  velkor::test::UITest ui;
  auto root = std::make_shared<ViewController>();
  ui.window->setRootViewController(root);
  std::vector<std::string> ran;
  auto alert = AlertController::make("Title", "Message");
  alert->addAction({"First", AlertAction::Style::Default, [&] { ran.push_back("first"); }});
  alert->addAction({"Second", AlertAction::Style::Default, [&] { ran.push_back("second"); }});
  alert->addAction({"Cancel", AlertAction::Style::Cancel, [&] { ran.push_back("cancel"); }});
  bool shown = false;
  root->presentViewController(alert, false, [&] { shown = true; });
  ui.step(0.02);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(ran.empty());
  ASSERT_EQ(alert->buttons().size(), 3u);
  // Cancel was added last but is placed first, and the others keep the order they were added in:
  // Cancel, First, Second.
  EXPECT_EQ(alert->buttons()[0]->currentTitle(), "Cancel");
  EXPECT_EQ(alert->buttons()[2]->currentTitle(), "Second");
  Point p = alert->buttons()[2]->convertPointToView(alert->buttons()[2]->bounds().center(), nullptr);
  ui.tap(p.x, p.y);
  EXPECT_TRUE(ran.empty()) << "the handler waits for the alert to be gone";
  ui.step(0.02);
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST(Alert, ItsTextFieldTakesTypedTextAndEnablesAnActionByItsLength) {
  Fixture f;
  std::string played;
  auto alert = AlertController::make("Custom Level", "Enter the 6 letters code:");
  alert->addTextField("XXXXXX", TextAlignment::Center);
  alert->addAction({"Cancel", AlertAction::Style::Cancel, {}});
  // Captures the local pointer by reference, so the alert's own action does not hold a shared_ptr
  // to the alert and keep it alive.
  alert->addAction({"Play", AlertAction::Style::Default, [&] { played = alert->textField()->text(); }});
  alert->enableActionWhen("Play", [](const std::string& text) { return text.size() > 5; });

  // The alert is not presented yet, so there is no field to type into.
  auto r = f.run("type ABC");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.reason.find("no text field is being edited"), std::string::npos) << r.reason;

  f.demo->presentViewController(alert, false);
  f.ui.step(0.02);
  ASSERT_TRUE(alert->textField()->isEditing());
  r = f.run("type ABCDE");
  ASSERT_TRUE(r.ok) << r.reason;
  // Five letters are not more than five. The F makes six and enables Play, and deleting it
  // disables Play again, so the condition is checked at every edit.
  EXPECT_FALSE(alert->buttons()[1]->isEnabled());
  EXPECT_TRUE(f.ui.window->insertText("F"));
  EXPECT_TRUE(alert->buttons()[1]->isEnabled());
  EXPECT_TRUE(f.ui.window->deleteBackward());
  EXPECT_FALSE(alert->buttons()[1]->isEnabled());
  r = f.run("type Fg\ntap Play");
  f.ui.step(0.02);
  ASSERT_TRUE(r.ok) << r.reason;
  // Seven letters arrive whole: the placeholder of six X does not limit the length.
  EXPECT_EQ(played, "ABCDEFg");
  EXPECT_EQ(f.ui.window->firstResponder(), nullptr);
  // With the alert gone nothing is being edited, so the text is turned away.
  EXPECT_FALSE(f.ui.window->insertText("more"));
}
