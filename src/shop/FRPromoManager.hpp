// The promotion campaigns announced by the remote settings ("PromotionList": one campaign
// dictionary or an array of them). Campaigns not started yet are kept scheduled and move to
// running at the next delivery after they start; running ones leave at the expiry check (each
// `hasRunningCampaign` question and each tick of the special-offer stamp) once over or once the
// product is owned. "RUNNING_PROMOTION_AVAILABLE_NOTIFICATION" tells that one runs,
// "RUNNING_PROMOTION_HAS_EXPIRED_NOTIFICATION" that a running one ended. Nothing is stored: the
// campaigns come back with the settings. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"
#include "shop/FRPromoCampaign.hpp"

namespace velkor {

namespace platform {
class NotificationCenter;
}

class FRPromoManager {
 public:
  static constexpr const char* kRunningPromotionAvailable = "RUNNING_PROMOTION_AVAILABLE_NOTIFICATION";
  static constexpr const char* kRunningPromotionExpired = "RUNNING_PROMOTION_HAS_EXPIRED_NOTIFICATION";
  /// The remote-settings key whose sub-tree `setValues` receives.
  static constexpr const char* kRemoteKey = "PromotionList";

  struct Collaborators {
    FRPromoEnvironment environment;
    bool paidEdition = false;
    /// Where the two notifications go; none: the default centre.
    platform::NotificationCenter* center = nullptr;
  };

  FRPromoManager() = default;
  explicit FRPromoManager(Collaborators collaborators) { setCollaborators(std::move(collaborators)); }
  virtual ~FRPromoManager() = default;
  static FRPromoManager& getInstance();
  /// The application hands in its clock, edition and shop; later campaigns use them.
  void setCollaborators(Collaborators collaborators);

  /// The remote-settings entry point for "PromotionList": replaces both lists.
  void setValues(const platform::PlistValue& value, const std::string& key);
  /// Moves every scheduled campaign that runs now to the running ones; answers whether one moved.
  bool checkIfHasRunningCampaigns();
  /// Drops every running campaign that is over or whose product is owned; answers whether one went.
  bool checkIfHasExpiredCampaign();
  /// The expiry check, then whether a campaign runs.
  virtual bool hasRunningCampaign();
  std::vector<std::shared_ptr<FRPromoCampaign>> getRunningCampaings() const { return runningCampaigns_; }
  const std::vector<std::shared_ptr<FRPromoCampaign>>& promotionsScheduledList() const { return scheduled_; }
  /// The longest time left among the running campaigns; 0 when none runs.
  virtual double timeLeftOnRunningCampaigns() const;

  /// "yyyy/MM/dd HH:mm:ss" in GMT; none when the text does not match.
  static std::optional<double> dateFromString(const std::string& text);

 private:
  void addPromotionCampaignBasedOnDictionary(const platform::PlistValue& dictionary);
  void post(const char* name);

  std::shared_ptr<const FRPromoEnvironment> env_ = std::make_shared<FRPromoEnvironment>();
  bool paidEdition_ = false;
  platform::NotificationCenter* center_ = nullptr;
  std::vector<std::shared_ptr<FRPromoCampaign>> scheduled_;
  std::vector<std::shared_ptr<FRPromoCampaign>> runningCampaigns_;
};

}  // namespace velkor
