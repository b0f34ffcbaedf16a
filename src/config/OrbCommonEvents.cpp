/*
 * Gives the game's common happenings (levels, tutorial steps, ratings, purchases, currency
 * changes) their event names and parameters and passes them to `GameAnalytics`, through `record`,
 * `sendOnce` or both. Level events update `EventDataManager` first, and a win reads its figures
 * back from there. A successful purchase also goes straight to the analytics session when there is
 * one.
 */
#include "config/OrbCommonEvents.hpp"

#include <cmath>
#include <cstdio>

#include "config/EventDataManager.hpp"
#include "config/GameAnalytics.hpp"
#include "config/OrbAnalyticsSession.hpp"

namespace velkor {

namespace {

// `format` must hold exactly one int conversion. "StartLevel%02d" gives "StartLevel07" for 7 and
// "StartLevel123" for 123, as the width is only a minimum; text beyond 63 characters would be cut.
std::string numbered(const char* format, int number) {
  char name[64];
  std::snprintf(name, sizeof name, format, number);
  return name;
}

platform::PlistValue::Dictionary currencyParams(std::int32_t delta, const platform::PlistValue& kind,
                                                const std::optional<platform::PlistValue::Dictionary>& params) {
  // Works on a copy, so the caller's dictionary is unchanged. "Delta" and "Kind" are written last
  // and replace entries of the same name.
  platform::PlistValue::Dictionary copy = params.value_or(platform::PlistValue::Dictionary{});
  copy["Delta"] = delta;
  copy["Kind"] = kind;
  return copy;
}

}  // namespace

// Only references are kept, so both objects must outlive this one.
OrbCommonEvents::OrbCommonEvents(GameAnalytics& analytics, EventDataManager& eventData)
    : analytics_(analytics), eventData_(eventData) {}

void OrbCommonEvents::userDidPurchase() { analytics_.sendOnce("UserDidPurchase", std::nullopt); }

void OrbCommonEvents::ratingDisplayed() {
  analytics_.record("RatingDisplayed", std::nullopt);
  analytics_.sendOnce("RatingDisplayed", std::nullopt);
}

void OrbCommonEvents::ratingAccepted() { analytics_.record("RatingAccepted", std::nullopt); }
void OrbCommonEvents::ratingRefused() { analytics_.record("RatingRefused", std::nullopt); }

void OrbCommonEvents::tutorialStep(std::int32_t step, const std::string& name) {
  char text[32];
  // The buffer holds just the prefix, which fits for any 32-bit step; the name is appended as a
  // string and may have any length. Step 3 with "Jump" becomes "Tutorial03_Jump".
  std::snprintf(text, sizeof text, "Tutorial%02d_", step);
  analytics_.sendOnce(text + name, std::nullopt);
}

void OrbCommonEvents::startLevel(std::int32_t level, const platform::PlistValue::Dictionary& params) {
  eventData_.startLevel(level, 0);
  // The level is part of the name here, giving each level its own once-only event, while the
  // recorded event below shares one name and carries the level in "LevelDesc".
  analytics_.sendOnce(numbered("StartLevel%02d", level), params);
  analytics_.record("StartLevel", platform::PlistValue::Dictionary{{"LevelDesc", level}});
}

void OrbCommonEvents::winLevel(std::int32_t level, const platform::PlistValue::Dictionary& params) {
  // The win is registered before the counts are read, so they reflect the state after it.
  eventData_.wonLevel(level, 0);
  const std::int32_t attempts = eventData_.numberOfAttemptsAtLevel(level, 0);
  // Adding one keeps the divisor below from being zero when there were no near misses; the
  // "near_misses" sent is therefore one above the stored count.
  const std::int32_t nearMisses = eventData_.numberOfNearMissAtLevel(level, 0) + 1;
  platform::PlistValue::Dictionary copy = params;
  copy["attempts"] = attempts;
  copy["near_misses"] = nearMisses;
  // The cast avoids integer division. Seven attempts and one stored near miss give 7 / 2 = 3.5,
  // rounded to 4; dividing integers would give 3.
  copy["fu_factor"] = static_cast<std::int64_t>(std::round(static_cast<double>(attempts) / nearMisses));
  analytics_.sendOnce(numbered("WonLevel%02d", level), copy);
  analytics_.record("WonLevel", platform::PlistValue::Dictionary{{"LevelDesc", level}});
}

void OrbCommonEvents::purchaseIapStart(const std::string& item) {
  analytics_.record("IAP_01_BuyProduct", platform::PlistValue::Dictionary{{"itemID", item}});
}

void OrbCommonEvents::purchaseIapSuccess(const std::string& item, double value, const std::string& localCurrency) {
  // The item is part of the event name, unlike in the start, cancelled and failed events, which
  // carry it only as "itemID".
  analytics_.record("IAP_02_PaymentOK_" + item, platform::PlistValue::Dictionary{{"itemID", item}});
  // The session can be null; the purchase is then still recorded and `userDidPurchase` still runs.
  if (OrbAnalyticsSession* session = analytics_.backEnds().session) {
    session->sendItemPurchased(item, value, localCurrency);
  }
  userDidPurchase();
}

void OrbCommonEvents::purchaseIapCancelled(const std::string& item) {
  analytics_.record("IAP_02_PaymentCancelled", platform::PlistValue::Dictionary{{"itemID", item}});
}

void OrbCommonEvents::purchaseIapFailed(const std::string& item, const std::optional<std::string>& reason) {
  // A missing reason is sent as "none", so the key is present in each failure event.
  analytics_.record("IAP_02_PaymentFailed",
                    platform::PlistValue::Dictionary{{"itemID", item}, {"reason", reason.value_or("none")}});
}

void OrbCommonEvents::restoreIapSuccess() { analytics_.record("IAP_03_RestoreOK", std::nullopt); }

void OrbCommonEvents::softCurrencyVarWithDelta(std::int32_t delta, const platform::PlistValue& kind,
                                               const std::optional<platform::PlistValue::Dictionary>& params) {
  analytics_.record("SoftCurrencyVar", currencyParams(delta, kind, params));
}

void OrbCommonEvents::hardCurrencyVarWithDelta(std::int32_t delta, const platform::PlistValue& kind,
                                               const std::optional<platform::PlistValue::Dictionary>& params) {
  analytics_.record("HardCurrencyVar", currencyParams(delta, kind, params));
}

}  // namespace velkor
