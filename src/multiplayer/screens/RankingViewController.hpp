// The wins ranking screen: two tabs (Facebook friends who have the game, everyone the player has a
// game with), one row per player with the total wins and a trophy for the first three, the
// opponents' Facebook names and pictures; back, new game, shop and the local game service's
// leaderboard of total wins.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "multiplayer/flow/RankingManager.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/TableViewCell.hpp"
#include "screenbase/BaseViewController.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"

namespace velkor {

class GameLevelManager;
class MultiplayerFlowManager;
class OrbFacebookManager;

namespace platform::ui {
class Image;
class ImageView;
class Label;
}  // namespace platform::ui

class RankingViewCell : public platform::ui::TableViewCell {
 public:
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  /// Of the flags only the unit and the zero-based position change the row.
  void setRankingUnit(const RankingUnit& unit, bool isFirst, bool isLast, int position);
  /// None shows the default avatar.
  void setPhoto(std::shared_ptr<platform::ui::Image> photo);
  static const char* trophyFor(int position);

  std::shared_ptr<platform::ui::Label> lblName, lblWins, lblTotalWins;
  std::shared_ptr<platform::ui::ImageView> imgPositionOnRanking, imgRanking;
};

class RankingViewController : public BaseViewController,
                              public RankingManagerDelegate,
                              public OrbFacebookManagerEventListener,
                              public platform::ui::TableViewDataSource,
                              public platform::ui::TableViewDelegate {
 public:
  struct Collaborators {
    GameLevelManager* games = nullptr;
    MultiplayerFlowManager* flow = nullptr;
    OrbFacebookManager* facebook = nullptr;
    RankingManager* ranking = nullptr;
    /// The local game service's total-wins leaderboard over the given screen.
    std::function<void(platform::ui::ViewController& over)> showGlobalLeaderboard;
  };

  RankingViewController() : BaseViewController("RankingViewController") {}
  RankingViewController(std::string nibName, std::string userId, Collaborators collaborators);
  ~RankingViewController() override;

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void update();
  int currentType() const { return currentType_; }
  bool isLoaded() const { return loaded_; }
  std::vector<RankingUnit> list() const;

  void showFriendsRanking();
  void showGameFriendsRanking();
  void back();
  void createNewGame();
  void goShop();
  void showGlobalLeaderboard();

  void handleReceiveGeneralRankingList(const std::vector<RankingUnit>& list) override;
  void handleReceivedSeveralUsersInformation(const OrbFacebookUsers& users) override;
  void handleReceivedPicture(std::shared_ptr<platform::ui::Image> picture, const std::string& userId) override;

  int numberOfRows(platform::ui::TableView& table, int section) override;
  std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                          platform::ui::IndexPath indexPath) override;

  std::shared_ptr<platform::ui::TableView> tableRanking;
  std::shared_ptr<platform::ui::View> viewLoading, viewRanking;
  std::shared_ptr<platform::ui::ImageView> imgTabHeader;
  std::shared_ptr<platform::ui::Label> lblWinnersRanking, lblFriends, lblGames;

 private:
  GameLevelManager& games() const;
  MultiplayerFlowManager& flow() const;
  OrbFacebookManager& facebook() const;
  RankingManager& ranking() const;
  void refreshViews();
  std::string cellInterface() const;

  std::string userId_;
  Collaborators c_;
  int currentType_ = RankingManager::kFriends;
  bool loaded_ = false;
  mutable std::mutex listLock_;
  std::vector<RankingUnit> list_;
  OrbFacebookUsers facebookInfo_;
  mutable std::mutex pictureLock_;
  std::map<std::string, std::shared_ptr<platform::ui::Image>> pictures_;
};

}  // namespace velkor
