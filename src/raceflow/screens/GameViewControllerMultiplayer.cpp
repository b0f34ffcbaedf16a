// The race screen's multiplayer result panel: the friends who have the game, the post of the
// turn's result on the opponent's wall and the comment on the game.
#include <algorithm>

#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/RaceEndReport.hpp"
#include "raceflow/session/RaceState.hpp"
#include "progress/Corrida.hpp"
#include "progress/Jogador.hpp"
#include "raceflow/session/MultiplayerComment.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "raceflow/session/RaceShop.hpp"
#include "social/OrbFacebookDialogManager.hpp"
#include "common/Utils.hpp"
#include "shop/ShopOfferPopUpViewController.hpp"
#include "shop/ShopViewController.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

// With at least one retry in stock the request goes straight to GameLogic. With none, the purchase
// offer is put over this screen instead, and no retry starts here.
void GameViewController::attemptRetryMultiplayerGame() {
  RaceShop& shop = GameLogic::session().host().shop();
  if (shop.estoqueDeRetry() >= 1) {
    GameLogic::attemptRetryMultiplayerGame();
    return;
  }
  // Takes the view of an earlier offer off the screen before its controller is replaced, so
  // repeated taps don't stack popups.
  if (retryOffer_) retryOffer_->view().removeFromSuperview();
  retryOffer_ = std::make_shared<ShopOfferPopUpViewController>(ShopOfferPopUpViewController::interfaceFile(Utils::isIpad()));
  retryOffer_->setShop(shop.shopScreens());
  // The end-of-race update runs once the offer reports that it has finished, so it is deferred
  // until then rather than done here.
  retryOffer_->setOnFinish([] { GameLogic::updateFimDaFaseMultiplayer(); });
  if (Utils::isFourInchDisplay()) retryOffer_->view().setFrame(view().bounds());
  view().addSubview(retryOffer_->viewPointer());
}

// Copies the race state and the end report into the panel. Each label and view is tested for null
// first, so a layout that lacks some of them still gets the rest filled.
void GameViewController::fillMultiplayerPanel() {
  const RaceState& s = GameLogic::race();
  const RaceEndReport& rel = GameLogic::endReport();
  const auto setText = [](const std::shared_ptr<platform::ui::Label>& label, const std::string& text) {
    if (label) label->setText(text);
  };
  // The first opponent alone is shown. The pointer stays null when the list is empty or its first
  // entry is null, and the opponent's name and comments then become blank.
  const Jogador* opponent =
      !s.corridasAdversarios.empty() && s.corridasAdversarios.front() ? &s.corridasAdversarios.front()->jogador() : nullptr;
  setText(multiplayerClearedText, rel.multiplayerClearedText);
  setText(meuNome, s.meuNome);
  setText(meuTempo, rel.myTimeText);
  setText(nomeAdversario, opponent ? opponent->nome : std::string());
  setText(tempoAdversario, rel.opponentTimeText);
  setText(lblVs, "VS");
  setText(lblMyWinCount, std::to_string(s.myWins));
  setText(lblOtherWinCount, std::to_string(s.myLosses));
  setText(lblMyComments, s.meusComentarios);
  setText(lblOtherComments, opponent ? opponent->comentarios : std::string());
  if (viewReplayVideo) viewReplayVideo->setHidden(!s.isWatching);
  // A negative stock means that no retry is on offer, while zero still shows the button with a
  // counter of 0. Watching a race hides both whatever the stock is.
  const bool retries = rel.retriesInStock >= 0 && !s.isWatching;
  if (viewRetryMultiplayerGame) viewRetryMultiplayerGame->setHidden(!retries);
  if (lblRetryMultiplayerCounter) {
    lblRetryMultiplayerCounter->setHidden(!retries);
    lblRetryMultiplayerCounter->setText(std::to_string(std::max(rel.retriesInStock, 0)));
  }
  // A negative reward hides the coin view and leaves the label's old text alone. Zero counts as a
  // reward and reads "REWARD: +0".
  if (viewWithSoftEarned) viewWithSoftEarned->setHidden(rel.coinReward < 0);
  if (rel.coinReward >= 0) setText(labelSoftCurrency, "REWARD: +" + std::to_string(rel.coinReward));
  if (btnNextMultiplayer) btnNextMultiplayer->setHidden(false);
}

void GameViewController::replayMovie() { GameLogic::replayWatchMultiplayer(); }

void GameViewController::skipWatch() { GameLogic::skipWatch(); }

void GameViewController::noAds() {
  if (worldScreen_) worldScreen_->noAds();
}

void GameViewController::requestFriends() { facebook().requestCachedUserFriendsThatHaveTheAppWithEventListener(*this); }

void GameViewController::handleReceivedCurrentUserFriends(const OrbFacebookUsers& friends) {
  // An empty answer keeps the list from the last successful request instead of wiping it.
  if (friends.empty()) return;
  std::vector<std::string> ids;
  ids.reserve(friends.size());
  for (const auto& [id, value] : friends) ids.push_back(id);
  // The ids are gathered before the lock is taken, so readers wait only for the move.
  std::lock_guard<std::mutex> lock(friendsLock_);
  currentUserFriendsIdsThatHaveTheApp_ = std::move(ids);
}

// Returns a copy made under the lock, so the caller can walk through it while a new answer
// replaces the stored list.
std::vector<std::string> GameViewController::currentUserFriendsIdsThatHaveTheApp() const {
  std::lock_guard<std::mutex> lock(friendsLock_);
  return currentUserFriendsIdsThatHaveTheApp_;
}

// Answers false without a current game, an opponent or an opponent id. Otherwise the result
// depends on the friends received so far, so it stays false until requestFriends() has been
// answered.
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
  // Both counts stay at -1 and the opponent's id and name stay empty when there is no current
  // game. The dialog is still called with those values.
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

// A successful post hides the share button, and an error brings up a notice. With another status
// the panel stays as it is, so the player can try again.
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
  // Missing text and text that commentToSend() turns down are treated alike: nothing is sent and
  // the entry field stays visible for another attempt.
  const auto comment = text ? commentToSend(*text) : std::nullopt;
  if (!comment) return;
  if (tfdEnterComments) tfdEnterComments->setHidden(true);
  MultiplayerFlowManager::sharedFlowManager().updateCommentsToCurrentGame(*comment);
}

}  // namespace velkor
