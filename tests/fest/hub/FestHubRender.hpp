// The tournament mode's screens drawn offscreen at a device's size: a stand-in hub filling the
// screen with its canvas between the top and bottom bars, the controller stack over it, the
// network clock kept to the picture's clock, and a catalogue of the test's own.
#pragma once

#include <memory>

#include "StandInHub.hpp"
#include "common/NetworkClock.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "support/NoNetworkTime.hpp"
#include "support/ScreenRender.hpp"

namespace velkor::test {

/// The hub for a screen: a top bar of 48 points and a bottom one of 50, twice that on the tablet.
inline std::shared_ptr<StandInHub> hubFor(const platform::ui::Screen& s) {
  const double w = s.bounds().width(), h = s.bounds().height(), bar = h > 320 ? 2 : 1;
  return std::make_shared<StandInHub>(platform::ui::Rect(0, 48 * bar, w, h - 98 * bar), platform::ui::Size{w, h});
}

struct FestHubRender : ScreenRender {
  NetworkClock network{clock, std::make_unique<NoNetworkTime>()};
  std::shared_ptr<StandInHub> hub;
  FestControllerStack stack;
  std::shared_ptr<FestResourcesFactory> factory;

  FestHubRender(const platform::ui::Screen& s, const char* catalogue, double now = 800000000.0,
                FestResourcesFactory::Collaborators c = {})
      : ScreenRender(s, now, true), hub(hubFor(s)), stack(hub.get()) {
    NetworkClock::setShared(&network);
    registerFestHubScreens();
    factory = std::make_shared<FestResourcesFactory>(platform::Json::parse(catalogue).value(), nullptr, nullptr,
                                                     std::move(c));
    app.keyWindow().setRootViewController(hub);
    hub->view().setBackgroundColor(platform::ui::Color::rgba(0.1f, 0.1f, 0.1f));
    hub->view().addSubview(hub->canvasArea);
  }
  ~FestHubRender() {
    stack.clear();
    stack.setMainController(nullptr);
    app.keyWindow().setRootViewController(nullptr);
    NetworkClock::setShared(nullptr);
  }
};

}  // namespace velkor::test
