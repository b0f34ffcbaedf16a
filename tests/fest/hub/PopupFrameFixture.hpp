// The popups' test ground on a headless UI with a manual clock: a phone-sized hub in the window
// that presents the popups, closes them without animation and hands its catalogue to those that
// follow it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../platform/ui/UITestSupport.hpp"
#include "StandInHub.hpp"
#include "common/ScreenSize.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestOwnedControllerProtocol.hpp"
#include "fest/hub/FestHubScreens.hpp"

namespace velkor::test {

struct PopupHub : StandInHub, FestControllerOwnerProtocol {
  /// Where the hub notes each "dismissal"; none: nowhere.
  std::vector<std::string>* log = nullptr;
  std::map<const void*, std::function<void(const std::shared_ptr<FestResourcesFactory>&)>> observers;

  PopupHub() : StandInHub(std::nullopt, platform::ui::Size{480, 320}) {}
  void addCatalogueObserver(const void* key,
                            std::function<void(const std::shared_ptr<FestResourcesFactory>&)> o) override {
    observers[key] = std::move(o);
  }
  void removeCatalogueObserver(const void* key) override { observers.erase(key); }
  /// Hands `f` to every popup that follows the catalogue, as the hub does when it replaces its own.
  void replaceCatalogue(const std::shared_ptr<FestResourcesFactory>& f) {
    for (auto& [key, o] : std::map(observers)) o(f);
  }
  using FestControllerOwnerProtocol::dismissController;
  void dismissController(platform::ui::ViewController& c, std::function<void()> callback) override {
    if (log) log->push_back("dismissal");
    c.presentingViewController()->dismissViewController(false, std::move(callback));
  }
};

class PopupFrameTest : public ::testing::Test {
 protected:
  PopupFrameTest() {
    ScreenSize::set(480, 320);
    registerFestHubScreens();
    ui.window->setRootViewController(hub);
    ui.step(0);
  }
  ~PopupFrameTest() override { ui.window->setRootViewController(nullptr); }
  /// Runs `seconds` of frames, 20 a second.
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) ui.step(0.05);
  }

  UITest ui;
  std::shared_ptr<PopupHub> hub = std::make_shared<PopupHub>();
};

}  // namespace velkor::test
