#include "multiplayer/flow/GameLevelManager.hpp"

#include <algorithm>

#include "common/ApplicationInstance.hpp"
#include "multiplayer/data/GameSessionLogic.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/foundation/DispatchQueue.hpp"

namespace velkor {

GameLevelManager& GameLevelManager::sharedGameLevelManager() { return ApplicationInstance<GameLevelManager>::get(); }

GameSyncronizer& GameLevelManager::syncronizer() const {
  return syncronizer_ ? *syncronizer_ : GameSyncronizer::sharedGameSyncronizer();
}

bool GameLevelManager::isCurrentUser(const std::string& userId) const {
  return currentUser_ && currentUser_->getUserId() == userId;
}

MultiplayerGameList GameLevelManager::gameList() const {
  std::lock_guard lock(listLock_);
  return gameList_;
}

void GameLevelManager::setGameList(MultiplayerGameList games) {
  std::lock_guard lock(listLock_);
  gameList_ = std::move(games);
}

std::vector<std::string> GameLevelManager::getAllUserIdsCurrentlyPlayingGames() const {
  std::vector<std::string> ids;
  for (const auto& game : gameList()) {
    if (game && game->getOtherUser()) ids.push_back(game->getOtherUser()->getUserId());
  }
  return ids;
}

void GameLevelManager::trySyncAllGames() {
  if (!currentUser_ || currentUser_->getUserId().empty()) return;
  syncing_.store(true);
  syncronizer().syncAllGames(currentUser_->getUserId(), this);
}

std::optional<bool> GameLevelManager::lastUserCheck() const {
  std::lock_guard lock(checkLock_);
  return lastUserCheck_;
}

void GameLevelManager::handleReceiveGame(const std::shared_ptr<MultiplayerGame>& game, const std::string& userId) {
  if (!game || !isCurrentUser(userId)) return;
  replaceGame(game);
}

void GameLevelManager::handleRemoveGamesWithoutOponnent(const std::vector<std::string>& opponentIds) {
  std::lock_guard lock(listLock_);
  std::erase_if(gameList_, [&opponentIds](const std::shared_ptr<MultiplayerGame>& game) {
    const auto& other = game ? game->getOtherUser() : nullptr;
    return !other || std::find(opponentIds.begin(), opponentIds.end(), other->getUserId()) == opponentIds.end();
  });
}

void GameLevelManager::handleUpdateInterface(int /*done*/, int total, const std::string& userId) {
  if (!isCurrentUser(userId)) return;
  // Redrawing after every batch of a very long list costs more than it shows.
  if (total >= kRedrawThrottle) return;
  updateMainScreen();
}

void GameLevelManager::handleTotalWins(int wins) { totalWins_.store(wins); }

void GameLevelManager::handleFinishedSyncingForUserId(const std::string& userId) {
  if (isCurrentUser(userId)) syncing_.store(false);
}

void GameLevelManager::handleCheckIfUserExists(bool exists, const std::optional<SyncError>& /*error*/) {
  std::lock_guard lock(checkLock_);
  lastUserCheck_ = exists;
}

void GameLevelManager::replaceGame(const std::shared_ptr<MultiplayerGame>& game) {
  if (!game) return;
  std::lock_guard lock(listLock_);
  const auto same = std::find_if(gameList_.begin(), gameList_.end(), [&game](const auto& listed) {
    return listed && listed->getGameId() == game->getGameId();
  });
  if (same != gameList_.end()) {
    *same = game;
  } else if (gameList_.size() < kMaxGames) {
    gameList_.push_back(game);
  }
}

void GameLevelManager::updateMainScreen() {
  // The multiplayer main screen is not part of this build: the request is counted where it would
  // redraw, on the main queue.
  platform::DispatchQueue::main().async([this] { redraws_.fetch_add(1); });
}

bool GameLevelManager::setCurrentGameBasedOnOtherPlayer(const std::string& otherUserId) {
  if (currentGame_) {
    MultiplayerFlowManager::sharedFlowManager().showPopUpWithTitle(kAlreadyInGameTitle, kAlreadyInGameMessage, true);
    return false;
  }
  for (const auto& game : gameList()) {
    if (game && game->getOtherUser() && game->getOtherUser()->getUserId() == otherUserId) {
      setCurrentGame(game);
      return true;
    }
  }
  return false;
}

void GameLevelManager::recoverAllInformationFromCurrentGame(bool /*flag*/) {
  // The flow's screens are not built: what they would restore is the current game's id.
  if (currentGame_) currentGameId_ = currentGame_->getGameId();
}

void GameLevelManager::createNewGameWith(const std::string& userId, const std::string& name) {
  auto game = GameSessionLogic::newGame(currentUser_, std::make_shared<User>(userId, name), gameList());
  if (!game) return;
  replaceGame(game);
  setCurrentGame(game);
  currentGameId_ = game->getGameId();
  syncronizer().syncCreateGame(game);
}

void GameLevelManager::finishedTryingToCreateGame() { tryingToCreateGame_.store(false); }

void GameLevelManager::finishedTryingToCreateGameWithError(const std::string& message) {
  tryingToCreateGame_.store(false);
  MultiplayerFlowManager::sharedFlowManager().showPopUpWithTitle(kCouldNotCreateTitle, message, true);
}

}  // namespace velkor
