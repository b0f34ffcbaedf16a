// The power-up screens' test ground: the local tournaments server with a new player holding one
// of the fixture's garages, the catalogue whose bikes have six levels, a stand-in hub in a window
// with the hub's stack, the analytics recorded, and time moved by hand for the animations.
#pragma once

#include "../FestServerTest.hpp"
#include "../hub/StandInHub.hpp"
#include "PowerUpCatalogue.hpp"
#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestCanvasFactory.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "fest/screens/ItemSelectionViewController.hpp"
#include "fest/screens/PowerUpViewController.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Window.hpp"

namespace velkor::test {

/// The hub as the stack reaches it; it records what the stack does to its buttons.
struct PowerUpHub : StandInHub {
  std::vector<std::string> buttons;
  PowerUpHub() : StandInHub(platform::ui::Rect(0, 48, 480, 222), platform::ui::Size{480, 320}) {}
  void disableAllButtons() override { buttons.push_back("off"); }
  void enableAllButtons() override { buttons.push_back("on"); }
};

class PowerUpGround : public FestServerTest {
 protected:
  PowerUpGround() : FestServerTest(true) {
    platform::ui::Animator::setCurrent(&animator);
    registerFestScreens();
    window->setRootViewController(hub);
    hub->view().addSubview(hub->canvasArea);
    FestEvents::setSink([this](const std::string& name, const FestEvents::Parameters&, bool oneTime) {
      if (oneTime) events.push_back(name);
    });
  }
  ~PowerUpGround() override {
    FestEvents::setSink(nullptr);
    stack.clear();
    window->setRootViewController(nullptr);
    client.reset();
    platform::ui::Animator::setCurrent(nullptr);
    // The catalogue reports to the analytics, which go before the fixture's own members.
    factory.reset();
  }

  /// A new player with the fixture's garage `name`, held by the catalogue as the server has it.
  void player(const std::string& garage) {
    EXPECT_TRUE(server->setNewPlayerGarage(garage));
    FestResourcesFactory::Collaborators c;
    c.activeTournaments = [this] { return active; };
    signIn(platform::Json::parse(kPowerUpCatalogue).value(), std::move(c), analytics.get());
  }
  /// The player downloaded again, as the server keeps it.
  void refresh() {
    bool loaded = false;
    factory->refreshPlayerWithClient(*client, [&] { loaded = true; });
    EXPECT_TRUE(loop.runUntil([&] { return loaded; }, 30));
  }
  std::shared_ptr<FestBike> bike(const std::string& id) const { return factory->player()->bikes.at(id); }
  std::shared_ptr<FestPart> part(const std::string& id) const { return factory->player()->parts.at(id); }

  /// The power-up screen of `bikeId` made by the hub's controller factory and pushed.
  std::shared_ptr<PowerUpViewController> open(const std::string& bikeId = "b-base") {
    FestControllerFactory controllers(client.get(), &stack, factory.get(), analytics);
    controllers.setScreens(&screens);
    auto screen = std::dynamic_pointer_cast<PowerUpViewController>(controllers.levelUpControllerForBike(bike(bikeId)));
    EXPECT_TRUE(screen);
    if (!screen) return nullptr;
    stack.pushController(screen);
    run(0.6);
    return screen;
  }

  /// Moves time on in frames: animations, delayed calls and the main queue.
  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) {
      clock->advance(kFrame);
      animator.tick();
      loop.pump();
    }
  }
  /// The picker the slot opens, once it has built its grid.
  ItemSelectionViewController* openPicker(PowerUpViewController& screen, std::size_t slot) {
    screen.selectableControllers().at(slot)->pressedButton();
    run(0.6);
    return stack.callStack().empty() ? nullptr : dynamic_cast<ItemSelectionViewController*>(stack.callStack().back().get());
  }
  /// Fills `slot` with the player's bike or part `id` through the picker, as its card would.
  void choose(PowerUpViewController& screen, std::size_t slot, const std::string& id) {
    ASSERT_TRUE(openPicker(screen, slot));
    if (factory->player()->bikes.count(id)) {
      screen.pressedBike(bike(id));
    } else {
      screen.pressedPart(part(id));
    }
    run(0.6);
  }
  static std::string imageName(const std::shared_ptr<platform::ui::Image>& image) { return image ? image->name() : ""; }
  platform::ui::AlertController* alert() const {
    return dynamic_cast<platform::ui::AlertController*>(hub->presentedViewController());
  }
  bool press(const std::string& title) {
    run(0.1);
    auto* a = alert();
    if (!a) return false;
    for (const auto& b : a->buttons()) {
      if (b->currentTitle() != title) continue;
      b->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
      run(0.1);
      return true;
    }
    return false;
  }
  /// Presses POWER UP and waits for the server's answer to arrive.
  void powerUp(PowerUpViewController& screen) {
    const int before = server->count("power_up");
    screen.pressedPowerUp();
    EXPECT_TRUE(loop.runUntil([&] { return server->count("power_up") > before && screen.activityPowerUp->isHidden(); }, 30));
  }
  /// The next power-up answers with the base bike's new experience.
  void answerPowerUp(long long xp) {
    server->answerNext("power_up", {{TournamentsServer::Answer::Body, 201,
                                     nlohmann::json{{"power_up_fusion", {{"outcome", {{"item_id", "b-base"}, {"xp", xp}}}}}}.dump()}});
  }

  static constexpr double kFrame = 1.0 / 60;
  platform::ui::Animator animator{clock};
  std::shared_ptr<platform::ui::Window> window =
      platform::ui::View::make<platform::ui::Window>(platform::ui::Rect(0, 0, 480, 320));
  std::shared_ptr<PowerUpHub> hub = std::make_shared<PowerUpHub>();
  FestControllerStack stack{hub.get()};
  FestTournamentScreens screens;
  platform::RecordingAnalyticsServiceClient recorded;
  GameAnalytics gameAnalytics{&defaults, GameAnalytics::BackEnds{&recorded}};
  std::shared_ptr<VelkorAnalytics> analytics = std::make_shared<VelkorAnalytics>(gameAnalytics, defaults);
  std::vector<FestResourcesFactory::ActiveTournament> active;
  std::vector<std::string> events;
};

}  // namespace velkor::test
