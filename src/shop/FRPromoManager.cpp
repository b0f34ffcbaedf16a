/*
 * Turns the remote settings' promotion data into campaigns held in two lists, scheduled and
 * running, and posts a notification when the running list gains or loses some. Each delivery
 * rebuilds both lists; the two check methods then move started campaigns across and drop finished
 * or owned ones. A campaign keeps the environment it was created with, so the collaborators must
 * be set before the settings arrive.
 */
#include "shop/FRPromoManager.hpp"

#include <algorithm>

#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "progress/BikeCatalogue.hpp"
#include "common/ApplicationInstance.hpp"

namespace velkor {

using platform::PlistValue;

FRPromoManager& FRPromoManager::getInstance() { return ApplicationInstance<FRPromoManager>::get(); }

void FRPromoManager::setCollaborators(Collaborators c) {
  // A new object replaces the old one, so campaigns already made keep the clock and ownership
  // check they were given.
  env_ = std::make_shared<const FRPromoEnvironment>(std::move(c.environment));
  paidEdition_ = c.paidEdition;
  center_ = c.center;
}

std::optional<double> FRPromoManager::dateFromString(const std::string& text) {
  static const platform::DateFormatter formatter("yyyy/MM/dd HH:mm:ss", platform::TimeZoneKind::Utc);
  auto date = formatter.parse(text);
  if (!date) return std::nullopt;
  return date.value();
}

void FRPromoManager::post(const char* name) {
  (center_ ? *center_ : platform::NotificationCenter::defaultCenter()).post(name);
}

void FRPromoManager::setValues(const PlistValue& value, const std::string&) {
  // Cleared before the value's type is looked at, so a value of another type leaves no campaigns.
  scheduled_.clear();
  runningCampaigns_.clear();
  if (value.is(PlistValue::Type::Dictionary)) {
    addPromotionCampaignBasedOnDictionary(value);
  } else if (value.is(PlistValue::Type::Array)) {
    for (const PlistValue& item : value.arrayValue()) {
      if (item.is(PlistValue::Type::Dictionary)) addPromotionCampaignBasedOnDictionary(item);
    }
  }
  // Catches a campaign whose start passed while the entries were being read.
  checkIfHasRunningCampaigns();
  if (!runningCampaigns_.empty()) post(kRunningPromotionAvailable);
}

void FRPromoManager::addPromotionCampaignBasedOnDictionary(const PlistValue& d) {
  const auto initial = dateFromString(d["initialDate"].stringValue());
  const auto final = dateFromString(d["finalDate"].stringValue());
  const std::string suffix = d["productIdSuffix"].stringValue();
  const std::string stamp = d["stampText"].stringValue();
  const float discount = d["exactDiscount"].floatValue();
  // A fraction of the price, above 0 and below 1: at 1 or more there is no price it was taken
  // from. The comparisons also turn away a discount that is not a number.
  if (!initial || !final || suffix.empty() || stamp.empty() || !(discount > 0 && discount < 1)) return;
  auto campaign = std::make_shared<FRPromoCampaign>(*initial, *final,
                                                    std::string(BikeCatalogue::editionPrefix(paidEdition_)) + suffix,
                                                    d["campaignId"].stringValue(), stamp, discount, env_);
  // A campaign on a product the player owns is dropped on arrival, running or not.
  if (campaign->isExpired()) return;
  // An unexpired campaign that is not running has not started yet, so it waits in the scheduled
  // list.
  if (campaign->isRunning()) {
    runningCampaigns_.push_back(campaign);
  } else {
    scheduled_.push_back(campaign);
  }
}

bool FRPromoManager::checkIfHasRunningCampaigns() {
  bool moved = false;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    if ((*it)->isRunning()) {
      runningCampaigns_.push_back(*it);
      it = scheduled_.erase(it);
      moved = true;
    } else {
      ++it;
    }
  }
  // Posted once and after the loop, so a listener that calls back finds both lists settled and
  // cannot disturb the iteration.
  if (moved) post(kRunningPromotionAvailable);
  return moved;
}

bool FRPromoManager::checkIfHasExpiredCampaign() {
  bool removed = false;
  for (auto it = runningCampaigns_.begin(); it != runningCampaigns_.end();) {
    if ((*it)->isExpired()) {
      it = runningCampaigns_.erase(it);
      removed = true;
    } else {
      ++it;
    }
  }
  if (removed) post(kRunningPromotionExpired);
  return removed;
}

bool FRPromoManager::hasRunningCampaign() {
  // Asking can post the expiry notification, and a listener may ask again from inside it; the
  // expired campaigns are already gone by then.
  checkIfHasExpiredCampaign();
  return !runningCampaigns_.empty();
}

double FRPromoManager::timeLeftOnRunningCampaigns() const {
  double best = 0;
  // With 50 and 120 seconds left the answer is 120.
  for (const auto& c : runningCampaigns_) best = std::max(best, c->timeLeftOnCampaign());
  return best;
}

}  // namespace velkor
