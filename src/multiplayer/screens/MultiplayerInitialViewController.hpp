// The multiplayer main menu, the root of the mode's navigation: one row per duel of the current
// user with two sort filters, who is logged in, the equipped-bike strip, and the buttons to create
// a game, log out, go back, open the shop and the wins ranking. Every navigation goes through the
// flow manager; the list and the user come from the game manager. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/data/MultiplayerFlowDelegates.hpp"
#include "multiplayer/flow/EnterTextPopUpDelegate.hpp"
#include "multiplayer/flow/MultiplayerFlowHost.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/TableViewCell.hpp"
#include "screenbase/BaseViewController.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"
#include "social/VelkorCloud.hpp"

namespace velkor {

class DVXFacebookSession;
class GameLevelManager;
class GuestManager;
class MPEquippedBikeView;
class MultiplayerFlowManager;
class MultiplayerGame;
class MultiplayerInitialViewController;
class OrbFacebookManager;
class ShopViewController;

namespace platform::ui {
class ActivityIndicatorView;
class Button;
class Image;
class ImageView;
class Label;
}  // namespace platform::ui

class MultiplayerInitialCell : public platform::ui::TableViewCell, public PendingUploadDelegate {
 public:
  static constexpr const char* kIdentifier = "MultiplayerInitialCell";
  static constexpr const char* kInterface = "MultiplayerInitialCellViewController";

  MultiplayerInitialCell() : TableViewCell(kIdentifier) {}

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  /// Of the three flags only `isLast` changes the row.
  void setGame(std::shared_ptr<MultiplayerGame> game, MultiplayerInitialViewController* parent,
               std::shared_ptr<platform::ui::Image> opponentImage, bool isFirst, bool isLast, bool isRandomGame,
               std::function<void()> action);
  /// A missing picture is ignored.
  void setOponentImage(std::shared_ptr<platform::ui::Image> image);
  void goPlayMenu();
  void deleteGame();
  void selectBike();
  void handleHasPendingUpload(bool pending) override;

  const std::shared_ptr<MultiplayerGame>& game() const { return game_; }

  std::shared_ptr<platform::ui::Label> lblFriendName, lblWins, lblLost, lblConstWins, lblConstLosses,
      lblGameStatusFirstLine, lblGameStatusSecondLine;
  std::shared_ptr<platform::ui::ImageView> userPictureImageView, imgViewBike, imgBackground, imgBackgroundLinha;
  std::shared_ptr<platform::ui::Button> btnBike, btnplay, btnDelete;
  std::shared_ptr<platform::ui::ActivityIndicatorView> actLoading;

 private:
  std::shared_ptr<MultiplayerGame> game_;
  MultiplayerInitialViewController* parent_ = nullptr;
  std::function<void()> action_;
  // Outbox questions not answered yet. A reused row is asked again for its new game; the answers
  // come back in the order asked, so only the last one speaks for the game shown.
  int pendingUploadQuestions_ = 0;
};

class MultiplayerInitialViewController : public BaseViewController,
                                         public MultiplayerMenu,
                                         public platform::ui::TableViewDataSource,
                                         public platform::ui::TableViewDelegate,
                                         public OrbFacebookManagerEventListener,
                                         public EnterTextPopUpDelegate,
                                         public CloudProtocol {
 public:
  static constexpr const char* kInterface = "MultiplayerInitialViewController";
  static constexpr int kFilterMostPlayed = 1;
  static constexpr int kFilterMostRecent = 2;
  static constexpr std::size_t kGuestNameLimit = 20;

  /// What the menu works with; each one left unset is the application's.
  struct Collaborators {
    GameLevelManager* games = nullptr;
    MultiplayerFlowManager* flow = nullptr;
    OrbFacebookManager* facebook = nullptr;
    GuestManager* guests = nullptr;
    DVXFacebookSession* session = nullptr;
    /// The synchroniser brought the games at least once this run.
    std::function<bool()> synchronizedOnce;
    /// The shop the bikes are equipped and bought through (none: nothing is).
    std::function<ShopViewController*()> shop;
    /// The tournaments' bike types (none: no bike is one).
    std::function<std::vector<int>()> festBikeTypes;
    std::function<bool()> worldCupAvailable;
    std::function<void()> goToTournaments;
    std::function<void()> goToWorldTour;
    /// The bikes offered beside the recent ones ("specialBikes" of the remote settings).
    std::function<std::vector<int>()> specialBikes;
    std::function<std::string()> messageWhenBikeExpires;
    /// The local game service's total-wins leaderboard over the given screen.
    std::function<void(platform::ui::ViewController& over)> showGlobalLeaderboard;
    std::function<void(const std::string& event)> sendEvent;
  };

  /// Posted by the application when it comes back to the foreground.
  static constexpr const char* kWillEnterForeground = "UIApplicationWillEnterForegroundNotification";

  MultiplayerInitialViewController();
  explicit MultiplayerInitialViewController(Collaborators collaborators);
  ~MultiplayerInitialViewController() override;

  // MultiplayerMenu
  std::shared_ptr<platform::ui::ViewController> controller() override { return shared_from_this(); }
  void setLoginType(int loginType) override { loggedType_ = loginType; }
  void update() override;
  void updateTable() override;
  void showUpdatingGamesByGamesUpdated(int done, int total) override;
  void hideUpdatingGames() override;

  int loggedType() const { return loggedType_; }
  void updateRecentBikes();
  void presentUpdatingGamesAlert();
  void showMissingBikePopup(int bikeType);

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // Buttons.
  void createGame();
  void createFacebookGame();
  void goBack();
  void logout();
  void goShop();
  void goRanking();
  void toggleFilter(int tag);
  void editUserName();
  void forceUpdate();
  /// A row's bike was tapped: equip it, or say where it can be had.
  void bikeTapped(int bikeType);

  // Listener callbacks.
  void handleReceivedSeveralUsersInformation(const OrbFacebookUsers& users) override;
  void handleReceivedCurrentUserFriends(const OrbFacebookUsers& friends) override;
  void handleReceivedPicture(std::shared_ptr<platform::ui::Image> picture, const std::string& userId) override;
  void handleFinishedLogoutProcedureWithSuccess(bool success) override;
  void handleText(const std::optional<std::string>& text) override;
  void handleCancelPressed() override {}
  /// Bikes restored from the cloud.
  void acquiredItems(const std::vector<std::string>& items, const std::string& collection, bool recoveredItems) override;

  // Table.
  int numberOfRows(platform::ui::TableView& table, int section) override;
  std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                          platform::ui::IndexPath indexPath) override;
  void scrollViewDidScroll(platform::ui::ScrollView& scrollView) override;

  GameLevelManager& games() const;
  MultiplayerFlowManager& flow() const;
  OrbFacebookManager& facebook() const;
  GuestManager& guests() const;
  ShopViewController* shop() const { return c_.shop ? c_.shop() : nullptr; }
  void sendEvent(const std::string& event) const;
  /// The shared rotation of the progress texts (tests start it again).
  static int& progressMessageCounter();

  std::shared_ptr<platform::ui::TableView> tableGames;
  std::shared_ptr<platform::ui::View> viewUpdatingGames, createNewGameView, viewHeader, viewTableFooter;
  std::shared_ptr<platform::ui::Label> lblUpdatingGames, lblCreateGameText, lblLoggedAs, lblFacebookFirstLine,
      lblFacebookSecondLine, lblMultiplayerText;
  std::shared_ptr<platform::ui::ImageView> imgViewHeader, imgScrollShadow, imgScrollBG;
  std::shared_ptr<platform::ui::Button> btnChangeUserName, btnMostPlayed, btnMostRecent;
  std::shared_ptr<MPEquippedBikeView> viewEquippedBikes;

 private:
  bool synchronizedOnce() const;
  void placeScrollViews();
  void sortBySelectedFilter();

  Collaborators c_;
  int loggedType_ = 1;
  OrbFacebookUsers gameOponentsFacebookInfo_;
  std::map<std::string, std::shared_ptr<platform::ui::Image>> imageForId_;
  bool observingCloud_ = false;
  bool observingForeground_ = false;
};

}  // namespace velkor
