// The shop's link to the cloud store of earned bikes, its lifecycle calls and the Facebook
// player shown on its status panel.
#include "config/AnalyticsCloudListener.hpp"
#include "progress/AchievementsManager.hpp"
#include "shop/ShopSpecialTimeLimitedBikeViewController.hpp"
#include "shop/ShopViewController.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

namespace {

// Lets the analytics listener be handed to the cloud store as a `CloudProtocol` subscriber by
// forwarding each call to it unchanged.
class AnalyticsCloudSubscriber final : public CloudProtocol {
 public:
  explicit AnalyticsCloudSubscriber(std::shared_ptr<VelkorAnalytics> analytics) : listener_(std::move(analytics)) {}
  void acquiredItems(const std::vector<std::string>& items, const std::string& collection, bool recovered) override {
    listener_.acquiredItems(items, collection, recovered);
  }

 private:
  AnalyticsCloudListener listener_;
};

}  // namespace

// Runs on every activation, so the cloud setup at the end is tried again until its conditions are
// met.
void ShopViewController::didBecomeActive() {
  updateAchievementsActive();
  requestProductData();
  if (isModal()) {
    for (const auto& c : {screen_.halloweenController, screen_.thanksgivingController}) {
      if (c) c->willAppear();
    }
  }
  setupVelkorCloud();
}

void ShopViewController::willResignActive() {
  if (!isModal()) return;
  for (const auto& c : {screen_.halloweenController, screen_.thanksgivingController}) {
    if (c) c->willDissapear();
  }
}

// Takes effect once; `cloudSetUp` is set only after the checks pass, so an early return leaves a
// later call free to try again.
void ShopViewController::setupVelkorCloud() {
  VelkorCloud* store = cloud();
  AchievementsManager* manager = installedAchievements();
  // Before the achievements are read the earned bikes cannot be listed yet.
  if (wiring_.cloudSetUp || !store || !manager || manager->allAchievementGroups().empty()) return;
  wiring_.cloudSetUp = true;
  wiring_.analyticsCloudListener = std::make_shared<AnalyticsCloudSubscriber>(analytics_);
  // Subscribers are handed over before the restore and the upload, so they are in place for what
  // those report. The store gets raw pointers; `wiring_` keeps the analytics one alive.
  store->initWithSubscribers({this, wiring_.analyticsCloudListener.get()});
  store->restore();
  store->safeIncludeItems(bikesOwned(), "bikes");
  store->registerForFacebookLogin();
}

OrbFacebookManager& ShopViewController::facebook() const {
  return screenHooks_.facebook ? *screenHooks_.facebook : OrbFacebookManager::getInstance();
}

void ShopViewController::handleReceivedCurrentUserInformation(const OrbFacebookUser& user) {
  if (user.facebookId.empty()) {
    screen_.currentUserImage.reset();
    return;
  }
  // Noted before the request, so that even an immediate answer is recognised. The square picture
  // stands in until then.
  wiring_.pictureOfUserId = user.facebookId;
  screen_.currentUserImage = user.squarePicture;
  facebook().requestPicturesForUsers({user.facebookId}, *this);
}

void ShopViewController::handleReceivedPicture(std::shared_ptr<platform::ui::Image> picture, const std::string& userId) {
  // Compared before the id is cleared. Clearing it makes a repeated answer for the same user be
  // ignored.
  const bool asked = !wiring_.pictureOfUserId.empty() && userId == wiring_.pictureOfUserId;
  wiring_.pictureOfUserId.clear();
  if (!asked) return;
  screen_.currentUserImage = std::move(picture);
  update(false);
}

}  // namespace velkor
