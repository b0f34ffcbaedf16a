// The hub's special chest against the local tournaments server: the machine's configuration comes
// down (a failed download asks to try again), the price shows, a spin takes the rubies on the
// server and opens the prize scene, and a player short of rubies gets the offer and spends nothing.
#include <gtest/gtest.h>

#include "FestHubServerTest.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/MachineConfiguration.hpp"
#include "fest/hub/FestCanvasMachineViewController.hpp"
#include "fest/hub/FestRubyOfferViewController.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

class ChestMachine : public FestHubServerTest {
 protected:
  /// The loaded hub switched to its chest canvas.
  FestCanvasMachineViewController* openChest() {
    id = storedPlayer();
    open();
    EXPECT_TRUE(until([&] { return hub->controllerCanvas() != nullptr; }));
    settle();
    hub->updateCanvasTo(FestCanvasSpecialChest);
    settle();
    return dynamic_cast<FestCanvasMachineViewController*>(hub->controllerCanvas());
  }
  /// Past the two minutes the hub's own download of the machine stays cached, so the canvas asks
  /// the server again.
  void outliveTheCachedMachine() {
    clock->advance(121);
    settle();
  }
  long long serverGems() const { return server->player(id)["gems_count"].get<long long>(); }
  std::string id;
};

TEST_F(ChestMachine, ThePriceShowsAndASpinTakesTheRubiesAndOpensThePrize) {
  auto* chest = openChest();
  ASSERT_TRUE(chest);
  ASSERT_TRUE(until([&] { return chest->machineConfiguration() && !chest->viewMachine->isHidden(); }));
  EXPECT_EQ(chest->lblPrice->text(), "30");
  const long long before = serverGems();

  chest->btnSpin->sendActionsForControlEvents(ControlEventTouchUpInside);
  EXPECT_FALSE(chest->btnSpin->isEnabled()) << "one spin at a time";
  ASSERT_TRUE(until([&] { return chest->prizeScene() != nullptr; }));
  EXPECT_EQ(server->count("machine_spin"), 1);
  EXPECT_EQ(serverGems(), before - 30);
  EXPECT_EQ(static_cast<long long>(hub->resourcesFactory()->player()->gemsCount()), before - 30);
  EXPECT_TRUE(chest->btnSpin->isEnabled());
}

TEST_F(ChestMachine, AFailedDownloadAsksToTryAgainAndTheRetryShowsThePrice) {
  id = storedPlayer();
  open();
  ASSERT_TRUE(until([&] { return hub->controllerCanvas() != nullptr; }));
  outliveTheCachedMachine();
  const int before = server->count("config");
  server->answerNext("config", {status(500)});
  hub->updateCanvasTo(FestCanvasSpecialChest);
  auto* chest = dynamic_cast<FestCanvasMachineViewController*>(hub->controllerCanvas());
  ASSERT_TRUE(chest);
  ASSERT_TRUE(until([&] { return !alertTitles().empty(); }));
  EXPECT_EQ(alertTitles(), std::vector<std::string>{"Connection problem"});
  ASSERT_TRUE(frontAlert());
  EXPECT_EQ(buttonTitles(*frontAlert()), (std::vector<std::string>{"Close", "OK"}));
  EXPECT_FALSE(chest->machineConfiguration());

  EXPECT_TRUE(press("OK"));
  ASSERT_TRUE(until([&] { return chest->machineConfiguration() != nullptr; }));
  EXPECT_EQ(server->count("config"), before + 2) << "the failed download and its retry";
  settle();
  EXPECT_FALSE(chest->viewMachine->isHidden());
  EXPECT_EQ(chest->lblPrice->text(), "30");
}

TEST_F(ChestMachine, APlayerShortOfRubiesGetsTheOfferAndSpendsNothing) {
  id = storedPlayer();
  open();
  ASSERT_TRUE(until([&] { return hub->controllerCanvas() != nullptr; }));
  outliveTheCachedMachine();
  server->answerNext("config", {body(R"({"machine": {"spin_price": 250}})")});
  hub->updateCanvasTo(FestCanvasSpecialChest);
  auto* chest = dynamic_cast<FestCanvasMachineViewController*>(hub->controllerCanvas());
  ASSERT_TRUE(chest);
  ASSERT_TRUE(until([&] { return chest->machineConfiguration() && !chest->viewMachine->isHidden(); }));
  EXPECT_EQ(chest->lblPrice->text(), "250");
  const long long gems = serverGems();

  chest->spin();
  ASSERT_TRUE(until([&] { return dynamic_cast<FestRubyOfferViewController*>(window->topViewController()) != nullptr; }));
  auto* offer = dynamic_cast<FestRubyOfferViewController*>(window->topViewController());
  EXPECT_EQ(offer->missingRubies(), 250 - gems);
  offer->close();
  settle();
  EXPECT_TRUE(chest->btnSpin->isEnabled()) << "a closed offer gives the button back";
  EXPECT_EQ(server->count("machine_spin"), 0);
  EXPECT_EQ(serverGems(), gems);
}

}  // namespace
}  // namespace velkor::test
