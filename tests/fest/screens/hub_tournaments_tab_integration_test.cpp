// The hub handed the tournament screens: once its loading is done, its tournaments tab is the
// tournament list of the player it loaded, and the list comes back when the tab is chosen again.
#include <gtest/gtest.h>

#include "../hub/FestHubServerTest.hpp"
#include "fest/hub/FestCanvasTournamentViewController.hpp"
#include "fest/screens/FestTournamentScreens.hpp"

namespace velkor::test {
namespace {

class HubTournamentsTab : public FestHubServerTest {};

TEST_F(HubTournamentsTab, TheLoadedHubShowsTheTournamentListAndComesBackToIt) {
  registerFestScreens();
  screens = std::make_shared<FestTournamentScreens>();
  storedPlayer();
  open();
  ASSERT_TRUE(until([&] { return dynamic_cast<FestCanvasTournamentViewController*>(hub->controllerCanvas()); }));
  settle();
  EXPECT_EQ(hub->labelTitle()->text(), "TOURNAMENTS");

  hub->updateCanvasTo(FestCanvasGarage);
  settle();
  EXPECT_EQ(dynamic_cast<FestCanvasTournamentViewController*>(hub->controllerCanvas()), nullptr);
  hub->updateCanvasTo(FestCanvasTournaments);
  settle();
  EXPECT_NE(dynamic_cast<FestCanvasTournamentViewController*>(hub->controllerCanvas()), nullptr);
}

}  // namespace
}  // namespace velkor::test
