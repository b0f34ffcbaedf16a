// The promotion campaigns. So far whether one runs: none does until campaigns are received, and a
// campaign that has run out is dropped with the notification "RUNNING_PROMOTION_HAS_EXPIRED_NOTIFICATION".
#pragma once

namespace velkor {

class FRPromoManager {
 public:
  static constexpr const char* kRunningPromotionExpired = "RUNNING_PROMOTION_HAS_EXPIRED_NOTIFICATION";

  virtual ~FRPromoManager() = default;
  static FRPromoManager& getInstance();
  virtual bool hasRunningCampaign() { return false; }
};

}  // namespace velkor
