// The race screen's multiplayer result panel: the friends who have the game, the post of the
// turn's result on the opponent's wall and the comment on the game.
#include <algorithm>

#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/RaceState.hpp"
#include "raceflow/session/MultiplayerComment.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "raceflow/session/RaceShop.hpp"
#include "social/OrbFacebookDialogManager.hpp"
#include "common/Utils.hpp"
#include "shop/ShopOfferPopUpViewController.hpp"
#include "shop/ShopViewController.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

void GameViewController::attemptRetryMultiplayerGame() {
  RaceShop& shop = GameLogic::session().host().shop();
  if (shop.estoqueDeRetry() >= 1) {
    GameLogic::attemptRetryMultiplayerGame();
    return;
  }
  if (retryOffer_) retryOffer_->view().removeFromSuperview();
  retryOffer_ = std::make_shared<ShopOfferPopUpViewController>(ShopOfferPopUpViewController::interfaceFile(Utils::isIpad()));
  retryOffer_->setShop(shop.shopScreens());
  retryOffer_->setOnFinish([] { GameLogic::updateFimDaFaseMultiplayer(); });
  if (Utils::isFourInchDisplay()) retryOffer_->view().setFrame(view().bounds());
  view().addSubview(retryOffer_->viewPointer());
}

void GameViewController::replayMovie() { GameLogic::replayWatchMultiplayer(); }

void GameViewController::skipWatch() { GameLogic::skipWatch(); }

void GameViewController::noAds() {
  if (worldScreen_) worldScreen_->noAds();
}

void GameViewController::requestFriends() { facebook().requestCachedUserFriendsThatHaveTheAppWithEventListener(*this); }

void GameViewController::handleReceivedCurrentUserFriends(const OrbFacebookUsers& friends) {
  if (friends.empty()) return;
  std::vector<std::string> ids;
  ids.reserve(friends.size());
  for (const auto& [id, value] : friends) ids.push_back(id);
  std::lock_guard<std::mutex> lock(friendsLock_);
  currentUserFriendsIdsThatHaveTheApp_ = std::move(ids);
}

std::vector<std::string> GameViewController::currentUserFriendsIdsThatHaveTheApp() const {
  std::lock_guard<std::mutex> lock(friendsLock_);
  return currentUserFriendsIdsThatHaveTheApp_;
}

bool GameViewController::checkIfMustShowShareButtonBasedOnOponentFriendship() const {
  const auto& game = GameLevelManager::sharedGameLevelManager().getCurrentGame();
  if (!game || !game->getOtherUser() || game->getOtherUser()->getUserId().empty()) return false;
  const std::string& opponent = game->getOtherUser()->getUserId();
  std::lock_guard<std::mutex> lock(friendsLock_);
  const auto& ids = currentUserFriendsIdsThatHaveTheApp_;
  return std::find(ids.begin(), ids.end(), opponent) != ids.end();
}

void GameViewController::shareScore() {
  GameLevelManager& levels = GameLevelManager::sharedGameLevelManager();
  const std::string myName = levels.currentUser() ? levels.currentUser()->getName() : std::string();
  std::string opponentId;
  std::string opponentName;
  int myWins = -1;
  int opponentWins = -1;
  if (const auto& game = levels.getCurrentGame()) {
    if (const auto& other = game->getOtherUser()) {
      opponentId = other->getUserId();
      opponentName = other->getName();
    }
    myWins = game->getMyWins();
    opponentWins = game->getOpponnentWins();
  }
  OrbFacebookDialogManager& dialogs =
      c_.facebookDialogs ? *c_.facebookDialogs : OrbFacebookDialogManager::sharedOrbFacebookDialogManager();
  dialogs.showPostToOponentWallDialog(opponentId, myName, opponentName, myWins, opponentWins, *this);
}

void GameViewController::handleFinishedDialogActionWithStatus(int status) {
  if (status == kPosted) {
    if (shareButton) shareButton->setHidden(true);
  } else if (status == kError) {
    warning("Error", "Sorry but there was an error while processing your request");
  }
}

void GameViewController::showPopUpComments() {
  MultiplayerFlowManager::sharedFlowManager().showPopUpToEnterTextTitle(
      "Write your friend a comment (Limit 100 characters)", this);
}

void GameViewController::handleText(const std::optional<std::string>& text) {
  const auto comment = text ? commentToSend(*text) : std::nullopt;
  if (!comment) return;
  if (tfdEnterComments) tfdEnterComments->setHidden(true);
  MultiplayerFlowManager::sharedFlowManager().updateCommentsToCurrentGame(*comment);
}

}  // namespace velkor
