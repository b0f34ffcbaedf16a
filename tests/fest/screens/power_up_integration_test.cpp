// The power-up screen against the local tournaments server: the level and XP preview, slots
// filled through the picker (which never offers the base bike or a chosen item), the three
// warnings, the request with its analytics and events, a failed request, and leaving the stack
// when the application becomes active again.
#include <gtest/gtest.h>

#include "PowerUpGround.hpp"
#include "common/UIViewPositioning.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/ui/Image.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Adds to the shared ground what these tests compare: the ids in a picker's lists and whether a
// slot glows.
class PowerUpScreen : public PowerUpGround {
 protected:
  // Keeps the order of the list, so comparing the result also checks how the picker sorts. An item
  // without an id becomes an empty string and shows up as a mismatch instead of ending the test
  // with an exception.
  static std::vector<std::string> ids(const std::vector<std::shared_ptr<FestBike>>& bikes) {
    std::vector<std::string> out;
    for (const auto& b : bikes) out.push_back(b->uid().value_or(""));
    return out;
  }
  static std::vector<std::string> ids(const std::vector<std::shared_ptr<FestPart>>& parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.push_back(p->uid().value_or(""));
    return out;
  }
  // The glow is found as a direct subview with the glow's tag; deeper levels are not searched.
  static bool glowing(const View& v) {
    for (const auto& sub : v.subviews()) {
      if (sub->tag() == UIViewGlow::kGlowTag) return true;
    }
    return false;
  }
};

TEST_F(PowerUpScreen, ShowsTheBikesLevelAndProgressUpToItsTopLevel) {
  struct Case {
    const char* bike;
    const char* level;
    const char* total;
    const char* toNext;
    // The filled share of the bar: XP gained within the level over the level's whole span. For
    // b-base that is 50 / (50 + 350) = 0.125; at the top level there is no next span and the bar
    // stays empty.
    double bar;
  };
  player("five_bikes");
  // 350 XP: level 3 (from 300, 350 to go); 700 XP at a top level of 700: no further level.
  for (const Case& c : {Case{"b-base", "LEVEL 3", "50", "350", 0.125}, Case{"b-top", "LEVEL MAX", "0", "∞", 0}}) {
    SCOPED_TRACE(c.bike);
    auto screen = open(c.bike);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->description(), "LEVEL UP");
    EXPECT_EQ(screen->labelLevel->text(), c.level);
    EXPECT_EQ(screen->labelTotalXP->text(), c.total);
    EXPECT_EQ(screen->labelXPToNextLevel->text(), c.toNext);
    EXPECT_EQ(screen->labelXPGained->text(), "XP GAINED: 0");
    // Compared with the background's width, so the check does not depend on the size of the
    // screen.
    EXPECT_NEAR(screen->xpBarFG->frame().width(), screen->xpBarBG->frame().width() * c.bar, 1e-6);
    EXPECT_EQ(imageName(screen->imageBike->image()), screen->bike()->imageName());
    EXPECT_TRUE(glowing(*screen->selectableSlots[0])) << "the first slot waits for a choice";
    EXPECT_EQ(events, std::vector<std::string>{"[CHAMPS][Powerup] Entrou na tela"});
    // Both the stack and the noted events are emptied, so that the next bike opens on an empty
    // stack and again finds exactly one event.
    stack.clear();
    events.clear();
  }
}

TEST_F(PowerUpScreen, SlotsTakeWhatThePickerOffersAndThePickerLeavesOutTheBaseBikeAndEveryChosenItem) {
  player("five_bikes");
  auto screen = open();
  auto* picker = openPicker(*screen, 0);
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->description(), "SELECT AN ITEM");
  // Four of the garage's five bikes: b-base is the one being powered up and is left out.
  EXPECT_EQ(ids(picker->orderedBikes()), (std::vector<std::string>{"b-3", "b-2", "b-4", "b-top"}));
  EXPECT_EQ(ids(picker->orderedParts()), (std::vector<std::string>{"p-helmet-c", "p-front-1", "p-front-2"}));
  // Calls the screen as the picker would when a card is tapped. The 0.6 s after it let the pop
  // finish before the stack is looked at.
  screen->pressedBike(bike("b-3"));
  run(0.6);
  EXPECT_TRUE(stack.callStack().size() == 1 && stack.callStack().back() == screen) << "the choice pops the picker";
  EXPECT_EQ(screen->labelXPGained->text(), "XP GAINED: 20");
  EXPECT_EQ(imageName(screen->selectableControllers()[0]->imageView->image()), "btn_item");

  choose(*screen, 1, "p-front-1");
  // The bike's 20 and the part's 5. Taking the bike out further down must leave the 5.
  EXPECT_EQ(screen->labelXPGained->text(), "XP GAINED: 25");
  // The first slot again: its own item is left out too, so nothing can be chosen twice.
  picker = openPicker(*screen, 0);
  ASSERT_TRUE(picker);
  EXPECT_EQ(ids(picker->orderedBikes()), (std::vector<std::string>{"b-2", "b-4", "b-top"}));
  EXPECT_EQ(ids(picker->orderedParts()), (std::vector<std::string>{"p-helmet-c", "p-front-2"}));
  // Takes no slot: it empties the one whose picker was opened last, here the first. The second
  // slot's part stays, so one item and 5 XP remain.
  screen->pressedRemove();
  run(0.6);
  EXPECT_EQ(screen->labelXPGained->text(), "XP GAINED: 5");
  EXPECT_EQ(screen->consumables().size(), 1u);
  EXPECT_EQ(imageName(screen->selectableControllers()[0]->imageView->image()), "add_item");
  EXPECT_EQ(screen->selectableControllers()[0]->button->imageForState(ControlStateNormal), nullptr);
  // Replacing a slot's item takes the old one out of the choice.
  choose(*screen, 1, "p-helmet-c");
  // Still one item, as the helmet took the place of p-front-1 and was not added beside it.
  EXPECT_EQ(screen->consumables().size(), 1u);
  EXPECT_EQ(screen->consumables()[0]->uid(), "p-helmet-c");
  EXPECT_NE(std::find(events.begin(), events.end(), "[CHAMPS][Powerup] Selecionou item"), events.end());
}

// One refused power-up. `name` ends up in the test's name, so it must be unique and made of
// letters, digits or underscores. `chosen` fills the slots in order from the first and can't be
// longer than the row of slots.
struct Warning {
  const char* name;
  const char* garage;
  std::vector<const char*> chosen;
  const char* title;
  const char* message;
};

// Joins the fixture with the parameter interface, which TEST_P needs, and keeps the helpers of
// PowerUpScreen.
class PowerUpWarnings : public PowerUpScreen, public ::testing::WithParamInterface<Warning> {};

TEST_P(PowerUpWarnings, LeaveEverythingAsItWasAndSendNothing) {
  const Warning& c = GetParam();
  player(c.garage);
  auto screen = open();
  for (std::size_t i = 0; i < c.chosen.size(); ++i) choose(*screen, i, c.chosen[i]);
  // With nothing chosen the first slot already glows from opening the screen. The glow is stopped
  // first, so that one seen after the press can only have come from the warning.
  UIViewGlow::stopGlowing(*screen->selectableSlots[0]);
  screen->pressedPowerUp();
  run(0.1);
  ASSERT_TRUE(alert());
  EXPECT_EQ(alert()->title(), c.title);
  EXPECT_EQ(alert()->message(), c.message);
  EXPECT_EQ(glowing(*screen->selectableSlots[0]), c.chosen.empty()) << "only the empty choice makes the slot glow anew";
  EXPECT_TRUE(press("OK"));
  // The warnings are decided on the device: the server must not have seen a request, even after
  // the alert is confirmed.
  EXPECT_EQ(server->count("power_up"), 0);
  EXPECT_TRUE(screen->buttonPowerUp->isEnabled());
  EXPECT_EQ(screen->consumables().size(), c.chosen.size());
}

// Covers the empty choice and the keep-two rule at both ends. In the last row five bikes less the
// four chosen leave just the base bike, one short of the two required.
INSTANTIATE_TEST_SUITE_P(
    PowerUpScreen, PowerUpWarnings,
    ::testing::Values(
        Warning{"NothingChosen", "five_bikes", {}, "Select bike or part to consume",
                "You need to select at least one bike or part to be consumed."},
        // The base bike and one more: consuming the other would leave one.
        Warning{"TheOtherOfTwoBikes", "two_bikes", {"b-other"}, "Need More Bikes", "You need to keep at least 2 bikes to race in tournaments."},
        Warning{"FourOfFiveBikes", "five_bikes", {"b-2", "b-3", "b-4", "b-top"}, "Need More Bikes",
                "You need to keep at least 2 bikes to race in tournaments."}),
    [](const ::testing::TestParamInfo<Warning>& info) { return std::string(info.param.name); });

// One bike is already below two, so a plain count of the bikes left would refuse even a part. The
// request reaching the server shows that consuming parts alone is let through.
TEST_F(PowerUpScreen, WithOneBikeOnlyPartsAreOfferedAndTheKeepTwoRuleNeverRefuses) {
  player("one_bike_and_parts");
  auto screen = open();
  auto* picker = openPicker(*screen, 0);
  ASSERT_TRUE(picker);
  EXPECT_TRUE(picker->orderedBikes().empty());
  EXPECT_EQ(ids(picker->orderedParts()), (std::vector<std::string>{"p-helmet-r", "p-back", "p-front-1", "p-front-2"}));
  screen->pressedPart(part("p-back"));
  run(0.6);
  powerUp(*screen);
  EXPECT_EQ(server->count("power_up"), 1);
}

TEST_F(PowerUpScreen, ABikeEnteredInATournamentAsksFirst) {
  player("five_bikes");
  // Ties the tournament to b-2 by the bike's id; the question appears when a bike with such an
  // entry is among the chosen ones.
  active = {{"t-1", "b-2", kNow + 3600, "Spring Cup"}};
  auto screen = open();
  choose(*screen, 0, "b-2");
  screen->pressedPowerUp();
  run(0.1);
  ASSERT_TRUE(alert());
  EXPECT_EQ(alert()->title(), "1 bike in Tournaments");
  EXPECT_EQ(alert()->message(),
            "Rewind Scout\nis being used.\n\nAre you sure you want continue?\n(any attempt left will be lost)");
  // Disabled by hand, so the next check sees that answering NO enables the button and does not
  // merely find it enabled.
  screen->buttonPowerUp->setEnabled(false);
  EXPECT_TRUE(press("NO"));
  EXPECT_TRUE(screen->buttonPowerUp->isEnabled());
  EXPECT_EQ(server->count("power_up"), 0);

  choose(*screen, 1, "b-3");
  // Added while the screen is already open and still counted in the next alert, so the entries
  // must be read when the button is pressed and not kept from an earlier time.
  active.push_back({"t-2", "b-3", kNow + 7200, "Autumn Cup"});
  screen->pressedPowerUp();
  run(0.1);
  ASSERT_TRUE(alert());
  // With a second bike the title, the verb and the list of names all change; the names are joined
  // by " ,".
  EXPECT_EQ(alert()->title(), "2 bikes in Tournaments");
  EXPECT_EQ(alert()->message(), "Rewind Scout ,Clover Scout\nare being used.\n\nAre you sure you want continue?\n"
                                "(any attempt left will be lost)");
  EXPECT_TRUE(press("YES"));
  // The request travels to the local server, so the loop runs until it has arrived, for 30 s at
  // most.
  EXPECT_TRUE(loop.runUntil([&] { return server->count("power_up") == 1; }, 30));
}

TEST_F(PowerUpScreen, ASuccessSendsEachChosenItemOnceAndReportsTheGarage) {
  player("five_bikes");
  auto screen = open();
  choose(*screen, 0, "p-front-1");
  choose(*screen, 1, "b-3");
  choose(*screen, 2, "p-helmet-c");
  // The preview's own sum: 5 + 20 + 5. The bike's XP further down comes from the server's answer
  // and not from this number.
  EXPECT_EQ(screen->labelXPGained->text(), "XP GAINED: 30");
  // The counter belongs to the class and not to this fixture, so it may not start at zero; the
  // test compares against the value found here.
  const long long counterBefore = FestEvents::counterForKey("power_up");
  // Pressed directly, so the state between sending and the answer can be checked: player marked,
  // button and slots locked. The wait after these checks ends when the activity indicator is
  // hidden.
  screen->pressedPowerUp();
  EXPECT_TRUE(factory->player()->isDirty()) << "marked for a fresh download";
  EXPECT_FALSE(screen->buttonPowerUp->isEnabled());
  EXPECT_FALSE(screen->selectableControllers()[0]->button->isEnabled());
  ASSERT_TRUE(loop.runUntil([&] { return screen->activityPowerUp->isHidden(); }, 30));

  const auto request = server->requests("power_up").at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/players/" + playerId + "/power_up_fusion");
  const auto body = nlohmann::json::parse(request.body);
  // The order of item_ids matters in this comparison, as they form a JSON array. It is not the
  // order of choosing, which was p-front-1, b-3, p-helmet-c. The order of the object's keys makes
  // no difference.
  EXPECT_EQ(body, (nlohmann::json{{"power_up_fusion",
                                   {{"base_bike_id", "b-base"},
                                    {"item_ids", {"b-3", "p-front-1", "p-helmet-c"}},
                                    {"tournament_suspensions_accepted", true}}}}));

  // The server gave 20 for the bike and 10 for each part: 350 + 40.
  EXPECT_EQ(screen->bike()->xp(), 390u);
  const auto garage = recorded.lastEvent("GarageVar");
  ASSERT_TRUE(garage);
  // Three items leave the garage. It held five bikes and three parts, so 8 - 3 = 5 are in use
  // afterwards, out of 10 places.
  EXPECT_EQ(garage->parameters.at("DeltaUsage").intValue(), -3);
  EXPECT_EQ(garage->parameters.at("TotalUsage").intValue(), 5);
  EXPECT_EQ(garage->parameters.at("TotalCapacity").intValue(), 10);
  // Each matching event adds one, so the sum is the number of items reported as consumed: one
  // event for each of the three.
  int consumed = 0;
  for (const auto& e : recorded.events()) consumed += e.text == "ItemVar";
  EXPECT_EQ(consumed, 3);
  EXPECT_EQ(FestEvents::counterForKey("power_up"), counterBefore + 1);
  // The second event carries the range of the counter after its increase, so the counter has to be
  // raised before the event's name is built.
  for (const std::string& e : std::vector<std::string>{
           "[CHAMPS][Powerup] Sucesso", "[CHAMPS][Powerup] Sucesso " + FestEvents::convertIntToRange(counterBefore + 1)}) {
    EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << e;
  }
  EXPECT_TRUE(screen->animating());
  EXPECT_TRUE(loop.runUntil([&] { return server->count("player") >= 2; }, 30)) << "the player is downloaded again";
}

TEST_F(PowerUpScreen, AFailedRequestKeepsTheChoiceForAnotherTry) {
  player("five_bikes");
  auto screen = open();
  choose(*screen, 0, "b-4");
  // One failing answer is queued, so the second try below goes to the server as usual.
  server->answerNext("power_up", {{TournamentsServer::Answer::Status, 500, ""}});
  powerUp(*screen);
  run(0.1);
  ASSERT_TRUE(alert());
  EXPECT_EQ(alert()->title(), "Connection problem");
  EXPECT_EQ(alert()->message(), "The level up could not be done. Please try again later.");
  EXPECT_FALSE(screen->animating());
  EXPECT_EQ(screen->consumables().size(), 1u);
  // The slot keeps its item as well as the screen's list, which is what lets the player press
  // again without choosing anew.
  EXPECT_EQ(screen->selectableControllers()[0]->item()->uid(), "b-4");
  EXPECT_TRUE(screen->buttonPowerUp->isEnabled());
  EXPECT_TRUE(screen->selectableControllers()[0]->button->isEnabled());
  EXPECT_TRUE(press("OK"));
  powerUp(*screen);
  // The failed request counts too: one for each press.
  EXPECT_EQ(server->count("power_up"), 2);
}

TEST_F(PowerUpScreen, BecomingActiveAgainLeavesTheScreenOnlyWhileItIsShown) {
  player("five_bikes");
  auto screen = open();
  ASSERT_TRUE(openPicker(*screen, 0));
  // Posted by hand in place of a real return to the foreground. The wait that follows gives a
  // wrongly started pop the time to finish, so it would show in the stack's size.
  platform::NotificationCenter::defaultCenter().post(PowerUpViewController::kDidBecomeActive);
  run(0.6);
  EXPECT_EQ(stack.callStack().size(), 2u) << "covered by the picker: it stays";
  stack.popController();
  run(0.6);
  platform::NotificationCenter::defaultCenter().post(PowerUpViewController::kDidBecomeActive);
  run(0.6);
  EXPECT_TRUE(stack.callStack().empty());
}

}  // namespace
}  // namespace velkor::test
