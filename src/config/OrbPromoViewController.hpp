// The cross-promotion's full-screen promo: the campaign's picture as one big install button over a
// nearly black screen, and a close button. It also keeps the picture cache: campaigns wait in its
// pending list until their picture is there, from the cache folder or a fresh download.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/OrbPromoImageCache.hpp"
#include "config/URLCacheConnection.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class Campaign;

namespace platform::ui {
class Button;
class Image;
}

inline constexpr const char* kOrbPromoIntClicked = "orbPromoIntClicked";
inline constexpr const char* kOrbPromoBannerClicked = "orbPromoBannerClicked";
inline constexpr const char* kOrbPromoClosed = "orbPromoClosed";
inline constexpr const char* kAllImagesReceived = "allImagesReceived";
inline constexpr const char* kAllCampaignsLoaded = "allCampaignsLoaded";

/// What the promo screens need of the world around them; a null member means the application's own.
struct OrbPromoServices {
  std::filesystem::path documents;
  platform::RunLoop* loop = nullptr;
  platform::NotificationCenter* notifications = nullptr;
  platform::Clock* clock = nullptr;
  /// Where the pictures are downloaded; null: a session of the promo's own that caches nothing.
  platform::HttpSession* session = nullptr;
  std::function<bool()> isPad;
  /// The country code of the current locale, empty when it names none.
  std::function<std::string()> countryCode;
  /// The key window's size, landscape already applied.
  std::function<platform::ui::Size()> screenSize;
  /// Shows the promoted app's store page; `finished` runs when the player leaves it. Without it
  /// (the desktop has no store of other apps) a click only posts its notification.
  std::function<void(const std::string& appId, std::function<void()> finished)> openStore;

  platform::RunLoop& runLoop() const;
  platform::NotificationCenter& center() const;
};

class OrbPromoViewController : public platform::ui::ViewController, public URLCacheConnectionDelegate {
 public:
  explicit OrbPromoViewController(OrbPromoServices services);
  ~OrbPromoViewController() override;

  std::string className() const override { return "OrbPromoViewController"; }
  void loadView() override;

  void setupCampaign(std::shared_ptr<Campaign> campaign);
  void setupButtonsAndLocation(const std::string& location);
  void closeButtonAction();
  void closePopUp();
  void openAppStore();

  /// The picture from the cache folder when it is less than a day old, else downloaded.
  void requestImageForCampaign(const std::shared_ptr<Campaign>& campaign);
  /// Hands the picture to every pending campaign with that id; "allImagesReceived" once none waits.
  void setImage(const std::shared_ptr<platform::ui::Image>& image, const std::string& campaignId);
  void connectionDidFinish(URLCacheConnection& connection, const std::string& url) override;
  void connectionDidFail(URLCacheConnection& connection) override;
  bool clearCache();

  const std::vector<std::shared_ptr<Campaign>>& pendingCampaigns() const { return pending_; }
  const std::shared_ptr<Campaign>& campaign() const { return campaign_; }
  const std::string& location() const { return location_; }
  OrbPromoImageCache& imageCache() { return cache_; }
  /// Downloads under way.
  std::size_t connectionCount() const { return connections_.size(); }

 private:
  void postWithCampaign(const char* name);
  void setUpInstallButton();
  void setUpCloseButton();
  void finishConnection(URLCacheConnection& connection);

  OrbPromoServices services_;
  std::unique_ptr<platform::HttpSession> ownSession_;
  OrbPromoImageCache cache_;
  std::vector<std::shared_ptr<Campaign>> pending_;
  std::map<URLCacheConnection*, std::pair<std::unique_ptr<URLCacheConnection>, std::string>> connections_;
  std::shared_ptr<Campaign> campaign_;
  std::string location_;
  std::shared_ptr<platform::ui::Button> installButton_;
  std::shared_ptr<platform::ui::Button> closeButton_;
};

}  // namespace velkor
