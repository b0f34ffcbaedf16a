// The daily world: today's eight levels with their stars, the weekday medals and the daily bike
// with its buy button or its use switch. It starts the daily races on the race screen and is the
// race's flow for them (level number, stars for a time, star times, retry, menu and next).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Switch.hpp"
#include "platform/ui/View.hpp"
#include "raceflow/session/GameFlowProtocol.hpp"
#include "screenbase/BaseViewController.hpp"
#include "userlevels/DailyTracksManager.hpp"

namespace velkor {

class LevelData;

class DailyTracksViewController : public BaseViewController {
 public:
  static constexpr const char* kPurchaseSource = "DailyTracksMain";
  static constexpr const char* kDidBecomeActive = "UIApplicationDidBecomeActiveNotification";

  struct Collaborators {
    /// The manager's storage, clock, calendar and draws.
    DailyTracksManager::Environment environment;
    bool paidEdition = true;
    /// The shop's daily bike: owned, in use, switched, granted, its price (none while unknown).
    std::function<bool()> dailyBikeOwned;
    std::function<bool()> dailyBikeInUse;
    std::function<void(bool)> setUseDailyBike;
    std::function<void(bool)> setComprouDailyBike;
    std::function<std::optional<std::string>(const std::string& productId)> priceOf;
    /// Starts a purchase; `answered` runs when it completed or failed.
    std::function<void(const std::string& productId, const std::string& source, std::function<void()> answered)> buy;
    /// Starts a race of level data with this screen's flow; none: the game's race screen.
    std::function<void(std::shared_ptr<LevelData>, std::shared_ptr<GameFlowProtocol>)> startRace;
    /// Ends the race in progress; none: the menus' race starter.
    std::function<void()> endRace;
    /// Loads a pool track; none: the shipped resources.
    std::function<std::shared_ptr<LevelData>(const std::string& trackId)> loadTrack;
  };

  explicit DailyTracksViewController(Collaborators collaborators);
  ~DailyTracksViewController() override;
  std::string className() const override { return "DailyTracksViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void didBecomeActive();
  void updateScreen();
  void playLevel(int index);
  void playLevel(int index, bool presentRaceScreen);
  void goBack();
  void pressedBuyBike();
  void switchUseBikeValueChanged();

  // What the race asks of a daily race.
  int getLevelNumber() const { return levelBeingPlayed_ + 1; }
  int getStarsByFinishedWithTime(double time);
  double getTimeForOneStar() const;
  double getTimeForTwoStars() const;
  double getTimeForThreeStars() const;
  void retry();
  void menu();
  void next();

  /// The stars a finish earns: 3 under the three-star time, 2 under the two-star time, else 1.
  static int starsForTime(double time, double twoStars, double threeStars);
  /// The image of a weekday's medal; empty for a name outside the seven.
  static std::string medalImageForWeekday(const std::string& name);
  /// The heading of a weekday's list, with the weekday spelt right.
  static std::string headingForWeekday(const std::string& name);
  std::string dailyBikeProductId() const;

  DailyTracksManager& tracksManager() { return *tracksManager_; }
  int levelBeingPlayed() const { return levelBeingPlayed_; }
  const DailyTracksManager::Levels& dailyTracksForToday() const { return dailyTracksForToday_; }

  std::shared_ptr<platform::ui::View> viewWithTitle, viewWithLevels;
  std::shared_ptr<platform::ui::Label> lblCurrentDayLevelsTitle, lblCurrentDaySubtitle;
  std::shared_ptr<platform::ui::ImageView> imgDailyMedal;
  std::array<std::array<std::shared_ptr<platform::ui::ImageView>, 3>, 8> imgLevelStars;
  std::array<std::shared_ptr<platform::ui::ImageView>, 7> imgWeekdayMedals;  // Sunday first
  std::array<std::shared_ptr<platform::ui::Label>, 7> lblWeekdays;
  std::shared_ptr<platform::ui::ImageView> imgBike;
  std::shared_ptr<platform::ui::Label> lblBikeName, lblBikeSubtitle, lblOrBuyFor, lblBikePrice;
  std::shared_ptr<platform::ui::Switch> switchUnableBike;
  std::shared_ptr<platform::ui::Button> btnBuyBike;

 private:
  class Flow;

  Collaborators c_;
  std::unique_ptr<DailyTracksManager> tracksManager_;
  DailyTracksManager::Levels dailyTracksForToday_;
  int levelBeingPlayed_ = 0;
  std::shared_ptr<LevelData> currentLevel_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
