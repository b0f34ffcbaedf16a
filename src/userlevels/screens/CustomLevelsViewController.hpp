// The user-made levels screen (world 99): a paged strip of today's featured levels not yet in My
// Tracks, friends' custom-level gifts, a page gathering the other gifts and a status page; how
// many levels can still be saved today, the ten-level pack when none are left, and the ways to
// My Tracks, the gifts and the level editor's page. It also runs the level flows: a tapped card is
// downloaded, saved and raced (spending a free level or a voucher unless it is a gift); a code, a
// track link or a gift is downloaded, saved and raced without spending; and every user-level race
// reports its retry, menu and next here. Created once by the world menu and kept.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollView.hpp"
#include "screenbase/BaseViewController.hpp"
#include "screenbase/RaceScreenTarget.hpp"
#include "userlevels/LevelData.hpp"
#include "userlevels/LevelEditorClient.hpp"
#include "userlevels/MyTracksManager.hpp"
#include "userlevels/screens/SYNStackController.hpp"
#include "userlevels/screens/UserLevelGift.hpp"

namespace velkor {

class VelkorAnalytics;
namespace platform {
class HttpSession;
}
class MyTracksViewController;
class StatusLevelitemViewController;

class CustomLevelsViewController : public BaseViewController,
                                   public RaceScreenTarget,
                                   public platform::ui::ScrollViewDelegate {
 public:
  /// Seconds a downloaded featured list is kept before the screen asks again (device clock).
  static constexpr double kListLifetime = 1800;
  /// Thumbnails larger than these are not decoded.
  static constexpr std::size_t kMaxThumbnailBytes = 1 << 20;
  static constexpr int kMaxThumbnailPixels = 1024;
  static constexpr const char* kPurchaseSource = "CustomLevelMain";
  static constexpr const char* kNoMoreTracks = "NO MORE FEATURED TRACKS AVAILABLE\nPLEASE COME BACK LATER";

  /// One page of the strip.
  struct Page {
    enum class Kind { Featured, Gift, Generic, Status };
    Kind kind = Kind::Featured;
    std::string id;
    std::string title;
    std::string thumbUrl;
    std::optional<UserLevelGift> gift;
  };

  struct Collaborators {
    /// none: the shared store
    MyTracksManager* tracks = nullptr;
    /// A client for one request; none: one on the shared settings.
    std::function<LevelEditorClient()> client;
    /// The device clock that ages the featured list; none: the process clock.
    std::shared_ptr<const platform::Clock> clock;
    VelkorAnalytics* analytics = nullptr;
    /// The remote daily quota (the sell popup's text); none: 3.
    std::function<int()> freeDailyTracks;
    /// The cached gifts of the social layer, in its order; none: no gifts.
    std::function<std::vector<UserLevelGift>()> cachedGifts;
    /// A custom-level gift's request was used: queue it for deletion and delete.
    std::function<void(const std::string& requestId)> giftUsed;
    std::function<void()> fetchPendingGifts;
    /// Posted when the gift cache changed: the pages are rebuilt (empty: not observed).
    std::string giftsChangedNotification;
    /// The gift mediator's calls; none: nothing to send with (no social login here).
    std::function<void(const std::string& userId)> sendOneMoreTrackToUser;
    std::function<void()> sendOneTrack, askForMoreTracks, showGiftList;
    /// Starts the race on the presented race screen; none: the game's race screen.
    std::function<void(std::shared_ptr<LevelData>)> startRace;
    /// The name of the bike in use; none: the race session's.
    std::function<std::string()> bikeName;
    /// An analytics event with the level id; none: the game's analytics.
    std::function<void(const std::string& name, const std::string& levelId)> levelEvent;
    /// Where thumbnail downloads run; none: the global queue.
    platform::DispatchQueue* thumbnailQueue = nullptr;
    /// The session thumbnails are fetched through; none: the shared one.
    platform::HttpSession* session = nullptr;
  };

  CustomLevelsViewController();
  explicit CustomLevelsViewController(Collaborators collaborators);
  ~CustomLevelsViewController() override;
  std::string className() const override { return "CustomLevelsViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;

  MyTracksManager& tracksManager() const;
  MyTracksViewController& myTracks();

  // The strip.
  void refreshRemainingFreeTracks();
  void refreshParent() { refreshRemainingFreeTracks(); }
  void loadFeaturedLevels();
  void fetchFeaturedLevels();
  /// Takes `list` as a successful download would (now is its time) and rebuilds the pages.
  void setFeaturedLevelsData(platform::Json list);
  void adjustTracksFrames();
  void gotoPage(bool animated);
  void changePage();
  void loadPage(int page);
  void unloadPage(int page);
  std::vector<UserLevelGift> getAllRequestsExceptSpecificTrack() const;
  void scrollViewWillBeginDecelerating();
  void scrollViewDidEndDecelerating(platform::ui::ScrollView& scrollView) override;

  // Actions.
  void goBack();
  void goMyTracks();
  void showCreateLevelInfo();
  void sendOneTrack();
  void askForMoreTracks();
  void showGiftListController();
  void sendOneMoreTrackToUser(const std::string& userId);
  void buyTrackPack();
  void showExplainSellView();
  void buyTrack(const std::string& levelId);
  void hideExplainSellView();
  void handleOnShopTransactionCompleted(const std::string& productId);
  void handleOnShopTransactionFailed(const std::string& productId);
  std::string trackPackProduct() const;

  // Saving and playing.
  void saveTrack(std::int32_t page);
  void saveTrackInController(std::int32_t page, bool isGift, std::function<void(bool)> handler);
  void removeTrack(std::int32_t page);
  bool isGiftAtPage(std::int32_t page) const;
  std::string appRequestIdAtPage(std::int32_t page) const;
  void removeGiftIfItWas(const std::string& requestId);
  bool disableSaveTracks();
  void enableSaveTracks();
  bool startBuying();
  void stopBuying();
  bool isBuying() const;
  void loadStartGameWithLevelCode(const std::string& code, std::function<void(bool)> handler = {});
  void loadStartGameWithLevelId(const std::string& levelId, std::function<void(bool)> handler = {});
  void askParentToPlayById(const std::string& levelId, std::function<void(bool)> handler) {
    loadStartGameWithLevelId(levelId, std::move(handler));
  }
  void enterCode();
  void startCustomLevel(std::shared_ptr<LevelData> level, bool isMyTrack);

  // The race screen's buttons during a user-level race.
  void retry() override;
  void menu() override;
  void next() override;

  // Shared with My Tracks.
  void presentRaceOver(platform::ui::ViewController& presenter, bool animated);
  void sendLevelEvent(const std::string& name, const std::string& levelId);
  /// startRaceWithType 1 and the user-level start with its source (-1: no remaining count).
  void reportRaceStart(int source, int remainingFeatured = -1);

  // State, for the screen's own pages and tests.
  const std::vector<Page>& scrollViewLevelsData() const { return pages_; }
  const std::vector<std::shared_ptr<platform::ui::ViewController>>& viewControllers() const { return viewControllers_; }
  std::int32_t numberOfPages() const { return numberOfPages_; }
  std::int32_t currentPage() const { return currentPage_; }
  const std::shared_ptr<LevelData>& customLevel() const { return customLevel_; }
  bool isMyTrack() const { return isMyTrack_; }
  bool isLoadingFeaturedList() const { return isLoadingFeaturedList_; }
  double refreshedLevelsAt() const { return refreshedLevelsAt_; }
  const platform::Json& featuredLevelsData() const { return featuredLevelsData_; }
  /// The status page's text as it is now.
  std::string statusText() const;

  std::shared_ptr<platform::ui::ScrollView> scrollView;
  std::shared_ptr<platform::ui::ImageView> scrollViewFrameStart, scrollViewFrameEnd;
  std::shared_ptr<platform::ui::Button> myTracksButton, getMoreTracksButton;
  std::shared_ptr<platform::ui::Label> remaningFreeTracks, noMoreTracksLabel, errorGettingTracksLabel;
  std::shared_ptr<platform::ui::ActivityIndicatorView> activityIndicator, explainPopUpActivityIndicator;
  std::shared_ptr<platform::ui::View> viewToExplainSell;
  std::shared_ptr<platform::ui::Label> lblToExplainSellLine1, lblToExplainSellLine2, lblAskFriends, lblGiftALevel;
  std::shared_ptr<platform::ui::Button> lblButtonToSell;

 private:
  double now() const;
  void rebuildPages();
  void updateStatusCard();
  void fillLevelCard(std::int32_t page);
  void fetchThumbnail(const std::string& url, std::int32_t page);
  void setThumbnail(std::int32_t page, const std::shared_ptr<platform::ui::Image>& image);
  void showSaveFailure(std::int32_t page, std::function<void(bool)> handler);
  void finishSave(std::int32_t page, bool isGift, const std::shared_ptr<LevelData>& level, std::function<void(bool)> handler);
  std::string bike() const;
  LevelEditorClient makeClient() const;

  Collaborators c_;
  std::shared_ptr<MyTracksViewController> myTracksViewController_;
  std::unique_ptr<SYNStackController> stackController_;
  std::vector<std::shared_ptr<platform::ui::ViewController>> viewControllers_;
  std::vector<Page> pages_;
  std::int32_t numberOfPages_ = 0;
  std::int32_t currentPage_ = 0;
  platform::Json featuredLevelsData_;
  double refreshedLevelsAt_ = 0;
  bool errorShown_ = false;
  bool isLoadingFeaturedList_ = false;
  bool isMyTrack_ = false;
  std::shared_ptr<LevelData> customLevel_;
  mutable std::mutex flagsLock_;
  bool isSavingTrack_ = false;
  bool isBuying_ = false;
  std::map<std::string, std::shared_ptr<platform::ui::Image>> imageCache_;
  std::mutex imageCacheLock_;
  platform::SerialQueue downloads_{"com.dravix.leveldownload"};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
