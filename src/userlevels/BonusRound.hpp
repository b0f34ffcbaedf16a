// When the bonus round comes up after a finished level: a threshold (level, world) per round in
// order, once a day by the device date, and only while one of the three offer bikes is not owned;
// and the analytics of each shown offer.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace velkor {

namespace platform {
class UserDefaults;
}

class BonusRoundRequirementEvaluator {
 public:
  static constexpr const char* kLastTimeKey = "BonusRoundToViewManager_lastTimeShowedBonusRound";
  static constexpr const char* kTimesShownKey = "BonusRoundToViewManager_numberOfTimesShowedBonusRound";

  struct Environment {
    platform::UserDefaults* defaults = nullptr;
    /// The device clock (not the network one) and calendar of the once-a-day rule.
    std::shared_ptr<const platform::Clock> deviceClock;
    platform::Calendar calendar = platform::Calendar::local();
    /// The remote "brlvwldshbn": one [level, …, world] entry per bonus round.
    platform::PlistValue::Array thresholds;
  };

  /// `bikesBought`: the Ultra, Super and Ghost bikes' owned flags, in that order.
  BonusRoundRequirementEvaluator(std::array<bool, 3> bikesBought, int currentLevel, int currentWorld,
                                 Environment environment);

  bool isLevelFulfilled() const;
  int getLevelToShowBonusRound() const;
  int getWorldToShowBonusRound() const;
  bool alreadyShowedBonusRoundToday() const;
  std::string dateAsString() const;
  bool hasAllBikes() const;
  /// Records today's date and one more round shown.
  void onPresented();

  int numberOfTimesShowedBonusRound() const { return timesShown_; }

 private:
  const platform::PlistValue* threshold() const;

  std::array<bool, 3> bikesBought_;
  int currentLevel_, currentWorld_;
  Environment env_;
  std::string lastTimeShowed_;
  int timesShown_ = 0;
};

/// One shown offer: its level and the purchases made in it.
class BonusRoundInstance {
 public:
  explicit BonusRoundInstance(std::string levelDesc) : levelDesc_(std::move(levelDesc)) {}
  void addPurchase() { ++purchases_; }
  const std::string& levelDesc() const { return levelDesc_; }
  int purchases() const { return purchases_; }

 private:
  std::string levelDesc_;
  int purchases_ = 0;
};

/// The "Offer" events of one bonus round, shared by the wheel and the offer screen.
class BonusRoundAnalytics {
 public:
  using Send = std::function<void(const std::string& name, const platform::PlistValue::Dictionary& params)>;
  static constexpr const char* kName = "Roulette";

  BonusRoundAnalytics(platform::UserDefaults& defaults, Send send);

  void showFromLevelDesc(const std::string& levelDesc);
  void tryToPurchase();
  void purchaseSuccessful();
  void tryToLeave();
  void confirmLeave();
  void cancelLeaving();
  void leaveAfterPurchase();

  platform::PlistValue::Dictionary paramsWithStep(const std::string& step) const;
  std::int64_t order() const;
  static std::string orderPersistenceKey() { return std::string(kName) + "Order"; }
  const std::shared_ptr<BonusRoundInstance>& currentInstance() const { return currentInstance_; }

 private:
  void increaseOrder();
  void sendEventForStep(const std::string& step);

  platform::UserDefaults& defaults_;
  Send send_;
  std::shared_ptr<BonusRoundInstance> currentInstance_ = std::make_shared<BonusRoundInstance>("");
};

class BonusRoundManager {
 public:
  static constexpr const char* kDefaultOnTest = "kABTest_bonusround_defaulton";

  explicit BonusRoundManager(std::shared_ptr<BonusRoundRequirementEvaluator> evaluator)
      : evaluator_(std::move(evaluator)) {}

  bool shouldPresent() const;
  /// The analytics' level text: (world − 1) × 8 + (level − 1), each term 0 below 1.
  static std::string levelDesc(int world, int level);
  const std::shared_ptr<BonusRoundRequirementEvaluator>& evaluator() const { return evaluator_; }

 private:
  std::shared_ptr<BonusRoundRequirementEvaluator> evaluator_;
};

}  // namespace velkor
