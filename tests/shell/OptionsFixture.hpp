// The options screen over a real application delegate and save file, started as a fresh run or
// again over the same folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/input/Accelerometer.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/MenuScreens.hpp"
#include "shell/OptionsViewController.hpp"
#include "shell/RecordingServices.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerMenuScreens();
    // A save file only restores what it holds when it holds some progress.
    services.initRecords({platform::PlistValue(3), platform::PlistValue("stars")});
    start(false);
  }

  // A new run over the same folder (the previous one stops without writing anything more).
  void start(bool paid) {
    options.reset();
    app.reset();
    defaults = std::make_unique<platform::UserDefaults>(dir / "Preferences" / "velkor.plist");
    app = std::make_unique<AppDelegate>(AppDelegate::Context{
        .mainLoop = loop,
        .deviceClock = clock,
        .documents = dir / "Documents",
        .defaults = defaults.get(),
        .notifications = center,
        .services = &services,
        .timeSource = nullptr,
        .paidEdition = paid,
        .accelerometer = &accelerometer,
        .vendorIdentifier = {},
        .fallbackIdentifier = {},
        .trace = {},
    });
    app->applicationDidFinishLaunching();
    runFor(0.05);
    options = std::make_shared<OptionsViewController>();
    options->setAppDelegate(app.get());
    options->loadViewIfNeeded();
    options->viewWillAppear(false);
  }
  void runFor(double seconds) {
    const double end = clock->monotonic() + seconds;
    auto stop = loop.scheduleTimer(seconds, false, [](platform::Timer&) {});
    loop.runUntil([&] { return clock->monotonic() >= end - 1e-9; }, seconds + 30);
    stop->invalidate();
  }

  test::TempDir dir;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(700000000.0, 0.0);
  platform::RunLoop loop{clock};
  platform::NotificationCenter center;
  platform::Accelerometer accelerometer;
  test::RecordingServices services;
  std::unique_ptr<platform::UserDefaults> defaults;
  std::unique_ptr<AppDelegate> app;
  std::shared_ptr<OptionsViewController> options;
};

}  // namespace velkor::test
