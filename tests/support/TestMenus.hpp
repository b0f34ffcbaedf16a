// What a test hands a menu screen: each answer is a field the test sets (left alone, it is the
// interface's neutral one) and each call the screens make is kept for the test to read.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "screenbase/MenuCollaborators.hpp"
#include "shop/GiftCardShelf.hpp"

namespace velkor::test {

struct TestMenus final : PickerProgress,
                         MenuRaceStarter,
                         ShopAccess,
                         GiftCardShelf,
                         MenuBanners,
                         MenuLinks,
                         ModeEntrances,
                         MenuAnalytics {
  // The answers.
  Records* shownRecords = nullptr;
  /// None: no world pack bought.
  std::function<bool(int world)> worldBought;
  /// None: the store is not available.
  std::function<void(const std::string& productId, const std::string& source, std::function<void()> answered)>
      purchase;
  platform::ui::ViewController::Ptr race;
  GiftCardStorage* cards = nullptr;
  /// None: every test in group 0.
  std::function<int(const std::string& test)> abGroups;
  bool multiplayerInUse = false;
  bool noAds = false;
  std::string adUnit;
  /// None: multiplayer never starts.
  std::function<int(bool guest)> startMultiplayer;
  platform::ui::ViewController::Ptr multiplayerScreens;
  bool festNeedsUpdate = false;

  // The calls.
  std::vector<std::string> events;
  std::vector<std::string> opened;
  std::vector<std::pair<int, int>> races;  ///< (level, world) of each start
  int raceEnds = 0;

  /// This object as the set a screen is handed (the edition is the test's to set there).
  MenuCollaborators set;

  TestMenus() {
    set.progress = this;
    set.race = this;
    set.shop = this;
    set.banners = this;
    set.links = this;
    set.modes = this;
    set.analytics = this;
  }
  TestMenus(const TestMenus&) = delete;
  TestMenus& operator=(const TestMenus&) = delete;

  Records* records() override { return shownRecords; }
  bool worldPackBought(int world) override { return worldBought && worldBought(world); }

  platform::ui::ViewController::Ptr raceScreen() override { return race; }
  void startRace(int level, int world) override { races.emplace_back(level, world); }
  void endRace() override { ++raceEnds; }

  bool buyProduct(const std::string& productId, const std::string& source, std::function<void()> answered) override {
    if (!purchase) return false;
    purchase(productId, source, std::move(answered));
    return true;
  }
  GiftCardStorage* giftCards() override { return cards; }

  std::string adMobId() override { return adUnit; }
  bool noAdsBought() override { return noAds; }

  void openURL(const std::string& url) override { opened.push_back(url); }

  bool shouldUseMultiplayer() override { return multiplayerInUse; }
  int tryToStartMultiplayer(bool guest) override { return startMultiplayer ? startMultiplayer(guest) : 1; }
  platform::ui::ViewController::Ptr multiplayerNavigationController() override { return multiplayerScreens; }
  bool festUpdateRequired() override { return festNeedsUpdate; }

  void send(const std::string& event) override { events.push_back(event); }
  int abTestGroup(const std::string& test) override { return abGroups ? abGroups(test) : 0; }
};

}  // namespace velkor::test
