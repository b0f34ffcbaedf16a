/*
 * Drives the event's availability manager and its state machine on a hand-set clock, and checks
 * the texts made from the time left. The fixture's `world` holds the clock, defaults, keychain and
 * multiplayer flag, and managers made from it share that storage, so building a second one plays
 * the part of a restart. A typical test sets an unlock rule, moves the clock, asks `isAvailable()`
 * and then reads the state. That order matters, because openings are counted when the event is
 * asked, not when the clock moves.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../platform/ui/UITestSupport.hpp"
#include "TimeZoneScope.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "common/DVXKeyChainWrapper.hpp"
#include "common/NSDateMissingFunctions.hpp"
#include "config/DateForSpecialHolidaysDecrypter.hpp"
#include "screenbase/MultiPurposePopUpViewController.hpp"
#include "support/WorldCupTestEnvironment.hpp"
#include "worldcup/WorldCupUtils.hpp"

namespace velkor {
namespace {

constexpr double kDay = 86400;
// Seconds since the start of 2001: 9259 days and 22400 s, which is the 2026-05-09T06:13:20Z that
// the restart test expects in the keychain.
constexpr double kInstall = 800000000.0;

// The group-2 rule: seven days after the event's install date.
bool afterAWeek(std::optional<double> installed, const platform::ManualClock& clock) {
  // The comparison is strict, so exactly seven days is still locked, and a user without an install
  // date never passes.
  return installed && *installed + 7 * kDay < clock.now();
}

// `zone` is declared before `world`, so the time zone is already set while the environment is
// built and is put back only after the environment is gone.
struct AvailabilityTest : ::testing::Test {
  test::TimeZoneScope zone{"America/Sao_Paulo"};
  test::WorldCupTestEnvironment world{kInstall};
  void groupTwo(WorldCupAvailabilityManager& m) {
    // The rule reads the clock at each call, so a test can move time without setting the rule
    // again.
    m.setUnlockCriteria([this](std::optional<double> d) { return afterAWeek(d, *world.clock); });
  }
};

TEST_F(AvailabilityTest, AFreshInstallWalksItsWindowsOnTheClock) {
  world.multiplayerUnlocked = false;
  auto m = world.manager(true);
  groupTwo(*m);
  WorldCupStateMachine& sm = m->state();
  EXPECT_DOUBLE_EQ(sm.timeUntil(1), 7 * kDay);
  EXPECT_EQ(sm.timeUntil(0), 0);
  struct Step {
    double day;
    int state;
    bool available;
  };
  // The windows include their last instant: day 28 is still state 1 and day 42 still state 3, and
  // a hundredth of a day later each has closed.
  const Step steps[] = {{6.99, 0, false}, {7.01, 1, true}, {28, 1, true}, {28.01, 2, false},
                        {35.01, 3, true}, {42, 3, true},   {42.01, 4, false}, {400, 4, false}};
  for (const Step& s : steps) {
    world.clock->setNow(kInstall + s.day * kDay);
    EXPECT_EQ(m->isAvailable(), s.available) << "day " << s.day;
    EXPECT_EQ(sm.state(), s.state) << "day " << s.day;
  }
  // Two openings, the second the second chance; nothing later brings a third.
  EXPECT_EQ(m->worldCupsCount(), 2);
}

TEST_F(AvailabilityTest, TheInstallDateSurvivesARestartAndFallsBackToTheEncryptedCopy) {
  auto first = world.manager(true);
  int status = 0;
  // The stored text is in UTC although the fixture runs in São Paulo time, where the same instant
  // reads 03:13:20.
  EXPECT_EQ(DVXKeyChainWrapper::stringDataFromKeyChainKey("wt_install", "com.dravix.velkorfree.fest", &status, world.keychain),
            "2026-05-09T06:13:20Z");
  world.clock->setNow(kInstall + 40 * kDay);
  {
    auto again = world.manager(false);
    // The clock already stands at day 40, so a date equal to `kInstall` can only have come from
    // storage.
    EXPECT_EQ(again->state().dateOfInstall(), kInstall);
    groupTwo(*again);
    // First seen at day 40: one update walks 0 → 1 → 2 → 3.
    again->state().updateMachineState();
    EXPECT_EQ(again->state().state(), WorldCupStateMachine::SecondChance);
    // The second window closes at day 42, and 42 − 40 leaves two days.
    EXPECT_DOUBLE_EQ(again->state().availableRemainingTime(), 2 * kDay);
  }
  // A keychain item that does not parse leaves the encrypted store's date.
  DVXKeyChainWrapper::setKeyChainString(std::string("not a date"), "wt_install", WorldCupStateMachine::keychainService(false),
                                        &status, world.keychain);
  EXPECT_EQ(world.manager(false)->state().dateOfInstall(), kInstall);
}

TEST_F(AvailabilityTest, AnOldUserNeverOpensCountsOrSeesThePopup) {
  // With nothing stored, `manager(false)` yields an old user without an install date. After a
  // `manager(true)` has run on the same world, it finds the stored date instead.
  auto m = world.manager(false);
  groupTwo(*m);
  EXPECT_TRUE(m->state().isOldUser());
  EXPECT_FALSE(m->state().dateOfInstall());
  // For a fresh install these days would fall before the first window, inside it and inside the
  // second one.
  for (double day : {0.0, 10.0, 40.0}) {
    world.clock->setNow(kInstall + day * kDay);
    EXPECT_FALSE(m->isAvailable());
  }
  m->disableStateMachine();
  EXPECT_EQ(m->state().state(), WorldCupStateMachine::OldUser);
  // Even the global window, which opens it to an old user whose rule lets anybody in, counts nothing.
  m->updateFinalDate(world.clock->now() + kDay);
  // The week rule refuses a missing install date, so it has to be replaced before the final date
  // can open the event to this user.
  m->setUnlockCriteria([](std::optional<double>) { return true; });
  EXPECT_TRUE(m->isAvailable());
  EXPECT_EQ(m->worldCupsCount(), 0);
  EXPECT_FALSE(m->wasWorldCupActive());
  EXPECT_FALSE(m->shouldShowSecondChancePopup());
}

TEST_F(AvailabilityTest, TheFinalDateAndThePersonalWindowsEachOpenTheEvent) {
  auto m = world.manager(true);
  m->setUnlockCriteria([](std::optional<double>) { return true; });
  EXPECT_LT(m->finalDate(), kInstall) << "the built-in final date is in 2014";
  EXPECT_DOUBLE_EQ(m->finalDate(), NSDateMissingFunctions::dateWithYear(2014, 7, 13, 19, 0));

  // Final date past, first window: open without multiplayer until day 28.
  world.multiplayerUnlocked = false;
  world.clock->setNow(kInstall + 20 * kDay);
  EXPECT_TRUE(m->isAvailable());
  // The final date has passed, so the time left is that of the first window: 28 − 20 = 8 days.
  EXPECT_DOUBLE_EQ(m->timeLeft(), 8 * kDay);
  EXPECT_EQ(m->timeLeftAsPrettyString(), "8d");

  // Intermission: only the final date, for a player with multiplayer.
  world.clock->setNow(kInstall + 30 * kDay);
  EXPECT_FALSE(m->isAvailable());
  EXPECT_EQ(m->timeLeft(), 0) << "never negative";
  const double finalDate = world.clock->now() + 3 * kDay + 3661;
  // The text is formatted in UTC; in the fixture's local time it would be three hours off. It
  // carries whole seconds only, which is enough for the exact comparison below because `finalDate`
  // has no fraction.
  m->updateFinalDateWithFinalDateString(
      DateForSpecialHolidaysDecrypter::encipherDate(platform::DateFormatter("yyyy/MM/dd HH:mm:ss", platform::TimeZoneKind::Utc).format(finalDate),
                                                    DateForSpecialHolidaysDecrypter::configuredKey()));
  EXPECT_DOUBLE_EQ(m->finalDate(), finalDate);
  m->updateFinalDateWithFinalDateString("garbage");
  EXPECT_DOUBLE_EQ(m->finalDate(), finalDate) << "a text that does not decode keeps the date";
  EXPECT_FALSE(m->isAvailable()) << "multiplayer locked";
  world.multiplayerUnlocked = true;
  EXPECT_TRUE(m->isAvailable());
  // The state has not moved, so it is the final date, not a personal window, that opens the event
  // here.
  EXPECT_EQ(m->state().state(), WorldCupStateMachine::Intermission);
  EXPECT_DOUBLE_EQ(m->timeLeft(), 3 * kDay + 3661);
  EXPECT_EQ(m->timeLeftAsPrettyString(), "3d 1h 1m 1s");
  // Without a rule the event stays locked, whatever the dates.
  auto locked = world.manager(false);
  locked->updateFinalDate(finalDate);
  EXPECT_FALSE(locked->isAvailable());
}

TEST_F(AvailabilityTest, TheSecondOpeningOffersTheSecondChancePopupOnce) {
  test::UITest ui;
  auto root = std::make_shared<platform::ui::ViewController>();
  ui.window->setRootViewController(root);
  auto m = world.manager(true);
  groupTwo(*m);
  world.clock->setNow(kInstall + 8 * kDay);
  EXPECT_TRUE(m->isAvailable());
  EXPECT_FALSE(m->showSecondChancePopupOnViewController(*root)) << "first opening";
  world.clock->setNow(kInstall + 30 * kDay);
  // Asking during the intermission lets the manager see the first opening end before the second
  // begins.
  EXPECT_FALSE(m->isAvailable());
  world.clock->setNow(kInstall + 36 * kDay);
  // Read straight from the defaults, because asking `isAvailable()` first would already have
  // raised the count to 2.
  EXPECT_EQ(world.defaults.integer("worldCupsCount"), 1) << "counted when the event is next asked";
  EXPECT_TRUE(m->isAvailable());
  EXPECT_TRUE(m->showSecondChancePopupOnViewController(*root));
  EXPECT_EQ(m->worldCupsCount(), 2);
  auto* popup = dynamic_cast<MultiPurposePopUpViewController*>(root->presentedViewController());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->modalPresentationStyle(), platform::ui::ModalPresentationStyle::OverCurrentContext);
  EXPECT_EQ(root->modalPresentationStyle(), platform::ui::ModalPresentationStyle::CurrentContext);
  // The second call is refused before any frame has run, so the refusal does not wait for the
  // stored flag checked below.
  EXPECT_FALSE(m->showSecondChancePopupOnViewController(*root)) << "once";
  ui.step(1.0 / 60);
  EXPECT_TRUE(world.defaults.boolean("seenSecondChancePopup")) << "stored once it is on screen";
  popup->cancel();
  // Sixty steps give the dismissal a full second to finish, after which the presenter must have
  // its earlier style back.
  for (int i = 0; i < 60; ++i) ui.step(1.0 / 60);
  EXPECT_EQ(root->modalPresentationStyle(), platform::ui::ModalPresentationStyle::FullScreen);

  // The counters are read back by the next run's manager; a third opening shows no popup.
  auto next = world.manager(false);
  EXPECT_EQ(next->worldCupsCount(), 2);
  EXPECT_TRUE(next->wasWorldCupActive());
  EXPECT_TRUE(next->seenSecondChancePopup());
}

struct Ticks : WorldCupAvailabilitySubscriber {
  int count = 0;
  void updateAvailability() override { ++count; }
};

TEST_F(AvailabilityTest, TheTickRunsWhileAnyoneSubscribes) {
  auto m = world.manager(true);
  auto titleScreen = std::make_shared<Ticks>();
  auto multiplayerScreen = std::make_shared<Ticks>();
  Ticks& title = *titleScreen;
  Ticks& multiplayer = *multiplayerScreen;
  // The clock moves first, because the pump can only run what has become due.
  auto tick = [&] {
    world.clock->advance(1.0);
    world.loop.pump();
  };
  m->addSubscriber(titleScreen);
  m->addSubscriber(titleScreen);
  m->addSubscriber(multiplayerScreen);
  tick();
  EXPECT_EQ(title.count, 1) << "added twice, told once";
  EXPECT_EQ(multiplayer.count, 1);
  m->removeSubscriber(&title);
  tick();
  EXPECT_EQ(title.count, 1);
  EXPECT_TRUE(m->isTicking());
  m->removeSubscriber(&multiplayer);
  EXPECT_FALSE(m->isTicking());
  tick();
  // Told on the first two ticks and not on the third, which ran after its removal had stopped the
  // timer.
  EXPECT_EQ(multiplayer.count, 2);
  m->addSubscriber(titleScreen);
  EXPECT_TRUE(m->isTicking());
  tick();
  EXPECT_EQ(title.count, 2);
}

TEST(WorldCupTimeTexts, AllUnitsAndTheTwoLargest) {
  struct Case {
    double seconds;
    const char* all;
    const char* two;
  };
  // In the full text each unit after the days brings its own leading space, so 3600 gives " 1h".
  // The short text has none and turns zero into "0s" where the full one is empty. Fractions are
  // cut, 61.9 reading as 61, and negative times read as zero.
  const Case cases[] = {{90061, "1d 1h 1m 1s", "1d 1h"}, {3600, " 1h", "1h"},   {59, " 59s", "59s"},
                        {0, "", "0s"},                   {86400, "1d", "1d"},   {3720, " 1h 2m", "1h 2m"},
                        {61.9, " 1m 1s", "1m 1s"},       {-5, "", "0s"}};
  for (const Case& c : cases) {
    EXPECT_EQ(WorldCupUtils::formatTimeAsPrettyString(c.seconds), c.all) << c.seconds;
    EXPECT_EQ(WorldCupUtils::formatTimeAsPrettyStringWith2MostSignificative(c.seconds), c.two) << c.seconds;
  }
}

}  // namespace
}  // namespace velkor
