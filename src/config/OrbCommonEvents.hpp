// The in-house client's generic events (purchases, the rating prompt, tutorial steps, level
// start and win, currency changes), each a fixed name with fixed parameters, sent through
// GameAnalytics to both back ends. The game names its own events through VelkorAnalytics; these
// are the client's interface for games that have no vocabulary of their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class EventDataManager;
class GameAnalytics;

class OrbCommonEvents {
 public:
  OrbCommonEvents(GameAnalytics& analytics, EventDataManager& eventData);

  void userDidPurchase();
  void ratingDisplayed();
  void ratingAccepted();
  void ratingRefused();
  void tutorialStep(std::int32_t step, const std::string& name);
  void startLevel(std::int32_t level, const platform::PlistValue::Dictionary& params);
  /// The one-time event carries "attempts", "near_misses" (near misses + 1) and "fu_factor"
  /// (attempts / near_misses, rounded half away from zero).
  void winLevel(std::int32_t level, const platform::PlistValue::Dictionary& params);
  void purchaseIapStart(const std::string& item);
  void purchaseIapSuccess(const std::string& item, double value, const std::string& localCurrency);
  void purchaseIapCancelled(const std::string& item);
  void purchaseIapFailed(const std::string& item, const std::optional<std::string>& reason);
  void restoreIapSuccess();
  void softCurrencyVarWithDelta(std::int32_t delta, const platform::PlistValue& kind,
                                const std::optional<platform::PlistValue::Dictionary>& params);
  void hardCurrencyVarWithDelta(std::int32_t delta, const platform::PlistValue& kind,
                                const std::optional<platform::PlistValue::Dictionary>& params);

 private:
  GameAnalytics& analytics_;
  EventDataManager& eventData_;
};

}  // namespace velkor
