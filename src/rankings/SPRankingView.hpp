// The ranking panel of the current level: two tabs (all bikes; the player's bike group), each a
// horizontally scrolling row of cards with a watch-replay button, in a loading, error, empty or
// list state; the player's own card is outlined and scrolled to. Loaded from the interface file
// "SPRankingView" (bright) or "SPRankingViewDark", which it owns; its cards come from
// "SPRankingCollectionViewCell" or "SPRankingCollectionViewCellDark". Also the connect prompt
// shown instead when the player has no multiplayer game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CollectionView.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "rankings/SinglePlayerRankingEntry.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"

namespace velkor {

class OrbFacebookManager;

namespace platform::ui {
class ActivityIndicatorView;
class Button;
class ImageView;
class Label;
class ViewController;
}  // namespace platform::ui

/// The card's watch button, to its panel.
class SPRankingCellProtocol {
 public:
  virtual ~SPRankingCellProtocol() = default;
  /// `index`: the card's 1-based position.
  virtual void watchReplayForCellAtIndex(int index, platform::ui::CollectionView& collection) = 0;
};

class SPRankingCollectionViewCell : public platform::ui::CollectionViewCell {
 public:
  std::string className() const override { return "SPRankingCollectionViewCell"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  void setupCell(const std::string& playerName, bool highlighted, int bikeType, float time, int position,
                 platform::ui::CollectionView* parentCollection, SPRankingCellProtocol* delegate);
  void watchReplay();

  /// "1st", "2nd", "3rd", "4th", … "21st".
  static std::string getTextForPosition(int position);
  static std::string getBadgeImageForPosition(int position);

  std::shared_ptr<platform::ui::ImageView> imageViewBike;
  std::shared_ptr<platform::ui::ImageView> imageViewPositionBadge;
  std::shared_ptr<platform::ui::Label> labelPosition;
  std::shared_ptr<platform::ui::Label> labelName;
  std::shared_ptr<platform::ui::Label> labelNameOutlined;
  std::shared_ptr<platform::ui::Label> labelTime;
  std::shared_ptr<platform::ui::Button> buttonWatch;
  int index = 0;

 private:
  SPRankingCellProtocol* delegate_ = nullptr;
  platform::ui::CollectionView* parentCollection_ = nullptr;
};

class SPRankingView : public platform::ui::View,
                      public platform::ui::InterfaceOwner,
                      public platform::ui::CollectionViewDataSource,
                      public SPRankingCellProtocol {
 public:
  enum Type { kAllBikes = 0, kSameBikes = 1 };
  using WatchHandler = std::function<void(const SinglePlayerRankingEntry& entry)>;
  static constexpr const char* kEmptyAllBikes = "Nobody recorded best times yet.";
  static constexpr const char* kEmptySameBikes = "Nobody recorded best times with similar bikes yet.";

  /// `style` 1: the dark panel; 0: the bright one.
  static std::shared_ptr<SPRankingView> load(int style);

  std::string className() const override { return "SPRankingView"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void awakeFromNib();

  void setupCellStyle(int style);
  void showLoading(int type);
  void showError(int type);
  void setupRanking(int type, const std::string& myId, std::vector<SinglePlayerRankingEntry> entries, WatchHandler handler);
  void topFriends();
  void topFriendsWithBike();
  void scroll(platform::ui::CollectionView& collection, const std::vector<SinglePlayerRankingEntry>& entries);

  int numberOfItems(platform::ui::CollectionView& view, int section) override;
  std::shared_ptr<platform::ui::CollectionViewCell> cellForItem(platform::ui::CollectionView& view,
                                                                platform::ui::IndexPath indexPath) override;
  void watchReplayForCellAtIndex(int index, platform::ui::CollectionView& collection) override;

  const std::vector<SinglePlayerRankingEntry>& rankingTopFriends() const { return rankingTopFriends_; }
  const std::vector<SinglePlayerRankingEntry>& rankingTopWithBike() const { return rankingTopWithBike_; }

  std::shared_ptr<platform::ui::CollectionView> collectionTopFriends;
  std::shared_ptr<platform::ui::CollectionView> collectionTopWithBike;
  std::shared_ptr<platform::ui::View> viewTopFriendsSelected;
  std::shared_ptr<platform::ui::View> viewWithBikesSelected;
  std::shared_ptr<platform::ui::View> viewAllBikes;
  std::shared_ptr<platform::ui::View> viewSameBikes;
  std::shared_ptr<platform::ui::View> viewLoadingAllBikes;
  std::shared_ptr<platform::ui::View> viewLoadingSameBikes;
  std::shared_ptr<platform::ui::Label> labelErrorAllBikes;
  std::shared_ptr<platform::ui::Label> labelErrorSameBikes;

 private:
  const std::vector<SinglePlayerRankingEntry>* listOf(const platform::ui::CollectionView& view) const;

  WatchHandler watchReplaySameBikes_;
  WatchHandler watchReplayAllBikes_;
  std::vector<SinglePlayerRankingEntry> rankingTopFriends_;
  std::vector<SinglePlayerRankingEntry> rankingTopWithBike_;
  std::string loggedFacebookId_;
  std::string cellReuseIdentifier_ = "SPRankingCollectionViewCell";
  bool firstLoaded_ = false;
};

/// The connect prompt: a button that takes the player to the multiplayer screens, where the
/// login and the guest accounts are. It listens to the Facebook manager, so that a login made
/// meanwhile replaces it by the ranking.
class SPRankingLoginToFacebookView : public platform::ui::View,
                                     public platform::ui::InterfaceOwner,
                                     public OrbFacebookManagerEventListener {
 public:
  /// `style` 1: the dark prompt; 0: the bright one.
  static std::shared_ptr<SPRankingLoginToFacebookView> load(int style);
  ~SPRankingLoginToFacebookView() override;

  std::string className() const override { return "SPRankingLoginToFacebookView"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  /// `connect`: what the connect button does (the race screen's way to the multiplayer screens).
  void setup(OrbFacebookManager& facebook, platform::ui::ViewController* parentController,
             std::function<void()> connect, std::function<void()> loginCompletion);
  void connectToFacebook();
  void showLoading();
  void hideLoading();

  void handleFinishedLoginProcedureWithSuccess(bool success) override;
  void handleReceivedCurrentUserInformation(const OrbFacebookUser& user) override;

  std::shared_ptr<platform::ui::View> viewBikeGift;
  std::shared_ptr<platform::ui::ImageView> imageViewBike;
  std::shared_ptr<platform::ui::Button> buttonLoginBG;
  std::shared_ptr<platform::ui::Button> buttonLoginFG;
  std::shared_ptr<platform::ui::ActivityIndicatorView> activityIndicator;

 private:
  OrbFacebookManager* facebook_ = nullptr;
  platform::ui::ViewController* parentController_ = nullptr;
  std::function<void()> connect_;
  std::function<void()> completion_;
};

}  // namespace velkor
