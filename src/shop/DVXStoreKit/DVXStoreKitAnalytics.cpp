/*
 * Prefixes each purchase event's name and hands its parameters on to the game's analytics.
 */
#include "shop/DVXStoreKit/DVXStoreKitAnalytics.hpp"

#include "config/GameAnalytics.hpp"

namespace velkor {

void DVXStoreKitAnalytics::sendEvent(const std::string& name, platform::PlistValue::Dictionary parameters) {
  GameAnalytics::sendEvent(eventName(name), std::move(parameters));
}

}  // namespace velkor
