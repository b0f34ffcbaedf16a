/*
 * Shows a ranking of wins as a table, for friends or for the people the user has games with.
 * Choosing a tab goes through update(), which returns to the loading state and asks the ranking
 * manager for a list. The answer fills the table and starts a request for the Facebook users in
 * it, whose answer in turn requests their pictures. Each picture redraws the table when it
 * arrives, so rows appear first with a placeholder. loaded_ decides which of the two views is
 * visible and whether the table has rows, while the list and the pictures each have their own
 * lock.
 */
#include "multiplayer/screens/RankingViewController.hpp"

#include "common/Utils.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

namespace {
// Colour channels run from 0 to 1, so 197 becomes about 0.77. The f suffix matters: 197 / 255 in
// integers would be 0.
const platform::ui::Color kOrange = platform::ui::Color::rgba(197 / 255.f, 118 / 255.f, 63 / 255.f);
}

void RankingViewCell::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("lblName", lblName);
  b.outlet("lblWins", lblWins);
  b.outlet("lblTotalWins", lblTotalWins);
  b.outlet("imgPositionOnRanking", imgPositionOnRanking);
  b.outlet("imgRanking", imgRanking);
}

// Positions count from zero: row 0 gets gold, row 2 bronze, and row 3 onwards the empty trophy.
const char* RankingViewCell::trophyFor(int position) {
  switch (position) {
    case 0: return "trophy_gold.png";
    case 1: return "trophy_silver.png";
    case 2: return "trophy_bronze.png";
    default: return "trophy_empty.png";
  }
}

// The two unnamed flags, first and last row, do not affect the look; only the position does,
// through the trophy.
void RankingViewCell::setRankingUnit(const RankingUnit& unit, bool, bool, int position) {
  if (lblName) {
    lblName->setText(unit.name);
    Utils::formatStarsLabelToAvengeanceFont(lblName.get(), 13, kOrange);
  }
  if (lblWins) lblWins->setText(std::to_string(unit.value));
  if (lblTotalWins) lblTotalWins->setText("TOTAL WINS");
  if (imgPositionOnRanking) imgPositionOnRanking->setImage(platform::ui::Image::named(trophyFor(position)));
}

// A null photo sets the placeholder instead of leaving the image alone, because a reused row would
// otherwise keep the picture of the user it showed before.
void RankingViewCell::setPhoto(std::shared_ptr<platform::ui::Image> photo) {
  if (imgRanking) imgRanking->setImage(photo ? std::move(photo) : platform::ui::Image::named("VKMulti_barra-avatar.png"));
}

RankingViewController::RankingViewController(std::string nibName, std::string userId, Collaborators collaborators)
    : BaseViewController(std::move(nibName)), userId_(std::move(userId)), c_(std::move(collaborators)) {}

// Pairs with rememberDelegate in update(), so the manager is told to drop this pointer before the
// screen is gone.
RankingViewController::~RankingViewController() { ranking().forgetDelegate(this); }

GameLevelManager& RankingViewController::games() const {
  return c_.games ? *c_.games : GameLevelManager::sharedGameLevelManager();
}
MultiplayerFlowManager& RankingViewController::flow() const {
  return c_.flow ? *c_.flow : MultiplayerFlowManager::sharedFlowManager();
}
OrbFacebookManager& RankingViewController::facebook() const {
  return c_.facebook ? *c_.facebook : OrbFacebookManager::getInstance();
}
RankingManager& RankingViewController::ranking() const {
  return c_.ranking ? *c_.ranking : RankingManager::sharedRankingManager();
}

// The name serves both as the interface to load and as the reuse identifier, so viewDidLoad and
// cellForRow must both take it from here.
std::string RankingViewController::cellInterface() const {
  return Utils::isIpad() ? "RankingCellViewControlleriPad" : "RankingCellViewController";
}

void RankingViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("tableRanking", tableRanking);
  b.outlet("viewLoading", viewLoading);
  b.outlet("viewRanking", viewRanking);
  b.outlet("imgTabHeader", imgTabHeader);
  b.outlet("lblWinnersRanking", lblWinnersRanking);
  b.outlet("lblFriends", lblFriends);
  b.outlet("lblGames", lblGames);
  b.action("showFriendsRanking:", [this](platform::ui::View&) { showFriendsRanking(); });
  b.action("showGameFriendsRanking:", [this](platform::ui::View&) { showGameFriendsRanking(); });
  b.action("back:", [this](platform::ui::View&) { back(); });
  b.action("createNewGame:", [this](platform::ui::View&) { createNewGame(); });
  b.action("goShop:", [this](platform::ui::View&) { goShop(); });
  b.action("showGlobalLeaderboard", [this](platform::ui::View&) { showGlobalLeaderboard(); });
}

void RankingViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (tableRanking) {
    tableRanking->registerInterface(cellInterface(), cellInterface());
    tableRanking->setDataSource(this);
    tableRanking->setTableDelegate(this);
  }
  // Set before update(), which reads it for the header image and for the request.
  currentType_ = RankingManager::kFriends;
  update();
  for (const auto& label : {lblWinnersRanking, lblFriends, lblGames}) {
    if (label) Utils::formatStarsLabelToAvengeanceFont(label.get(), static_cast<int>(label->font().pointSize()), kOrange);
  }
}

void RankingViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  refreshViews();
}

// Starts a fresh load for currentType_, so callers set the type first. Clearing loaded_ brings the
// loading view back and makes the table report no rows until a list arrives.
void RankingViewController::update() {
  loaded_ = false;
  if (imgTabHeader) {
    imgTabHeader->setImage(platform::ui::Image::named(currentType_ == RankingManager::kFriends ? "VKMulti_player-topoA.png"
                                                                                                 : "VKMulti_player-topoB.png"));
  }
  refreshViews();
  ranking().rememberDelegate(this);
  // The current games are handed over before the list is requested, so the manager already has
  // them when it handles the request.
  ranking().setAllUserPlayingGames(games().getAllUserCurrentlyPlayingGames());
  ranking().requestGeneralRankingList(this, userId_, currentType_);
}

// Exactly one of the two views is visible: loading while loaded_ is false, the ranking once it is
// true.
void RankingViewController::refreshViews() {
  if (viewLoading) viewLoading->setHidden(loaded_);
  if (viewRanking) viewRanking->setHidden(!loaded_);
}

// Returns a copy, so the caller can go on reading it after the lock is released, even if a new
// list replaces list_.
std::vector<RankingUnit> RankingViewController::list() const {
  std::lock_guard guard(listLock_);
  return list_;
}

void RankingViewController::handleReceiveGeneralRankingList(const std::vector<RankingUnit>& list) {
  if (!list.empty()) {
    {
      // The lock ends with this block, before reloadData, because numberOfRows and list() take the
      // same lock.
      std::lock_guard guard(listLock_);
      list_ = list;
    }
    loaded_ = true;
    if (tableRanking) tableRanking->reloadData();
  } else {
    loaded_ = false;
  }
  refreshViews();
  std::vector<std::string> ids;
  for (const auto& entry : list) {
    // Guests are left out of the Facebook lookup. With three entries of which one is a guest, two
    // ids are asked for; with guests only, no request is made.
    if (!MultiplayerUtils::isUserIdOfGuest(entry.identifier)) ids.push_back(entry.identifier);
  }
  if (!ids.empty()) facebook().requestUsersInfo(ids, false, *this);
}

// The answer replaces the earlier user information as a whole, and its keys become the ids whose
// pictures are requested.
void RankingViewController::handleReceivedSeveralUsersInformation(const OrbFacebookUsers& users) {
  facebookInfo_ = users;
  if (tableRanking) tableRanking->reloadData();
  std::vector<std::string> ids;
  for (const auto& entry : users) ids.push_back(entry.first);
  facebook().requestPicturesForUsers(ids, *this);
}

void RankingViewController::handleReceivedPicture(std::shared_ptr<platform::ui::Image> picture,
                                                  const std::string& userId) {
  // A weak pointer lets the screen go away while the block waits in the queue. The block uses the
  // members only after checking that the screen still exists.
  std::weak_ptr<platform::ui::ViewController> alive = shared_from_this();
  platform::DispatchQueue::main().async([this, alive, picture = std::move(picture), userId] {
    if (alive.expired()) return;
    {
      std::lock_guard guard(pictureLock_);
      // Stored under the user id, which cellForRow looks up by the entry's identifier; a later
      // picture for the same user replaces the earlier one.
      pictures_[userId] = picture;
    }
    if (tableRanking) tableRanking->reloadData();
  });
}

int RankingViewController::numberOfRows(platform::ui::TableView&, int) {
  // During a reload list_ may still hold the previous tab's entries, so the flag is checked before
  // the size.
  if (!loaded_) return 0;
  std::lock_guard guard(listLock_);
  return static_cast<int>(list_.size());
}

std::shared_ptr<platform::ui::TableViewCell> RankingViewController::cellForRow(platform::ui::TableView& table,
                                                                              platform::ui::IndexPath p) {
  auto cell = std::dynamic_pointer_cast<RankingViewCell>(table.dequeueReusableCell(cellInterface()));
  if (!cell) return nullptr;
  cell->setBackgroundColor(platform::ui::Color::clear());
  // One snapshot serves the whole row, so the range check, the entry and the last-row test agree
  // with each other.
  const std::vector<RankingUnit> entries = list();
  // The list may have changed since the table asked for its row count, so a row outside it gets a
  // cell with no entry set.
  if (p.row < 0 || static_cast<std::size_t>(p.row) >= entries.size()) return cell;
  const RankingUnit& entry = entries[static_cast<std::size_t>(p.row)];
  cell->setRankingUnit(entry, p.row == 0, static_cast<std::size_t>(p.row) + 1 == entries.size(), p.row);
  // Stays null when no picture has arrived for this user, and setPhoto then shows the placeholder.
  std::shared_ptr<platform::ui::Image> photo;
  {
    std::lock_guard guard(pictureLock_);
    const auto found = pictures_.find(entry.identifier);
    if (found != pictures_.end()) photo = found->second;
  }
  cell->setPhoto(photo);
  return cell;
}

void RankingViewController::showFriendsRanking() {
  currentType_ = RankingManager::kFriends;
  update();
}

void RankingViewController::showGameFriendsRanking() {
  currentType_ = RankingManager::kAllGamesUsers;
  update();
}

void RankingViewController::back() { flow().callMainController(); }
void RankingViewController::createNewGame() { flow().createNewGame(); }
void RankingViewController::goShop() { flow().showShop(); }

void RankingViewController::showGlobalLeaderboard() {
  // The leaderboard is optional: without a callback in the collaborators the button does nothing.
  if (c_.showGlobalLeaderboard) c_.showGlobalLeaderboard(*this);
}

}  // namespace velkor
